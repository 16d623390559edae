/*
 * Applies one of four table set-ups to a Game. Each set-up is a TableSetup value, built per menu
 * item for Normal mode or fixed for Mission mode. ApplySetup copies it into the opponents' names
 * and money, the seat headings, the menu checks, the stake and rule fields, and the stake texts.
 * The Normal click handlers reject items outside 1..3 and call NewGame after the set-up, so the
 * new game starts under the new values. The Mission set-ups only configure the table, and
 * MissionItem_Click adds the NewGame call.
 */
#include "flow/setups.h"

#include <array>
#include <string>

#include "flow/newgame.h"
#include "shared/text.h"
#include "shell/opening.h"

namespace korvanta {

namespace {

// One column of the set-up table.
struct TableSetup {
    const char* levelText;
    std::array<const char*, 3> names; // seats 1, 2, 3
    Baht opponentMoney;
    Baht pointValue;
    Baht kValue;
    Baht foolValue;
    bool setsFines; // the Mission set-ups set both fines to 500
    Baht endScore;
    int stackedRunLength;
    int drawHandicap;
    bool easy, hard, mission;
};

constexpr std::array<const char*, 3> kBeginnerNames{" T.Holm ", " P.Verlund ", " L.Dorne "};
constexpr std::array<const char*, 3> kVipNames{" S.Quill ", " F.Ostrand ", " N.Tavo "};

// `index` must be 1..3 because it indexes the three-entry arrays directly; item 2, for example,
// gives end score 500, stacked run length 3 and draw handicap 5.
TableSetup NormalEasy(int index) {
    const int i = index - 1;
    return {"Beginner Level",
            kBeginnerNames,
            20000,
            10,
            500,
            500,
            false,
            std::array<Baht, 3>{300, 500, 700}[i],
            std::array<int, 3>{3, 3, 4}[i],
            std::array<int, 3>{1, 5, 8}[i],
            true,
            false,
            false};
}

// Same shape as NormalEasy and also 1..3 only; item 3 gives end score 2000, run length 5 and
// handicap 8.
TableSetup NormalHard(int index) {
    const int i = index - 1;
    return {"VIP  Level",
            kVipNames,
            100000,
            50,
            1000,
            1000,
            false,
            std::array<Baht, 3>{500, 1000, 2000}[i],
            std::array<int, 3>{3, 4, 5}[i],
            std::array<int, 3>{3, 5, 8}[i],
            false,
            true,
            false};
}

// The two fixed Mission set-ups both set the fines, with end scores 300 and 500.
const TableSetup kMissionBeginner{
    "Beginner Level", kBeginnerNames, 20000, 10, 500, 500, true, 300, 3, 5, true, false, true};
const TableSetup kMissionVip{"VIP Level", kVipNames, 100000, 50,    1000, 1000, true,
                             500,         4,         7,      false, true, true};

// Steps 1 to 7 of a set-up; `checked` is the Normal item to check (Menu and index), if any.
void ApplySetup(Game& g, const TableSetup& t, Menu checkedMenu, int checkedIndex) {
    g.view().setText(Ctl::LevelText, 0, t.levelText);

    // Only seats 1 to 3 get the table's names and starting money; seat 4 keeps its own.
    for (int seat = 1; seat <= 3; ++seat) {
        g.Players[seat].Name = t.names[seat - 1];
        g.Players[seat].Money = t.opponentMoney;
    }

    for (int seat = 1; seat <= 4; ++seat) {
        const std::string& name = g.Players[seat].Name;
        g.view().setNamedText(Ctl::HandHeading, seat, name, "");
        g.view().setNamedText(Ctl::LaidHeading, seat, name, "");
        g.view().setNamedText(Ctl::ScoreHeading, seat, name, "");
        g.view().setNamedText(Ctl::TotalsName, seat, name, "");
        g.Splash2.Names[static_cast<std::size_t>(seat)] = name; // the statistics screen's header
    }

    // Mission set-ups leave the menu checks untouched, which is why their callers pass index 0.
    // Otherwise all six end-score items are cleared before the chosen one is checked, so just one
    // stays checked.
    if (!t.mission) {
        for (int i = 1; i <= 3; ++i) {
            g.view().setMenuChecked(Menu::EndScoreEasy, i, false);
            g.view().setMenuChecked(Menu::EndScoreHard, i, false);
        }
        g.view().setMenuChecked(checkedMenu, checkedIndex, true);
    }

    g.PointValue = t.pointValue;
    g.KValue = t.kValue;
    g.FoolValue = t.foolValue;
    // Without setsFines, the two fines keep whatever values they already had.
    if (t.setsFines) {
        g.DummyDiscardFine = 500;
        g.ThreeOnTopFine = 500;
    }
    g.EndScore = t.endScore;
    g.EasyLevel = t.easy;
    g.HardLevel = t.hard;
    g.MissionMode = t.mission;
    g.StackedRunLength = t.stackedRunLength;
    g.DrawHandicap = t.drawHandicap;

    // The opening screen reads the flags set just above when this first write creates it.
    if (t.mission) Splash1Labels(g).Money = SignedText(g.Players[kUser].Money);
    // Stakes are listed as point value, fool value, K value and end score.
    OpeningScreen& open = Splash1Labels(g);
    open.Stakes = {SignedText(g.PointValue), SignedText(g.FoolValue), SignedText(g.KValue),
                   SignedText(g.EndScore)};

    g.view().setText(Ctl::EndScoreLine, 0,
                     "จบเกม " + SignedText(g.EndScore) + " แต้ม(แต้มละ " + SignedText(g.PointValue) +
                         " บาท)");
    g.view().setText(Ctl::ValuesLine, 0,
                     "ค่าเค  " + SignedText(g.KValue) + "  บาท , ค่าโง่  " + SignedText(g.FoolValue) +
                         "  บาท");
}

} // namespace

void EndScoreEasy_Click(Game& g, int index) {
    // The index is rejected here, before NormalEasy, whose array lookups are not bounds-checked.
    if (index < 1 || index > 3) return;
    ApplySetup(g, NormalEasy(index), Menu::EndScoreEasy, index);
    NewGame(g);
}

void EndScoreHard_Click(Game& g, int index) {
    if (index < 1 || index > 3) return;
    ApplySetup(g, NormalHard(index), Menu::EndScoreHard, index);
    NewGame(g);
}

void SetupMissionBeginner(Game& g) {
    ApplySetup(g, kMissionBeginner, Menu::EndScoreEasy, 0);
}

void SetupMissionVip(Game& g) {
    // Only the VIP Mission set-up writes MoneyText, and it does so before ApplySetup changes the
    // opponents' money.
    g.view().setText(Ctl::MoneyText, 0, SignedText(g.Players[kUser].Money));
    ApplySetup(g, kMissionVip, Menu::EndScoreEasy, 0);
}

// The game starts only after the set-up, so NewGame sees the Mission Beginner values.
void MissionItem_Click(Game& g) {
    SetupMissionBeginner(g);
    NewGame(g);
}

} // namespace korvanta
