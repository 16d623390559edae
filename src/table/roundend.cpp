/*
 * Builds the round-end picture. ShowRoundEnd hides every card image, swaps in the round-end
 * background and disables the menus. It then opens the score book and lays each card group face up
 * in its own column: stock, pile, and each seat's hand and laid cards. ShowFace is the step used
 * for each card and passes over entries that are not cards. RevealAllHands and FanLaidCards are
 * two other ways of laying revealed cards out, in rows or in a short fan.
 */
#include "table/roundend.h"

#include <algorithm>
#include <string>

#include "shared/cards.h"
#include "table/scorebook.h"

namespace korvanta {

namespace {

constexpr int kColumnTop = 1040;
constexpr int kStockLeft = 2050;
constexpr int kPileLeft = 3050;
constexpr int kHandLeft = 4100;
constexpr int kLaidLeft = 7800;
constexpr int kSeatColumnStep = 930;
constexpr int kLastDiscardLeft = 500;
constexpr int kLastDiscardTop = 1600;

void ShowFace(Game& g, int card, int left, int top) {
    if (!IsCard(card)) return;
    g.view().raise(Ctl::CardFace, card);
    g.view().setVisible(Ctl::CardFace, card, true);
    g.view().move(Ctl::CardFace, card, left, top);
}

// One column of face-up cards from the top down; a long column packs its cards closer.
void LayColumn(Game& g, const std::array<int, kHandMax + 1>& cards, int count, int left) {
    const int n = std::clamp(count, 0, kHandMax);
    // A column of more than 18 cards steps 200 instead of 250, so 20 cards span 19*200 = 3800
    // twips below kColumnTop.
    const int step = n > 18 ? 200 : 250;
    for (int j = 1; j <= n; ++j)
        ShowFace(g, cards[j], left, kColumnTop + (j - 1) * step);
}

// The round-end picture lies beside the program.
std::string RoundEndPicture(const Game& g) {
    const std::string file = "endround1.bmp";
    // With no program folder, the bare file name is returned.
    return g.ProgramFolder.empty() ? file : g.ProgramFolder + "/" + file;
}

} // namespace

void ShowRoundEnd(Game& g) {
    TableView& v = g.view();
    v.setText(Ctl::StatusLine, 0, "คลิ๊กเมาส์  เพื่อเล่นต่อไป ");
    const PlayerRec& table = g.Players[kTable];
    const int p = table.FaceUpCount;

    for (int c = 1; c <= kCards; ++c) {
        v.setVisible(Ctl::CardBack, c, false);
        v.setVisible(Ctl::CardFace, c, false);
    }
    // The decoration image is hidden only for skins numbered 6 and up.
    if (g.CurrentSkin >= 6) v.setVisible(Ctl::Decoration, 0, false);
    v.setPicture(Ctl::Window, 0, RoundEndPicture(g));
    v.setPointer(Ctl::Window, 0, Pointer::Default);
    v.setMenuEnabled(Menu::Game, 0, false);
    v.setMenuEnabled(Menu::Help, 0, false);
    v.setMenuEnabled(Menu::Play, 0, false);
    v.setVisible(Ctl::MarkerClockwise, 0, false);
    v.setVisible(Ctl::MarkerCounter, 0, false);
    v.setVisible(Ctl::StockCounter, 0, false);
    v.setVisible(Ctl::SummaryPanel, 0, true);

    // The score book is open at every round end, whatever its state before.
    g.ScoreBookChecked = false;
    // ScoreBrdItem_Click toggles the book, so clearing the flag first makes the call below open it
    // whatever its state before.
    v.setMenuChecked(Menu::ScoreBook, 0, false);
    ScoreBrdItem_Click(g);

    v.setVisible(Ctl::EndScoreLine, 0, false);
    v.setVisible(Ctl::ValuesLine, 0, false);
    for (int i = 1; i <= 4; ++i) {
        v.setVisible(Ctl::NameTag, i, false);
        v.setVisible(Ctl::HandHeading, i, true);
        v.setVisible(Ctl::LaidHeading, i, true);
        v.setVisible(Ctl::SummaryLine, i, true);
        v.setVisible(Ctl::TotalsName, i, false);
        v.setVisible(Ctl::TotalsPoints, i, false);
        v.setVisible(Ctl::TotalsK, i, false);
        v.setVisible(Ctl::TotalsFoolsLost, i, false);
        v.setVisible(Ctl::TotalsFoolsWon, i, false);
    }

    // The newest discard lies apart; the pile column holds the cards under it. The pile keeps
    // its count, so the card set apart stays on the pile until the next deal.
    if (p >= 1 && p <= kHandMax) {
        const int last = table.FaceUp[p];
        if (IsCard(last)) {
            v.move(Ctl::CardFace, last, kLastDiscardLeft, kLastDiscardTop);
            v.setVisible(Ctl::CardFace, last, true);
        }
    }

    LayColumn(g, table.Hand, table.HandCount, kStockLeft);
    // The pile column gets every card but the newest one. With five discards it shows
    // FaceUp[1..4]. An empty pile gives -1, which LayColumn clamps to no cards.
    LayColumn(g, table.FaceUp, std::min(p, kHandMax + 1) - 1, kPileLeft);
    for (int i = 1; i <= 4; ++i) {
        const PlayerRec& s = g.Players[i];
        // Seats 1 to 4 each get a hand column and a laid column, and each seat's columns sit 930
        // twips right of the previous seat's.
        LayColumn(g, s.Hand, s.HandCount, kHandLeft + (i - 1) * kSeatColumnStep);
        LayColumn(g, s.FaceUp, s.FaceUpCount, kLaidLeft + (i - 1) * kSeatColumnStep);
    }
}

void RevealAllHands(Game& g) {
    for (int i = 1; i <= 4; ++i) {
        const PlayerRec& s = g.Players[i];
        for (int j = 1; j <= std::clamp(s.HandCount, 0, kHandMax); ++j)
            ShowFace(g, s.Hand[j], 1000 + j * 450, 800 + (i - 1) * 1200);
    }
    // Only the cards still in the stock: the entries past its count are cards already gone.
    const PlayerRec& table = g.Players[kTable];
    for (int i = 1; i <= std::clamp(table.HandCount, 0, kHandMax); ++i)
        ShowFace(g, table.Hand[i], 1000 + i * 200, 6000);
    // Only the oldest discard is shown, at a fixed spot. Unlike ShowFace, this step does not raise
    // the image.
    if (table.FaceUpCount >= 1) {
        const int first = table.FaceUp[1];
        if (IsCard(first)) {
            g.view().setVisible(Ctl::CardFace, first, true);
            g.view().move(Ctl::CardFace, first, 6000, 2000);
        }
    }
}

void FanLaidCards(Game& g, int seat) {
    // Only seats 1 to 3 are fanned, with at most seven laid cards each, 250 twips apart. The
    // two-second pause follows for any seat.
    if (seat >= 1 && seat <= 3) {
        const PlayerRec& s = g.Players[seat];
        for (int i = 1; i <= std::min(7, s.FaceUpCount); ++i) {
            const int offset = (i - 1) * 250;
            if (seat == 1) ShowFace(g, s.FaceUp[i], 1250, 3500 + offset);
            if (seat == 2) ShowFace(g, s.FaceUp[i], 2500 + offset, 1440);
            if (seat == 3) ShowFace(g, s.FaceUp[i], 9400, 3500 + offset);
        }
    }
    g.pause().pauseMs(2000);
}

} // namespace korvanta
