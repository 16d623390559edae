#include "rules/moves.h"

#include <algorithm>
#include <vector>

#include "rules/melds.h"
#include "shared/cards.h"
#include "shared/random.h"
#include "table/layout.h"

namespace korvanta {

namespace {

void Status(Game& g, int seat, const char* text) {
    g.view().setNamedText(Ctl::StatusLine, 0, g.Players[seat].Name, text);
}

// The seat info box shows twelve lines; the count goes on past them.
void AddMeldLogLine(Game& g, int seat, const std::string& line) {
    SeatMeldLog& log = g.MeldLog[seat];
    ++log.Count;
    if (log.Count >= 1 && log.Count <= kMeldLines) log.Lines[log.Count] = line;
}

// How many times the counted part of the hand holds a card.
int TimesHeld(const PlayerRec& p, int card) {
    int times = 0;
    for (int i = 1; i <= std::min(p.HandCount, kHandMax); ++i)
        if (p.Hand[i] == card) ++times;
    return times;
}

bool InsideSuit(int card) {
    return (card >= 2 && card <= 12) || (card >= 15 && card <= 25) || (card >= 28 && card <= 38) ||
           (card >= 41 && card <= 51);
}

} // namespace

void DrawFromStock(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    PlayerRec& stock = g.Players[kTable];
    PlayerRec& p = g.Players[seat];
    const int sn = stock.HandCount;
    const int n = p.HandCount;
    // An empty stock has no card to give and a full hand no room for one.
    if (sn < 1 || sn > kHandMax || n < 0 || n >= kHandMax) return;

    Status(g, seat, " จั่วไพ่");
    int t = stock.Hand[sn];

    // The user's handicap: a top card that would meld with a pair in his hand goes one down,
    // and a second meld with the card below brings it back.
    if (seat == kUser && sn >= 4) {
        const int r = static_cast<int>(9 * g.random().next() + 1);
        if (r <= g.DrawHandicap) {
            for (int i = 1; i <= n - 1; ++i)
                for (int j = i + 1; j <= n; ++j)
                    if (IsSet(g, t, p.Hand[i], p.Hand[j]) || IsRun(g, t, p.Hand[i], p.Hand[j])) {
                        const int below = stock.Hand[sn - 1];
                        stock.Hand[sn - 1] = t;
                        t = below;
                    }
        }
    }

    g.view().setVisible(Ctl::CardBack, t, false);
    stock.HandCount = sn - 1;
    PushHand(p, t);
    LayoutTable(g);
    LayoutHand(g, seat);
}

void TakeFromPile(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    PlayerRec& pile = g.Players[kTable];
    PlayerRec& p = g.Players[seat];
    const int pos = g.TakePilePos;
    const int pc = pile.FaceUpCount;
    // A position outside the pile, or more cards than the hand can hold, takes nothing.
    if (pc > kHandMax || pos < 1 || pos > pc) return;
    if (p.HandCount < 0 || p.HandCount + (pc - pos + 1) > kHandMax) return;

    for (int i = pos; i <= pc; ++i)
        g.view().setVisible(Ctl::CardFace, pile.FaceUp[i], false);
    Status(g, seat, " เล่นไพ่ในวง");
    for (int i = pos; i <= pc; ++i)
        PushHand(p, pile.FaceUp[i]);
    pile.FaceUpCount = pos - 1;
}

void LayMeld(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    PlayerRec& p = g.Players[seat];
    const int n = p.HandCount;
    const int f = p.FaceUpCount;
    const int m1 = g.FoundMeld[1], m2 = g.FoundMeld[2], m3 = g.FoundMeld[3];
    // Three different cards, each held exactly once, and room for them on the table; else
    // the meld would lose or duplicate a card (a card held twice would take both copies out
    // of the hand but lay only one).
    if (m1 == m2 || m2 == m3 || m1 == m3) return;
    if (n > kHandMax || f < 0 || f + 3 > kHandMax) return;
    if (TimesHeld(p, m1) != 1 || TimesHeld(p, m2) != 1 || TimesHeld(p, m3) != 1) return;

    std::vector<int> rest;
    for (int i = 1; i <= n; ++i)
        if (p.Hand[i] != m1 && p.Hand[i] != m2 && p.Hand[i] != m3) rest.push_back(p.Hand[i]);

    SortFoundMeld(g);
    const int a = g.FoundMeld[1], b = g.FoundMeld[2], c = g.FoundMeld[3];
    p.HandCount = n - 3;
    p.FaceUpCount = f + 3;
    AddMeldLogLine(g, seat, CardName(a) + " ," + CardName(b) + "," + CardName(c));
    p.FaceUp[f + 1] = a;
    p.FaceUp[f + 2] = b;
    p.FaceUp[f + 3] = c;
    for (int i = 1; i <= n - 3; ++i)
        p.Hand[i] = rest[i - 1];
    ++p.MeldCount;
    LayoutMelds(g, seat);
}

void LayOffDummy(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    PlayerRec& p = g.Players[seat];
    const int n = p.HandCount;
    const int f = p.FaceUpCount;
    const int pos = g.LayOffHandPos;
    // A position outside the hand names no card; a full table row has no room for one.
    if (n > kHandMax || pos < 1 || pos > n || f < 0 || f >= kHandMax) return;
    const int c = p.Hand[pos];

    Status(g, seat, " หงายไพ่ดัมมี่");
    g.view().setVisible(seat == kUser ? Ctl::CardFace : Ctl::CardBack, c, false);
    p.FaceUp[f + 1] = c;
    p.Hand[pos] = p.Hand[n];
    p.HandCount = n - 1;
    p.FaceUpCount = f + 1;
    AddMeldLogLine(g, seat, CardName(c) + (g.LayOffIsRun ? " (ดัมมี่ไพ่เรียง)" : " (ดัมมี่ไพ่ตอง)"));
    ++p.MeldCount;
    LayoutMelds(g, seat);

    // A card laid on a run makes both its neighbours lay-off cards, whichever end it took.
    if (g.LayOffIsRun && InsideSuit(g.LayOffCard)) {
        g.RunLayOffCards.push_back(g.LayOffCard - 1);
        g.RunLayOffCards.push_back(g.LayOffCard + 1);
    }
}

void LayDownDarkKnock(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    PlayerRec& p = g.Players[seat];
    // Only a hand of eight with nothing laid goes down dark; anything else would lose cards.
    if (p.HandCount != 8 || p.FaceUpCount != 0) return;

    p.Knocked = false;
    p.KnockedDark = true;
    const int last = p.Hand[8];
    for (int i = 1; i <= 7; ++i)
        p.FaceUp[i] = p.Hand[i];
    p.FaceUpCount = 7;
    p.Hand[1] = last;
    p.HandCount = 1;
    g.RoundOver = true;
}

} // namespace korvanta
