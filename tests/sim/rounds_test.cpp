#include <gtest/gtest.h>

#include <string>

#include "sim/round_driver.h"
#include "support/user_player.h"

namespace korvanta::testing {
namespace {

struct Totals {
    long rounds = 0, ticks = 0, moves = 0, checks = 0;
    int longestRound = 0;
};

// Plays rounds seed by seed; the first failure of a seed is reported with the seed and round.
Totals PlayRounds(TableKind table, int seeds, int roundsPerSeed) {
    Totals t;
    for (int seed = 1; seed <= seeds; ++seed) {
        Sim sim(table, static_cast<std::uint64_t>(seed));
        for (int r = 1; r <= roundsPerSeed; ++r)
            if (!sim.PlayRound()) {
                ADD_FAILURE() << "table " << static_cast<int>(table) << ", seed " << seed
                              << ", round " << r << ": " << sim.failure();
                break;
            }
        t.rounds += sim.rounds;
        t.ticks += sim.ticks;
        t.moves += sim.moves;
        t.checks += sim.view.checks;
        t.longestRound = std::max(t.longestRound, sim.maxTicksPerRound);
    }
    return t;
}

TEST(HeadlessRounds, BeginnerTableEveryRoundEndsWithEveryCardInOnePlace) {
    const Totals t = PlayRounds(TableKind::Beginner, 300, 6);
    EXPECT_EQ(t.rounds, 1800);
    EXPECT_GT(t.moves, 0);
    RecordProperty("ticks", static_cast<int>(t.ticks));
}

TEST(HeadlessRounds, VipTableEveryRoundEndsWithEveryCardInOnePlace) {
    const Totals t = PlayRounds(TableKind::Vip, 300, 6);
    EXPECT_EQ(t.rounds, 1800);
    EXPECT_GT(t.moves, 0);
}

TEST(HeadlessRounds, NormalTablesAtTheirHighestEndScore) {
    for (TableKind table : {TableKind::NormalBeginner, TableKind::NormalVip}) {
        const Totals t = PlayRounds(table, 150, 4);
        EXPECT_EQ(t.rounds, 600);
    }
}

TEST(HeadlessRounds, RoundsEndInEveryWay) {
    // Over many rounds the computer seats take from the pile, meld, lay off, knock and knock
    // dark, and stock-outs end rounds too: the driver reaches every branch it checks.
    int knocks = 0, darkKnocks = 0, stockOuts = 0, takes = 0;
    for (int seed = 1; seed <= 150; ++seed) {
        Sim sim(seed % 2 ? TableKind::Beginner : TableKind::Vip, static_cast<std::uint64_t>(seed));
        for (int r = 0; r < 4; ++r) {
            ASSERT_TRUE(sim.PlayRound()) << sim.failure();
            bool knocked = false;
            for (int s = 1; s <= 3; ++s) {
                knocks += sim.g.Players[s].Knocked;
                darkKnocks += sim.g.Players[s].KnockedDark;
                takes += sim.g.Players[s].PlayedFromPile;
                knocked = knocked || sim.g.Players[s].Knocked || sim.g.Players[s].KnockedDark;
            }
            knocked = knocked || sim.g.Players[kUser].Knocked || sim.g.Players[kUser].KnockedDark;
            stockOuts += !knocked && sim.g.Players[kTable].HandCount == 0;
        }
    }
    EXPECT_GT(knocks, 0);
    EXPECT_GT(darkKnocks, 0);
    EXPECT_GT(stockOuts, 0);
    EXPECT_GT(takes, 0);
}

TEST(HeadlessRounds, CounterClockwisePlayReachesEverySeat) {
    // A fool won reverses play; over enough rounds some are played counter-clockwise.
    int counterRounds = 0;
    for (int seed = 1; seed <= 200 && counterRounds == 0; ++seed) {
        Sim sim(TableKind::Beginner, static_cast<std::uint64_t>(seed));
        for (int r = 0; r < 6; ++r) {
            const bool counter = !sim.g.PlayClockwise && !sim.g.GameOver;
            ASSERT_TRUE(sim.PlayRound()) << sim.failure();
            counterRounds += counter;
        }
    }
    EXPECT_GT(counterRounds, 0);
}

TEST(HeadlessRounds, TheUserPlayedThroughHisInputHandlers) {
    // The user's seat played as a person plays it, refused moves included: the turn loop picks
    // up after his discard and every card stays in one place.
    for (TableKind table : {TableKind::Beginner, TableKind::Vip})
        for (int seed = 1; seed <= 40; ++seed) {
            Sim sim(table, static_cast<std::uint64_t>(seed));
            SeededRandom personRandom(static_cast<std::uint64_t>(seed) + 99);
            UserPlayer person(sim.g, sim.screens, personRandom);
            person.afterEach = [&] { sim.view.Check("the user's action"); };
            sim.userTurn = [&] { person.PlayTurn(); };
            for (int r = 1; r <= 3; ++r)
                ASSERT_TRUE(sim.PlayRound())
                    << "seed " << seed << ", round " << r << ": " << sim.failure();
        }
}

} // namespace
} // namespace korvanta::testing
