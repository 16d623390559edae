// The score-book row of a finished round, the money of the round and the settlement at the
// game's end.
#include "flow/settlement.h"

#include <gtest/gtest.h>

#include "shared/lists.h"
#include "support/table_fixture.h"
#include "table/scorebook.h"

namespace korvanta {
namespace {

// The expectations below take every seat to start with 10000 Money and g to be wired to view
// before each test.
class SettlementTest : public ::testing::Test, public testing::TableFixture {
  protected:
    // Seats are numbered 1 to 4. The sum shows whether money moved only between players or was
    // added to the table.
    Baht MoneySum() const {
        Baht sum = 0;
        for (int i = 1; i <= 4; ++i)
            sum += g.Players[i].Money;
        return sum;
    }
    // Sets TotalPoints in seat order: a goes to seat 1 and d to seat 4.
    void Totals(Baht a, Baht b, Baht c, Baht d) {
        const Baht t[] = {a, b, c, d};
        for (int i = 1; i <= 4; ++i)
            g.Players[i].TotalPoints = t[i - 1];
    }
};

// Seat 1 leads with 320. Its differences over the others are 220, 360 and 70, and at 10 a point
// they total 6500. The pot is three fines of 500: two dummy discards plus one three-on-top.
TEST_F(SettlementTest, TheLeaderTakesThePointsDifferenceAndThePotOfFines) {
    g.GameOver = true;
    Totals(320, 100, -40, 250);
    g.Players[2].DummyDiscardCount = 2;
    g.Players[3].ThreeOnTopCount = 1;
    const Baht before = MoneySum();
    AddScoreBoardRow(g);
    // (0 + 220 + 360 + 70) x 10 and the pot of 3 x 500.
    EXPECT_EQ(g.Players[1].Money, 10000 + 6500 + 1500);
    EXPECT_EQ(g.Players[2].Money, 10000 - 2200);
    EXPECT_EQ(g.Players[3].Money, 10000 - 3600);
    EXPECT_EQ(g.Players[4].Money, 10000 - 700);
    EXPECT_EQ(g.GamePot, 1500);
    // Nobody pays the fines: the pot is money added to the table.
    EXPECT_EQ(MoneySum(), before + 1500);
    // The end-screen texts write a positive number with a leading blank in the sign's place, as "
    // 18000" here and "-150" in the last test show.
    EXPECT_EQ(g.Splash2.Money[1], " 18000");
    EXPECT_EQ(g.Splash2.Money[4], " 9300");
    // Splash2UserMoney mirrors seat 4, the user's seat.
    EXPECT_EQ(g.Splash2UserMoney, 9300);
    EXPECT_EQ(g.Splash2.ThreeOnTop[2], " 1");
    EXPECT_EQ(g.Splash2.DummyDiscards[1], " 2");
    // Writing the row advances CurRound by one.
    EXPECT_EQ(g.CurRound, 2);
}

// Seats 2 and 4 tie at 320. Seat 2 collects (320-100) + (320-150) = 390 points times 10, plus the
// single 500 fine. Seat 4 neither pays nor receives.
TEST_F(SettlementTest, OfTwoLeadersTheLowerSeatTakesThePot) {
    g.GameOver = true;
    Totals(100, 320, 150, 320);
    g.Players[4].ThreeOnTopCount = 1;
    AddScoreBoardRow(g);
    EXPECT_EQ(g.Players[2].Money, 10000 + (220 + 170) * 10 + 500);
    EXPECT_EQ(g.Players[4].Money, 10000); // a tie for the lead pays nothing
    EXPECT_EQ(g.Players[1].Money, 10000 - 2200);
    EXPECT_EQ(g.Players[3].Money, 10000 - 1700);
    EXPECT_EQ(g.Splash2.Money[4], " 10000");
}

// GameOver stays false, so the round's K and fool payments are settled among the players. Reading
// the expectations: seat 1's 2 K take 200 from each of the other three (+600), seat 3's -1 K pays
// 100 to each (-300), and the lost fool moves 500 from seat 2 to seat 3. The dummy-discard count
// fills no pot.
TEST_F(SettlementTest, WithoutTheGamesEndOnlyTheRoundsMoneyMoves) {
    Totals(320, 100, -40, 250);
    g.Players[2].DummyDiscardCount = 2;
    Grow(g.Players[1].KByRound, 1) = 2;
    Grow(g.Players[3].KByRound, 1) = -1;
    Grow(g.Players[2].LostFoolByRound, 1) = true;
    Grow(g.Players[3].WonFoolByRound, 1) = true;
    const Baht before = MoneySum();
    AddScoreBoardRow(g);
    EXPECT_EQ(MoneySum(), before);
    EXPECT_EQ(g.Players[1].Money, 10000 + 600 + 100);
    EXPECT_EQ(g.Players[2].Money, 10000 - 500 - 200 + 100);
    EXPECT_EQ(g.Players[3].Money, 10000 + 500 - 200 - 300);
    EXPECT_EQ(g.Players[4].Money, 10000 - 200 + 100);
    EXPECT_EQ(g.GamePot, 0);
    EXPECT_EQ(g.Splash2.Money[1], "10000"); // written at the game's end only
}

// A cell reads points, then K in brackets, then a mark: "*" for a knock, dark or not, and "^" for
// a lost fool, as seats 1, 2 and 4 show.
TEST_F(SettlementTest, WritesTheRowTotalsAndStatistics) {
    Totals(85, 0, -150, 20);
    Grow(g.Players[3].KByRound, 0) = 7; // element 0 is no round
    // Round 1 of the game.
    Grow(g.Players[3].KByRound, 1) = 1;
    Grow(g.Players[3].WonFoolByRound, 1) = true;
    Grow(g.Players[4].LostFoolByRound, 1) = true;
    // Round 2, just finished.
    g.CurRound = 2;
    g.Players[1].Knocked = true;
    g.Players[2].KnockedDark = true;
    Grow(g.Players[3].PointsByRound, 2) = -150;
    Grow(g.Players[3].KByRound, 2) = -2;
    Grow(g.Players[1].PointsByRound, 2) = 85;
    Grow(g.Players[1].KByRound, 2) = 1;
    Grow(g.Players[4].LostFoolByRound, 2) = true;
    Grow(g.Players[2].LostFoolByRound, 2) = true; // hidden by the dark knock

    AddScoreBoardRow(g);
    EXPECT_EQ(view.at(Ctl::ScoreRowRound, 2).text, "รอบที่  2");
    EXPECT_EQ(view.at(Ctl::ScoreRowSeat1, 2).text, " 85( 1K)*");
    EXPECT_EQ(view.at(Ctl::ScoreRowSeat2, 2).text, " 0( 0K)*");
    EXPECT_EQ(view.at(Ctl::ScoreRowSeat3, 2).text, "-150(-2K)");
    EXPECT_EQ(view.at(Ctl::ScoreRowSeat4, 2).text, " 0( 0K)^");
    // Row 3 holds the totals. K sums rounds 1 and 2, 1 + (-2) = -1; the 7 in element 0 is left
    // out. Seat 4's two lost fools are counted from both rounds.
    EXPECT_EQ(view.at(Ctl::ScoreTotal, 3).text, "-150");
    EXPECT_EQ(view.at(Ctl::TotalsPoints, 3).text, "-150");
    EXPECT_EQ(view.at(Ctl::TotalsK, 3).text, "-1");
    EXPECT_EQ(view.at(Ctl::TotalsFoolsWon, 3).text, " 1");
    EXPECT_EQ(view.at(Ctl::TotalsFoolsLost, 4).text, " 2");
    EXPECT_EQ(g.Splash2.Points[2], "-150");
    EXPECT_EQ(g.Splash2.KUnits[2], "-1");
    EXPECT_EQ(g.Splash2.FoolsWon[2], " 1");
    EXPECT_EQ(g.Splash2.FoolsLost[3], " 2");
    EXPECT_EQ(g.CurRound, 3);
}

} // namespace
} // namespace korvanta
