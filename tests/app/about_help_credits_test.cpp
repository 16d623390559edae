/*
 * Drives the about box, its credits window and the help window through their real widgets, calling
 * the credits' two timer handlers by hand instead of waiting for them. Each window is reached
 * through an instance accessor that returns null once the window is unloaded, and is loaded or
 * shown through its Load or Show function. The fixture deletes all three after each test and lets
 * the deletions run, so the next test starts with none. Modal showings are inspected from a
 * zero-delay single-shot timer, which fires inside the modal loop that the button click enters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "app/frmabout.h"
#include "app/frmcredit.h"
#include "app/hlpfrm.h"
#include "shell/help.h"

namespace korvanta {
namespace {

// Lets deferred deletions and other posted events run.
void Settle() {
    // Three passes, so a deletion or event posted while one pass runs is still delivered by a
    // later pass.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// The fade is read from the palette's WindowText role.
QColor TextColour(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

class ShellWindows : public ::testing::Test {
  protected:
    // All three pointers are taken before any deletion. The credits go first because they are a
    // child of the about box, and deleting a null pointer does nothing for windows a test already
    // unloaded.
    void TearDown() override {
        for (QWidget* w :
             {static_cast<QWidget*>(FrmCreditInstance()), static_cast<QWidget*>(FrmAboutInstance()),
              static_cast<QWidget*>(HlpFrmInstance())})
            delete w;
        Settle();
    }
};

TEST_F(ShellWindows, CreditsLieOverTheAboutBoxFadeThenRoll) {
    FrmAbout* about = LoadFrmAbout();
    ShowFrmAbout();
    auto* credit = new FrmCredit(about);
    credit->show();
    EXPECT_EQ(credit->geometry(), about->geometry()); // the same client area
    EXPECT_EQ(credit->pos(), about->pos());
    EXPECT_EQ(credit->windowTitle(), QStringLiteral("Korvanta 1.30 - Credits"));
    EXPECT_EQ(credit->title()->text(), QStringLiteral("------- CREDITS -------"));
    EXPECT_EQ(credit->lines().size(), 1u);
    EXPECT_FALSE(credit->lines()[0]->isVisible());

    credit->Timer2_Timer();
    EXPECT_EQ(credit->title()->text(), QStringLiteral("------ CREDITS ------"));
    EXPECT_EQ(TextColour(credit->title()), QColor(0, 0, 0));
    for (int tick = 2; tick <= 88; ++tick)
        credit->Timer2_Timer();
    EXPECT_EQ(TextColour(credit->title()), QColor(3, 3, 3));
    EXPECT_EQ(credit->title()->pos(), QPoint(0, 0));
    ASSERT_EQ(credit->lines().size(), 26u);
    const int h = credit->height();
    for (int i = 0; i < 26; ++i) {
        const QLabel* l = credit->lines()[i];
        EXPECT_TRUE(l->isVisible()) << i;
        EXPECT_EQ(l->y(), h + 20 * i) << i;
        EXPECT_EQ(l->height(), 20) << i;
        // Centred on its own text.
        EXPECT_LE(std::abs(l->x() + l->width() / 2 - credit->width() / 2), 1) << i;
    }
    EXPECT_EQ(credit->lines()[2]->text(), QStringLiteral("Korvanta Version 1.30"));

    // Timer1 moves the credits to another page but reuses the same 26 labels. Each doubled && in
    // the page's line shows as a single &.
    for (int tick = 0; tick < 400; ++tick)
        credit->Timer1_Timer();
    EXPECT_EQ(credit->lines().size(), 26u); // created once
    EXPECT_NE(credit->state().CreditPage, 0);
    const int page = credit->state().CreditPage;
    EXPECT_EQ(credit->lines()[2]->text(),
              QString::fromStdString(CreditLine(page, 2)).replace("&&", "&"));
}

// The credits are modal over the about box, so click() returns only when they close. That is why
// `look` is queued first: it runs inside that modal loop. Both showings reach the same grey after
// 30 ticks, which shows the second one restarted from black, and each new window starts with one
// label.
TEST_F(ShellWindows, ClosingTheCreditsUnloadsThemAndTheNextShowingFadesAgain) {
    FrmAbout* about = LoadFrmAbout();
    ShowFrmAbout();
    int showings = 0;
    std::vector<QColor> firstColours;
    std::vector<std::size_t> lineCounts;
    std::function<void()> look = [&] {
        auto* credit = qobject_cast<FrmCredit*>(QApplication::activeModalWidget());
        ASSERT_NE(credit, nullptr);
        EXPECT_EQ(credit->parentWidget(), about);
        for (int tick = 0; tick < 30; ++tick)
            credit->Timer2_Timer();
        firstColours.push_back(TextColour(credit->title()));
        lineCounts.push_back(credit->lines().size());
        credit->close();
    };
    QTimer::singleShot(0, look);
    about->cmdCredit()->click(); // modal: returns when the credits are closed
    ++showings;
    Settle();
    EXPECT_EQ(FrmCreditInstance(), nullptr);
    QTimer::singleShot(0, look);
    about->cmdCredit()->click();
    ++showings;
    Settle();
    ASSERT_EQ(firstColours.size(), 2u);
    EXPECT_EQ(firstColours[0], firstColours[1]); // both started from black
    EXPECT_EQ(firstColours[0], QColor(174, 174, 174));
    EXPECT_EQ(lineCounts, (std::vector<std::size_t>{1, 1}));
    EXPECT_TRUE(about->isVisible()); // the about box waited and is still there
}

// OK only hides the about box, so the same instance survives. The close box unloads it, and the
// next showing loads a new, visible one.
TEST_F(ShellWindows, AboutBoxHidesWithOkAndIsUnloadedByItsCloseBox) {
    FrmAbout* about = LoadFrmAbout();
    EXPECT_FALSE(about->isVisible()); // loaded hidden
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Korvanta Version 1.30"));
    EXPECT_EQ(about->size(), QSize(415, 280));
    EXPECT_EQ(about->cmdCredit()->text(), QStringLiteral("&Credit"));
    EXPECT_EQ(about->cmdOK()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(about->image1()->pixmap().size(), QSize(310, 152));
    EXPECT_EQ(about->image1()->geometry(), QRect(8, 8, 161, 89));

    ShowFrmAbout();
    EXPECT_TRUE(about->isVisible());
    about->cmdOK()->click();
    EXPECT_FALSE(about->isVisible());
    Settle();
    EXPECT_EQ(FrmAboutInstance(), about); // only hidden

    ShowFrmAbout();
    EXPECT_EQ(FrmAboutInstance(), about);
    about->close();
    Settle();
    EXPECT_EQ(FrmAboutInstance(), nullptr);
    ShowFrmAbout();
    ASSERT_NE(FrmAboutInstance(), nullptr);
    EXPECT_TRUE(FrmAboutInstance()->isVisible());
}

// The help window's frame top is placed level with the table's frame top, and only one instance
// ever exists. Hiding it with Close keeps the user's size; the close box unloads it, so the next
// showing rebuilds it at the design size.
TEST_F(ShellWindows, HelpWindowIsCreatedOnceTakesTheTablesTopAndKeepsItsSize) {
    QWidget table;
    table.move(100, 77);
    table.show();
    ShowHlpFrm(&table);
    HlpFrm* help = HlpFrmInstance();
    ASSERT_NE(help, nullptr);
    // The frame's top at the table's; the client area's left edge as designed.
    EXPECT_EQ(help->frameGeometry().top(), table.frameGeometry().top());
    EXPECT_EQ(help->geometry().left(), 324);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(help->label1()->text(), QStringLiteral("วิธีเล่นKorvanta"));
    EXPECT_TRUE(help->text1()->toPlainText().toStdString() == HelpText());
    EXPECT_TRUE(help->text1()->isReadOnly());
    EXPECT_EQ(help->cmdClose()->text(), QStringLiteral("&Close"));

    ShowHlpFrm(&table); // the same window, never a second one
    EXPECT_EQ(HlpFrmInstance(), help);

    help->resize(600, 640);
    help->cmdClose()->click();
    EXPECT_FALSE(help->isVisible());
    ShowHlpFrm(&table);
    EXPECT_EQ(HlpFrmInstance(), help);
    EXPECT_EQ(help->size(), QSize(600, 640));

    help->close(); // the close box unloads it
    Settle();
    EXPECT_EQ(HlpFrmInstance(), nullptr);
    ShowHlpFrm(&table);
    EXPECT_NE(HlpFrmInstance(), nullptr);
    EXPECT_EQ(HlpFrmInstance()->size(), QSize(466, 552)); // created anew at the design size
}

// Layout is computed in twips at 15 per pixel, so the button's expected y is (8280 + 405 − 800) /
// 15 = 7885 / 15 ≈ 525. Widening by 66 pixels widens the box by 66 and moves the button by half,
// 33. Heightening moves both by the full 66. Once the window is too small, the box keeps its last
// height while the button still follows the bottom edge.
TEST_F(ShellWindows, HelpTextBoxAndButtonFollowTheWindowSize) {
    ShowHlpFrm(nullptr);
    HlpFrm* help = HlpFrmInstance();
    help->resize(466, 552);
    QApplication::processEvents();
    const QRect text = help->text1()->geometry();
    const QPoint close = help->cmdClose()->pos();
    // The design size: the box as designed (rounded to pixels), the button below it.
    EXPECT_EQ(text.topLeft(), QPoint(0, 40));
    EXPECT_NEAR(text.width(), 467, 1);
    EXPECT_NEAR(close.y(), (8280 + 405 - 800) / 15, 1);

    help->resize(466 + 66, 552); // 990 twips wider
    QApplication::processEvents();
    EXPECT_EQ(help->text1()->width() - text.width(), 66);
    EXPECT_NEAR(help->cmdClose()->x() - close.x(), 33, 1);
    EXPECT_EQ(help->text1()->height(), text.height());

    help->resize(466, 552 + 66);
    QApplication::processEvents();
    EXPECT_EQ(help->text1()->height() - text.height(), 66);
    EXPECT_EQ(help->cmdClose()->y() - close.y(), 66);

    help->resize(40, 60); // too small for the box: it keeps its size, the button still moves
    QApplication::processEvents();
    EXPECT_EQ(help->text1()->height(), text.height() + 66);
    EXPECT_LT(help->cmdClose()->y(), 60);
}

} // namespace
} // namespace korvanta

namespace korvanta {

// This test has no fixture, so it closes the window itself. Adding the underline position and line
// width to the ascent makes the check cover the underline drawn below the baseline, not only the
// label's box.
TEST(HelpTitle, ShowsWholeWithItsUnderlineAboveTheTextBox) {
    QWidget table;
    ShowHlpFrm(&table);
    HlpFrm* help = HlpFrmInstance();
    ASSERT_NE(help, nullptr);
    const QLabel* title = help->label1();
    const QFontMetrics fm(title->font());
    // The whole line, the underline included, ends above the text box.
    EXPECT_LE(title->y() + fm.ascent() + fm.underlinePos() + fm.lineWidth(), help->text1()->y());
    EXPECT_LE(title->geometry().bottom() + 1, help->text1()->y());
    EXPECT_LE(fm.horizontalAdvance(title->text()), title->width());
    help->close();
}

} // namespace korvanta
