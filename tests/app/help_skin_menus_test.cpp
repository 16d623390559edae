// The Help menu's keys and the skin pictures on the real table window, in the offscreen
// platform: F1 and Ctrl+A open their windows unless the round-end display has disabled the
// menus; a skin picture the user chose is refused when it is too large.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/frmabout.h"
#include "app/hlpfrm.h"
#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "app/shellscreens.h"
#include "app/skinpicture.h"
#include "flow/newgame.h"
#include "rules/deal.h"
#include "table/menus.h"
#include "table/roundend.h"
#include "table/skin.h"

namespace korvanta {
namespace {

QString Folder() {
    return QStringLiteral(KORVANTA_BUILD_DIR);
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

class HelpKeys : public ::testing::Test {
  protected:
    MainFrm frm{Folder()};
    Game g;
    QtTableView view{frm};
    QtScreens screens{frm};
    QtPause pause;
    SeededRandom random{5};

    void SetUp() override {
        g.setView(view);
        g.setScreens(screens);
        g.setPause(pause);
        g.setRandom(random);
        frm.createCardBacks();
        QObject::connect(&frm, &MainFrm::menuTriggered,
                         [this](Menu item, int index) { MenuClicked(g, item, index); });
        UseBuiltInSkins(g, Folder().toStdString());
        for (int i = 1; i <= 4; ++i)
            g.Players[i].Name = " P" + std::to_string(i) + " ";
        g.EndScore = 300;
        g.StackedRunLength = 3;
        ResetGameRecords(g);
        frm.show();
        frm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    }
    void TearDown() override {
        delete HlpFrmInstance();
        delete FrmAboutInstance();
        Settle();
    }
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The keys are the table window's: it must be the active window.
        QApplication::setActiveWindow(&frm);
        (void)QTest::qWaitForWindowActive(&frm);
        QTest::keyClick(&frm, static_cast<Qt::Key>(key), mods);
        Settle();
    }
    static bool Shown(QWidget* w) { return w != nullptr && w->isVisible(); }
};

TEST_F(HelpKeys, F1AndCtrlAOpenHelpAndAboutButNotDuringTheRoundEndDisplay) {
    StartNewRound(g);
    frm.timer(TimerId::Turn)->stop();
    frm.timer(TimerId::Clock)->stop();

    ShowRoundEnd(g);
    press(Qt::Key_F1);
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(Shown(HlpFrmInstance()));
    EXPECT_FALSE(Shown(FrmAboutInstance()));
    EXPECT_FALSE(frm.menuItem(Menu::Help)->isEnabled());
    EXPECT_FALSE(frm.menuItem(Menu::Game)->isEnabled());

    StartNewRound(g); // the next deal enables the menus again
    frm.timer(TimerId::Turn)->stop();
    frm.timer(TimerId::Clock)->stop();
    press(Qt::Key_F1);
    ASSERT_TRUE(Shown(HlpFrmInstance()));
    HlpFrm* help = HlpFrmInstance();
    EXPECT_EQ(help->pos().y(), frm.pos().y()); // the table's Top
    EXPECT_EQ(help->cmdClose()->cursor().shape(), frm.handCursor().shape());
    EXPECT_EQ(help->windowIcon().cacheKey(), frm.windowIcon().cacheKey());
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(Shown(FrmAboutInstance()));

    press(Qt::Key_F1); // the same help window again
    EXPECT_EQ(HlpFrmInstance(), help);
}

TEST(FileDialogFilter, EachPatternAlsoMatchesItsUpperCaseSpelling) {
    EXPECT_EQ(QtFileFilter("Jpeg File (*.jpg)|*.jpg|Bitmap File (*.bmp)|*.bmp"),
              QStringLiteral("Jpeg File (*.jpg *.JPG);;Bitmap File (*.bmp *.BMP)"));
    EXPECT_EQ(QtFileFilter("Pictures|*.jpg;*.bmp"),
              QStringLiteral("Pictures (*.jpg *.JPG *.bmp *.BMP)"));
}

// A BMP whose header claims the given size but holds no pixels.
QByteArray BmpHeader(qint32 w, qint32 h) {
    QByteArray b(54, '\0');
    auto put32 = [&b](int at, quint32 v) {
        for (int k = 0; k < 4; ++k)
            b[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<quint32>(w));
    put32(22, static_cast<quint32>(h));
    b[26] = 1;  // planes
    b[28] = 24; // bits per pixel
    return b;
}

TEST(SkinPicture, OnlyRegularFilesOfASaneSizeAreRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.bmp"));
    QImage(40, 30, QImage::Format_RGB32).save(good);
    EXPECT_EQ(ReadSkinPicture(good).size(), QSize(40, 30));

    const QString wide = dir.filePath(QStringLiteral("wide.bmp"));
    {
        QFile f(wide);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(BmpHeader(20000, 20000));
    }
    EXPECT_TRUE(ReadSkinPicture(wide).isNull());

    const QString big = dir.filePath(QStringLiteral("big.bmp"));
    QImage(40, 30, QImage::Format_RGB32).save(big);
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(kMaxSkinPictureBytes + 1)); // sparse: nothing is written
    }
    EXPECT_TRUE(ReadSkinPicture(big).isNull());
    EXPECT_TRUE(ReadSkinPicture(dir.path()).isNull());

    // On the table: a refused picture leaves the old one in place.
    MainFrm frm{Folder()};
    ASSERT_TRUE(frm.loadWindowPicture(good));
    const qint64 before = frm.surface()->picture().cacheKey();
    EXPECT_FALSE(frm.loadWindowPicture(wide));
    EXPECT_FALSE(frm.loadWindowPicture(big));
    EXPECT_EQ(frm.surface()->picture().cacheKey(), before);
}

} // namespace
} // namespace korvanta
