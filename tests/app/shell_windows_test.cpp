/*
 * Tests for the opening, ending and Hall of Fame dialogs, built from plain OpeningScreen and
 * HallOfFame records. The helpers below send synthetic mouse and key events straight to a widget
 * with sendEvent, so each handler has run by the time the call returns. The tests show each dialog
 * and advance its animation by hand (scrollStep, frame) instead of waiting on timers. They then
 * check visibility, text, geometry, colours and fonts. Escape and close() leave these dialogs
 * open; only a click on their button dismisses them.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include "app/fonts.h"
#include "app/frmsplash1.h"
#include "app/frmsplash3.h"
#include "app/scorefrm.h"
#include "app/shellart.h"
#include "app/shellbutton.h"
#include "support/contrast.h"
#include "support/text_span.h"

namespace korvanta {
namespace {

// Sends a press and then a release at the widget's centre; the release carries no held buttons, as
// a real click's does.
void Click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// Sends a move with no button held at (1, 1) in the widget's own coordinates. Sent to the dialog
// itself, it stands for the pointer leaving the button.
void Hover(QWidget* w) {
    const QPointF at(1, 1);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

void PressEsc(QWidget* w) {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &esc);
}

// The button's hover colour is read from the WindowText role of its palette.
QColor TextColour(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// A default record: the first test expects it to give the scrolling intro, with picture 4 and a
// "Start Game" button.
OpeningScreen Intro() {
    return OpeningScreen{};
}

// The panel shows rows 0..312 of the Mission picture (at Top 0) and rows 6..318 of a table
// picture (at rest at Top -6): the gold frame of each lies inside both, never cut off.
TEST(OpeningPictures, TheFrameLiesInsideWhatThePanelShows) {
    // SCOPED_TRACE tags each failure with the picture number, 1 to 3.
    for (int image = 1; image <= 3; ++image) {
        SCOPED_TRACE(image);
        const QImage img = OpeningPicture(image).toImage();
        ASSERT_EQ(img.size(), QSize(399, 319));
        int first = -1, last = -1;
        // Scans column 200, the middle of the 399-pixel width, keeping the topmost and bottommost
        // rows whose colour passes the gold test.
        for (int y = 0; y < img.height(); ++y) {
            const QColor c = img.pixelColor(200, y);
            if (c.red() > 0xC0 && c.green() > 0xA0 && c.blue() < 0x90) {
                if (first < 0) first = y;
                last = y;
            }
        }
        // The table picture rests at Top -6, so rows 0 to 5 are hidden; the Mission picture shows
        // rows up to 312.
        EXPECT_GE(first, 6);
        EXPECT_LE(last, 312);
    }
}

TEST(FrmSplash1, TheIntroScrollsUpAndStartGameCloses) {
    FrmSplash1 dlg(Intro());
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(470, 344));
    EXPECT_TRUE(dlg.picture(4)->isVisible());
    EXPECT_EQ(dlg.cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(dlg.button()->isVisible());
    // Steps the scroll by hand; the cap of 100 stops the loop if the button never appears.
    while (dlg.step().ButtonVisible == false && dlg.step().ScrollStep < 100)
        dlg.scrollStep();
    EXPECT_EQ(dlg.step().ScrollStep, 36);
    // 444 twips at 15 twips a pixel is 29.6, shown as 30.
    EXPECT_EQ(dlg.picture(4)->y(), 30); // 444 twips
    EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(dlg.button()->isVisible());
    EXPECT_EQ(dlg.button()->text(), QStringLiteral("Start Game"));
    // Neither Escape nor close() dismisses the dialog; only the button does, and it leaves the
    // result Accepted.
    PressEsc(&dlg);
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    Click(dlg.button());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// Outside Mission mode nothing scrolls: picture 3 sits at Top 0 with the stakes and the money
// already shown.
TEST(FrmSplash1, NormalModeShowsTheStakesAndMoneyAtOnce) {
    OpeningScreen s;
    s.MissionMode = false;
    s.HardLevel = true;
    // The leading spaces are kept, so the test can check that the labels show each string exactly
    // as given.
    s.Stakes = {" 50", " 1000", " 1000", " 2000"};
    s.Money = " 12000";
    FrmSplash1 dlg(s);
    dlg.show();
    EXPECT_TRUE(dlg.picture(3)->isVisible());
    EXPECT_EQ(dlg.picture(3)->y(), 0);
    EXPECT_TRUE(dlg.stake(3)->isVisible());
    EXPECT_EQ(dlg.stake(0)->text(), QStringLiteral(" 50"));
    EXPECT_EQ(dlg.stake(3)->text(), QStringLiteral(" 2000"));
    EXPECT_EQ(dlg.money()->text(), QStringLiteral(" 12000"));
    EXPECT_EQ(dlg.button()->text(), QStringLiteral("Play Game"));
    Click(dlg.button());
    EXPECT_FALSE(dlg.isVisible());
}

// Hover turns the text pure red (0xFF0000); moving off the button returns it to white.
TEST(FrmSplash1, TheLabelButtonTurnsRedUnderTheMouseAndWhiteOffIt) {
    OpeningScreen s;
    s.EasyLevel = true; // Mission, Beginner: waits on "Continue"
    FrmSplash1 dlg(s);
    dlg.show();
    ASSERT_TRUE(dlg.button()->isVisible());
    EXPECT_EQ(dlg.button()->text(), QStringLiteral("Continue"));
    Hover(dlg.button());
    EXPECT_EQ(TextColour(dlg.button()), QColor(0xFF, 0, 0));
    Hover(&dlg);
    EXPECT_EQ(TextColour(dlg.button()), QColor(0xFF, 0xFF, 0xFF));
    // Continue does not close the dialog here. It hides the button and the stakes and moves on to
    // picture 2.
    Click(dlg.button());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.button()->isVisible());
    EXPECT_TRUE(dlg.picture(2)->isVisible());
    EXPECT_FALSE(dlg.stake(0)->isVisible());
}

TEST(FrmSplash3, AWonGameOffersContinueOnToTheHallOfFame) {
    FrmSplash3 dlg(true, false);
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(404, 329));
    EXPECT_EQ(dlg.button()->text(), QStringLiteral("Continue"));
    EXPECT_TRUE(dlg.picture(3)->isVisible());
    EXPECT_FALSE(dlg.picture(2)->isVisible());
    // One frame() call swaps picture 3 for picture 2.
    dlg.frame();
    EXPECT_TRUE(dlg.picture(2)->isVisible());
    EXPECT_FALSE(dlg.picture(3)->isVisible());
    PressEsc(&dlg);
    EXPECT_TRUE(dlg.isVisible());
    Click(dlg.button());
    EXPECT_FALSE(dlg.isVisible());
    // Only the won-game dialog sets OpenHallOfFame when its button is pressed.
    EXPECT_TRUE(dlg.step().OpenHallOfFame);
}

TEST(FrmSplash3, ALostGameOffersANewGame) {
    // A lost game labels its button "New Game" and leaves OpenHallOfFame false.
    FrmSplash3 dlg(false, true);
    dlg.show();
    EXPECT_EQ(dlg.button()->text(), QStringLiteral("New Game"));
    EXPECT_TRUE(dlg.picture(1)->isVisible());
    Click(dlg.button());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.step().OpenHallOfFame);
}

TEST(ScoreFrm, ShowsBothListsAndClosesOnOk) {
    HallOfFame hall;
    // Index 0 of each array is an unused empty entry. Names 1 to 3 sit beside Money 1 to 3, and
    // names 4 to 6 beside Times 1 to 3.
    hall.Names = {"", "Mali", "-", "-", "Somchai", "-", "-"};
    hall.Money = {"", " 150000", " 0", " 0"};
    hall.Times = {"", " 0:20:34", "", ""};
    ScoreFrm dlg(hall);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Hall of Fame"));
    EXPECT_EQ(dlg.size(), QSize(427, 329));
    EXPECT_EQ(dlg.name(1)->text(), QStringLiteral("Mali"));
    EXPECT_EQ(dlg.name(4)->text(), QStringLiteral("Somchai"));
    EXPECT_EQ(dlg.score(1)->text(), QStringLiteral(" 150000"));
    EXPECT_EQ(dlg.usedTime(1)->text(), QStringLiteral(" 0:20:34"));
    // (72, 144) pixels is 1080 by 2160 twips.
    EXPECT_EQ(dlg.name(1)->pos(), QPoint(72, 144));
    PressEsc(&dlg);
    EXPECT_TRUE(dlg.isVisible());
    Click(dlg.button());
    EXPECT_FALSE(dlg.isVisible());
}

TEST(ScoreFrm, OkReadsOnThePictureBehindIt) {
    // The button's white text, and its red under the mouse, on what lies behind it.
    ScoreFrm dlg(HallOfFame{});
    dlg.show();
    auto* panel = dlg.findChild<QLabel*>(QStringLiteral("Picture1"));
    ASSERT_NE(panel, nullptr);
    const QImage back = panel->pixmap().toImage();
    // The button's geometry, in its parent's coordinates, is used directly as coordinates into the
    // panel's pixmap.
    const QRect r = dlg.button()->geometry();
    for (const QPoint at : {r.topLeft(), r.center(), r.bottomRight()}) {
        const QColor c = back.pixelColor(at);
        // White text needs a contrast of at least 4.5 against the picture beneath the button; the
        // red hover text needs at least 3.0.
        EXPECT_GE(testing::Contrast(Qt::white, c), 4.5) << at.x() << "," << at.y();
        EXPECT_GE(testing::Contrast(QColor(0xFF, 0, 0), c), 3.0) << at.x() << "," << at.y();
    }
}

TEST(ScoreFrm, OkIsInTheListsFontBoldAndTheWindowHasTheGamesIcon) {
    // Every label of the Hall of Fame, "OK" too, is in the 9.75-point face; "OK" is bold.
    QWidget table;
    // A 32-by-32 dark green icon on the parent window, which the dialog is expected to carry.
    QPixmap icon(32, 32);
    icon.fill(Qt::darkGreen);
    table.setWindowIcon(QIcon(icon));
    ScoreFrm dlg(HallOfFame{}, &table);
    const QFont ok = dlg.button()->font();
    // The OK button's pixel size must match both SansFont(9.75) and the first name label's.
    EXPECT_EQ(ok.pixelSize(), SansFont(9.75).pixelSize());
    EXPECT_EQ(ok.pixelSize(), dlg.name(1)->font().pixelSize());
    EXPECT_TRUE(ok.bold());
    // A 32 x 32 window icon, as the table window's.
    EXPECT_FALSE(dlg.windowIcon().isNull());
    EXPECT_TRUE(dlg.windowIcon().availableSizes().contains(QSize(32, 32)));
}

} // namespace
} // namespace korvanta

namespace korvanta {

// Records of any length keep to their columns: a name never runs into the money or the time
// beside it, money past 100000 and a time past an hour show whole.
TEST(ScoreFrmColumns, LongRecordsStayInTheirColumns) {
    HallOfFame hall;
    for (int i = 1; i <= 6; ++i)
        hall.Names[static_cast<std::size_t>(i)] = i % 2 ? std::string(60, 'W') : "WWWWWWWW";
    hall.Money = {"", " 1234567", "-12345", " 100000"};
    hall.Times = {"", " 12:34:56", " 1:02:03", " 0:00:59"};
    ScoreFrm frm(hall);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // For example, 3240 / 15 = 216 pixels bounds the scores, and (6165 - 120) / 15 = 403
        // bounds the times.
        EXPECT_LE(frm.name(i)->geometry().right() + kTextGap, frm.score(i)->x());
        EXPECT_LE(frm.score(i)->geometry().right() + kTextGap, 3240 / 15);
        EXPECT_LE(frm.name(3 + i)->geometry().right() + kTextGap, frm.usedTime(i)->x());
        EXPECT_LE(frm.usedTime(i)->geometry().right(), (6165 - 120) / 15);
        EXPECT_TRUE(testing::Fits(frm.score(i)));
        EXPECT_TRUE(testing::Fits(frm.usedTime(i)));
    }
    // Eight letters show whole.
    EXPECT_TRUE(testing::Fits(frm.name(2)));
}

} // namespace korvanta

namespace korvanta {

// The Hall of Fame's names: ordinary ones whole, long ones ending in "…" in a size that reads,
// each list's names in one size, every name on its row's line; money and times whole.
TEST(ScoreFrmColumns, NamesShowWholeOrEndInAnEllipsisOnTheirRowsLine) {
    const QStringList ordinary = testing::OrdinaryNames();
    const QStringList longNames = testing::LongNames();
    struct Case {
        QStringList names; // places 1 to 6
        bool shortened;    // some name of the case ends in "…"
    } const cases[] = {
        {{ordinary[0], ordinary[1], ordinary[2], ordinary[1], ordinary[2], ordinary[0]}, false},
        {{longNames[0], ordinary[0], ordinary[1], ordinary[2], longNames[1], QStringLiteral("-")},
         true},
    };
    // The first case holds only ordinary names and expects none shortened. The second has two long
    // names and a "-" and expects some shortened.
    for (const Case& c : cases) {
        HallOfFame hall;
        for (int i = 1; i <= 6; ++i)
            hall.Names[static_cast<std::size_t>(i)] = c.names[i - 1].toStdString();
        hall.Money = {"", " 99999", "-123456", " 8000"};
        hall.Times = {"", " 12:34:56", " 1:02:03", " 0:00:59"};
        ScoreFrm frm(hall);
        bool shortened = false;
        for (int i = 1; i <= 6; ++i) {
            const QLabel* l = frm.name(i);
            SCOPED_TRACE(l->text().toStdString());
            const QString full = c.names[i - 1];
            // The shown text must be the full name, or a shortened form of it.
            EXPECT_TRUE(testing::ShortenedFrom(l->text(), full, static_cast<int>(full.size())));
            shortened = shortened || l->text() != full;
            EXPECT_TRUE(testing::Fits(l));
            EXPECT_GE(l->font().pixelSize(), kSmallestPixels);
            // Every name must share the font of the first name in its list: place 1 for places 1
            // to 3, place 4 for places 4 to 6.
            const QLabel* first = frm.name(i <= 3 ? 1 : 4);
            EXPECT_EQ(l->font(), first->font());
            // The row's line: that of the money (or the time) beside it.
            const int row = (i - 1) % 3 + 1;
            // Each name's baseline must lie within one pixel of both the score and the time on its
            // row.
            EXPECT_NEAR(testing::Baseline(l), testing::Baseline(frm.score(row)), 1);
            EXPECT_NEAR(testing::Baseline(l), testing::Baseline(frm.usedTime(row)), 1);
        }
        EXPECT_EQ(shortened, c.shortened);
        for (int i = 1; i <= 3; ++i) {
            // The money and the times are shown exactly as stored, whatever the names' shortening.
            EXPECT_EQ(frm.score(i)->text().toStdString(), hall.Money[static_cast<std::size_t>(i)]);
            EXPECT_EQ(frm.usedTime(i)->text().toStdString(),
                      hall.Times[static_cast<std::size_t>(i)]);
            EXPECT_TRUE(testing::Fits(frm.score(i)));
        }
    }
}

} // namespace korvanta
