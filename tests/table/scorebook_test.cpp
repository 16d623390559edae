// The score book: its rows, the scroll buttons, the menu toggle and the close hot spots of
// both panels.
#include "table/scorebook.h"

#include <gtest/gtest.h>

#include "flow/newgame.h"
#include "flow/settlement.h"
#include "support/table_fixture.h"

namespace korvanta {
namespace {

class ScoreBookTest : public ::testing::Test, public testing::TableFixture {
  protected:
    // Books a round as the end of a round does.
    void BookRound() {
        // Adds the row, counts it as booked and enables the down button once four or more rounds
        // exist.
        AddScoreBoardRow(g);
        g.ScoreBoardRows = g.CurRound;
        if (g.CurRound >= 4) g.view().setEnabled(Ctl::ScoreScroll, 1, true);
    }
    int RowTop(int r) { return view.at(Ctl::ScoreRowSeat3, r).top; }
    bool Up() { return view.at(Ctl::ScoreScroll, 0).enabled; }
    bool Down() { return view.at(Ctl::ScoreScroll, 1).enabled; }
    // Both scroll buttons start disabled, so the tests see only the states the score book code
    // sets.
    ScoreBookTest() {
        view.at(Ctl::ScoreScroll, 0).enabled = false;
        view.at(Ctl::ScoreScroll, 1).enabled = false;
    }
};

TEST_F(ScoreBookTest, RowsStand360TwipsApartFromTop120) {
    BookRound();
    BookRound();
    EXPECT_TRUE((view.elements[{Ctl::ScoreRowRound, 2}]));
    // Row r stands at 120 + (r - 1) * 360.
    EXPECT_EQ(view.at(Ctl::ScoreRowRound, 1).top, 120);
    EXPECT_EQ(view.at(Ctl::ScoreRowRound, 2).top, 480);
    // The seat 4 column of each row is at left 3780.
    EXPECT_EQ(view.at(Ctl::ScoreRowSeat4, 2).left, 3780);
    EXPECT_TRUE(view.at(Ctl::ScoreRowSeat4, 2).visible);
    EXPECT_FALSE(Down());
}

TEST_F(ScoreBookTest, ScrollsDownToTheLastRowAndBackUp) {
    for (int i = 0; i < 3; ++i)
        BookRound();
    EXPECT_TRUE(Down());
    EXPECT_FALSE(Up());

    Command2_Click(g, 1);
    EXPECT_EQ(g.ScoreBoardScroll, 1);
    EXPECT_TRUE(Up());
    EXPECT_TRUE(Down());
    // Each scroll step moves every row up 360: row 1 goes to 120 - 360 = -240 and row 3 to 840 -
    // 360 = 480.
    EXPECT_EQ(RowTop(1), -240);
    EXPECT_EQ(RowTop(3), 480);

    Command2_Click(g, 1);
    EXPECT_EQ(g.ScoreBoardScroll, 2);
    EXPECT_TRUE(Up());
    EXPECT_FALSE(Down());
    EXPECT_EQ(RowTop(3), 120); // only the last row is left at the top

    // A row booked while the book is scrolled lines up under the previous one.
    BookRound();
    // Row 3 sits at 120 after two steps, so row 4 goes 360 below it.
    EXPECT_EQ(RowTop(4), 480);

    Command2_Click(g, 0);
    Command2_Click(g, 0);
    EXPECT_EQ(g.ScoreBoardScroll, 0);
    EXPECT_FALSE(Up());
    EXPECT_TRUE(Down());
    EXPECT_EQ(RowTop(1), 120);
    // Back at scroll 0, row 4 returns to 120 + 3 * 360 = 1200.
    EXPECT_EQ(RowTop(4), 1200);
}

TEST_F(ScoreBookTest, ANewGameRemovesTheRowsAndStartsAgainAtTheTop) {
    for (int i = 0; i < 4; ++i)
        BookRound();
    Command2_Click(g, 1);
    // Resetting the records removes every row element, sets the scroll back to 0, disables both
    // buttons and empties the pot.
    ResetGameRecords(g);
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE((view.elements[{Ctl::ScoreRowSeat1, r}])) << r;
    EXPECT_EQ(g.ScoreBoardScroll, 0);
    EXPECT_FALSE(Up());
    EXPECT_FALSE(Down());
    EXPECT_EQ(g.GamePot, 0);
    BookRound();
    EXPECT_EQ(RowTop(1), 120);
}

TEST_F(ScoreBookTest, TheMenuItemTogglesTheBook) {
    ScoreBrdItem_Click(g);
    EXPECT_TRUE(view.at(Ctl::ScoreBook, 0).visible);
    EXPECT_TRUE(view.menu(Menu::ScoreBook).checked);
    ScoreBrdItem_Click(g);
    EXPECT_FALSE(view.at(Ctl::ScoreBook, 0).visible);
    EXPECT_FALSE(view.menu(Menu::ScoreBook).checked);
}

TEST_F(ScoreBookTest, TheCloseHotSpotsIncludeTheirBounds) {
    struct Case {
        float x, y;
        bool inside;
    };
    // Relative to the close mark's Left; Y in twips of the panel.
    const Case cases[] = {{0, 105, true},   {525, 700, true},  {525, 701, false}, {526, 400, false},
                          {-1, 400, false}, {200, 104, false}, {262, 400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // The book's close mark is at left 5400 and the summary's at 5280, so the same offsets
        // test both panels.
        picScrBrd_MouseMove(g, 0, 0, 5400 + c.x, c.y);
        EXPECT_EQ(view.at(Ctl::ScoreClose, 0).visible, c.inside);
        EXPECT_EQ(view.at(Ctl::ScoreBook, 0).toolTip, c.inside ? "ปิดสมุดจดแต้ม" : "");
        // Outside the spot the tooltip is emptied and the pointer goes back to NoDrop.
        EXPECT_EQ(view.at(Ctl::ScoreBook, 0).pointer, c.inside ? Pointer::Custom : Pointer::NoDrop);
        Picture1_MouseMove(g, 0, 0, 5280 + c.x, c.y);
        EXPECT_EQ(view.at(Ctl::SummaryClose, 0).visible, c.inside);
        EXPECT_EQ(view.at(Ctl::SummaryPanel, 0).toolTip, c.inside ? "ปิดกระดานสรุปคะแนน" : "");
        EXPECT_EQ(view.at(Ctl::SummaryPanel, 0).pointer,
                  c.inside ? Pointer::Custom : Pointer::NoDrop);
    }
}

TEST_F(ScoreBookTest, ReleasingInsideTheHotSpotClosesThePanel) {
    ScoreBrdItem_Click(g);
    // 5000 is 400 left of the mark at 5400, outside the spot; 5500 lies 100 inside it, and button
    // 2 closes it just as button 1 would.
    picScrBrd_MouseUp(g, 1, 0, 5000, 400); // outside
    EXPECT_TRUE(view.at(Ctl::ScoreBook, 0).visible);
    picScrBrd_MouseUp(g, 2, 0, 5500, 400);
    EXPECT_FALSE(view.at(Ctl::ScoreBook, 0).visible);
    EXPECT_FALSE(view.menu(Menu::ScoreBook).checked);
    // The next choice of the menu item shows the book again.
    ScoreBrdItem_Click(g);
    EXPECT_TRUE(view.at(Ctl::ScoreBook, 0).visible);

    view.at(Ctl::SummaryPanel, 0).visible = true;
    // 5300 is 20 inside the summary mark at 5280; closing the summary leaves the score book's menu
    // check alone.
    Picture1_MouseUp(g, 1, 0, 5300, 700);
    EXPECT_FALSE(view.at(Ctl::SummaryPanel, 0).visible);
    EXPECT_TRUE(view.menu(Menu::ScoreBook).checked);
}

} // namespace
} // namespace korvanta
