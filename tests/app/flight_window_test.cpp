// The meld flight in the real table window: every frame is drawn as it comes, and nothing else
// runs while the cards fly.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "rules/announce.h"

namespace korvanta {
namespace {

// Counts the paint events of the widgets it filters, and lets every event through.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Each flight frame must be painted at once: card 30's face gets at least 20 paints. Meanwhile a
// zero-delay timer queued before the flight stays unfired, so the flight never runs the general
// event loop. That timer fires only at the next processEvents.
TEST(CardFlight, EachFrameIsDrawnWithoutRunningOtherEvents) {
    MainFrm frm{QStringLiteral(KORVANTA_BUILD_DIR)};
    frm.createCardBacks();
    QtTableView view{frm};
    QtPause pause;
    Game g;
    g.setView(view);
    g.setPause(pause);
    g.AnimMaxX = 12000;
    g.AnimMaxY = 9000;
    g.Players[kUser].Name = "P4";
    g.CurrentPlayer = kUser;
    // The game's card arrays count from 1, so the meld's cards are 30, 31 and 32.
    g.FoundMeld = {0, 30, 31, 32};
    frm.show();
    QCoreApplication::processEvents();

    QWidget* face = frm.control(Ctl::CardFace, 30);
    ASSERT_NE(face, nullptr);
    PaintCounter counter;
    face->installEventFilter(&counter);
    bool otherEventRan = false;
    QTimer::singleShot(0, &frm, [&] { otherEventRan = true; });

    g.MeldDone = false;
    AnnounceMeld(g);

    EXPECT_TRUE(g.MeldDone);
    EXPECT_GE(counter.paints, 20);
    EXPECT_FALSE(otherEventRan);
    EXPECT_FALSE(face->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(otherEventRan);
    face->removeEventFilter(&counter);
}

} // namespace
} // namespace korvanta
