// What the blink paints in the real table window: a tick that changes nothing on
// screen paints nothing, and a tick that changes one name tag repaints that tag's place alone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/controls.h"
#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "rules/game.h"
#include "shared/cards.h"
#include "table/status.h"

namespace korvanta {
namespace {

// Counts the paint events of every control on the table and where the table itself painted.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(MainFrm& frm) : frm_(frm) {
        for (QWidget* w : frm.findChildren<QWidget*>())
            w->installEventFilter(this);
        frm.installEventFilter(this);
    }
    std::map<QObject*, int> paints;
    QRegion tablePainted;
    int total() const {
        int n = 0;
        for (const auto& [w, count] : paints)
            n += count;
        return n;
    }
    void clear() {
        paints.clear();
        tablePainted = QRegion();
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints[o];
            if (o == frm_.surface()) tablePainted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }

  private:
    MainFrm& frm_;
};

class BlinkPaintTest : public ::testing::Test {
  protected:
    MainFrm frm{QStringLiteral(KORVANTA_BUILD_DIR)};
    QtTableView view{frm};
    Game g;
    void SetUp() override {
        g.setView(view);
        frm.createCardBacks();
        for (int i = 1; i <= 4; ++i) {
            view.setText(Ctl::NameTag, i, "Seat" + std::to_string(i));
            view.setVisible(Ctl::NameTag, i, true);
        }
        for (int c = 1; c <= 7; ++c)
            view.setVisible(Ctl::CardFace, c, true);
        frm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
        Settle();
    }
    // Lets every pending repaint happen.
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

TEST_F(BlinkPaintTest, ATickOutsideTheSeatsOrWithTheSameInkPaintsNothing) {
    PaintWatch watch(frm);
    g.CurrentPlayer = 0; // at the opening screen and between games
    for (int i = 0; i < 5; ++i)
        Timer4_Timer(g);
    Settle();
    EXPECT_EQ(watch.total(), 0);

    // The tag already has the ink a tick writes.
    g.CurrentPlayer = kUser;
    g.BlinkCount = 1; // the next tick turns it red
    view.setForeColor(Ctl::NameTag, kUser, 0xFF);
    Settle();
    watch.clear();
    Timer4_Timer(g);
    Settle();
    EXPECT_EQ(watch.total(), 0);
}

TEST_F(BlinkPaintTest, ATickThatChangesTheTagRepaintsThatTagsPlaceAlone) {
    g.CurrentPlayer = kUser;
    g.BlinkCount = 1;
    Timer4_Timer(g); // red
    Settle();
    PaintWatch watch(frm);
    QWidget* tag = frm.control(Ctl::NameTag, kUser);
    for (int tick = 0; tick < 4; ++tick) {
        SCOPED_TRACE(tick);
        watch.clear();
        Timer4_Timer(g); // green, red, green, red
        Settle();
        EXPECT_EQ(watch.paints[tag], 1);
        // Only the table beneath the tag's place is painted again, and no other control.
        EXPECT_TRUE(QRegion(tag->geometry()).contains(watch.tablePainted.boundingRect()));
        int others = 0;
        for (const auto& [w, count] : watch.paints)
            if (w != tag && w != frm.surface() && w != &frm) others += count;
        EXPECT_EQ(others, 0);
    }
}

// The name tag's haloed text looks the same in both inks of the blink, every time it is drawn.
TEST_F(BlinkPaintTest, TheBlinkingTagLooksTheSameAtEveryBlink) {
    g.CurrentPlayer = kUser;
    g.BlinkCount = 0;
    QWidget* tag = frm.control(Ctl::NameTag, kUser);
    Timer4_Timer(g); // green
    const QImage green = tag->grab().toImage();
    Timer4_Timer(g); // red
    const QImage red = tag->grab().toImage();
    EXPECT_NE(green, red);
    Timer4_Timer(g);
    EXPECT_EQ(tag->grab().toImage(), green);
    Timer4_Timer(g);
    EXPECT_EQ(tag->grab().toImage(), red);
    // A new text in the same ink is drawn anew, not taken from the old text's picture.
    view.setText(Ctl::NameTag, kUser, "Seat8");
    const QImage renamed = tag->grab().toImage();
    EXPECT_NE(renamed, red);
    view.setText(Ctl::NameTag, kUser, "Seat4");
    EXPECT_EQ(tag->grab().toImage(), red);
}

// The tag's text and halo come out as if drawn straight onto the table, in their place.
TEST_F(BlinkPaintTest, TheHaloedTextIsDrawnWhereAndAsTheTextAndItsHaloWouldBe) {
    auto* tag = qobject_cast<TableControl*>(frm.control(Ctl::NameTag, kUser));
    ASSERT_TRUE(tag->halo());
    for (const std::uint32_t bgr : {0xFFu, 0xFF00u}) {
        SCOPED_TRACE(bgr);
        view.setForeColor(Ctl::NameTag, kUser, bgr);
        const QColor table(40, 40, 90);
        QImage shown(tag->size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(table);
        tag->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());

        QImage drawn(tag->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(table);
        {
            QPainter p(&drawn);
            const QColor ink = tag->palette().color(QPalette::WindowText);
            const QRect box = tag->contentsRect();
            const int flags = static_cast<int>(tag->alignment()) | Qt::TextSingleLine;
            p.setFont(tag->font());
            p.setPen(HaloColour(ink));
            for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
                p.drawText(box.translated(d), flags, tag->text());
            p.setPen(ink);
            p.drawText(box, flags, tag->text());
        }
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor a = shown.pixelColor(x, y), b = drawn.pixelColor(x, y);
                worst = std::max({worst, std::abs(a.red() - b.red()),
                                  std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            }
        EXPECT_LE(worst, 2) << "rounding of the blend only";
        EXPECT_NE(shown, QImage(shown.size(), shown.format())) << "something is drawn";
    }
}

} // namespace
} // namespace korvanta
