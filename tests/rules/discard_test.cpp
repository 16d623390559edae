// The discard that ends every turn: the pile, the penalty counters, the turn marker, the speto
// flags and the knock.
#include "rules/discard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shared/lists.h"
#include "support/table_fixture.h"

namespace korvanta {
namespace {

using testing::SetHand;
using testing::SetLaid;

class DiscardTest : public ::testing::Test, public testing::TableFixture {
  protected:
    DiscardTest() {
        SetHand(g.Players[kTable], {21, 22, 23, 24, 25});
        SetLaid(g.Players[kTable], {33});
        for (int i = 1; i <= 4; ++i)
            SetHand(g.Players[i], {2, 3, 4});
    }
    // The seat discards the card at pos of its hand during its own turn.
    void Discard(int seat, std::initializer_list<int> hand, int pos = 1) {
        SetHand(g.Players[seat], hand);
        g.CurrentPlayer = seat;
        g.DiscardHandPos = pos;
        DiscardCard(g, seat);
    }
};

TEST_F(DiscardTest, MovesTheCardOntoThePileAndClosesTheGapInTheHand) {
    Discard(2, {5, 6, 7}, 1);
    const PlayerRec& p = g.Players[2];
    EXPECT_EQ(p.HandCount, 2);
    EXPECT_EQ(p.Hand[1], 6);
    EXPECT_EQ(p.Hand[2], 7);
    EXPECT_TRUE(p.HandPacked);
    EXPECT_EQ(g.Players[kTable].FaceUpCount, 2);
    EXPECT_EQ(g.Players[kTable].FaceUp[2], 5);
    EXPECT_FALSE(g.RoundOver);
    EXPECT_TRUE(view.timers[TimerId::Turn]);
    EXPECT_FALSE(view.at(Ctl::CardBack, 5).visible);
}

TEST_F(DiscardTest, APositionOutsideTheHandMovesNoCardAndPlayGoesOn) {
    Discard(2, {5, 6, 7}, 4);
    EXPECT_EQ(g.Players[2].HandCount, 3);
    EXPECT_EQ(g.Players[kTable].FaceUpCount, 1);
    EXPECT_TRUE(view.timers[TimerId::Turn]);
}

struct ThreeOnTop {
    std::initializer_list<int> pile;
    int seat;
    int card;
    int count;
};

TEST_F(DiscardTest, CountsADiscardThatMeldsWithAnyTwoCardsUnderIt) {
    const ThreeOnTop cases[] = {
        {{5, 9, 18}, 2, 31, 1},                   // 5 and 18 with 9 between them
        {{5, 31}, 2, 18, 1},     {{5}, 2, 18, 0}, // too few cards under it
        {{14, 27}, 4, 40, 1},                     // the user may meld the 2s without the 2 of clubs
        {{14, 27}, 3, 40, 0},                     // a computer player may not
        {{30, 9, 31}, 1, 32, 1},                  // a run
        {{30, 9, 45}, 1, 32, 0},
    };
    for (const ThreeOnTop& c : cases) {
        SCOPED_TRACE(c.card);
        SetLaid(g.Players[kTable], c.pile);
        g.Players[c.seat].ThreeOnTopCount = 0;
        Discard(c.seat, {c.card, 50});
        EXPECT_EQ(g.Players[c.seat].ThreeOnTopCount, c.count);
    }
}

TEST_F(DiscardTest, CountsADummyDiscardOnceWhereverItStands) {
    g.SetLayOffCards = {7, 12, 7};
    g.RunLayOffCards = {7};
    Discard(1, {7, 8});
    Discard(1, {9, 8});
    EXPECT_EQ(g.Players[1].DummyDiscardCount, 1);
}

TEST_F(DiscardTest, StepsTheTurnMarkerAtTheEndOfEachDirection) {
    struct Case {
        bool clockwise;
        int seat;
        int marker;
    };
    const Case cases[] = {{true, 4, 0},  {true, 2, 2},  {true, 1, 1},
                          {false, 1, 5}, {false, 4, 4}, {false, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        g.PlayClockwise = c.clockwise;
        Discard(c.seat, {6, 7});
        EXPECT_EQ(g.CurrentPlayer, c.marker);
    }
}

// Which flags each seat holds, as one text per flag list: the holding seats' numbers.
std::vector<std::string> Flags(const Game& g) {
    const SeatFlags* lists[] = {&g.SpetoRun234,  &g.SpetoSet2,   &g.SpetoSetQ,
                                &g.SpetoRun10JQ, &g.SpetoRunJQK, &g.SpetoRunQKA};
    std::vector<std::string> out;
    for (const SeatFlags* f : lists) {
        std::string s;
        for (int i = 1; i <= 4; ++i)
            if ((*f)[i]) s += std::to_string(i);
        out.push_back(s);
    }
    return out;
}

TEST_F(DiscardTest, MovesTheSpetoFlagsOfEveryPartnerCardUnderTheDiscard) {
    struct Case {
        std::initializer_list<int> pile;
        int card;
        std::vector<std::string> flags; // Run234, Set2, SetQ, 10JQ, JQK, QKA
    };
    const Case cases[] = {
        {{49, 51}, 50, {"", "", "", "2", "2", "2"}},
        {{2}, 3, {"2", "", "", "", "", ""}}, // no 2 of clubs anywhere
        {{2, 27}, 1, {"2", "2", "", "", "", ""}},
        {{14}, 40, {"", "2", "", "", "", ""}},
        {{50}, 11, {"", "", "2", "", "", ""}},
        {{11}, 37, {"", "", "2", "", "", ""}},
        {{48, 51}, 49, {"", "", "", "2", "2", ""}},
        {{52}, 49, {"", "", "", "", "", ""}}, // J and A of spades are no partners
        {{51}, 48, {"", "", "", "", "", ""}},
        {{50}, 52, {"", "", "", "", "", "2"}},
        {{5, 6}, 7, {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Seat 2 held all its flags and seat 3 every flag another seat may take.
        for (SeatFlags* f : {&g.SpetoRun234, &g.SpetoSet2, &g.SpetoSetQ, &g.SpetoRun10JQ,
                             &g.SpetoRunJQK, &g.SpetoRunQKA})
            *f = {false, false, true, true, false};
        SetLaid(g.Players[kTable], c.pile);
        Discard(2, {c.card, 45});
        std::vector<std::string> expected = c.flags;
        for (std::string& s : expected)
            if (s.empty()) s = "3"; // a flag nobody took stays where it was
        EXPECT_EQ(Flags(g), expected);
    }
}

TEST_F(DiscardTest, ADiscardThatEndsTheRoundMovesNoFlag) {
    g.SpetoRun10JQ = {false, true, false, false, false};
    SetLaid(g.Players[kTable], {49, 48});
    g.Players[kTable].HandCount = 0; // the stock is used up
    Discard(2, {50, 45});
    EXPECT_TRUE(g.RoundOver);
    EXPECT_EQ(Flags(g), (std::vector<std::string>{"", "", "", "1", "", ""}));
}

TEST_F(DiscardTest, TheKnockCardLiesFaceDownUnderTheKnockersName) {
    // The user knocks clockwise: the marker already stands on the table's record.
    g.Players[kUser].PlayedFromPile = true;
    Discard(kUser, {9});
    EXPECT_TRUE(g.Players[kUser].Knocked);
    ASSERT_FALSE(view.statusLines.empty());
    EXPECT_EQ(view.statusLines.front(), "Me คว่ำไพ่ ");
    // It is the one status line of the strip that every other text uses.
    const std::string knockLine =
        "text " + std::to_string(static_cast<int>(Ctl::StatusLine)) + "[0] Me คว่ำไพ่ ";
    EXPECT_NE(std::find(view.log.begin(), view.log.end(), knockLine), view.log.end());
    EXPECT_EQ(view.at(Ctl::CardBack, 9).left, 5600);
    EXPECT_EQ(view.at(Ctl::CardBack, 9).top, 3600);
    EXPECT_GT(view.at(Ctl::CardBack, 9).raisedAt, 0);
    EXPECT_EQ(pause.pauses, std::vector<int>{200});
    EXPECT_FALSE(view.timers[TimerId::Turn]);
    EXPECT_FALSE(view.timers[TimerId::Clock]);
    EXPECT_EQ(g.ScoreBoardRows, 2);

    // Seat 1 knocking counter-clockwise is named too, not the table.
    view.statusLines.clear();
    g.PlayClockwise = false;
    g.Players[1].PlayedFromPile = true;
    Discard(1, {10});
    ASSERT_FALSE(view.statusLines.empty());
    EXPECT_EQ(view.statusLines.front(), "Ann คว่ำไพ่ ");
}

// Position of the first log line that starts with `line`, or -1.
int LogIndex(const std::vector<std::string>& log, const std::string& line) {
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].rfind(line, 0) == 0) return static_cast<int>(i);
    return -1;
}

std::string Entry(const char* what, Ctl c, int i) {
    return std::string(what) + " " + std::to_string(static_cast<int>(c)) + "[" + std::to_string(i) +
           "]";
}

TEST_F(DiscardTest, TheRoundEndRunsInItsOrder) {
    g.Players[kUser].PlayedFromPile = true;
    Discard(kUser, {9});
    const auto& log = view.log;
    const int faceHidden = LogIndex(log, Entry("hide", Ctl::CardFace, 9));
    const int backShown = LogIndex(log, Entry("show", Ctl::CardBack, 9));
    const int turnOff = LogIndex(log, "timer off " + std::to_string(int(TimerId::Turn)));
    const int clockOff = LogIndex(log, "timer off " + std::to_string(int(TimerId::Clock)));
    const int display = LogIndex(log, Entry("show", Ctl::SummaryPanel, 0));
    const int scored = LogIndex(log, Entry("text", Ctl::SummaryLine, 1));
    const int booked = LogIndex(log, Entry("create", Ctl::ScoreRowRound, 1));
    EXPECT_LT(-1, faceHidden);
    EXPECT_LT(faceHidden, backShown);
    EXPECT_LT(backShown, turnOff);
    EXPECT_LT(turnOff, clockOff);
    EXPECT_LT(clockOff, display);
    EXPECT_LT(display, scored);
    EXPECT_LT(scored, booked);
}

TEST_F(DiscardTest, AKnockInTheTurnOfTheFirstTakeIsDarkAndEndsTheDarkChance) {
    PlayerRec& p = g.Players[3];
    p.StillDark = true;
    p.PlayedFromPile = true; // took from the pile this very turn
    Discard(3, {9});
    EXPECT_TRUE(p.KnockedDark);
    EXPECT_FALSE(p.Knocked);
    EXPECT_FALSE(p.StillDark);
}

TEST_F(DiscardTest, AStockOutShowsNoKnockCard) {
    g.Players[kTable].HandCount = 0;
    Discard(1, {9, 10});
    EXPECT_TRUE(g.RoundOver);
    EXPECT_TRUE(pause.pauses.empty());
    EXPECT_FALSE(view.at(Ctl::CardBack, 9).visible);
}

TEST_F(DiscardTest, TheScrollDownButtonWakesAfterTheThirdBookedRound) {
    for (int round = 1; round <= 3; ++round) {
        SetHand(g.Players[kTable], {21, 22});
        g.Players[1].Knocked = false;
        Discard(1, {9});
        EXPECT_EQ(g.ScoreBoardRows, round + 1);
        const auto& down = view.controls.find({Ctl::ScoreScroll, 1});
        const bool enabled = down != view.controls.end() && down->second.enabled;
        EXPECT_EQ(enabled, round == 3) << round;
        if (round < 3) view.controls.erase({Ctl::ScoreScroll, 1});
    }
}

TEST_F(DiscardTest, ARoundBeyondTheUsualListsIsStoredLikeAnyOther) {
    g.CurRound = 60;
    for (int i = 1; i <= 4; ++i) {
        g.Players[i].KByRound.assign(51, 0);
        g.Players[i].PointsByRound.assign(51, 0);
        g.Players[i].WonFoolByRound.assign(51, false);
        g.Players[i].LostFoolByRound.assign(51, false);
    }
    // Seat 2 takes seat 1's fresh discard and knocks with the queen of spades.
    SetLaid(g.Players[2], {15, 16, 17});
    g.TakePilePos = 1;
    g.PileCountAtTurnStart = 1;
    Discard(2, {50});
    EXPECT_TRUE(ValueAt(g.Players[1].LostFoolByRound, 60));
    EXPECT_TRUE(ValueAt(g.Players[2].WonFoolByRound, 60));
    // Knock card, the whole pile, the flush.
    EXPECT_EQ(ValueAt(g.Players[2].KByRound, 60), 3);
    EXPECT_EQ(ValueAt(g.Players[2].PointsByRound, 60), 65);
    EXPECT_FALSE(g.PlayClockwise);
    EXPECT_EQ(g.CurRound, 61);
}

} // namespace
} // namespace korvanta
