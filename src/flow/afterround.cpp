/*
 * Decides what follows a finished round: it hides the round's marks, opens the score book,
 * refreshes name tags, money and clock text, then picks one path. In a finished Mission game the
 * user's money chooses the next table, a win or a loss; in another finished game the points
 * against the end score decide. An unfinished game restarts the clock and deals again. A lost game
 * ends in the game-over screen and a new game. Timer2_Timer advances the game clock one second per
 * tick.
 */
#include "flow/afterround.h"

#include "flow/newgame.h"
#include "flow/setups.h"
#include "rules/deal.h"
#include "shared/text.h"
#include "shell/gameover.h"
#include "shell/opening.h"
#include "shell/stats.h"
#include "table/scorebook.h"

namespace korvanta {

namespace {

// Mission money bands: below 3000 loses, below 20000 is the beginner band, below 100000 the VIP
// band, and 100000 or more wins.
constexpr Baht kMissionLost = 3000;
constexpr Baht kVipFrom = 20000;
constexpr Baht kMissionWon = 100000;

// A Mission game that moves to the other table: its opponents, stakes and opening screen,
// with the user's money and the clock carried on.
void NextMissionTable(Game& g, bool vip) {
    // The set-up runs before the opening screen so that the screen shows the new table's opponents
    // and stakes.
    if (vip)
        SetupMissionVip(g);
    else
        SetupMissionBeginner(g);
    ShowOpeningScreen(g);
    ResetGameRecords(g);
    StartNewRound(g);
}

// The next Mission game at the same table: only the game's records start again.
void SameMissionTable(Game& g) {
    ResetGameRecords(g);
    StartNewRound(g);
}

} // namespace

void ContinueAfterRound(Game& g) {
    g.view().setVisible(Ctl::LastDiscardMark, 0, false);
    g.view().setVisible(Ctl::SummaryPanel, 0, false);
    g.ScoreBookChecked = true;
    g.view().setMenuChecked(Menu::ScoreBook, 0, true);
    ScoreBrdItem_Click(g);

    for (int seat = 1; seat <= 4; ++seat)
        g.view().setNamedText(Ctl::NameTag, seat, g.Players[seat].Name, "");

    g.PlayerMoney = g.Players[kUser].Money;
    g.GameTimeText = ClockText(g.ClockHours, g.ClockMinutes, g.ClockSeconds);

    if (g.GameOver) {
        ShowStatistics(g);
    }

    // A game already lost skips these branches and is ended by the block at the bottom.
    if (g.GameOver && !g.GameLost && g.MissionMode) {
        const Baht m = g.Players[kUser].Money;
        if (m < kMissionLost) {
            // Only flags the loss; the block at the bottom shows it and starts again at the
            // beginner table.
            g.GameLost = true;
            g.GameWon = false;
        } else if (m < kVipFrom) {
            if (g.EasyLevel)
                SameMissionTable(g);
            else
                NextMissionTable(g, false);
        } else if (m < kMissionWon) {
            // Example: 25000 baht at easy level moves to the VIP table; at other levels the seat
            // stays at the same table.
            if (g.EasyLevel)
                NextMissionTable(g, true);
            else
                SameMissionTable(g);
        } else {
            g.GameWon = true;
            g.GameLost = false;
            ShowGameOver(g);
            SetupMissionBeginner(g);
            NewGame(g);
        }
    } else if (g.GameOver && !g.GameLost) {
        // A Normal game is won only when the user's points reach the end score, e.g. 300 of 300.
        if (g.Players[kUser].TotalPoints >= g.EndScore) {
            g.GameWon = true;
            g.GameLost = false;
            ShowGameOver(g);
            NewGame(g);
        } else {
            g.GameWon = false;
            g.GameLost = true;
        }
    } else if (!g.GameOver && !g.GameLost) {
        g.view().setTimer(TimerId::Clock, true);
        g.view().setText(Ctl::StatusLine, 0, "กรุณารอสักครู่  .....กำลังสับไพ่");
        StartNewRound(g);
    }

    if (g.GameLost) {
        ShowGameOver(g);
        if (g.MissionMode) SetupMissionBeginner(g);
        NewGame(g);
    }
}

void Timer2_Timer(Game& g) {
    ++g.GameSeconds;
    ++g.ClockSeconds;
    // The minute check follows the seconds check, so 0:59:59 becomes 1:00:00 in one tick;
    // GameSeconds never rolls over.
    if (g.ClockSeconds == 60) {
        ++g.ClockMinutes;
        g.ClockSeconds = 0;
    }
    if (g.ClockMinutes == 60) {
        ++g.ClockHours;
        g.ClockMinutes = 0;
    }
    g.view().setText(Ctl::ClockText, 0, ClockText(g.ClockHours, g.ClockMinutes, g.ClockSeconds));
}

} // namespace korvanta
