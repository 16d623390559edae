#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "app/gameapp.h"
#include "support/fake_seam.h"
#include "table/skin.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

// Leaving the game from the real window: the close box and "Exit Game" ask once; OK saves the
// skin list and stops everything, Cancel leaves the game running.
class ExitTest : public ::testing::Test {
  protected:
    std::string folder;
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "korvanta-exit-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(ExitTest, CloseBoxAsksOnceAndOkEndsWithTheSkinListSaved) {
    GameApp app(QCoreApplication::applicationDirPath());
    testing::ScriptedScreens screens;
    app.game().setScreens(screens);
    app.game().DataFolder = folder;
    UseBuiltInSkins(app.game(), app.game().ProgramFolder); // the skins of a started game
    app.window().show();
    app.window().timer(TimerId::Turn)->start();

    screens.answers = {MsgResult::Cancel};
    app.window().close();
    EXPECT_TRUE(app.window().isVisible());
    EXPECT_TRUE(app.window().timer(TimerId::Turn)->isActive());
    EXPECT_FALSE(fs::exists(folder + "/SkinFileName.txt"));

    screens.answers = {MsgResult::Ok};
    app.window().close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.window().isVisible());
    EXPECT_FALSE(app.window().timer(TimerId::Turn)->isActive());
    EXPECT_TRUE(fs::is_regular_file(folder + "/SkinFileName.txt"));
    ASSERT_EQ(screens.messages.size(), 2u); // never asked a second time
    EXPECT_EQ(screens.messages[1].text, " กดปุ่ม OK เพื่อจบโปรแกรม  กดปุ่ม Cancle เพื่อยกเลิก ");
}

TEST_F(ExitTest, ExitGameAsksOnceAndOkStopsTheGame) {
    GameApp app(QCoreApplication::applicationDirPath());
    testing::ScriptedScreens screens;
    app.game().setScreens(screens);
    app.game().DataFolder = folder;
    UseBuiltInSkins(app.game(), app.game().ProgramFolder); // the skins of a started game
    app.window().timer(TimerId::Clock)->start();
    QAction* exit = app.window().menuItem(Menu::Exit);
    ASSERT_NE(exit, nullptr);

    screens.answers = {MsgResult::Cancel};
    exit->trigger();
    EXPECT_TRUE(app.window().timer(TimerId::Clock)->isActive());

    screens.answers = {MsgResult::Ok};
    exit->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.window().timer(TimerId::Clock)->isActive());
    EXPECT_TRUE(fs::is_regular_file(folder + "/SkinFileName.txt"));
    ASSERT_EQ(screens.messages.size(), 2u);
    EXPECT_EQ(screens.messages[1].text, " กดปุ่ม OK เพื่อจบโปรแกรม กดปุ่ม Cancle เพื่อยกเลิก ");
}

} // namespace
} // namespace korvanta
