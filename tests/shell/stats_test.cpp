// The statistics screen: the table the settlement wrote, and the money it hands back.
#include "shell/stats.h"

#include <gtest/gtest.h>

#include "flow/settlement.h"
#include "flow/setups.h"
#include "support/table_fixture.h"

namespace korvanta {
namespace {

class StatsTest : public ::testing::Test, public testing::TableFixture {};

TEST_F(StatsTest, ShowsTheGamesTableAndHandsBackTheUsersMoney) {
    g.GameOver = true;
    g.Players[1].TotalPoints = 510;
    g.Players[kUser].TotalPoints = -90;
    g.Splash2.Names = {"", "Ann", "Bob", "Cat", "Me"};
    AddScoreBoardRow(g);
    // The statistics screen's callback clicks its label as the user would, and the test expects
    // that click to leave the user's money at the screen's figure of 4000.
    screens.onStatistics = [&](const StatisticsScreen&) { frmSplash2_Label1_Click(g); };
    ShowStatistics(g);
    ASSERT_EQ(screens.statistics.size(), 1u);
    const StatisticsScreen& shown = screens.statistics[0];
    EXPECT_EQ(shown.Names[4], "Me");
    // Point columns start at seat 1 in index 0, so index 3 is the user's seat 4, while names are
    // indexed by seat; positive totals carry a leading space.
    EXPECT_EQ(shown.Points[0], " 510");
    EXPECT_EQ(shown.Points[3], "-90");
    EXPECT_EQ(shown.Money[4], " 4000"); // 10000 - 600 x 10
    EXPECT_EQ(g.PlayerMoney, 4000);

    // The next game's end overwrites the same table.
    g.CurRound = 1;
    // A second game's end rewrites the same row, so the second screen shows 600 for the user.
    g.Players[kUser].TotalPoints = 600;
    AddScoreBoardRow(g);
    ShowStatistics(g);
    EXPECT_EQ(screens.statistics[1].Points[3], " 600");
    EXPECT_EQ(g.PlayerMoney, g.Players[kUser].Money);
}

TEST_F(StatsTest, TheTableSetUpNamesItsColumns) {
    g.Players[kUser].Name = "Me";
    // Setting up the VIP table copies each seat's name into the statistics column names.
    SetupMissionVip(g);
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(g.Splash2.Names[static_cast<std::size_t>(seat)], g.Players[seat].Name);
    EXPECT_EQ(g.Splash2.Names[4], "Me");
    EXPECT_NE(g.Splash2.Names[1], "Player1");
}

} // namespace
} // namespace korvanta
