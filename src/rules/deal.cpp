#include "rules/deal.h"

#include <algorithm>
#include <utility>

#include "shared/cards.h"
#include "shared/text.h"
#include "table/layout.h"
#include "table/skin.h"

namespace korvanta {
namespace {

constexpr int kDealLeft = 1560; // every card starts the deal on the stock's place
constexpr int kDealTop = 1440;
constexpr int kStackedRunMax = 10;

// Shuffle passes by the game's length: longer games mix the deck more.
int ShufflePasses(Baht endScore) {
    if (endScore < 500) return 1;
    if (endScore == 500) return 3;
    if (endScore == 700) return 4;
    if (endScore == 1000) return 6;
    if (endScore > 1000) return 10;
    return 1;
}

// The integer part of n * u + 1, drawn again until it satisfies ok.
template <class Ok> int DrawUntil(Random& random, int n, Ok ok) {
    for (;;) {
        const int v = static_cast<int>(n * random.next() + 1);
        if (ok(v)) return v;
    }
}

void GiveHand(PlayerRec& seat, const std::array<int, 53>& deck, int first) {
    for (int k = 1; k <= 7; ++k)
        seat.Hand[k] = deck[first + k - 1];
}

void ShowMoney(Game& g) {
    g.view().setText(Ctl::MoneyText, 0, SignedText(g.PlayerMoney));
}

void ChooseSkin(Game& g) {
    if (g.RandomSkinEachRound) {
        // With no skins at all the draw could never succeed: fall back to the built-in list.
        // The switch stays on: only the skin menu turns it off.
        if (g.SkinCount < 1) {
            UseBuiltInSkins(g, g.ProgramFolder);
            g.RandomSkinEachRound = true;
        }
        const int n = std::min(g.SkinCount, kMaxSkins);
        const int r = DrawUntil(g.random(), n, [n](int v) { return v >= 1 && v <= n; });
        ApplySkin(g, r);
        g.CurrentSkin = r;
    } else {
        ApplySkin(g, g.CurrentSkin);
    }
    g.view().setVisible(Ctl::Decoration, 0, g.CurrentSkin >= 6);
}

} // namespace

void StartNewRound(Game& g) {
    TableView& v = g.view();
    for (int i = 1; i <= 4; ++i)
        v.setToolTip(Ctl::NameTag, i, "เหลือเงิน " + SignedText(g.Players[i].Money) + " บาท");
    v.setVisible(Ctl::StockCounter, 0, true);
    v.setMenuCaption(Menu::PlayShow, 0, "หงายไพ่");
    v.setMenuCaption(Menu::PlayDiscard, 0, "ทิ้งไพ่");

    ChooseSkin(g);

    g.PlayerMoney = g.Players[kUser].Money;
    ShowMoney(g);

    g.RoundOver = false;
    v.setVisible(Ctl::StockCounter, 0, true);
    v.setVisible(Ctl::EndScoreLine, 0, true);
    v.setVisible(Ctl::ValuesLine, 0, true);

    for (int i = 1; i <= 4; ++i) {
        // The plain name also removes a K value a speto charge wrote into the tag.
        v.setNamedText(Ctl::NameTag, i, g.Players[i].Name, "");
        v.setVisible(Ctl::NameTag, i, true);
        for (Ctl c : {Ctl::HandHeading, Ctl::LaidHeading, Ctl::SummaryLine})
            v.setVisible(c, i, false);
        for (Ctl c : {Ctl::TotalsName, Ctl::TotalsPoints, Ctl::TotalsK, Ctl::TotalsFoolsLost,
                      Ctl::TotalsFoolsWon})
            v.setVisible(c, i, true);
    }

    for (int i = 1; i <= 4; ++i) {
        g.SpetoRun234[i] = g.SpetoSet2[i] = g.SpetoSetQ[i] = false;
        g.SpetoRun10JQ[i] = g.SpetoRunJQK[i] = g.SpetoRunQKA[i] = false;
        PlayerRec& p = g.Players[i];
        p.HandCount = 7;
        p.FaceUpCount = 0;
        p.KnockedDark = p.Knocked = p.PlayedFromPile = false;
        p.StillDark = true;
        p.MeldCount = 0;
        if (p.MeldEnd.size() < 21) p.MeldEnd.resize(21);
        std::fill(p.MeldEnd.begin(), p.MeldEnd.end(), 0);
    }

    v.setVisible(Ctl::MarkerClockwise, 0, g.PlayClockwise);
    v.setVisible(Ctl::MarkerCounter, 0, !g.PlayClockwise);

    for (int c = 1; c <= kCards; ++c) {
        v.setEnabled(Ctl::CardFace, c, false);
        v.move(Ctl::CardFace, c, kDealLeft, kDealTop);
        g.Deck[c] = 0;
    }
    g.SetLayOffCards.clear();
    g.RunLayOffCards.clear();

    v.setMenuEnabled(Menu::Game, 0, true);
    v.setMenuEnabled(Menu::Play, 0, true);
    v.setMenuEnabled(Menu::Help, 0, true);
    v.setMenuEnabled(Menu::PlayArrange, 0, true);
    PlayerRec& table = g.Players[kTable];
    table.FaceUpCount = 1;
    table.HandCount = 23;

    do {
        ShuffleDeck(g);
    } while (!IsDeckValid(g));

    // The planted run goes to the top or the right seat, whichever leads the game; a tie
    // gives it to the right seat. The left seat never gets it.
    const int stacked = g.Players[kTop].TotalPoints > g.Players[kRight].TotalPoints ? kTop : kRight;
    GiveHand(g.Players[stacked], g.Deck, 46);
    int next = 1;
    for (int i = 1; i <= 4; ++i) {
        if (i == stacked) continue;
        GiveHand(g.Players[i], g.Deck, next);
        next += 7;
    }
    if (g.SwapStackedHand) {
        for (int k = 1; k <= 7; ++k)
            std::swap(g.Players[kUser].Hand[k], g.Players[stacked].Hand[k]);
        g.SwapStackedHand = false;
    }

    for (int c = 1; c <= kCards; ++c) {
        v.setVisible(Ctl::CardFace, c, false);
        v.setVisible(Ctl::CardBack, c, true);
        v.move(Ctl::CardBack, c, kDealLeft, kDealTop);
    }

    table.FaceUp[1] = g.Deck[22];
    v.setVisible(Ctl::CardBack, g.Deck[22], false);

    for (int i = 1; i <= 23; ++i) {
        table.Hand[i] = g.Deck[i + 22];
        v.raise(Ctl::CardBack, table.Hand[i]);
    }

    for (int k = 1; k <= 7; ++k)
        v.setVisible(Ctl::CardBack, g.Players[kUser].Hand[k], false);

    for (int i = 1; i <= 4; ++i) {
        g.MeldLog[i].Count = 0;
        g.Players[i].FaceUp.fill(0);
    }

    v.setText(Ctl::StatusLine, 0, " กำลังแจกไพ่ ,,,ให้ผู้เล่นแต่ละคน ");
    ShowMoney(g);

    LayoutTable(g);
    for (int i = 1; i <= 4; ++i)
        LayoutHand(g, i);

    v.setTimer(TimerId::Turn, true);
    v.setTimer(TimerId::Clock, true);
}

void ShuffleDeck(Game& g) {
    // The run planted at the end of the deck; the deck keeps room for at most ten.
    const int n = std::clamp(g.StackedRunLength, 0, kStackedRunMax);
    std::array<int, 53> d{};
    for (int i = 1; i <= kCards; ++i)
        d[i] = i;

    const int s = DrawUntil(g.random(), 52, [n](int v) { return v > 0 && v < 51 - n; });

    const int passes = ShufflePasses(g.EndScore);
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 1; i <= kCards; ++i) {
            const int j = DrawUntil(g.random(), 53, [](int v) { return v >= 1 && v <= kCards; });
            std::swap(d[i], d[j]);
        }
    }

    // The planted cards end at the last n positions in ascending order.
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= kCards; ++j) {
            if (d[j] == s + i - 1) std::swap(d[j], d[52 - n + i]);
        }
    }

    for (int i = 1; i <= kCards; ++i)
        g.Deck[i] = d[i];
}

bool IsDeckValid(const Game& g) {
    std::array<bool, kCards + 1> seen{};
    for (int i = 1; i <= kCards; ++i) {
        const int c = g.Deck[i];
        if (!IsCard(c) || seen[c]) return false;
        seen[c] = true;
    }
    return true;
}

void DealTestHands(Game& g) {
    // A fixed deal for trying hands out: the user holds the four 2s and three 3s. Every card
    // lies in exactly one place, so the stock skips the 2 of spades and holds the 6 of hearts.
    static constexpr int kSeats[5][7] = {
        {},
        {3, 4, 7, 8, 9, 10, 11},
        {5, 6, 12, 13, 16, 17, 18},
        {19, 20, 22, 23, 24, 25, 26},
        {14, 2, 40, 1, 15, 28, 27},
    };
    for (int i = 1; i <= 4; ++i) {
        g.Players[i].HandCount = 7;
        for (int k = 1; k <= 7; ++k)
            g.Players[i].Hand[k] = kSeats[i][k - 1];
    }
    PlayerRec& table = g.Players[kTable];
    table.HandCount = 0;
    PushHand(table, 21);
    for (int c = 30; c <= kCards; ++c) {
        if (c != 40) PushHand(table, c);
    }
    table.FaceUpCount = 1;
    table.FaceUp[1] = 29;
}

} // namespace korvanta
