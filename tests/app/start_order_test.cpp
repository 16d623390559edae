#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/gameapp.h"
#include "support/fake_seam.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

// Screens that look at the windows while the opening screen and the name box stand.
struct WatchingScreens : testing::ScriptedScreens {
    std::function<void()> atOpening;
    std::function<void()> atNameBox;
    void showOpeningScreen(const OpeningScreen& s) override {
        if (atOpening) atOpening();
        ScriptedScreens::showOpeningScreen(s);
    }
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        if (atNameBox) atNameBox();
        return ScriptedScreens::inputBox(prompt, title, defaultText);
    }
};

int VisibleWindows() {
    int n = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible() ? 1 : 0;
    return n;
}

// The opening screen is the first thing on screen; the table window and the hidden windows are
// made behind it, out of sight, while its intro plays; the table window is loaded (shown, its
// blink ticking) only after the intro.
TEST(StartOrder, TheOpeningScreenComesFirstAndTheTableIsMadeOutOfSightBehindIt) {
    std::string tmpl = (fs::temp_directory_path() / "korvanta-order-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);

    GameApp app(QCoreApplication::applicationDirPath());
    WatchingScreens screens;
    testing::NoPause pause;
    app.game().setScreens(screens);
    app.game().setPause(pause);
    screens.inputs.push_back("Mali");

    bool blinkAtNameBox = false;
    screens.atOpening = [&] {
        if (screens.openings.empty()) {
            // The intro: nothing else is on screen and the table is not made yet.
            EXPECT_EQ(VisibleWindows(), 0);
            EXPECT_FALSE(app.prepared());
            // While it plays, the table and the hidden windows get made, and stay hidden.
            EXPECT_TRUE(QTest::qWaitFor([&] { return app.prepared(); }, 5000));
            EXPECT_FALSE(app.prepareStep());
            EXPECT_EQ(VisibleWindows(), 0);
            EXPECT_FALSE(app.window().timer(TimerId::Blink)->isActive());
        } else {
            // The first game's opening screen stands over the loaded table window.
            EXPECT_TRUE(app.window().isVisible());
        }
    };
    screens.atNameBox = [&] {
        EXPECT_TRUE(app.window().isVisible());
        blinkAtNameBox = app.window().timer(TimerId::Blink)->isActive();
    };

    app.start(tmpl + "/korvanta");
    EXPECT_EQ(screens.openings.size(), 2u);
    EXPECT_TRUE(blinkAtNameBox) << "the blink ticks from the window's load";
    EXPECT_EQ(app.game().PlayerName, "Mali");
    fs::remove_all(tmpl);
}

// An intro that ends at once leaves nothing unmade: the table is made after it.
TEST(StartOrder, AnIntroClosedAtOnceStillFindsTheTableMade) {
    std::string tmpl = (fs::temp_directory_path() / "korvanta-order-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    GameApp app(QCoreApplication::applicationDirPath());
    testing::ScriptedScreens screens;
    testing::NoPause pause;
    app.game().setScreens(screens);
    app.game().setPause(pause);
    app.start(tmpl + "/korvanta");
    EXPECT_TRUE(app.prepared());
    EXPECT_TRUE(app.window().isVisible());
    EXPECT_NE(app.window().control(Ctl::CardBack, 52), nullptr);
    // The preparation the intro would have run later finds nothing left to do.
    QTest::qWait(300);
    EXPECT_TRUE(app.window().isVisible());
    fs::remove_all(tmpl);
}

} // namespace
} // namespace korvanta
