// Whole round ends: the last discard, the scoring, the score-book row and the money of the round.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "rules/discard.h"
#include "shared/lists.h"
#include "shared/text.h"
#include "support/table_fixture.h"
#include "table/scorebook.h"

namespace korvanta {
namespace {

using testing::SetHand;
using testing::SetLaid;
using testing::TableFixture;

using Cards = std::initializer_list<int>;

// One finished round per row: the table as it stands just before the last discard, and what each
// seat should end with. The five-slot arrays run by seat, with seats 1 to 4 at index 1 to 4. The
// hands are given as they are after the discard, and the test puts the discard back at position 1
// before it calls DiscardCard.
struct FinishedRound {
    const char* name;
    int seat; // the seat that discards last
    int card; // its discard, the first card of its hand
    bool stillDark;
    // Copied into g.TakePilePos and g.PileCountAtTurnStart, so a row can say where in the pile the
    // discarding seat took from this turn; 0 is used by rows with no pile take.
    int takePilePos;
    int pileAtTurnStart;
    // The test fills the stock with cards 21 upward, so 5 gives 21 to 25; 0 makes the round end on
    // a stock-out.
    int stock;                  // cards left in the stock
    std::array<Cards, 5> hands; // after the discard; index 0 unused
    std::array<Cards, 5> laid;
    // TotalPoints before the round; the test expects each total to become totalsBefore + points.
    // NegativeTotals repeats EmptyStock's round with such totals to show the round's points and
    // money do not depend on them.
    std::array<Baht, 5> totalsBefore;
    // Expected, seats 1..4 at index 1..4.
    std::array<Baht, 5> points;
    // Expected KByRound entry for round 1. It also appears in the summary line and in the
    // score-book cell.
    std::array<int, 5> k;
    std::array<Baht, 5> money; // change of each seat's money
    std::array<const char*, 5> outcome;
    // Appended after the K count in the score-book cell, which is read as points(K followed by
    // these markers.
    std::array<const char*, 5> cellEnd; // the score-book cell's markers
    int nextPlayer;                     // CurrentPlayer after the round
    bool clockwiseAfter;
};

// EmptyStock and NegativeTotals differ only in totalsBefore, so any difference in their results
// would come from the earlier totals.
const FinishedRound kRounds[] = {
    {"NormalKnock",
     3,
     5,
     false,
     0,
     2,
     5,
     {Cards{}, {13}, {1, 22}, {}, {7, 8}},
     {Cards{}, {2, 3, 4}, {}, {28, 29, 30, 48, 49, 50}, {40, 41, 42}},
     {0, 0, 0, 0, 0},
     {0, 0, -120, 135, 5},
     {0, 0, -2, 0, 0},
     {0, 200, -600, 200, 200},
     {"", " เล่น", " มืดคามือ", " น็อค ", " เล่น"},
     {"", "K)", "K)", "K)*", "K)"},
     2,
     true},
    {"DarkKnockWithSpetoCard",
     1,
     1,
     true,
     0,
     2,
     5,
     {Cards{}, {}, {26}, {12}, {50}},
     {Cards{}, {40, 41, 42, 43, 44, 45, 46}, {14, 15, 16}, {9, 10, 11}, {}},
     {0, 0, 0, 0, 0},
     {0, 70, 0, 20, -100},
     {0, 5, 0, 0, -2},
     {0, 1700, -300, -300, -1100},
     {"", " น็อคมืด ", " เล่น", " เล่น", " มืดคามือ"},
     {"", "K)*", "K)", "K)", "K)"},
     0,
     true},
    {"TakeFromTheOldestPileCard",
     2,
     50,
     false,
     1,
     3,
     5,
     {Cards{}, {6}, {}, {1}, {44}},
     {Cards{}, {2, 3, 4}, {15, 16, 17, 18, 19, 20}, {27, 28, 29}, {40, 41, 42}},
     {0, 0, 0, 0, 0},
     {0, 10, 80, -35, 10},
     {0, 0, 3, -1, 0},
     {0, -200, 1000, -600, -200},
     {"", " เล่น", " น็อค ", " เล่น", " เล่น"},
     {"", "K)", "K)*", "K)", "K)"},
     1,
     true},
    {"FoolReversesThePlay",
     3,
     7,
     false,
     4,
     4,
     5,
     {Cards{}, {17}, {13}, {}, {43}},
     {Cards{}, {14, 15, 16}, {2, 3, 4}, {33, 34, 35, 36, 37, 38}, {40, 41, 42}},
     {0, 0, 0, 0, 0},
     {0, 10, -50, 100, 10},
     {0, 0, 0, 1, 0},
     {0, -100, -600, 800, -100},
     {"", " เล่น", " เล่นและ โง่ ", " น็อค และได้โง่", " เล่น"},
     {"", "K)", "K)^", "K)*", "K)"},
     4,
     false},
    {"EmptyStock",
     4,
     8,
     false,
     0,
     2,
     0,
     {Cards{}, {2, 3}, {50}, {30}, {9}},
     {Cards{}, {}, {14, 15, 16}, {27, 28, 29}, {40, 41, 42}},
     {0, 0, 0, 0, 0},
     {0, -20, -35, 10, 5},
     {0, -1, -1, 0, 0},
     {0, -200, -200, 200, 200},
     {"", " มืดคามือ", " เล่น", " เล่น", " เล่น"},
     {"", "K)", "K)", "K)", "K)"},
     0,
     true},
    {"NegativeTotals",
     4,
     8,
     false,
     0,
     2,
     0,
     {Cards{}, {2, 3}, {50}, {30}, {9}},
     {Cards{}, {}, {14, 15, 16}, {27, 28, 29}, {40, 41, 42}},
     {0, -100, -40, 200, -380},
     {0, -20, -35, 10, 5},
     {0, -1, -1, 0, 0},
     {0, -200, -200, 200, 200},
     {"", " มืดคามือ", " เล่น", " เล่น", " เล่น"},
     {"", "K)", "K)", "K)", "K)"},
     0,
     true},
};

// gtest calls this to print a parameter in failure messages, so a failing row shows its name
// rather than the struct's bytes.
void PrintTo(const FinishedRound& c, std::ostream* os) {
    *os << c.name;
}

// TableFixture supplies the game g and the recording view that the checks read.
class FinishedRoundTest : public ::testing::TestWithParam<FinishedRound>, public TableFixture {};

TEST_P(FinishedRoundTest, ScoresBooksAndPaysTheRound) {
    const FinishedRound& c = GetParam();
    PlayerRec& table = g.Players[kTable];
    SetLaid(table, {33, 34});
    // The stock is the table record's hand: HandCount is set first, and then positions 1 to stock
    // are filled.
    table.HandCount = c.stock;
    for (int i = 1; i <= c.stock; ++i)
        table.Hand[static_cast<std::size_t>(i)] = 20 + i;
    for (int i = 1; i <= 4; ++i) {
        PlayerRec& p = g.Players[i];
        SetHand(p, c.hands[static_cast<std::size_t>(i)]);
        SetLaid(p, c.laid[static_cast<std::size_t>(i)]);
        p.TotalPoints = c.totalsBefore[static_cast<std::size_t>(i)];
    }
    // The discarding seat still holds its last discard.
    PlayerRec& d = g.Players[c.seat];
    // Shifts the hand up by one, going downward so that no card is overwritten before it is
    // copied, e.g. {13} becomes {card, 13} once position 1 is set.
    for (int i = d.HandCount; i >= 1; --i)
        d.Hand[static_cast<std::size_t>(i + 1)] = d.Hand[i];
    d.Hand[1] = c.card;
    d.HandCount += 1;
    d.StillDark = c.stillDark;
    // A still-dark seat is marked as not having played from the pile this round, and every other
    // discarder as having done so.
    d.PlayedFromPile = !c.stillDark;
    g.CurrentPlayer = c.seat;
    g.DiscardHandPos = 1;
    g.TakePilePos = c.takePilePos;
    g.PileCountAtTurnStart = c.pileAtTurnStart;

    DiscardCard(g, c.seat);

    EXPECT_TRUE(g.RoundOver);
    // The results are read from round 1's slots, and the round counter must have moved on to 2.
    EXPECT_EQ(g.CurRound, 2);
    EXPECT_EQ(g.CurrentPlayer, c.nextPlayer);
    EXPECT_EQ(g.PlayClockwise, c.clockwiseAfter);
    Baht moneyBefore = 0, moneyAfter = 0;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const auto s = static_cast<std::size_t>(i);
        const PlayerRec& p = g.Players[i];
        EXPECT_EQ(ValueAt(p.PointsByRound, 1), c.points[s]);
        EXPECT_EQ(p.TotalPoints, c.totalsBefore[s] + c.points[s]);
        EXPECT_EQ(ValueAt(p.KByRound, 1), c.k[s]);
        // Each seat is taken to start with 10000, so this compares the change the row expects.
        EXPECT_EQ(p.Money - 10000, c.money[s]);
        moneyBefore += 10000;
        moneyAfter += p.Money;
        const std::string line = p.Name + c.outcome[s] + "  ได้คะแนน " + SignedText(c.points[s]) +
                                 "  คะแนน และได้  " + SignedText(c.k[s]) + "  K";
        EXPECT_EQ(view.at(Ctl::SummaryLine, i).text, line);
        const std::string cell = view.at(ScoreRowColumn(i), 1).text;
        EXPECT_EQ(cell, SignedText(c.points[s]) + "(" + SignedText(c.k[s]) + c.cellEnd[s]);
        EXPECT_EQ(view.at(Ctl::ScoreTotal, i).text, SignedText(p.TotalPoints));
    }
    // No game ends here: the round's money only moves between the seats.
    EXPECT_FALSE(g.GameOver);
    // The total money of the four seats must not change.
    EXPECT_EQ(moneyAfter, moneyBefore);
    EXPECT_EQ(view.at(Ctl::ScoreRowRound, 1).text, "รอบที่  1");
    // The caption over the last discard tells of a stock-out.
    EXPECT_EQ(view.at(Ctl::LastDiscardMark, 0).visible, c.stock == 0);
}

// The third argument names each instance after its row, e.g.
// Rounds/FinishedRoundTest.ScoresBooksAndPaysTheRound/EmptyStock.
INSTANTIATE_TEST_SUITE_P(Rounds, FinishedRoundTest, ::testing::ValuesIn(kRounds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvanta
