// The status strip, the name tags and the seat info box in the real table window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QMouseEvent>
#include <cmath>

#include "app/controls.h"
#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "app/status_window.h"
#include "rules/game.h"
#include "table/status.h"

namespace korvanta {
namespace {

void SendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Converts at 15 twips a pixel, rounded to nearest: for example, 2200 twips is 146.67, which
// becomes 147.
int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

void MoveOver(QWidget* w, QPointF at) {
    SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

// Members start in declaration order, so frm exists before view takes a reference to it. The
// constructor then connects the game to the view, wires the status controls and shows the window.
class StatusWindowTest : public ::testing::Test {
  protected:
    MainFrm frm{QStringLiteral(KORVANTA_BUILD_DIR)};
    QtTableView view{frm};
    Game g;
    StatusWindowTest() {
        g.setView(view);
        WireStatus(frm, g);
        frm.show();
    }
    QWidget* strip() { return frm.control(Ctl::StatusStrip, 0); }
};

TEST_F(StatusWindowTest, ThePointerNearTheTopEdgePullsTheStripDown) {
    // 9045 and 150 twips are 603 and 10 pixels.
    MoveOver(frm.surface(), QPointF(603, 10));
    EXPECT_TRUE(strip()->isVisible());
    MoveOver(frm.surface(), QPointF(603, 11));
    EXPECT_FALSE(strip()->isVisible());
    MoveOver(frm.surface(), QPointF(100, 2));
    EXPECT_TRUE(strip()->isVisible());
    MoveOver(frm.surface(), QPointF(604, 2));
    EXPECT_FALSE(strip()->isVisible());
}

TEST_F(StatusWindowTest, ATagLightsUnderThePointerUntilItMovesOverTheTable) {
    auto* tag = qobject_cast<TableControl*>(frm.control(Ctl::NameTag, 2));
    ASSERT_NE(tag, nullptr);
    MoveOver(tag, QPointF(2, 2));
    // LabelHot and the underline stay set until the pointer moves over the table surface.
    EXPECT_TRUE(g.LabelHot);
    EXPECT_TRUE(tag->font().underline());
    auto* heading = qobject_cast<QFrame*>(frm.control(Ctl::LaidHeading, 3));
    ASSERT_NE(heading, nullptr);
    MoveOver(heading, QPointF(2, 2));
    // A laid heading under the pointer gets a frame; moving over the table surface removes it.
    EXPECT_NE(heading->frameShape(), QFrame::NoFrame);

    MoveOver(frm.surface(), QPointF(300, 300));
    EXPECT_FALSE(g.LabelHot);
    EXPECT_FALSE(tag->font().underline());
    EXPECT_EQ(heading->frameShape(), QFrame::NoFrame);
}

TEST_F(StatusWindowTest, TheInfoBoxStaysOpenWhileTheButtonIsHeldOnATag) {
    // Three meld-log lines for seat 4, the seat whose tag is pressed below.
    g.MeldLog[4].Count = 3;
    for (int k = 1; k <= 3; ++k)
        g.MeldLog[4].Lines[k] = "line";
    QWidget* tag = frm.control(Ctl::NameTag, 4);
    QWidget* box = frm.control(Ctl::InfoBox, 0);
    tag->show();
    SendMouse(tag, QEvent::MouseButtonPress, QPointF(2, 2), Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(frm.control(Ctl::InfoShadow, 0)->isVisible());
    // 2200 twips high, its bottom edge 100 twips above the user's tag.
    EXPECT_EQ(box->height(), Pixels(2200));
    // 4990 - 100 - 2200 = 2690 twips, which gives 179 pixels.
    EXPECT_EQ(box->y(), Pixels(4990 - 100 - 2200));
    // Releasing the button hides both the box and its shadow.
    SendMouse(tag, QEvent::MouseButtonRelease, QPointF(2, 2), Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(frm.control(Ctl::InfoShadow, 0)->isVisible());
}

TEST_F(StatusWindowTest, AChosenDiscardMovesOnlyItsLeft) {
    frm.createCardBacks();
    QWidget* back = frm.control(Ctl::CardBack, 12);
    ASSERT_NE(back, nullptr);
    // move() sets both coordinates; setLeft() then changes only x. For example, 350 twips gives 23
    // pixels, while y stays at 4000 twips, which is 267 pixels.
    view.move(Ctl::CardBack, 12, 200, 4000);
    view.setLeft(Ctl::CardBack, 12, 350);
    EXPECT_EQ(back->pos(), QPoint(Pixels(350), Pixels(4000)));
}

} // namespace
} // namespace korvanta
