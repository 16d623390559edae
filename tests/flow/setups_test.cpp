/*
 * Checks the table set-up handlers: the three easy and three hard end-score items, the two Mission
 * set-ups and the Mission menu item. Each row of kCases names a handler and everything it must
 * leave behind, both in Game and in the texts recorded by the view. The handler runs on a fresh
 * Game wired to a RecordingView and ScriptedScreens. Separate tests cover the exact blanks of the
 * panel texts, which menu item keeps its check mark, the order of writes in the view log, and item
 * numbers outside 1 to 3.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "flow/setups.h"
#include "rules/game.h"
#include "support/fake_seam.h"

namespace korvanta {
namespace {

using testing::RecordingView;
using testing::ScriptedScreens;

// One set-up and its expected outcome; run is the handler under test, every other field is what it
// must leave.
struct SetupCase {
    const char* what;
    std::function<void(Game&)> run;
    const char* level;
    // Names for seats 1 to 3, the opponents; seat 4 keeps the user's own name.
    const char* names[3];
    Baht opponentMoney, point, k, fool, endScore;
    int stacked, handicap;
    // startsGame is true when the handler shows an opening screen through ScriptedScreens rather
    // than loading Splash1 itself.
    bool easy, hard, mission, startsGame;
};

// Within one level, the three items share names, opponent money and stakes, and differ in end
// score, stacked-run length and handicap.
const SetupCase kCases[] = {
    {"easy 1",
     [](Game& g) { EndScoreEasy_Click(g, 1); },
     "Beginner Level",
     {" T.Holm ", " P.Verlund ", " L.Dorne "},
     20000,
     10,
     500,
     500,
     300,
     3,
     1,
     true,
     false,
     false,
     true},
    {"easy 2",
     [](Game& g) { EndScoreEasy_Click(g, 2); },
     "Beginner Level",
     {" T.Holm ", " P.Verlund ", " L.Dorne "},
     20000,
     10,
     500,
     500,
     500,
     3,
     5,
     true,
     false,
     false,
     true},
    {"easy 3",
     [](Game& g) { EndScoreEasy_Click(g, 3); },
     "Beginner Level",
     {" T.Holm ", " P.Verlund ", " L.Dorne "},
     20000,
     10,
     500,
     500,
     700,
     4,
     8,
     true,
     false,
     false,
     true},
    {"hard 1",
     [](Game& g) { EndScoreHard_Click(g, 1); },
     "VIP  Level",
     {" S.Quill ", " F.Ostrand ", " N.Tavo "},
     100000,
     50,
     1000,
     1000,
     500,
     3,
     3,
     false,
     true,
     false,
     true},
    {"hard 2",
     [](Game& g) { EndScoreHard_Click(g, 2); },
     "VIP  Level",
     {" S.Quill ", " F.Ostrand ", " N.Tavo "},
     100000,
     50,
     1000,
     1000,
     1000,
     4,
     5,
     false,
     true,
     false,
     true},
    {"hard 3",
     [](Game& g) { EndScoreHard_Click(g, 3); },
     "VIP  Level",
     {" S.Quill ", " F.Ostrand ", " N.Tavo "},
     100000,
     50,
     1000,
     1000,
     2000,
     5,
     8,
     false,
     true,
     false,
     true},
    {"mission beginner",
     SetupMissionBeginner,
     "Beginner Level",
     {" T.Holm ", " P.Verlund ", " L.Dorne "},
     20000,
     10,
     500,
     500,
     300,
     3,
     5,
     true,
     false,
     true,
     false},
    {"mission vip",
     SetupMissionVip,
     "VIP Level",
     {" S.Quill ", " F.Ostrand ", " N.Tavo "},
     100000,
     50,
     1000,
     1000,
     500,
     4,
     7,
     false,
     true,
     true,
     false},
};

// User money 6543 gives the distinctive text " 6543", so a money write can be told apart from any
// stake text.
class SetupTest : public ::testing::Test {
  protected:
    Game g;
    RecordingView view;
    ScriptedScreens screens;
    void SetUp() override {
        g.setView(view);
        g.setScreens(screens);
        g.Players[kUser].Name = "Mali";
        g.Players[kUser].Money = 6543;
    }
};

// Each case builds its own Game, view and screens, so one handler's writes cannot satisfy another
// case's checks. The fines start at 7 and 9 so that a handler which leaves them alone can be told
// from one that sets 500.
TEST_F(SetupTest, EveryTableSetsItsWholeColumn) {
    for (const SetupCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Game fresh;
        RecordingView v;
        ScriptedScreens s;
        fresh.setView(v);
        fresh.setScreens(s);
        fresh.Players[kUser].Name = "Mali";
        fresh.Players[kUser].Money = 6543;
        fresh.DummyDiscardFine = 7;
        fresh.ThreeOnTopFine = 9;
        c.run(fresh);

        // Index 0 addresses single controls; the per-seat headings below are indexed by seat
        // number.
        EXPECT_EQ(v.at(Ctl::LevelText, 0).text, c.level);
        for (int seat = 1; seat <= 3; ++seat) {
            EXPECT_EQ(fresh.Players[seat].Name, c.names[seat - 1]);
            EXPECT_EQ(fresh.Players[seat].Money, c.opponentMoney);
        }
        // All four seats' headings carry the seat's name, and the user's name is never replaced.
        for (int seat = 1; seat <= 4; ++seat) {
            const std::string& name = fresh.Players[seat].Name;
            EXPECT_EQ(v.at(Ctl::HandHeading, seat).text, name);
            EXPECT_EQ(v.at(Ctl::LaidHeading, seat).text, name);
            EXPECT_EQ(v.at(Ctl::ScoreHeading, seat).text, name);
            EXPECT_EQ(v.at(Ctl::TotalsName, seat).text, name);
        }
        EXPECT_EQ(v.at(Ctl::HandHeading, 4).text, "Mali");
        EXPECT_EQ(fresh.PointValue, c.point);
        EXPECT_EQ(fresh.KValue, c.k);
        EXPECT_EQ(fresh.FoolValue, c.fool);
        EXPECT_EQ(fresh.EndScore, c.endScore);
        EXPECT_EQ(fresh.StackedRunLength, c.stacked);
        EXPECT_EQ(fresh.DrawHandicap, c.handicap);
        EXPECT_EQ(fresh.EasyLevel, c.easy);
        EXPECT_EQ(fresh.HardLevel, c.hard);
        EXPECT_EQ(fresh.MissionMode, c.mission);
        // Only the Mission set-ups set the fines.
        EXPECT_EQ(fresh.DummyDiscardFine, c.mission ? 500 : 7);
        EXPECT_EQ(fresh.ThreeOnTopFine, c.mission ? 500 : 9);
        // Only the Normal set-ups start a game, which shows the opening screen.
        EXPECT_EQ(s.openings.size(), c.startsGame ? 1u : 0u);
        // Mission set-ups fill Splash1 directly instead, and write the user's money there with a
        // leading blank.
        if (!c.startsGame) {
            ASSERT_TRUE(fresh.Splash1Loaded);
            EXPECT_EQ(fresh.Splash1.Money, " 6543");
        }
        // Both paths are checked the same way: Stakes holds point, fool, K and end score in that
        // order, each text led by one blank.
        const OpeningScreen& open = c.startsGame ? s.openings[0] : fresh.Splash1;
        EXPECT_EQ(open.MissionMode, c.mission);
        EXPECT_EQ(open.EasyLevel, c.easy);
        EXPECT_EQ(open.HardLevel, c.hard);
        EXPECT_EQ(open.Stakes[0], " " + std::to_string(c.point));
        EXPECT_EQ(open.Stakes[1], " " + std::to_string(c.fool));
        EXPECT_EQ(open.Stakes[2], " " + std::to_string(c.k));
        EXPECT_EQ(open.Stakes[3], " " + std::to_string(c.endScore));
    }
}

// Whole strings are compared so that any change in the doubled blanks fails. The second pair shows
// SetupMissionBeginner rewriting the panel left by the hard item.
TEST_F(SetupTest, ScorePanelTextsKeepTheirBlanks) {
    EndScoreHard_Click(g, 3);
    EXPECT_EQ(view.at(Ctl::EndScoreLine, 0).text, "จบเกม  2000 แต้ม(แต้มละ  50 บาท)");
    EXPECT_EQ(view.at(Ctl::ValuesLine, 0).text, "ค่าเค   1000  บาท , ค่าโง่   1000  บาท");
    SetupMissionBeginner(g);
    EXPECT_EQ(view.at(Ctl::EndScoreLine, 0).text, "จบเกม  300 แต้ม(แต้มละ  10 บาท)");
    EXPECT_EQ(view.at(Ctl::ValuesLine, 0).text, "ค่าเค   500  บาท , ค่าโง่   500  บาท");
}

// After hard 3 and then easy 1, only easy 1 is checked. The three openings show that
// MissionItem_Click also starts a game, unlike the two Mission set-ups in kCases.
TEST_F(SetupTest, OnlyTheLastNormalItemKeepsItsCheckMark) {
    EndScoreHard_Click(g, 3);
    EndScoreEasy_Click(g, 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(view.menu(Menu::EndScoreEasy, i).checked, i == 1);
        EXPECT_FALSE(view.menu(Menu::EndScoreHard, i).checked);
    }
    // A Mission game leaves the Normal check mark where it was.
    MissionItem_Click(g);
    EXPECT_TRUE(view.menu(Menu::EndScoreEasy, 1).checked);
    EXPECT_TRUE(g.MissionMode);
    EXPECT_TRUE(g.EasyLevel);
    EXPECT_EQ(g.EndScore, 300);
    ASSERT_EQ(screens.openings.size(), 3u);
    EXPECT_TRUE(screens.openings[2].MissionMode);
    EXPECT_TRUE(screens.openings[2].EasyLevel);
}

// std::find returns the first log entry for each write, and a log line has the form "text
// <control>[index] <text>". The money line has two blanks because its text begins with one.
// EXPECT_LT on the iterators means the money write came first.
TEST_F(SetupTest, MissionVipWritesTheMoneyBeforeTheLevel) {
    SetupMissionVip(g);
    EXPECT_EQ(view.at(Ctl::MoneyText, 0).text, " 6543");
    EXPECT_EQ(g.Splash1.Money, " 6543");
    const auto money =
        std::find(view.log.begin(), view.log.end(),
                  "text " + std::to_string(static_cast<int>(Ctl::MoneyText)) + "[0]  6543");
    const auto level =
        std::find(view.log.begin(), view.log.end(),
                  "text " + std::to_string(static_cast<int>(Ctl::LevelText)) + "[0] VIP Level");
    ASSERT_NE(money, view.log.end());
    ASSERT_NE(level, view.log.end());
    EXPECT_LT(money, level);
}

// Item numbers 0 and 4 fall outside 1 to 3. EndScore keeps Game's initial 0 and no opening screen
// is shown.
TEST_F(SetupTest, ItemsOutsideOneToThreeDoNothing) {
    EndScoreEasy_Click(g, 0);
    EndScoreHard_Click(g, 4);
    EXPECT_EQ(g.EndScore, 0);
    EXPECT_TRUE(screens.openings.empty());
}

} // namespace
} // namespace korvanta
