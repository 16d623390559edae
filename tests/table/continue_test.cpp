/*
 * Drives the table's click, double-click, mouse-release and key handlers on a Game wired to
 * recording fakes, and checks three behaviours. Each of the five events listed below continues a
 * finished round. During play only a plain right release acts. A '7' followed by Tab arms the
 * stacked-hand swap. A continue is read from the fake view, and a pop-up from the scripted
 * screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/game.h"
#include "support/fake_seam.h"
#include "table/continue.h"

namespace korvanta {
namespace {

using testing::RecordingView;
using testing::ScriptedScreens;

// Each test gets one Game joined to its view and screens in SetUp; the table-driven test below
// builds its own per case instead.
class ContinueTest : public ::testing::Test {
  protected:
    Game g;
    RecordingView view;
    ScriptedScreens screens;
    void SetUp() override {
        g.setView(view);
        g.setScreens(screens);
    }
    // A continue is seen by the round summary panel being hidden.
    bool Continued() { return view.at(Ctl::SummaryPanel, 0).visibleSet; }
};

TEST_F(ContinueTest, EveryEventOnTheTableContinuesAFinishedRound) {
    struct Case {
        const char* what;
        void (*fire)(Game&);
    };
    const Case cases[] = {
        {"click", [](Game& x) { Form_Click(x); }},
        {"double-click", [](Game& x) { Form_DblClick(x); }},
        {"left release", [](Game& x) { Form_MouseUp(x, kLeftButton, 0, 10, 10); }},
        {"right release", [](Game& x) { Form_MouseUp(x, kRightButton, 0, 10, 10); }},
        {"key", [](Game& x) { Form_KeyPress(x, 'a'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game and fresh fakes per case, so a continue recorded by one event cannot make
        // the next case pass.
        Game fresh;
        RecordingView v;
        ScriptedScreens s;
        fresh.setView(v);
        fresh.setScreens(s);
        fresh.RoundOver = true;
        c.fire(fresh);
        EXPECT_TRUE(v.at(Ctl::SummaryPanel, 0).visibleSet);
        // Continuing must not also open a menu, not even on the right release.
        EXPECT_TRUE(s.popups.empty());
    }
}

TEST_F(ContinueTest, DuringPlayOnlyARightReleaseActsAndOpensTheSkinMenu) {
    Form_Click(g);
    Form_DblClick(g);
    Form_MouseUp(g, kLeftButton, 0, 0, 0);
    // Right and left held together is not a right release, so nothing pops up.
    Form_MouseUp(g, kRightButton | kLeftButton, 0, 0, 0);
    EXPECT_TRUE(screens.popups.empty());
    Form_MouseUp(g, kRightButton, 0, 0, 0);
    EXPECT_EQ(screens.popups, std::vector<Menu>{Menu::Skin});
    EXPECT_FALSE(Continued());
}

TEST_F(ContinueTest, SevenThenTabArmsTheStackedHand) {
    struct Case {
        std::string keys;
        bool armed;
    };
    // A Tab arms only when the key just before it was '7'. Once armed, a further Tab leaves it
    // armed, and keys typed before the '7' do not matter.
    const Case cases[] = {
        {"7\t", true},   {"77\t", true}, {"7x\t", false}, {"\t7", false},
        {"7\t\t", true}, {"x7\t", true}, {"7", false},    {"\t", false},
    };
    for (const Case& c : cases) {
        Game fresh;
        for (char k : c.keys)
            Form_KeyPress(fresh, k);
        EXPECT_EQ(fresh.SwapStackedHand, c.armed) << "keys " << c.keys;
    }
}

TEST_F(ContinueTest, TheKeyThatContinuesCountsForTheSequence) {
    // The '7' is typed during play and the Tab after the round ends, so the same Tab both
    // continues the round and completes the sequence.
    Form_KeyPress(g, '7');
    g.RoundOver = true;
    Form_KeyPress(g, '\t');
    EXPECT_TRUE(Continued());
    EXPECT_TRUE(g.SwapStackedHand);
}

} // namespace
} // namespace korvanta
