/*
 * Checks the per-tick flight of the three cards in FoundMeld and the circle helpers used to fan
 * the deck backs. Flight sets a start point, a heading and a 0 to 12000 by 0 to 9000 box, and puts
 * cards 30, 31 and 32 in FoundMeld positions 1 to 3. Each Timer3_Timer call moves the anchor one
 * step and bounces the heading at the box edges. It also counts a frame and redraws the three
 * faces 930 apart on the anchor's row.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/fake_seam.h"
#include "table/flight.h"

namespace korvanta {
namespace {

using testing::RecordingView;

struct Flight {
    Game g;
    RecordingView view;
    explicit Flight(int x, int y, float heading) {
        g.setView(view);
        g.AnimX = x;
        g.AnimY = y;
        g.AnimAngle = heading;
        g.AnimMinX = 0;
        g.AnimMinY = 0;
        g.AnimMaxX = 12000;
        g.AnimMaxY = 9000;
        // Slot 0 of FoundMeld is unused; the flying cards are in slots 1 to 3.
        g.FoundMeld = {0, 30, 31, 32};
    }
};

// Expected change after one tick from (5000, 5000), well inside the box so no bounce applies; the
// heading is unchanged and the frame count goes from 0 to 1.
TEST(Timer3_Timer, OneStepAlongEachStartHeading) {
    const struct {
        float heading;
        int dx, dy; // screen y grows downward
    } cases[] = {
        {0, 100, 0},   {90, 0, -99},  {185, -100, 9}, {270, 1, 100},
        {320, 76, 65}, {345, 96, 27}, {355, 99, 10},
    };
    for (const auto& c : cases) {
        Flight f(5000, 5000, c.heading);
        Timer3_Timer(f.g);
        EXPECT_EQ(f.g.AnimX - 5000, c.dx) << c.heading;
        EXPECT_EQ(f.g.AnimY - 5000, c.dy) << c.heading;
        EXPECT_EQ(f.g.AnimAngle, c.heading) << c.heading;
        EXPECT_EQ(f.g.AnimFrame, 1);
    }
}

// Twenty ticks with no bounce add twenty equal steps. From (5000, 3620) at heading 90 the y falls
// by 20 × 99 to 1640, and at heading 320 the point moves 76 right and 65 down per tick, from
// (1500, 1600) to (3020, 2900).
TEST(Timer3_Timer, TwentyFramesFromTheStartPoints) {
    const struct {
        int x, y;
        float heading;
        int endX, endY;
    } cases[] = {
        {5000, 3620, 185, 3000, 3800},
        {5000, 3620, 90, 5000, 1640},
        {1500, 1600, 320, 3020, 2900},
        {1500, 1600, 270, 1520, 3600},
    };
    for (const auto& c : cases) {
        Flight f(c.x, c.y, c.heading);
        for (int i = 0; i < 20; ++i)
            Timer3_Timer(f.g);
        EXPECT_EQ(f.g.AnimX, c.endX) << c.heading;
        EXPECT_EQ(f.g.AnimY, c.endY) << c.heading;
        EXPECT_EQ(f.g.AnimAngle, c.heading) << c.heading;
        EXPECT_EQ(f.g.AnimFrame, 20);
        // The three faces sit 930 apart from the anchor, all on its row.
        EXPECT_EQ(f.view.at(Ctl::CardFace, 30).left, c.endX);
        EXPECT_EQ(f.view.at(Ctl::CardFace, 31).left, c.endX + 930);
        EXPECT_EQ(f.view.at(Ctl::CardFace, 32).left, c.endX + 1860);
        for (int card : {30, 31, 32})
            EXPECT_EQ(f.view.at(Ctl::CardFace, card).top, c.endY);
    }
}

TEST(Timer3_Timer, LeftEdgeBouncesAfterTheCardsPassIt) {
    // From x = 50 at heading 150 the step goes 87 left to -37 and 50 up to 950. The bounce turns
    // the heading to 180 − 150 = 30 only after that step, so the next tick moves 86 right and 49
    // up, to (49, 901).
    Flight f(50, 1000, 150);
    Timer3_Timer(f.g);
    EXPECT_EQ(f.g.AnimX, -37);
    EXPECT_EQ(f.g.AnimY, 950);
    EXPECT_EQ(f.g.AnimAngle, 30);
    // Drawn where the step took them, partly off the edge.
    EXPECT_EQ(f.view.at(Ctl::CardFace, 30).left, -37);
    EXPECT_EQ(f.view.at(Ctl::CardFace, 30).top, 950);
    Timer3_Timer(f.g);
    EXPECT_EQ(f.g.AnimX, 49);
    EXPECT_EQ(f.g.AnimY, 901);
}

// The left edge turns h into 180 − h when heading up-left and 540 − h when heading down-left, so
// 200 becomes 340. The top gives 360 − h, the right 180 − h or 540 − h, and the bottom 360 − h.
// When both coordinates are past bounds, each corner sets its own heading: 315 top left, 135
// bottom right, 225 top right, 45 bottom left.
TEST(Timer3_Timer, BounceRulesInOrder) {
    const struct {
        const char* rule;
        int x, y;
        float heading;
        float next;
    } cases[] = {
        {"left, heading up-left", 50, 1000, 150, 30},
        {"left, heading down-left", 50, 1000, 200, 340},
        {"top", 1000, 30, 45, 315},
        {"right, heading up-right", 11990, 5000, 45, 135},
        {"right, heading down-right", 11990, 5000, 300, 240},
        {"bottom", 5000, 8990, 250, 110},
        {"top left corner: no edge rule has the other coordinate inside", 30, 30, 135, 315},
        {"bottom right corner", 11990, 8990, 315, 135},
        {"top right corner", 12100, -200, 200, 225},
        {"bottom left corner, on the bound", 0, 9100, 90, 45},
        {"inside: heading kept", 5000, 5000, 45, 45},
    };
    // In the bottom left case x = 0 at heading 90 stays on AnimMinX after the step, and that
    // already counts as past the left edge.
    for (const auto& c : cases) {
        Flight f(c.x, c.y, c.heading);
        Timer3_Timer(f.g);
        EXPECT_EQ(f.g.AnimAngle, c.next) << c.rule;
    }
}

TEST(Timer3_Timer, CornerPointIsPastBothBounds) {
    // From (30, 30) at heading 135 the step takes the point to (-41, -40), past both the left and
    // the top bound, so the corner heading applies.
    Flight f(30, 30, 135);
    Timer3_Timer(f.g);
    EXPECT_EQ(f.g.AnimX, -41);
    EXPECT_EQ(f.g.AnimY, -40);
    EXPECT_EQ(f.g.AnimAngle, 315);
}

// Headings outside 0 to under 360 move nothing, yet the frame still counts and the faces are still
// drawn at the anchor.
TEST(Timer3_Timer, HeadingOutOfRangeStaysPutButCounts) {
    for (float heading : {360.0f, 400.0f, -1.0f, -90.0f}) {
        Flight f(4000, 3000, heading);
        Timer3_Timer(f.g);
        EXPECT_EQ(f.g.AnimX, 4000) << heading;
        EXPECT_EQ(f.g.AnimY, 3000) << heading;
        EXPECT_EQ(f.g.AnimFrame, 1) << heading;
        EXPECT_EQ(f.view.at(Ctl::CardFace, 32).left, 4000 + 1860) << heading;
        EXPECT_EQ(f.view.at(Ctl::CardFace, 32).top, 3000) << heading;
    }
}

// A tick only moves the faces; it never sets their visibility or raises them.
TEST(Timer3_Timer, NeverShowsHidesOrRestacksACard) {
    Flight f(5000, 3620, 185);
    Timer3_Timer(f.g);
    for (int card : {30, 31, 32}) {
        EXPECT_FALSE(f.view.at(Ctl::CardFace, card).visibleSet);
        EXPECT_EQ(f.view.at(Ctl::CardFace, card).raisedAt, 0);
    }
}

// XCircle adds r·cos and YCircle subtracts r·sin, with the offset truncated toward zero. At 180
// degrees the cosine offset is just short of −50 and truncates to −49, giving 51. At 90 or 271
// degrees the cosine offset is under 1 and drops to 0.
TEST(Circle, TwentyTwoSeventhsFallsShortOfAWholeRadius) {
    EXPECT_EQ(XCircle(100, 0, 50, 0), 150);
    EXPECT_EQ(XCircle(100, 0, 50, 180), 51);
    EXPECT_EQ(XCircle(100, 0, 50, 90), 100);
    EXPECT_EQ(XCircle(100, 0, 50, 271), 100);
    EXPECT_EQ(YCircle(0, 100, 50, 90), 51);
    EXPECT_EQ(YCircle(0, 100, 50, 0), 100);
    EXPECT_EQ(YCircle(0, 100, 50, 270), 149);
    EXPECT_EQ(YCircle(0, 100, 50, -90), 149);
}

TEST(FanDeckAnimation, EachBackStepsToItsStopAngle) {
    Game g;
    RecordingView view;
    g.setView(view);
    // Spread int(104 / 52 + 1) = 3: back i stops at 104 - 3i.
    FanDeckAnimation(g, 5000, 4000, 1000, 0, 104);
    int moves1 = 0, moves52 = 0;
    const std::string back = std::to_string(static_cast<int>(Ctl::CardBack));
    for (const auto& line : view.log) {
        if (line.rfind("move " + back + "[1] ", 0) == 0) ++moves1;
        if (line.rfind("move " + back + "[52] ", 0) == 0) ++moves52;
    }
    EXPECT_EQ(moves1, 101);
    EXPECT_EQ(moves52, 1); // a stop angle behind the start still takes one step
    EXPECT_EQ(view.at(Ctl::CardBack, 1).left, XCircle(5000, 4000, 1000, 101));
    EXPECT_EQ(view.at(Ctl::CardBack, 1).top, YCircle(5000, 4000, 1000, 101));
    EXPECT_EQ(view.at(Ctl::CardBack, 52).left, XCircle(5000, 4000, 1000, 1));
    // Each back ends visible and has been sent behind the others at least once.
    for (int i = 1; i <= 52; ++i) {
        EXPECT_TRUE(view.at(Ctl::CardBack, i).visible) << i;
        EXPECT_GT(view.at(Ctl::CardBack, i).loweredAt, 0) << i;
    }
    // One after another: each back is sent behind the others after the previous one.
    EXPECT_LT(view.at(Ctl::CardBack, 1).loweredAt, view.at(Ctl::CardBack, 2).loweredAt);
}

} // namespace
} // namespace korvanta
