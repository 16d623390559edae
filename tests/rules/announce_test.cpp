/*
 * Tests AnnounceMeld through a Table that wires a Game to a recording view and a no-op pause,
 * names seats P1 to P4, sets the animation bounds and round 1. Table::Announce puts a seat and a
 * three-card meld into the Game and calls AnnounceMeld until MeldDone is set, so one call may
 * advance the announce only part way. The cases cover the speto charge against the seat whose flag
 * matches the laid meld, the name tag text it writes, growth of the per-round list, the flight's
 * start point and heading, and the final card layout, pauses and flight timer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/announce.h"
#include "support/fake_seam.h"

namespace korvanta {
namespace {

using testing::NoPause;
using testing::RecordingView;

// A fresh Table per case keeps flags, K values and the view's records from leaking between cases.
struct Table {
    Game g;
    RecordingView view;
    NoPause pause;
    Table() {
        // View and pause are attached before any announce, so every draw and wait lands in the
        // recording fakes instead of a real window.
        g.setView(view);
        g.setPause(pause);
        for (int s = 1; s <= 4; ++s)
            g.Players[s].Name = std::string("P").append(std::to_string(s));
        // The table window's size, as its start-up sets the bounds.
        g.AnimMaxX = 12000;
        g.AnimMaxY = 9000;
        g.CurRound = 1;
        for (int s = 1; s <= 4; ++s)
            g.Players[s].KByRound.assign(3, 0);
    }
    // FoundMeld slot 0 is left at 0 and the cards sit in slots 1 to 3; the loop only ends once
    // AnnounceMeld sets MeldDone.
    void Announce(int seat, int c1, int c2, int c3) {
        g.CurrentPlayer = seat;
        g.FoundMeld = {0, c1, c2, c3};
        g.MeldDone = false;
        while (!g.MeldDone)
            AnnounceMeld(g);
    }
};

using Flags = SeatFlags RoundState::*;

struct SpetoCase {
    const char* what;
    Flags flag;
    int flagged;  // the seat whose flag is set
    int layer;    // the seat laying the meld
    int m[3];     // the meld, in the order it was picked
    bool charged; // the flagged seat loses one K and its flag
};

// A charge needs the flag of the matching combination set on a seat other than the one laying,
// whatever order the cards were picked in; e.g. seat 1 flagged for J-Q-K, seat 2 lays 51, 49, 50:
// seat 1's round-1 K goes from 0 to -1, its flag clears and its tag reads "P1-1 K ".
TEST(AnnounceMeld, SpetoRuleChargesTheSeatThatGaveTheMeldAway) {
    const SpetoCase cases[] = {
        {"J-Q-K of spades", &RoundState::SpetoRunJQK, 1, 2, {51, 49, 50}, true},
        {"one's own flag", &RoundState::SpetoRunJQK, 2, 2, {49, 50, 51}, false},
        {"another combination's flag", &RoundState::SpetoRunQKA, 1, 2, {49, 50, 51}, false},
        {"2-3-4 of clubs", &RoundState::SpetoRun234, 3, 4, {3, 2, 1}, true},
        {"2s with the 2 of clubs", &RoundState::SpetoSet2, 3, 1, {27, 1, 40}, true},
        {"2s with the 2 of clubs, 1 and 14", &RoundState::SpetoSet2, 3, 1, {1, 14, 40}, true},
        {"2s without the 2 of clubs", &RoundState::SpetoSet2, 3, 4, {14, 27, 40}, false},
        {"queens with the queen of spades", &RoundState::SpetoSetQ, 4, 1, {50, 37, 24}, true},
        {"queens 11, 37, 50", &RoundState::SpetoSetQ, 4, 1, {11, 37, 50}, true},
        {"queens without the queen of spades", &RoundState::SpetoSetQ, 4, 2, {11, 24, 37}, false},
        {"10-J-Q of spades", &RoundState::SpetoRun10JQ, 2, 3, {48, 49, 50}, true},
        {"Q-K-A of spades", &RoundState::SpetoRunQKA, 2, 3, {52, 51, 50}, true},
        {"a meld that is no speto", &RoundState::SpetoRunJQK, 1, 3, {30, 31, 32}, false},
    };
    for (const auto& c : cases) {
        Table t;
        (t.g.*c.flag)[c.flagged] = true;
        t.Announce(c.layer, c.m[0], c.m[1], c.m[2]);

        const PlayerRec& p = t.g.Players[c.flagged];
        // Index 1 because the Table starts in round 1.
        EXPECT_EQ(p.KByRound[1], c.charged ? -1 : 0) << c.what;
        EXPECT_EQ((t.g.*c.flag)[c.flagged], !c.charged) << c.what;
        // Without a charge the view holds no name tag entry at all for that seat.
        const auto tag = t.view.controls.find({Ctl::NameTag, c.flagged});
        if (c.charged) {
            ASSERT_NE(tag, t.view.controls.end()) << c.what;
            EXPECT_EQ(tag->second.text, p.Name + "-1 K ") << c.what;
        } else {
            EXPECT_EQ(tag, t.view.controls.end()) << c.what;
        }
        for (int s = 1; s <= 4; ++s)
            if (s != c.flagged) {
                EXPECT_EQ(t.g.Players[s].KByRound[1], 0) << c.what;
            }
    }
}

// Clearing is per combination: only the flag matching the laid meld drops.
TEST(AnnounceMeld, ChargeLeavesTheSeatsOtherFlags) {
    Table t;
    t.g.SpetoRunJQK[1] = true;
    t.g.SpetoSet2[1] = true;
    t.g.SpetoRunQKA[1] = true;
    t.Announce(2, 49, 50, 51);
    EXPECT_FALSE(t.g.SpetoRunJQK[1]);
    EXPECT_TRUE(t.g.SpetoSet2[1]);
    EXPECT_TRUE(t.g.SpetoRunQKA[1]);
}

// The tag holds the name, then the new value with a space before zero or a positive number and the
// minus sign directly otherwise, then " K "; e.g. 5 becomes 4, giving "P1 4 K ".
TEST(AnnounceMeld, NameTagShowsTheRoundsKWithItsSign) {
    const struct {
        int before;
        const char* tag;
    } cases[] = {{1, "P1 0 K "}, {0, "P1-1 K "}, {5, "P1 4 K "}, {-3, "P1-4 K "}};
    for (const auto& c : cases) {
        Table t;
        t.g.Players[1].KByRound[1] = c.before;
        t.g.SpetoRunJQK[1] = true;
        t.Announce(2, 49, 50, 51);
        EXPECT_EQ(t.view.at(Ctl::NameTag, 1).text, c.tag);
        EXPECT_EQ(t.g.Players[1].KByRound[1], c.before - 1);
    }
}

// With an empty list and round 40 the list grows to 41 entries so index 40 can take the -1.
TEST(AnnounceMeld, KIsKeptForARoundPastThePerRoundList) {
    Table t;
    t.g.CurRound = 40;
    t.g.Players[3].KByRound.clear();
    t.g.SpetoSetQ[3] = true;
    t.Announce(1, 24, 37, 50);
    ASSERT_EQ(t.g.Players[3].KByRound.size(), 41u);
    EXPECT_EQ(t.g.Players[3].KByRound[40], -1);
    EXPECT_EQ(t.view.at(Ctl::NameTag, 3).text, "P3-1 K ");
    EXPECT_FALSE(t.g.SpetoSetQ[3]);
}

// The start point depends only on TookFromPile, the heading on both the source and the seat.
TEST(AnnounceMeld, FlightStartsBySeatAndWhereTheMeldCameFrom) {
    const struct {
        bool fromPile;
        int seat;
        int x, y;
        float heading;
    } cases[] = {
        {true, 1, 5000, 3620, 185},  {true, 2, 5000, 3620, 90},   {true, 3, 5000, 3620, 355},
        {true, 4, 5000, 3620, 270},  {false, 1, 1500, 1600, 270}, {false, 2, 1500, 1600, 0},
        {false, 3, 1500, 1600, 345}, {false, 4, 1500, 1600, 320},
    };
    for (const auto& c : cases) {
        Table t;
        t.g.TookFromPile = c.fromPile;
        t.Announce(c.seat, 30, 31, 32);
        // All three faces start on the start point, raised before they are moved.
        for (int card : {30, 31, 32}) {
            const std::string move = "move " + std::to_string(static_cast<int>(Ctl::CardFace)) +
                                     "[" + std::to_string(card) + "] " + std::to_string(c.x) + "," +
                                     std::to_string(c.y);
            const std::string raise = "raise " + std::to_string(static_cast<int>(Ctl::CardFace)) +
                                      "[" + std::to_string(card) + "]";
            const auto& log = t.view.log;
            const auto m = std::find(log.begin(), log.end(), move);
            const auto r = std::find(log.begin(), log.end(), raise);
            ASSERT_NE(m, log.end()) << c.seat << " " << card;
            // Iterators into the same log compare by position, so the raise must be logged before
            // the move.
            EXPECT_LT(r, m) << c.seat << " " << card;
        }
        // No start point reaches a bound within the flight.
        EXPECT_EQ(t.g.AnimAngle, c.heading) << c.fromPile << " " << c.seat;
    }
}

// The cards are given as 32, 30, 31 and must end sorted in FoundMeld.
TEST(AnnounceMeld, FliesTwentyFramesThenHidesTheFaces) {
    Table t;
    t.g.TookFromPile = false;
    t.Announce(4, 32, 30, 31);
    EXPECT_TRUE(t.g.MeldDone);
    EXPECT_EQ(t.g.AnimFrame, 20);
    EXPECT_EQ(t.g.FoundMeld[1], 30);
    EXPECT_EQ(t.g.FoundMeld[2], 31);
    EXPECT_EQ(t.g.FoundMeld[3], 32);
    EXPECT_EQ(t.view.statusLines, std::vector<std::string>{"P4 หงายไพ่ที่เล่น"});
    for (int card : {30, 31, 32}) {
        EXPECT_FALSE(t.view.at(Ctl::CardFace, card).visible);
        EXPECT_TRUE(t.view.at(Ctl::CardBack, card).visibleSet);
        // visibleSet shows the backs were hidden explicitly, not just left at the default.
        EXPECT_FALSE(t.view.at(Ctl::CardBack, card).visible);
    }
    // The flight from (1500, 1600) at 320 degrees ends at (3020, 2900), the cards side by side.
    EXPECT_EQ(t.g.AnimX, 3020);
    EXPECT_EQ(t.g.AnimY, 2900);
    // Each card lies 930 to the right of the one before it, all on the same top.
    EXPECT_EQ(t.view.at(Ctl::CardFace, 31).left, 3020 + 930);
    EXPECT_EQ(t.view.at(Ctl::CardFace, 32).left, 3020 + 1860);
    EXPECT_EQ(t.view.at(Ctl::CardFace, 32).top, 2900);
    // Every frame is drawn and held a moment; the flight timer is on only for the flight.
    EXPECT_GE(t.view.repaints, 20);
    // One pause per frame, twenty in all, adding up to at most half a second.
    EXPECT_EQ(t.pause.pauses.size(), 20u);
    int total = 0;
    for (int ms : t.pause.pauses)
        total += ms;
    EXPECT_LE(total, 500);
    const auto& log = t.view.log;
    // The flight timer is logged with id 2; it must be switched on and later off, and end off.
    const auto on = std::find(log.begin(), log.end(), "timer on 2");
    const auto off = std::find(log.begin(), log.end(), "timer off 2");
    ASSERT_NE(on, log.end());
    ASSERT_NE(off, log.end());
    EXPECT_LT(on, off);
    EXPECT_FALSE(t.view.timers[TimerId::Flight]);
}

} // namespace
} // namespace korvanta
