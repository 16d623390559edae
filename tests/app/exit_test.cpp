#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/gameapp.h"
#include "app/qt_seam.h"
#include "support/fake_seam.h"
#include "table/skin.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

// Does what the user does inside the program's event loop, where the running game does
// everything; true when that ended the loop as the program's end (a bounded wait otherwise).
bool EndsTheProgram(const std::function<void()>& act) {
    QTimer::singleShot(0, qApp, act);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    return QCoreApplication::exec() == 0;
}

// A modal box shown after the program's loop ended still waits for its answer: nothing of the
// ended loop is left to end every later loop at once.
bool AModalBoxStillWaits() {
    QDialog box;
    bool answered = false;
    QTimer::singleShot(10, &box, [&] {
        answered = true;
        box.accept();
    });
    const int result = box.exec();
    return answered && result == QDialog::Accepted;
}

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
    EXPECT_TRUE(EndsTheProgram([&] { app.window().close(); }));
    EXPECT_FALSE(app.window().isVisible());
    EXPECT_FALSE(app.window().timer(TimerId::Turn)->isActive());
    EXPECT_TRUE(fs::is_regular_file(folder + "/SkinFileName.txt"));
    ASSERT_EQ(screens.messages.size(), 2u); // never asked a second time
    EXPECT_EQ(screens.messages[1].text, " กดปุ่ม OK เพื่อจบโปรแกรม  กดปุ่ม Cancle เพื่อยกเลิก ");
    EXPECT_TRUE(AModalBoxStillWaits());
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
    EXPECT_TRUE(EndsTheProgram([&] { exit->trigger(); }));
    EXPECT_FALSE(app.window().timer(TimerId::Clock)->isActive());
    EXPECT_TRUE(fs::is_regular_file(folder + "/SkinFileName.txt"));
    ASSERT_EQ(screens.messages.size(), 2u);
    EXPECT_EQ(screens.messages[1].text, " กดปุ่ม OK เพื่อจบโปรแกรม กดปุ่ม Cancle เพื่อยกเลิก ");
    EXPECT_TRUE(AModalBoxStillWaits());
}

// The keys a user presses at once in a box: Enter takes its default, Esc cancels. Where OK would
// drop what waits to be saved, Enter cancels too.
TEST(MessageBoxKeys, EnterTakesTheDefaultAndOnlyTheSafeBoxDefaultsToCancel) {
    struct Case {
        MsgButtons buttons;
        Qt::Key key;
        MsgResult result;
    };
    const Case cases[] = {
        {MsgButtons::Ok, Qt::Key_Return, MsgResult::Ok},
        {MsgButtons::OkCancel, Qt::Key_Return, MsgResult::Ok},
        {MsgButtons::OkCancel, Qt::Key_Escape, MsgResult::Cancel},
        {MsgButtons::OkCancelSafe, Qt::Key_Return, MsgResult::Cancel},
        {MsgButtons::OkCancelSafe, Qt::Key_Escape, MsgResult::Cancel},
    };
    QtScreens screens;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons) * 100 + c.key);
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, [&press, &c] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                press.stop();
                QTest::keyClick(box, c.key);
            }
        });
        press.start(10);
        EXPECT_EQ(screens.messageBox("?", c.buttons, MsgIcon::Question, "t"), c.result);
    }
}

// The table window is loaded, shown, while the start-up still asks the player's name; closing
// it then with OK ends the run at once, and the loop it ended leaves no mark behind.
TEST_F(ExitTest, AnExitConfirmedWhileTheStartAsksTheNameEndsTheRun) {
    struct ClosingAtTheNameBox : testing::ScriptedScreens {
        MainFrm* table = nullptr;
        std::string inputBox(const std::string& prompt, const std::string& title,
                             const std::string& text) override {
            if (table) table->close();
            return ScriptedScreens::inputBox(prompt, title, text);
        }
    } screens;
    testing::NoPause pause;
    GameApp app(QCoreApplication::applicationDirPath());
    app.game().setScreens(screens);
    app.game().setPause(pause);
    screens.table = &app.window();
    screens.answers = {MsgResult::Ok};

    QTimer guard; // a run that does not end fails instead of hanging
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    EXPECT_EQ(app.run(folder + "/korvanta"), 0);
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
    ASSERT_FALSE(screens.messages.empty());
    EXPECT_EQ(screens.messages[0].text, " กดปุ่ม OK เพื่อจบโปรแกรม  กดปุ่ม Cancle เพื่อยกเลิก ");
    EXPECT_TRUE(fs::is_regular_file(folder + "/korvanta/SkinFileName.txt"));
    // The start stopped at the exit: the intro's opening screen only, no game begun, no deal.
    EXPECT_EQ(screens.openings.size(), 1u);
    EXPECT_EQ(app.game().CurRound, 0);
    EXPECT_EQ(app.game().Players[kUser].HandCount, 0);
    EXPECT_EQ(app.game().Players[kTable].HandCount, 0);
    EXPECT_FALSE(app.window().timer(TimerId::Turn)->isActive());
    EXPECT_FALSE(app.window().timer(TimerId::Clock)->isActive());
    EXPECT_TRUE(AModalBoxStillWaits());
}

} // namespace
} // namespace korvanta
