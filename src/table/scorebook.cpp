/*
 * Runs the score book and the summary panel. This covers toggling the book from its menu, the
 * close marks that appear on hover and close a panel on click, scrolling the rows, and adding or
 * clearing rows. Each row is a set of view elements in five columns. ScoreRowTop holds each row's
 * current top, and ScoreRowMade records whether the row exists. Index 0 of ScoreRowTop is the
 * template top that row 1 is placed under.
 */
#include "table/scorebook.h"

#include <array>

#include "shared/lists.h"

namespace korvanta {

namespace {

// The close marks in the panels' top-right corners; a hot spot reaches down to 700 twips.
struct CloseMark {
    Ctl panel;
    Ctl mark;
    float left;
    float width;
    const char* tip;
};
constexpr float kCloseTop = 105;
constexpr float kCloseBottom = 700;
const CloseMark kBookClose{Ctl::ScoreBook, Ctl::ScoreClose, 5400, 525, "ปิดสมุดจดแต้ม"};
const CloseMark kSummaryClose{Ctl::SummaryPanel, Ctl::SummaryClose, 5280, 525, "ปิดกระดานสรุปคะแนน"};

// The hot spot runs from left to left + width across, and from kCloseTop to kCloseBottom down; for
// the book that is x from 5400 to 5925.
bool InHotSpot(const CloseMark& m, float x, float y) {
    return x >= m.left && x <= m.left + m.width && y >= kCloseTop && y <= kCloseBottom;
}

void HoverCloseMark(Game& g, const CloseMark& m, float x, float y) {
    if (InHotSpot(m, x, y)) {
        g.view().setPointer(m.panel, 0, Pointer::Custom);
        g.view().setVisible(m.mark, 0, true);
        g.view().setToolTip(m.panel, 0, m.tip);
    } else {
        g.view().setPointer(m.panel, 0, Pointer::NoDrop);
        g.view().setVisible(m.mark, 0, false);
        g.view().setToolTip(m.panel, 0, "");
    }
}

bool RowMade(const Game& g, int r) {
    // Rows never placed, and rows past the end of the vector, count as not made.
    return r >= 1 && static_cast<std::size_t>(r) < g.ScoreRowMade.size() && g.ScoreRowMade[r];
}

void MoveRow(Game& g, int r, int top) {
    // The stored top changes with the move, so later shifts and new rows start from where the row
    // now is on screen.
    Grow(g.ScoreRowTop, r) = top;
    for (int c = 0; c < kScoreRowColumns; ++c)
        g.view().move(ScoreRowColumn(c), r, ScoreRowLeft(c), top);
}

// Moves every row up to row CurRound by dy; rows not made are passed over.
void ShiftRows(Game& g, int dy) {
    for (int r = 1; r <= g.CurRound; ++r)
        if (RowMade(g, r)) MoveRow(g, r, g.ScoreRowTop[r] + dy);
}

} // namespace

Ctl ScoreRowColumn(int column) {
    static constexpr std::array<Ctl, kScoreRowColumns> kColumns{
        Ctl::ScoreRowRound, Ctl::ScoreRowSeat1, Ctl::ScoreRowSeat2, Ctl::ScoreRowSeat3,
        Ctl::ScoreRowSeat4};
    return kColumns.at(static_cast<std::size_t>(column));
}

int ScoreRowLeft(int column) {
    static constexpr std::array<int, kScoreRowColumns> kLefts{0, 720, 1740, 2760, 3780};
    return kLefts.at(static_cast<std::size_t>(column));
}

void ScoreBrdItem_Click(Game& g) {
    // Each call flips the book's state, so two calls leave it as it was.
    g.ScoreBookChecked = !g.ScoreBookChecked;
    g.view().setMenuChecked(Menu::ScoreBook, 0, g.ScoreBookChecked);
    g.view().setVisible(Ctl::ScoreBook, 0, g.ScoreBookChecked);
}

void Command2_Click(Game& g, int index) {
    // Index 0 scrolls back: the rows move down one step, and button 0 is disabled once
    // ScoreBoardScroll returns to 0. Index 1 scrolls on: the rows move up, and button 1 is
    // disabled at ScoreBoardRows - 2. For example, with 5 rows, starting from 0, it is disabled
    // after three presses.
    if (index == 0) {
        g.ScoreBoardScroll -= 1;
        g.view().setEnabled(Ctl::ScoreScroll, 0, g.ScoreBoardScroll != 0);
        g.view().setEnabled(Ctl::ScoreScroll, 1, true);
        ShiftRows(g, kScoreRowStep);
    } else if (index == 1) {
        g.ScoreBoardScroll += 1;
        const bool atEnd = g.ScoreBoardScroll >= g.ScoreBoardRows - 2;
        g.view().setEnabled(Ctl::ScoreScroll, 1, !atEnd);
        g.view().setEnabled(Ctl::ScoreScroll, 0, true);
        ShiftRows(g, -kScoreRowStep);
    }
}

void picScrBrd_MouseMove(Game& g, int /*button*/, int /*shift*/, float x, float y) {
    HoverCloseMark(g, kBookClose, x, y);
}

void picScrBrd_MouseUp(Game& g, int /*button*/, int /*shift*/, float x, float y) {
    if (!InHotSpot(kBookClose, x, y)) return;
    g.view().setVisible(Ctl::ScoreBook, 0, false);
    g.ScoreBookChecked = false;
    g.view().setMenuChecked(Menu::ScoreBook, 0, false);
    g.view().setVisible(Ctl::ScoreClose, 0, false);
}

void Picture1_MouseMove(Game& g, int /*button*/, int /*shift*/, float x, float y) {
    HoverCloseMark(g, kSummaryClose, x, y);
}

void Picture1_MouseUp(Game& g, int /*button*/, int /*shift*/, float x, float y) {
    if (!InHotSpot(kSummaryClose, x, y)) return;
    g.view().setVisible(Ctl::SummaryPanel, 0, false);
    g.view().setVisible(Ctl::SummaryClose, 0, false);
}

void PlaceScoreBookRow(Game& g, int r, const std::array<std::string, kScoreRowColumns>& captions) {
    if (r < 1) return;
    // A new row lines up under the previous one, wherever scrolling has put it.
    const int top = ValueAt(g.ScoreRowTop, static_cast<std::size_t>(r - 1)) + kScoreRowStep;
    for (int c = 0; c < kScoreRowColumns; ++c) {
        const Ctl column = ScoreRowColumn(c);
        g.view().createElement(column, r);
        g.view().setText(column, r, captions[static_cast<std::size_t>(c)]);
        g.view().move(column, r, ScoreRowLeft(c), top);
        g.view().setVisible(column, r, true);
    }
    Grow(g.ScoreRowTop, static_cast<std::size_t>(r)) = top;
    Grow(g.ScoreRowMade, static_cast<std::size_t>(r)) = true;
}

void ClearScoreBook(Game& g, int last) {
    g.view().setEnabled(Ctl::ScoreScroll, 0, false);
    g.view().setEnabled(Ctl::ScoreScroll, 1, false);
    g.ScoreBoardScroll = 0;
    for (int r = 1; r <= last; ++r)
        for (int c = 0; c < kScoreRowColumns; ++c)
            g.view().removeElement(ScoreRowColumn(c), r);
    // Resetting both vectors to a single entry makes the next row 1 line up under the template
    // again and marks no row as made.
    g.ScoreRowTop = {kScoreRowTemplateTop};
    g.ScoreRowMade = {false};
}

} // namespace korvanta
