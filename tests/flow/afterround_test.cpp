/*
 * Tests what the game does once a round has ended and when a new game starts: the clock's tick,
 * the Mission money thresholds that choose the next table, the normal game's win at its end score,
 * the records and Hall of Fame after a win, and the resets NewGame makes. Each test wires a Game
 * to a RecordingView and ScriptedScreens, which record the texts, timers and screens the game
 * shows. The test sets RoundOver, and GameOver where needed, by hand, then calls
 * ContinueAfterRound or NewGame once and reads back both the game's state and what the fakes saw.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "flow/afterround.h"
#include "flow/newgame.h"
#include "flow/setups.h"
#include "rules/game.h"
#include "support/fake_seam.h"

namespace korvanta {
namespace {

using testing::RecordingView;
using testing::ScriptedScreens;

// Each case sets the clock and ticks it once through Timer2_Timer; the text shows the next second
// with carries into minutes and hours. For example, 0:59:59 becomes " 1:00:00", and the hours have
// no bound at 12, so 12:59:59 becomes " 13:00:00".
TEST(GameClock, CountsSecondsMinutesAndHours) {
    Game g;
    RecordingView view;
    g.setView(view);
    struct Case {
        int h, m, s;
        const char* next;
    };
    const Case cases[] = {
        {0, 0, 0, " 0:00:01"},   {0, 0, 58, " 0:00:59"},  {0, 0, 59, " 0:01:00"},
        {0, 59, 59, " 1:00:00"}, {1, 12, 29, " 1:12:30"}, {12, 59, 59, " 13:00:00"},
    };
    for (const Case& c : cases) {
        g.ClockHours = c.h;
        g.ClockMinutes = c.m;
        g.ClockSeconds = c.s;
        // Reset in every case, so each tick is checked to add exactly one second (41 to 42) on its
        // own.
        g.GameSeconds = 41;
        Timer2_Timer(g);
        EXPECT_EQ(view.at(Ctl::ClockText, 0).text, c.next);
        EXPECT_EQ(g.GameSeconds, 42);
    }
}

// Each test gets a game whose user is named Mali both in his seat and as PlayerName, over fresh
// recording fakes.
class AfterRoundTest : public ::testing::Test {
  protected:
    Game g;
    RecordingView view;
    ScriptedScreens screens;
    void SetUp() override {
        g.setView(view);
        g.setScreens(screens);
        g.Players[kUser].Name = "Mali";
        g.PlayerName = "Mali";
    }
    // The round just ended the game with the user holding `money`.
    void EndGame(Baht money) {
        // Both flags are set so that ContinueAfterRound takes the game-over path rather than
        // dealing the next round.
        g.RoundOver = true;
        g.GameOver = true;
        g.Players[kUser].Money = money;
    }
};

TEST_F(AfterRoundTest, MissionThresholdsDecideTheNextTable) {
    // As the rows show: below 3000 the game is lost; from 3000 to 19999 the next game is at
    // Beginner; from 20000 to 99999 it is at VIP; at 100000 it is won. Any lost or won game starts
    // afresh at Beginner with 8000.
    struct Case {
        Baht money;
        bool fromVip;
        bool lost, won;      // the game-over screen
        bool vipAfter;       // the table of the next game
        bool openingShown;   // the opening screen (the table changed or a new game)
        bool moneyCarriesOn; // the user keeps the money
    };
    // For example, the 20000 row from Beginner shows no game-over screen, moves to VIP, shows the
    // opening screen for the new table and keeps the money. The 20000 row from VIP stays at VIP
    // with no opening screen.
    const Case cases[] = {
        {2999, false, true, false, false, true, false},
        {3000, false, false, false, false, false, true},
        {19999, false, false, false, false, false, true},
        {20000, false, false, false, true, true, true},
        {99999, false, false, false, true, true, true},
        {100000, false, false, true, false, true, false},
        {5000, true, false, false, false, true, true},
        {20000, true, false, false, true, false, true},
        {2999, true, true, false, false, true, false},
        {100000, true, false, true, false, true, false},
    };
    // Each case builds its own game and fakes, so no state leaks from one threshold to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + (c.fromVip ? " from VIP" : " from Beginner"));
        Game fresh;
        RecordingView v;
        ScriptedScreens s;
        fresh.setView(v);
        fresh.setScreens(s);
        if (c.fromVip)
            SetupMissionVip(fresh);
        else
            SetupMissionBeginner(fresh);
        fresh.Splash1Loaded = false;
        fresh.RoundOver = true;
        fresh.GameOver = true;
        fresh.Players[kUser].Money = c.money;
        // A marker for the opponents' money: it survives only at an unchanged table, and otherwise
        // becomes the table's starting sum, 20000 at Beginner or 100000 at VIP.
        fresh.Players[1].Money = 1234;
        fresh.ClockMinutes = 17;
        fresh.GameSeconds = 1020;
        ContinueAfterRound(fresh);

        // Each game-over entry is a pair of won first and lost second, and it appears only when
        // the game was won or lost.
        ASSERT_EQ(s.gameOvers.size(), (c.lost || c.won) ? 1u : 0u);
        if (c.lost || c.won) {
            EXPECT_EQ(s.gameOvers[0].first, c.won);
            EXPECT_EQ(s.gameOvers[0].second, c.lost);
        }
        EXPECT_TRUE(fresh.MissionMode);
        EXPECT_EQ(fresh.HardLevel, c.vipAfter);
        EXPECT_EQ(fresh.EasyLevel, !c.vipAfter);
        EXPECT_EQ(s.openings.size(), c.openingShown ? 1u : 0u);
        EXPECT_EQ(fresh.Players[kUser].Money, c.moneyCarriesOn ? c.money : 8000);
        EXPECT_EQ(fresh.PlayerMoney, c.moneyCarriesOn ? c.money : 8000);
        // The clock goes on unless a new game starts afresh.
        EXPECT_EQ(fresh.ClockMinutes, c.moneyCarriesOn ? 17 : 0);
        // The opponents keep their money at the same table only.
        const bool sameTable = c.moneyCarriesOn && c.vipAfter == c.fromVip;
        EXPECT_EQ(fresh.Players[1].Money, sameTable ? 1234 : (c.vipAfter ? 100000 : 20000));
        EXPECT_FALSE(fresh.GameOver);
        // The round counter goes back to 1 in every case, even when the game goes on at the same
        // table.
        EXPECT_EQ(fresh.CurRound, 1);
    }
}

// 25000 from Beginner moves the game to VIP. The opening screen then carries the VIP flags, the
// VIP stakes and the money, with the leading space the game's number texts use.
TEST_F(AfterRoundTest, ATableChangeShowsTheNewTablesStakesAndTheMoney) {
    SetupMissionBeginner(g);
    g.Splash1Loaded = false;
    EndGame(25000);
    ContinueAfterRound(g);
    ASSERT_EQ(screens.openings.size(), 1u);
    const OpeningScreen& open = screens.openings[0];
    EXPECT_TRUE(open.MissionMode);
    EXPECT_TRUE(open.HardLevel);
    EXPECT_FALSE(open.EasyLevel);
    EXPECT_EQ(open.Money, " 25000");
    EXPECT_EQ(open.Stakes[0], " 50");
    EXPECT_EQ(open.Stakes[3], " 500");
    EXPECT_EQ(view.at(Ctl::MoneyText, 0).text, " 25000");
    EXPECT_EQ(view.at(Ctl::LevelText, 0).text, "VIP Level");
}

// The end score set by EndScoreEasy_Click(fresh, 2) is 500, and a total of exactly 500 already
// wins. Whatever the result, the next game resets the user to 8000 while the 40000 he held is
// dropped.
TEST_F(AfterRoundTest, NormalGameIsWonAtTheEndScoreAndLostBelowIt) {
    struct Case {
        Baht total;
        bool won;
    };
    for (const Case& c : {Case{500, true}, Case{650, true}, Case{499, false}, Case{-500, false}}) {
        SCOPED_TRACE(c.total);
        Game fresh;
        RecordingView v;
        ScriptedScreens s;
        fresh.setView(v);
        fresh.setScreens(s);
        // The scripted game-over screen is told not to go on to the Hall of Fame.
        s.continueToHall = false;
        EndScoreEasy_Click(fresh, 2);
        fresh.RoundOver = true;
        fresh.GameOver = true;
        fresh.Players[kUser].Money = 40000;
        fresh.Players[kUser].TotalPoints = c.total;
        fresh.Players[2].Money = 777;
        ContinueAfterRound(fresh);
        ASSERT_EQ(s.gameOvers.size(), 1u);
        EXPECT_EQ(s.gameOvers[0].first, c.won);
        EXPECT_EQ(s.gameOvers[0].second, !c.won);
        // A new game at the same table and end score, with the real stakes on its screen and
        // the opponents' money left as it was.
        EXPECT_FALSE(fresh.MissionMode);
        EXPECT_EQ(fresh.EndScore, 500);
        EXPECT_EQ(fresh.Players[kUser].Money, 8000);
        EXPECT_EQ(fresh.Players[2].Money, 777);
        // Two openings: one from EndScoreEasy_Click and one for the game that follows the
        // game-over screen.
        ASSERT_EQ(s.openings.size(), 2u);
        EXPECT_EQ(s.openings[1].Stakes[0], " 10");
        EXPECT_EQ(s.openings[1].Stakes[3], " 500");
        EXPECT_EQ(s.openings[1].Money, " 8000");
        EXPECT_FALSE(s.openings[1].MissionMode);
        EXPECT_FALSE(fresh.GameWon);
        EXPECT_FALSE(fresh.GameLost);
    }
}

// 150000 wins the Mission game. The records are written into a temporary data folder, so the Hall
// of Fame shown afterwards is read back from a real file.
TEST_F(AfterRoundTest, AWonGameEntersTheRecordsAndOpensTheHallOfFame) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "korvanta-won-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    g.DataFolder = tmpl;
    SetupMissionBeginner(g);
    EndGame(150000);
    g.ClockMinutes = 20;
    g.ClockSeconds = 34;
    g.GameSeconds = 1234;
    ContinueAfterRound(g);
    // The game's time text is built from the clock's fields (0, 20, 34), not from GameSeconds.
    EXPECT_EQ(g.GameTimeText, " 0:20:34");
    // The Hall of Fame reads the file the game-over screen wrote.
    ASSERT_EQ(screens.halls.size(), 1u);
    const HallOfFame& hall = screens.halls[0];
    EXPECT_EQ(hall.Names[1], "Mali");
    // The slots no one has filled yet show "-".
    EXPECT_EQ(hall.Names[2], "-");
    EXPECT_EQ(hall.Money[1], " 150000");
    EXPECT_EQ(hall.Names[4], "Mali");
    EXPECT_EQ(hall.Times[1], " 0:20:34");
    // The game's length in seconds is kept both as text in the score data and as the best time.
    EXPECT_EQ(g.ScoreData[13], " 1234");
    EXPECT_EQ(g.BestTime[1], 1234);
    // The next game is a fresh Mission game at the Beginner table.
    EXPECT_TRUE(g.EasyLevel);
    EXPECT_EQ(g.Players[kUser].Money, 8000);
    EXPECT_EQ(g.GameSeconds, 0);
    std::filesystem::remove_all(tmpl);
}

// A normal game whose user total stays below the end score is lost, whatever money he holds. No
// Hall of Fame opens, and no score file is created in the data folder.
TEST_F(AfterRoundTest, ALostGameLeavesTheRecordsAlone) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "korvanta-lost-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    g.DataFolder = tmpl;
    EndScoreEasy_Click(g, 1);
    EndGame(90000);
    ContinueAfterRound(g);
    ASSERT_EQ(screens.gameOvers.size(), 1u);
    EXPECT_TRUE(screens.gameOvers[0].second);
    EXPECT_TRUE(screens.halls.empty());
    EXPECT_FALSE(std::filesystem::exists(tmpl + "/ScoreData.Dat"));
    std::filesystem::remove_all(tmpl);
}

// With RoundOver set but not GameOver, ContinueAfterRound deals the next round without any screen.
// The round counter stays at 4, and the seat names and money are redrawn from the game.
TEST_F(AfterRoundTest, AContinueWithinTheGameDealsTheNextRound) {
    SetupMissionBeginner(g);
    g.RoundOver = true;
    g.CurRound = 4;
    g.Players[kUser].Money = 9100;
    g.Players[2].Name = " P.Verlund ";
    ContinueAfterRound(g);
    // The shuffle notice comes before the deal writes its own line.
    EXPECT_NE(
        std::find(view.statusLines.begin(), view.statusLines.end(), "กรุณารอสักครู่  .....กำลังสับไพ่"),
        view.statusLines.end());
    // The clock timer runs again for the new round.
    EXPECT_TRUE(view.timers[TimerId::Clock]);
    EXPECT_TRUE(screens.gameOvers.empty());
    EXPECT_TRUE(screens.openings.empty());
    EXPECT_EQ(g.CurRound, 4);
    EXPECT_EQ(g.PlayerMoney, 9100);
    EXPECT_EQ(view.at(Ctl::NameTag, 2).text, " P.Verlund ");
    // The summary panel and the last-discard mark from the ended round are hidden.
    EXPECT_FALSE(view.at(Ctl::SummaryPanel, 0).visible);
    EXPECT_FALSE(view.at(Ctl::LastDiscardMark, 0).visible);
}

TEST_F(AfterRoundTest, NewGameGivesTheStartingMoneyByEndScore) {
    struct Case {
        std::function<void(Game&)> setup;
        Baht money;
        std::size_t rounds;
    };
    // The starting money is 8000, or 12000 for the two highest hard end scores. The per-round
    // records are sized by the end score; for example, an end score of 450 set by hand gets 51
    // entries, as many as EndScoreHard_Click(x, 1).
    const Case cases[] = {
        {[](Game& x) { EndScoreEasy_Click(x, 3); }, 8000, 71},
        {[](Game& x) { EndScoreHard_Click(x, 1); }, 8000, 51},
        {[](Game& x) { EndScoreHard_Click(x, 2); }, 12000, 101},
        {[](Game& x) { EndScoreHard_Click(x, 3); }, 12000, 201},
        {[](Game& x) { MissionItem_Click(x); }, 8000, 31},
        {[](Game& x) {
             x.EndScore = 450;
             NewGame(x);
         },
         8000, 51},
    };
    for (const Case& c : cases) {
        Game fresh;
        RecordingView v;
        ScriptedScreens s;
        fresh.setView(v);
        fresh.setScreens(s);
        c.setup(fresh);
        // Traced by the end score, since the cases have no names.
        SCOPED_TRACE(fresh.EndScore);
        EXPECT_EQ(fresh.Players[kUser].Money, c.money);
        EXPECT_EQ(fresh.PlayerMoney, c.money);
        ASSERT_EQ(s.openings.size(), 1u);
        EXPECT_EQ(s.openings[0].Money, " " + std::to_string(c.money));
        EXPECT_EQ(v.at(Ctl::MoneyText, 0).text, " " + std::to_string(c.money));
        for (int seat = 1; seat <= 4; ++seat) {
            // All four per-round vectors of every seat share the same size.
            EXPECT_EQ(fresh.Players[seat].KByRound.size(), c.rounds);
            EXPECT_EQ(fresh.Players[seat].PointsByRound.size(), c.rounds);
            EXPECT_EQ(fresh.Players[seat].WonFoolByRound.size(), c.rounds);
            EXPECT_EQ(fresh.Players[seat].LostFoolByRound.size(), c.rounds);
        }
    }
}

// Every flag of the user's turn is set beforehand, so the test can see that NewGame withdraws the
// turn, stops the clock and timers, and clears each seat's totals.
TEST_F(AfterRoundTest, NewGameResetsTheGameAndWithdrawsTheUsersTurn) {
    SetupMissionBeginner(g);
    g.CurrentPlayer = 4;
    g.PlayClockwise = false;
    g.ClockHours = 1;
    g.ClockMinutes = 2;
    g.ClockSeconds = 3;
    g.GameSeconds = 3723;
    g.GameWon = true;
    g.GameLost = true;
    g.GameOver = true;
    g.CurRound = 7;
    g.CanDrawStock = true;
    g.CanTakePile = true;
    g.MeldMode = true;
    g.DiscardMode = true;
    g.ArrangeMode = true;
    g.SwapPending = true;
    g.MeldPickCount = 2;
    g.PlayMenuEnabled = true;
    for (int seat = 1; seat <= 4; ++seat) {
        g.Players[seat].TotalPoints = 120;
        g.Players[seat].ThreeOnTopCount = 2;
        g.Players[seat].DummyDiscardCount = 1;
        g.Players[seat].KByRound = {0, 1, 2};
        g.Players[seat].Money = 4321;
    }
    view.setEnabled(Ctl::CardBack, 30, true);
    view.timers[TimerId::Blink] = true;
    // Taken at the moment the opening screen shows, to prove that the turn timer is already
    // stopped by then.
    bool turnOffDuringOpening = false;
    screens.onOpening = [&](const OpeningScreen&) {
        turnOffDuringOpening = !view.timers[TimerId::Turn];
    };
    NewGame(g);
    EXPECT_TRUE(turnOffDuringOpening);
    EXPECT_EQ(g.ClockHours + g.ClockMinutes + g.ClockSeconds + g.GameSeconds, 0);
    EXPECT_FALSE(g.GameWon || g.GameLost || g.GameOver);
    EXPECT_TRUE(g.PlayClockwise);
    EXPECT_EQ(g.CurRound, 1);
    EXPECT_FALSE(g.CanDrawStock || g.CanTakePile || g.MeldMode || g.DiscardMode || g.ArrangeMode ||
                 g.SwapPending || g.PlayMenuEnabled);
    EXPECT_EQ(g.MeldPickCount, 0);
    EXPECT_FALSE(view.at(Ctl::CardBack, 30).enabled);
    EXPECT_FALSE(view.timers[TimerId::Blink]);
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(g.Players[seat].TotalPoints, 0);
        EXPECT_EQ(g.Players[seat].ThreeOnTopCount, 0);
        EXPECT_EQ(g.Players[seat].DummyDiscardCount, 0);
        // Index 2 was 2 before the reset, so a zero shows that the per-round vector was rebuilt
        // and not only resized.
        EXPECT_EQ(g.Players[seat].KByRound[2], 0);
        EXPECT_EQ(view.at(Ctl::TotalsPoints, seat).text, "");
        EXPECT_EQ(view.at(Ctl::ScoreTotal, seat).text, "");
    }
    // Only the user's money starts again.
    EXPECT_EQ(g.Players[2].Money, 4321);
}

} // namespace
} // namespace korvanta
