// The scoring of a finished round: the next leader, the points and K units of each seat, the
// result lines and the end of the game.
#include "rules/scoring.h"

#include <gtest/gtest.h>

#include "shared/lists.h"
#include "support/table_fixture.h"

namespace korvanta {
namespace {

using testing::SetHand;
using testing::SetLaid;

// Every seat from 1 to 4 starts with laid cards {2, 3, 4} and one card, 6, in hand; each test
// changes only the seats it needs.
class ScoringTest : public ::testing::Test, public testing::TableFixture {
  protected:
    ScoringTest() {
        for (int i = 1; i <= 4; ++i) {
            SetLaid(g.Players[i], {2, 3, 4});
            SetHand(g.Players[i], {6});
        }
    }
};

TEST_F(ScoringTest, TheKnockerLeadsTheNextRoundInEitherDirection) {
    struct Case {
        bool clockwise;
        int knocker; // 0: the stock ran out
        int markerBefore;
        int markerAfter;
    };
    // The marker ends one seat off the knocker: below it clockwise (3 to 2, 4 to 3) and above it
    // counter-clockwise (4 to 5, 1 to 2); with no knocker it keeps its seat, except that clockwise
    // 4 becomes 0 and counter-clockwise 1 becomes 5.
    const Case cases[] = {
        {true, 3, 3, 2},  {true, 1, 1, 0},  {true, 4, 0, 3},  {true, 0, 4, 0},
        {true, 0, 0, 0},  {true, 0, 2, 2},  {false, 4, 4, 5}, {false, 2, 2, 3},
        {false, 1, 5, 2}, {false, 0, 1, 5}, {false, 0, 5, 5}, {false, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            ::testing::PrintToString(std::make_tuple(c.clockwise, c.knocker, c.markerBefore)));
        // Knocked is reset on every seat in each case, since g carries over from the case before.
        for (int i = 1; i <= 4; ++i)
            g.Players[i].Knocked = (i == c.knocker);
        g.PlayClockwise = c.clockwise;
        g.CurrentPlayer = c.markerBefore;
        FinishRound(g);
        EXPECT_EQ(g.CurrentPlayer, c.markerAfter);
        // The last-discard mark shows only when the stock ran out.
        EXPECT_EQ(view.at(Ctl::LastDiscardMark, 0).visible, c.knocker == 0);
    }
}

TEST_F(ScoringTest, AFlushIsWorthOneKnockedAndThreeDark) {
    struct Case {
        std::initializer_list<int> laid;
        bool dark;
        int k;
        Baht points;
    };
    const Case cases[] = {
        {{28, 29, 30, 35, 36, 37}, false, 1, 95}, // all hearts
        {{28, 29, 30, 35, 36, 37}, true, 3 + 1, 90},
        {{40, 41, 42, 43, 44, 45, 46}, true, 3 + 1, 70},
        {{28, 29, 30, 48, 49, 50}, false, 0, 135}, // two suits
        {{13, 14, 15}, false, 0, 75},              // ace of clubs beside the 2 of diamonds
        {{48, 49, 50}, true, 3 + 1 + 1, 140},      // the queen of spades laid dark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        PlayerRec& p = g.Players[2];
        SetLaid(p, c.laid);
        SetHand(p, {});
        p.Knocked = !c.dark;
        p.KnockedDark = c.dark;
        // KByRound and TotalPoints are cleared so that each case's round 1 starts from nothing.
        p.KByRound.clear();
        p.TotalPoints = 0;
        FinishRound(g);
        EXPECT_EQ(ValueAt(p.KByRound, 1), c.k);
        EXPECT_EQ(ValueAt(p.PointsByRound, 1), c.points);
    }
}

TEST_F(ScoringTest, WritesEachSeatsResultLine) {
    PlayerRec& p = g.Players[1];
    SetLaid(p, {9, 10, 11, 22, 23, 24}); // 60
    SetHand(p, {12});                    // 10
    // With LostFoolByRound set for round 1, seat 1's line reads 0 points and 0 K despite its 60
    // laid and 10 in hand.
    Grow(p.LostFoolByRound, 1) = true;
    SetLaid(g.Players[2], {});
    SetHand(g.Players[2], {1, 13, 22});
    FinishRound(g);
    EXPECT_EQ(view.at(Ctl::SummaryLine, 1).text, "Ann เล่นและ โง่   ได้คะแนน  0  คะแนน และได้   0  K");
    EXPECT_EQ(view.at(Ctl::SummaryLine, 2).text, "Bob มืดคามือ  ได้คะแนน -150  คะแนน และได้  -2  K");
}

TEST_F(ScoringTest, EndsTheGameAtTheEndScoreOrAtMinusItForTheUser) {
    struct Case {
        Baht seat2;
        Baht user;
        bool over;
    };
    // Seats 1 to 3 score 15 - 5 = 10 points this round, the user 15 - 25 = -10.
    const Case cases[] = {{290, 0, true},   {289, 0, false}, {0, -290, true},
                          {0, -289, false}, {0, 310, true},  {-400, 0, false}};
    // Cards 9, 10 and 6 in the user's hand make the 25 that leaves the user at -10 for the round.
    SetHand(g.Players[kUser], {9, 10, 6});
    g.EndScore = 300;
    // With EndScore 300, the totals 290 + 10 and 310 - 10 reach 300 and end the game, as does the
    // user's -290 - 10 = -300; seat 2 at -400 + 10 does not end it, for only the user ends it
    // below zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat2 * 1000 + c.user);
        // FinishRound sets GameOver and turns the clock off at the end of the game, so both are
        // restored before each case.
        g.GameOver = false;
        view.timers[TimerId::Clock] = true;
        for (int i = 1; i <= 4; ++i)
            g.Players[i].TotalPoints = 0;
        g.Players[2].TotalPoints = c.seat2;
        g.Players[kUser].TotalPoints = c.user;
        FinishRound(g);
        EXPECT_EQ(g.GameOver, c.over);
        EXPECT_EQ(view.timers[TimerId::Clock], !c.over);
    }
}

TEST_F(ScoringTest, SortsLaidCardsAndHandsAscending) {
    SetLaid(g.Players[3], {50, 7, 33, 1, 7});
    SetHand(g.Players[3], {52, 2, 30});
    // Duplicates are kept, and FaceUp and Hand are read from index 1.
    SortFaceUp(g, 3);
    SortHand(g, 3);
    const PlayerRec& p = g.Players[3];
    EXPECT_EQ(std::vector<int>(p.FaceUp.begin() + 1, p.FaceUp.begin() + 6),
              (std::vector<int>{1, 7, 7, 33, 50}));
    EXPECT_EQ(std::vector<int>(p.Hand.begin() + 1, p.Hand.begin() + 4),
              (std::vector<int>{2, 30, 52}));
    // The slot after the five sorted cards stays 0.
    EXPECT_EQ(p.FaceUp[6], 0);
}

} // namespace
} // namespace korvanta
