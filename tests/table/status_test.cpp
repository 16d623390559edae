/*
 * Tests the table's status strip, name-tag highlighting and blinking, and the seat info box by
 * calling the form and label event handlers on a Game and reading what they wrote to a
 * RecordingView. Each case builds a fresh Table, so no view state leaks between cases. Controls
 * are looked up by kind and index; index 0 is used for single controls, and seats 1 to 4 or line
 * numbers for the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/fake_seam.h"
#include "table/status.h"

namespace korvanta {
namespace {

using testing::ControlState;
using testing::RecordingView;

// Binds a fresh Game to its own RecordingView on construction, so every handler call in a test is
// recorded there.
struct Table {
    Game g;
    RecordingView view;
    Table() { g.setView(view); }
    bool stripShown() { return view.at(Ctl::StatusStrip, 0).visible; }
};

TEST(StatusStrip, ShownWithinTheTopCornerEdgesIncluded) {
    struct Case {
        int x, y;
        bool shown;
    };
    // The strip is shown only while x is at most 9045 and y at most 150; the 9045,150 case proves
    // both edges count, and 9045,151 and 9046,150 fall one step outside.
    const Case cases[] = {
        {0, 0, true},      {9045, 150, true},  {9045, 151, false},  {9046, 150, false},
        {4000, 149, true}, {11000, 10, false}, {4000, 3000, false},
    };
    for (const auto& c : cases) {
        Table t;
        Form_MouseMove(t.g, 0, 0, c.x, c.y);
        EXPECT_EQ(t.stripShown(), c.shown) << c.x << "," << c.y;
        // Visibility is written on every move, hidden included, not only when it changes.
        EXPECT_TRUE(t.view.at(Ctl::StatusStrip, 0).visibleSet);
    }
}

TEST(StatusStrip, ShowAndHide) {
    Table t;
    ShowStatusBar(t.g);
    EXPECT_TRUE(t.stripShown());
    HideStatusBar(t.g);
    EXPECT_FALSE(t.stripShown());
}

TEST(NameTags, HoverLightsOneTagUntilThePointerMovesOverTheTable) {
    Table t;
    Label1_MouseMove(t.g, 2, 0, 0, 10, 10);
    EXPECT_TRUE(t.g.LabelHot);
    EXPECT_TRUE(t.view.at(Ctl::NameTag, 2).underline);
    EXPECT_EQ(t.view.at(Ctl::NameTag, 2).fore, kTagYellow);
    Label4_MouseMove(t.g, 3, 0, 0, 10, 10);
    EXPECT_TRUE(t.view.at(Ctl::LaidHeading, 3).border);

    // A move over the table resets every seat, not just the hovered one: tags 1 to 4 go back to
    // green without underline, and headings lose their border.
    Form_MouseMove(t.g, 0, 0, 5000, 5000);
    EXPECT_FALSE(t.g.LabelHot);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(t.view.at(Ctl::NameTag, i).underline);
        EXPECT_EQ(t.view.at(Ctl::NameTag, i).fore, kTagGreen);
        EXPECT_FALSE(t.view.at(Ctl::LaidHeading, i).border);
    }
}

TEST(NameTags, WithoutAHoverAMoveLeavesARedTagRed) {
    // The user drew while his tag was red: it stays red until a hover reset or the next blink.
    Table t;
    t.g.CurrentPlayer = 4;
    // Ticks alternate starting with green, so the second tick leaves the tag red.
    Timer4_Timer(t.g);
    Timer4_Timer(t.g);
    ASSERT_EQ(t.view.at(Ctl::NameTag, 4).fore, kTagRed);
    Form_MouseMove(t.g, 0, 0, 5000, 5000);
    EXPECT_EQ(t.view.at(Ctl::NameTag, 4).fore, kTagRed);
    // Any hovered tag sets LabelHot, and only then does the next table move recolour all tags, the
    // red one included.
    Label1_MouseMove(t.g, 1, 0, 0, 0, 0);
    Form_MouseMove(t.g, 0, 0, 5000, 5000);
    EXPECT_EQ(t.view.at(Ctl::NameTag, 4).fore, kTagGreen);
}

TEST(NameTags, BlinkIsGreenOneTickAndRedTheNext) {
    Table t;
    t.g.CurrentPlayer = 4;
    const std::uint32_t expected[] = {kTagGreen, kTagRed, kTagGreen, kTagRed, kTagGreen};
    for (std::uint32_t colour : expected) {
        Timer4_Timer(t.g);
        EXPECT_EQ(t.view.at(Ctl::NameTag, 4).fore, colour);
    }
    // Five ticks end on green with BlinkCount at 1.
    EXPECT_EQ(t.g.BlinkCount, 1);
}

TEST(NameTags, BlinkDoesNothingBetweenTurns) {
    for (int seat : {0, 5}) {
        Table t;
        t.g.CurrentPlayer = seat;
        t.g.BlinkCount = 1;
        Timer4_Timer(t.g);
        EXPECT_EQ(t.g.BlinkCount, 1);
        // With no seat to play (0 or 5) a tick changes no count and touches no control at all.
        EXPECT_TRUE(t.view.controls.empty());
    }
}

// Count may exceed kMeldLines; only the first kMeldLines lines get text, as the 13-line case
// needs.
void LogLines(Game& g, int seat, int count) {
    g.MeldLog[seat].Count = count;
    for (int k = 1; k <= std::min(count, kMeldLines); ++k)
        g.MeldLog[seat].Lines[k] = "line " + std::to_string(k);
}

struct BoxCase {
    const char* what;
    bool heading; // pressed a round-end heading instead of a name tag
    int seat, lines;
    int left, top, height;
};

TEST(SeatInfoBox, PlaceAndSizeByPressedLabel) {
    // Height is 1000 plus 400 per counted line, even past the lines shown: 3 lines give 2200 and
    // 13 give 6200. Width is always 3615 and the shadow sits 100 right and 100 below the box.
    const BoxCase cases[] = {
        {"left tag, nothing laid", false, 1, 0, 1820, 3200, 1000},
        {"top tag", false, 2, 2, 2045, 390, 1800},
        {"right tag, 13 lines counted", false, 3, 13, 7060, 3200, 6200},
        {"user's tag, 3 lines: bottom 100 above the tag", false, 4, 3, 4790, 2690, 2200},
        {"heading of seat 1", true, 1, 1, 4540, 800, 1400},
        {"heading of seat 4", true, 4, 5, 7300, 800, 3000},
    };
    for (const auto& c : cases) {
        Table t;
        LogLines(t.g, c.seat, c.lines);
        if (c.heading)
            Label4_MouseDown(t.g, c.seat, 1, 0, 0, 0);
        else
            Label1_MouseDown(t.g, c.seat, 1, 0, 0, 0);
        const ControlState& box = t.view.at(Ctl::InfoBox, 0);
        const ControlState& shadow = t.view.at(Ctl::InfoShadow, 0);
        EXPECT_TRUE(box.visible) << c.what;
        EXPECT_EQ(box.left, c.left) << c.what;
        EXPECT_EQ(box.top, c.top) << c.what;
        EXPECT_EQ(box.height, c.height) << c.what;
        EXPECT_EQ(box.width, 3615) << c.what;
        EXPECT_TRUE(shadow.visible) << c.what;
        EXPECT_EQ(shadow.left, c.left + 100) << c.what;
        EXPECT_EQ(shadow.top, c.top + 100) << c.what;
        EXPECT_EQ(shadow.width, 3615) << c.what;
        EXPECT_EQ(shadow.height, c.height) << c.what;
        for (int k = 1; k <= kMeldLines; ++k) {
            EXPECT_EQ(t.view.at(Ctl::InfoLine, k).visible, k <= c.lines) << c.what << " " << k;
            if (k <= c.lines) {
                EXPECT_EQ(t.view.at(Ctl::InfoLine, k).text, "line " + std::to_string(k));
            }
        }
        EXPECT_EQ(t.view.controls.count({Ctl::InfoLine, 13}), 0u) << c.what;
    }
}

TEST(SeatInfoBox, PenaltyLineAndAnyButtonAndRelease) {
    Table t;
    t.g.Players[2].ThreeOnTopCount = 2;
    t.g.Players[2].DummyDiscardCount = 0;
    Label1_MouseDown(t.g, 2, 2, 0, 0, 0); // the right button opens it too
    // Built from the seat's ThreeOnTopCount and DummyDiscardCount in that order.
    EXPECT_EQ(t.view.at(Ctl::InfoPenalty, 0).text, "ทิ้งทับสามใบ  2 ครั้ง ,ทิ้งดัมมี่  0 ครั้ง");
    EXPECT_TRUE(t.view.at(Ctl::InfoBox, 0).visible);
    Label1_MouseUp(t.g, 2, 2, 0, 0, 0);
    EXPECT_FALSE(t.view.at(Ctl::InfoBox, 0).visible);
    EXPECT_FALSE(t.view.at(Ctl::InfoShadow, 0).visible);

    Label4_MouseDown(t.g, 3, 1, 0, 0, 0);
    EXPECT_TRUE(t.view.at(Ctl::InfoBox, 0).visible);
    Label4_MouseUp(t.g, 3, 1, 0, 0, 0);
    EXPECT_FALSE(t.view.at(Ctl::InfoBox, 0).visible);
}

TEST(SeatInfoBox, LinesOfAnEarlierBoxAreHidden) {
    Table t;
    LogLines(t.g, 1, 5);
    LogLines(t.g, 2, 1);
    Label1_MouseDown(t.g, 1, 1, 0, 0, 0);
    Label1_MouseUp(t.g, 1, 1, 0, 0, 0);
    Label1_MouseDown(t.g, 2, 1, 0, 0, 0);
    EXPECT_TRUE(t.view.at(Ctl::InfoLine, 1).visible);
    for (int k = 2; k <= 5; ++k)
        EXPECT_FALSE(t.view.at(Ctl::InfoLine, k).visible);
}

TEST(SeatInfoBox, NoSeatNoBox) {
    // Seats outside 1 to 4 open no box from either label.
    for (int seat : {0, 5, -1}) {
        Table t;
        Label1_MouseDown(t.g, seat, 1, 0, 0, 0);
        Label4_MouseDown(t.g, seat, 1, 0, 0, 0);
        EXPECT_FALSE(t.view.at(Ctl::InfoBox, 0).visible);
    }
}

} // namespace
} // namespace korvanta
