// The user's turn on the real table window in the offscreen platform: real mouse events on the
// card pictures, the real pop-up menus and message boxes, the game's own handlers behind them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/controls.h"
#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "app/twips.h"
#include "app/userinput.h"
#include "flow/newgame.h"
#include "flow/turn.h"
#include "rules/deal.h"
#include "rules/melds.h"
#include "shared/cards.h"
#include "table/input.h"
#include "table/menus.h"
#include "table/skin.h"

namespace korvanta {
namespace {

QString Folder() {
    return QStringLiteral(KORVANTA_BUILD_DIR);
}

// Answers what pops up while a handler waits in it: the pop-up menus (the item it was told to
// choose, else it closes them) and the message boxes (OK, or the answer it was told).
class Answerer : public QObject {
  public:
    explicit Answerer(MainFrm& frm) : frm_(frm) {
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start(5);
    }
    Menu choose = Menu::Game; // Game: close the next pop-up without a choice
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::vector<Menu> popupsSeen;
    std::vector<QString> boxesSeen;

  private:
    void look() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (!menu->isVisible()) return;
            for (Menu m : {Menu::PlayMenu, Menu::DummyKind, Menu::Skin})
                if (frm_.popup(m) == menu) popupsSeen.push_back(m);
            QAction* item = choose == Menu::Game ? nullptr : frm_.menuItem(choose);
            choose = Menu::Game;
            if (item && item->isEnabled()) {
                // Over the item and Enter, as the keyboard chooses it.
                menu->setActiveAction(item);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxesSeen.push_back(box->text());
            QAbstractButton* b = box->button(answer);
            answer = QMessageBox::Ok;
            if (b) b->click();
        }
    }
    MainFrm& frm_;
    QTimer timer_;
};

class UserTurnOnTheWindow : public ::testing::Test {
  protected:
    MainFrm frm{Folder()};
    Game g;
    QtTableView view{frm};
    QtScreens screens{frm};
    QtPause pause;
    SeededRandom random{11};
    std::unique_ptr<UserInput> input;
    std::unique_ptr<Answerer> answerer;

    void SetUp() override {
        g.setView(view);
        g.setScreens(screens);
        g.setPause(pause);
        g.setRandom(random);
        frm.createCardBacks();
        input = std::make_unique<UserInput>(g, frm);
        QObject::connect(&frm, &MainFrm::menuTriggered,
                         [this](Menu item, int index) { MenuClicked(g, item, index); });
        UseBuiltInSkins(g, Folder().toStdString());
        FillChatLines(g);
        for (int i = 1; i <= 4; ++i)
            g.Players[i].Name = " P" + std::to_string(i) + " ";
        g.EndScore = 300;
        g.StackedRunLength = 3;
        ResetGameRecords(g);
        frm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
        answerer = std::make_unique<Answerer>(frm);
    }

    // Deals until the user could take the first discard, when asked to; then opens his turn.
    void DealAndOpenTurn(bool takeable = false) {
        for (int tries = 0; tries < 200; ++tries) {
            StartNewRound(g);
            g.CurrentPlayer = kUser;
            if (!takeable || CanHumanTakeFromPile(g, 1)) break;
        }
        frm.timer(TimerId::Turn)->stop();
        frm.timer(TimerId::Clock)->stop();
        g.PlayClockwise = true;
        g.CurrentPlayer = kRight; // the next step of the turn lands on the user
        Timer1_Timer(g);
        ASSERT_EQ(g.CurrentPlayer, kUser);
        ASSERT_TRUE(g.CanDrawStock);
    }

    TableControl* face(int c) { return qobject_cast<TableControl*>(frm.control(Ctl::CardFace, c)); }
    TableControl* back(int c) { return qobject_cast<TableControl*>(frm.control(Ctl::CardBack, c)); }
    // A point of the window where the card shows (the next card of a row covers its right part).
    QPoint at(QWidget* card) { return card->mapTo(&frm, QPoint(6, card->height() / 2)); }
    void click(QWidget* card, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(frm.windowHandle(), b, {}, at(card));
        QTest::qWait(20);
    }
    void doubleClick(QWidget* card) {
        QTest::mouseDClick(frm.windowHandle(), Qt::LeftButton, {}, at(card));
        QTest::qWait(20);
    }
    std::vector<int> hand() const {
        const PlayerRec& u = g.Players[kUser];
        return {u.Hand.begin() + 1, u.Hand.begin() + 1 + u.HandCount};
    }
};

TEST_F(UserTurnOnTheWindow, DrawArrangeAndDiscardWithTheMouse) {
    DealAndOpenTurn();
    const PlayerRec& table = g.Players[kTable];
    const int top = table.Hand[table.HandCount];
    const int pileBefore = table.FaceUpCount;

    // The draw: a double-click on the stock's top card.
    doubleClick(back(top));
    ASSERT_EQ(g.Players[kUser].HandCount, 8);
    EXPECT_TRUE(g.PlayMenuEnabled);
    EXPECT_FALSE(g.CanDrawStock);

    // The play menu under a right click: arranging.
    answerer->choose = Menu::PlayArrange;
    click(face(hand()[0]), Qt::RightButton);
    ASSERT_EQ(answerer->popupsSeen, (std::vector<Menu>{Menu::PlayMenu}));
    ASSERT_TRUE(g.ArrangeMode);

    // Two clicks swap two cards of the row (a dark-knock offer's menu is closed unused).
    std::vector<int> before = hand();
    const int a = before[1], b = before[4];
    click(face(a));
    EXPECT_EQ(face(a)->y(), Px(kUserHandTop - kPickRise)) << "the first pick rises";
    click(face(b));
    std::vector<int> after = hand();
    std::swap(before[1], before[4]);
    if (g.Players[kUser].StillDark && after != before) {
        // The offer may exchange the last two cards; the two picked ones still changed places.
        EXPECT_EQ(after[1], b);
        EXPECT_EQ(after[4], a);
    } else {
        EXPECT_EQ(after, before);
    }
    EXPECT_LT(face(b)->x(), face(a)->x()) << "the row is drawn in the new order";

    // The discard: the menu item, then a double-click on a card (a warning is answered OK).
    answerer->choose = Menu::PlayDiscard;
    click(face(hand()[0]), Qt::RightButton);
    ASSERT_TRUE(g.DiscardMode);
    const int gone = hand()[7];
    doubleClick(face(gone));
    EXPECT_EQ(g.Players[kUser].HandCount, 7);
    EXPECT_EQ(table.FaceUpCount, pileBefore + 1);
    EXPECT_EQ(table.FaceUp[table.FaceUpCount], gone);
    EXPECT_TRUE(frm.timer(TimerId::Turn)->isActive()) << "the next turn is on its way";
    for (int c = 1; c <= kCards; ++c)
        EXPECT_FALSE(face(c)->isEnabled()) << c;
}

TEST_F(UserTurnOnTheWindow, TheTakesOwnDoubleClickPicksNothing) {
    DealAndOpenTurn(/*takeable=*/true);
    const int card = g.Players[kTable].FaceUp[1];
    ASSERT_TRUE(face(card)->isEnabled());
    doubleClick(face(card));
    ASSERT_TRUE(g.TookFromPile);
    ASSERT_EQ(g.Players[kUser].HandCount, 8);
    // The taken card now lies in the hand, under the pointer: the double-click's own release
    // must not pick it as the first card of the meld.
    EXPECT_EQ(g.MeldPickCount, 0);
    EXPECT_TRUE(answerer->boxesSeen.empty());
}

TEST_F(UserTurnOnTheWindow, AReleaseWhosePressWentToACardNeverReachesTheTable) {
    DealAndOpenTurn();
    int tableReleases = 0;
    QObject::connect(frm.surface(), &TablePanel::mouseUp,
                     [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { ++tableReleases; });
    const int card = g.Players[kTable].FaceUp[1];
    TableControl* f = face(card);
    const QPoint p = at(f);
    // The card stops answering between the press and the release (as after a discard that
    // ended the round): the release falls through to the table, which must ignore it.
    QTest::mousePress(frm.windowHandle(), Qt::LeftButton, {}, p);
    f->setEnabled(false);
    QTest::mouseRelease(frm.windowHandle(), Qt::LeftButton, {}, p);
    EXPECT_EQ(tableReleases, 0);
    // A press and release on the bare table is the table's own click.
    QTest::mouseClick(frm.windowHandle(), Qt::LeftButton, {},
                      frm.surface()->mapTo(&frm, QPoint(700, 300)));
    EXPECT_EQ(tableReleases, 1);
}

} // namespace
} // namespace korvanta
