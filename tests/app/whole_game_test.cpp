#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <cstdlib>
#include <filesystem>

#include "app/gameapp.h"
#include "flow/turn.h"
#include "shared/random.h"
#include "support/fake_seam.h"
#include "support/user_player.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

// A left click on the bare table, as the window delivers it.
void ClickTable(MainFrm& frm) {
    QWidget* table = frm.surface();
    const QPointF at(400, 300);
    QMouseEvent press(QEvent::MouseButtonPress, at, table->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, table->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table, &press);
    QCoreApplication::sendEvent(table, &release);
}

// The program from its start routine on the real table window, with the modal screens and the
// pauses answered at once: the intro, the name, the first Mission game, and games that follow
// one another, each round continued by a click on the table.
TEST(WholeGame, StartsThroughTheStartRoutineAndPlaysGamesOnTheRealWindow) {
    std::string tmpl = (fs::temp_directory_path() / "korvanta-game-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const std::string data = tmpl + "/korvanta";

    GameApp app(QCoreApplication::applicationDirPath());
    Game& g = app.game();
    testing::ScriptedScreens screens;
    testing::NoPause pause;
    SeededRandom random(11);
    SeededRandom playerRandom(12);
    g.setScreens(screens);
    g.setPause(pause);
    g.setRandom(random);
    screens.inputs.push_back("Mali");
    testing::UserPlayer user(g, screens, playerRandom);

    app.start(data);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_EQ(g.PlayerName, "Mali");
    ASSERT_GE(screens.openings.size(), 2u);
    EXPECT_FALSE(screens.openings[0].EasyLevel); // the intro
    EXPECT_TRUE(screens.openings[1].EasyLevel);  // the first Mission game
    EXPECT_TRUE(app.window().isVisible());
    EXPECT_FALSE(g.RoundOver);

    int rounds = 0, games = 0;
    for (int step = 0; step < 200000 && games < 2; ++step) {
        if (g.RoundOver) {
            const bool over = g.GameOver;
            ClickTable(app.window());
            ASSERT_FALSE(g.RoundOver) << "a click on the table continues the game";
            ++rounds;
            games += over ? 1 : 0;
        } else if (g.CurrentPlayer == kUser && (g.CanDrawStock || g.CanTakePile)) {
            user.PlayTurn();
        } else {
            Timer1_Timer(g);
        }
    }
    EXPECT_EQ(games, 2) << "after " << rounds << " rounds";
    EXPECT_EQ(screens.statistics.size(), 2u);
    fs::remove_all(tmpl);
}

} // namespace
} // namespace korvanta
