// The score book's rows and hot spots in the real table window, and the statistics screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "app/fonts.h"
#include "app/frmsplash2.h"
#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "app/scorebook_window.h"
#include "app/shellbutton.h"
#include "flow/settlement.h"
#include "rules/game.h"
#include "shell/stats.h"
#include "support/contrast.h"
#include "support/text_span.h"
#include "table/scorebook.h"

namespace korvanta {
namespace {

// Sends the event straight to the widget, without the event queue. The button list is empty on
// release, because the button is no longer held; on press it holds the button, and on a move with
// Qt::NoButton it holds none.
void SendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Sends a press and then a release at the widget's centre. A press alone does not count as a click
// for a control that acts on release.
void Click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

// Members are built in the order they are declared, so `frm` exists before `view` takes it, and
// the game is hooked to the view before the score book's controls are wired to the game.
class ScoreBookWindowTest : public ::testing::Test {
  protected:
    MainFrm frm{QStringLiteral(KORVANTA_BUILD_DIR)};
    QtTableView view{frm};
    Game g;
    ScoreBookWindowTest() {
        g.setView(view);
        WireScoreBook(frm, g);
    }
};

// Adding a row for round 1 copies the `_0` template cells into `_1` cells in the rows viewport,
// and the main form finds those copies by role and row.
TEST_F(ScoreBookWindowTest, RowsAreCopiesOfTheirTemplatesInTheViewport) {
    g.CurRound = 1;
    AddScoreBoardRow(g);
    QWidget* rows = frm.control(Ctl::ScoreRows, 0);
    auto* cell = rows->findChild<TableControl*>(QStringLiteral("Label33_1"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(frm.control(Ctl::ScoreRowSeat2, 1), cell);
    auto* tmpl = rows->findChild<TableControl*>(QStringLiteral("Label33_0"));
    EXPECT_EQ(cell->font(), tmpl->font());
    EXPECT_EQ(cell->geometry().size(), tmpl->geometry().size());
    // Design positions are divided by 15 to give pixels: 1740 / 15 = 116 and 120 / 15 = 8.
    EXPECT_EQ(cell->pos(), QPoint(1740 / 15, 120 / 15));
    EXPECT_EQ(cell->text(), QStringLiteral(" 0( 0K)"));
    EXPECT_FALSE(cell->isHidden());
    EXPECT_EQ(frm.control(Ctl::ScoreRowRound, 1)->property("text").toString(),
              QString::fromUtf8("รอบที่  1"));

    // Clearing the book removes the copied rows and their lookups but keeps the `_0` templates, so
    // later rows can still be copied from them.
    ClearScoreBook(g, g.CurRound);
    EXPECT_EQ(frm.control(Ctl::ScoreRowSeat2, 1), nullptr);
    EXPECT_EQ(rows->findChild<TableControl*>(QStringLiteral("Label33_1")), nullptr);
    EXPECT_NE(rows->findChild<TableControl*>(QStringLiteral("Label33_0")), nullptr);
}

TEST_F(ScoreBookWindowTest, TheRowTextReadsOnItsViewport) {
    // Cyan rows on the viewport's workspace grey: a light grey would wash them out.
    auto* rows = qobject_cast<TablePanel*>(frm.control(Ctl::ScoreRows, 0));
    ASSERT_NE(rows, nullptr);
    for (const char* name : {"Label31_0", "Label32_0", "Label33_0", "Label34_0", "Label35_0"}) {
        auto* tmpl = rows->findChild<TableControl*>(QString::fromLatin1(name));
        ASSERT_NE(tmpl, nullptr) << name;
        EXPECT_GE(testing::Contrast(tmpl->palette().color(QPalette::WindowText), rows->backColor()),
                  3.0)
            << name;
    }
}

TEST_F(ScoreBookWindowTest, TheScrollButtonsAndHotSpotsReachTheGame) {
    for (int i = 0; i < 3; ++i) {
        AddScoreBoardRow(g);
        g.ScoreBoardRows = g.CurRound;
    }
    // A disabled widget drops mouse events, so the scroll button is enabled before the click.
    view.setEnabled(Ctl::ScoreScroll, 1, true);
    frm.control(Ctl::ScoreBook, 0)->show();
    Click(frm.control(Ctl::ScoreScroll, 1));
    EXPECT_EQ(g.ScoreBoardScroll, 1);
    // After scrolling down by one row, the opposite scroll button becomes usable.
    EXPECT_TRUE(frm.control(Ctl::ScoreScroll, 0)->isEnabled());

    QWidget* book = frm.control(Ctl::ScoreBook, 0);
    // The point 5500 / 15, 400 / 15 (about 367, 27 px) lies on the close hot spot. Hovering there
    // shows the close control and its tooltip, and moving off it hides both.
    SendMouse(book, QEvent::MouseMove, QPointF(5500 / 15.0, 400 / 15.0), Qt::NoButton);
    EXPECT_FALSE(frm.control(Ctl::ScoreClose, 0)->isHidden());
    EXPECT_EQ(book->toolTip(), QString::fromUtf8("ปิดสมุดจดแต้ม"));
    SendMouse(book, QEvent::MouseMove, QPointF(100, 100), Qt::NoButton);
    EXPECT_TRUE(frm.control(Ctl::ScoreClose, 0)->isHidden());
    EXPECT_TRUE(book->toolTip().isEmpty());
    EXPECT_EQ(book->cursor().shape(), Qt::ForbiddenCursor);

    // The checked flag is set first, so the test can see a click on the hot spot clear it as well
    // as hide the book.
    g.ScoreBookChecked = true;
    SendMouse(book, QEvent::MouseButtonPress, QPointF(5500 / 15.0, 400 / 15.0), Qt::LeftButton);
    SendMouse(book, QEvent::MouseButtonRelease, QPointF(5500 / 15.0, 400 / 15.0), Qt::LeftButton);
    EXPECT_TRUE(book->isHidden());
    EXPECT_FALSE(g.ScoreBookChecked);
}

// The longest texts of a finished game: names of the prompt's eight widest letters, five-digit
// totals and K, money past 100000 and below zero.
TEST(FrmSplash2, LongTextsShowWholeApartAndBelowTheTitle) {
    StatisticsScreen texts;
    texts.Names = {"", " P.Verlund ", " F.Ostrand ", " N.Tavo ", "WWWWWWWW"};
    texts.Points = {"-9999", " 99999", "-9999", " 99999"};
    texts.KUnits = {" 99999", "-9999", " 99999", "-9999"};
    texts.Money = {"", "-123456", " 1234567", "-123456", " 1234567"};
    FrmSplash2 dlg({});
    dlg.setTexts(texts);
    for (int seat = 1; seat <= 4; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_TRUE(testing::Fits(dlg.name(seat)));
        EXPECT_TRUE(testing::Fits(dlg.cell(0, seat)));
        EXPECT_TRUE(testing::Fits(dlg.cell(1, seat)));
        // Seat 4 has no neighbour to its right, so only seats 1 to 3 check the gap to the next
        // seat's name and money.
        if (seat < 4) {
            EXPECT_GE(testing::TextSpan(dlg.name(seat + 1)).left -
                          testing::TextSpan(dlg.name(seat)).right,
                      kTextGap);
            EXPECT_GE(testing::TextSpan(dlg.money(seat + 1)).left -
                          testing::TextSpan(dlg.money(seat)).right,
                      kTextGap);
        }
    }
    // The title's underline stays above the names' row.
    auto* title = dlg.findChild<QLabel*>(QStringLiteral("Label13"));
    ASSERT_NE(title, nullptr);
    const QFontMetrics fm(title->font());
    // The underline's lowest pixel is the title's top, plus its ascent (which reaches the
    // baseline), plus the underline offset, plus its thickness.
    const int underline = title->y() + fm.ascent() + fm.underlinePos() + fm.lineWidth();
    const QLabel* name = dlg.name(1);
    const QFontMetrics nm(name->font());
    // Takes the name's text as vertically centred in its label, so its ink starts half the spare
    // height below the label's top.
    const int nameInk = name->y() + (name->height() - nm.height()) / 2;
    EXPECT_LT(underline, nameInk);
}

// The statistics screen's names: ordinary ones whole in the design's size, long ones ending in
// "…" in a size that reads, on the line of the names in the design's size; the numbers stay
// whole.
TEST(FrmSplash2, NamesShowWholeOrEndInAnEllipsisOnTheirRowsLine) {
    const QStringList ordinary = testing::OrdinaryNames();
    const QStringList longNames = testing::LongNames();
    StatisticsScreen texts;
    // Ordinary and long names alternate, so only the even seats, 2 and 4, are cut short with an
    // ellipsis.
    const QStringList names = {ordinary[0], longNames[0], ordinary[1], longNames[1]};
    for (int s = 1; s <= 4; ++s)
        texts.Names[static_cast<std::size_t>(s)] = names[s - 1].toStdString();
    texts.Points = {"-9999", " 99999", "-9999", " 99999"};
    texts.Money = {"", "-123456", " 99999", "-123456", " 99999"};
    FrmSplash2 dlg({});
    dlg.setTexts(texts);
    EXPECT_EQ(dlg.name(1)->font().pixelSize(), 12); // "Mongkwan" as designed
    for (int s = 1; s <= 4; ++s) {
        const QLabel* l = dlg.name(s);
        SCOPED_TRACE(l->text().toStdString());
        const QString full = names[s - 1];
        // There are no words after a name here, so the whole text counts as the name.
        EXPECT_TRUE(testing::ShortenedFrom(l->text(), full, static_cast<int>(full.size())));
        EXPECT_EQ(l->text().contains(testing::kEllipsis), s % 2 == 0);
        EXPECT_TRUE(testing::Fits(l));
        EXPECT_GE(l->font().pixelSize(), kSmallestPixels);
        // Every name, whatever size it shrank to, sits within 1 px of seat 1's baseline.
        EXPECT_NEAR(testing::Baseline(l), testing::Baseline(dlg.name(1)), 1);
        EXPECT_EQ(dlg.cell(0, s)->text().toStdString(),
                  texts.Points[static_cast<std::size_t>(s - 1)]);
        EXPECT_EQ(dlg.money(s)->text().toStdString(), texts.Money[static_cast<std::size_t>(s)]);
        EXPECT_TRUE(testing::Fits(dlg.money(s)));
    }
}

TEST(FrmSplash2, ShowsTheTableAndContinueHandsBackTheMoney) {
    Game g;
    StatisticsScreen texts;
    texts.Names = {"", "Ann", "Bob", "Cat", "Me"};
    texts.Points = {" 510", " 20", "-40", "-90"};
    texts.DummyDiscards = {" 0", " 2", " 0", " 1"};
    texts.Money = {"", " 15100", " 9800", " 9500", " 4000"};
    g.Splash2 = texts;
    g.Splash2UserMoney = 4000;
    // The continue action runs the game's own handler, which hands the money back to the game.
    FrmSplash2 dlg([&g] { frmSplash2_Label1_Click(g); });

    bool escKeptIt = false;
    // The zero timer fires only once the modal loop below is running. It checks that neither
    // Escape nor close() dismisses the dialog, reads the cells, and then clicks the button, which
    // ends the loop.
    QTimer::singleShot(0, &dlg, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dlg, &esc);
        dlg.close();
        escKeptIt = dlg.isVisible();
        EXPECT_EQ(dlg.name(4)->text(), QStringLiteral("Me"));
        EXPECT_EQ(dlg.cell(0, 1)->text(), QStringLiteral(" 510"));
        // Row 5 of seat 2 shows the second dummy-discard entry, " 2".
        EXPECT_EQ(dlg.cell(5, 2)->text(), QStringLiteral(" 2"));
        EXPECT_EQ(dlg.money(4)->text(), QStringLiteral(" 4000"));
        Click(dlg.button());
    });
    dlg.showModal(texts);
    EXPECT_TRUE(escKeptIt);
    EXPECT_FALSE(dlg.isVisible());
    // The player's money after the click equals Splash2UserMoney, 4000.
    EXPECT_EQ(g.PlayerMoney, 4000);

    // The next game's end shows the same window with its cells overwritten.
    texts.Points[0] = " 700";
    // A single-shot timer fires only once, so the second showing needs its own click to close. The
    // same dialog is reused, and its first point cell shows the new " 700".
    QTimer::singleShot(0, &dlg, [&] { Click(dlg.button()); });
    dlg.showModal(texts);
    EXPECT_EQ(dlg.cell(0, 1)->text(), QStringLiteral(" 700"));
}

} // namespace
} // namespace korvanta
