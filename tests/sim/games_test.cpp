#include <gtest/gtest.h>

#include <string>

#include "flow/setups.h"
#include "sim/round_driver.h"
#include "table/continue.h"

namespace korvanta::testing {
namespace {

// Whole games played headless: after every round the table is clicked, as the user does, and
// the game goes on by itself: the next round, the statistics screen, the next Mission table or
// the game-over screen and a new game.

constexpr int kRoundLimit = 4000;

std::string Where(std::uint64_t seed, int round) {
    return "seed " + std::to_string(seed) + ", round " + std::to_string(round);
}

struct MissionTally {
    int won = 0, lost = 0, games = 0, tableChanges = 0;
};

// Plays one Mission run from its first game to its end; false when it did not end in time.
bool PlayMission(Sim& sim, std::uint64_t seed, MissionTally& tally) {
    Game& g = sim.g;
    for (int round = 1; round <= kRoundLimit; ++round) {
        if (!sim.PlayRound()) {
            ADD_FAILURE() << Where(seed, round) << ": " << sim.failure();
            return true;
        }
        const bool over = g.GameOver;
        const Baht money = g.Players[kUser].Money;
        const bool wasBeginner = g.EasyLevel;
        const std::size_t openings = sim.screens.openings.size();
        const std::size_t gameOvers = sim.screens.gameOvers.size();
        const std::size_t statistics = sim.screens.statistics.size();

        Form_Click(g);

        EXPECT_FALSE(g.RoundOver) << Where(seed, round) << ": a continue always deals";
        EXPECT_TRUE(g.MissionMode);
        EXPECT_EQ(sim.screens.statistics.size(), statistics + (over ? 1 : 0));
        if (!over) {
            EXPECT_EQ(sim.screens.openings.size(), openings);
            continue;
        }
        ++tally.games;
        EXPECT_EQ(g.CurRound, 1) << Where(seed, round);
        if (money < 3000 || money >= 100000) {
            // The mission ends: the game-over screen, then a new mission at the Beginner table.
            EXPECT_EQ(sim.screens.gameOvers.size(), gameOvers + 1) << Where(seed, round);
            EXPECT_EQ(sim.screens.gameOvers.back().first, money >= 100000);
            EXPECT_TRUE(g.EasyLevel);
            EXPECT_EQ(g.Players[kUser].Money, 8000);
            EXPECT_EQ(g.EndScore, 300);
            (money >= 100000 ? tally.won : tally.lost) += 1;
            return true;
        }
        // The next game of the mission: the table by the money, which carries on.
        const bool vip = money >= 20000;
        EXPECT_EQ(sim.screens.gameOvers.size(), gameOvers) << Where(seed, round);
        EXPECT_EQ(g.HardLevel, vip) << Where(seed, round) << " with " << money;
        EXPECT_EQ(g.EndScore, vip ? 500 : 300);
        EXPECT_EQ(g.Players[kUser].Money, money);
        const bool changed = vip == wasBeginner;
        EXPECT_EQ(sim.screens.openings.size(), openings + (changed ? 1 : 0)) << Where(seed, round);
        tally.tableChanges += changed ? 1 : 0;
    }
    return false;
}

TEST(HeadlessGames, MissionRunsPlayToTheirEnd) {
    MissionTally tally;
    int unfinished = 0;
    // The test player loses money quickly; runs that start the first game with the money of
    // earlier games reach the VIP table, move back and win missions too.
    const Baht startMoney[] = {8000, 19000, 26000, 60000, 101000, 180000};
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Sim sim(TableKind::Beginner, seed);
        sim.g.Players[kUser].Money = startMoney[seed % 6];
        if (!PlayMission(sim, seed, tally)) ++unfinished;
        if (HasFailure()) return;
    }
    EXPECT_EQ(unfinished, 0);
    EXPECT_GT(tally.lost, 0);
    EXPECT_GT(tally.won, 0);
    EXPECT_GT(tally.tableChanges, 0);
    RecordProperty("missions won", tally.won);
    RecordProperty("missions lost", tally.lost);
    RecordProperty("games", tally.games);
    RecordProperty("table changes", tally.tableChanges);
}

// Normal games at one table: every game ends, is won exactly when the user's total reached the
// end score, and is followed by a fresh game at the same table and end score.
void PlayNormalGames(bool vip, int item, std::uint64_t seed, int games) {
    Sim sim(vip ? TableKind::Vip : TableKind::Beginner, seed);
    Game& g = sim.g;
    sim.screens.continueToHall = false;
    if (vip)
        EndScoreHard_Click(g, item);
    else
        EndScoreEasy_Click(g, item);
    const Baht endScore = g.EndScore;
    const Baht startMoney = endScore >= 1000 ? 12000 : 8000;
    int played = 0;
    for (int round = 1; round <= kRoundLimit && played < games; ++round) {
        ASSERT_TRUE(sim.PlayRound()) << Where(seed, round) << ": " << sim.failure();
        const bool over = g.GameOver;
        const bool reached = g.Players[kUser].TotalPoints >= endScore;
        const std::size_t gameOvers = sim.screens.gameOvers.size();
        Form_Click(g);
        ASSERT_FALSE(g.RoundOver);
        if (!over) continue;
        ++played;
        ASSERT_EQ(sim.screens.gameOvers.size(), gameOvers + 1) << Where(seed, round);
        EXPECT_EQ(sim.screens.gameOvers.back().first, reached);
        EXPECT_EQ(sim.screens.gameOvers.back().second, !reached);
        EXPECT_FALSE(g.MissionMode);
        EXPECT_EQ(g.HardLevel, vip);
        EXPECT_EQ(g.EndScore, endScore);
        EXPECT_EQ(g.Players[kUser].Money, startMoney);
        EXPECT_EQ(g.CurRound, 1);
        EXPECT_EQ(g.GameSeconds, 0);
    }
    EXPECT_EQ(played, games) << "seed " << seed;
}

TEST(HeadlessGames, NormalGamesFollowOneAnotherAtTheBeginnerTable) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
        PlayNormalGames(false, 1 + static_cast<int>(seed % 3), seed, 3);
}

TEST(HeadlessGames, NormalGamesFollowOneAnotherAtTheVipTable) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
        PlayNormalGames(true, 1 + static_cast<int>(seed % 3), seed, 2);
}

} // namespace
} // namespace korvanta::testing
