#include "app/gameapp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include "app/frmabout.h"
#include "app/frmcredit.h"
#include "app/scorebook_window.h"
#include "app/status_window.h"
#include "app/twips.h"
#include "flow/afterround.h"
#include "flow/startup.h"
#include "flow/turn.h"
#include "shared/cards.h"
#include "shell/start.h"
#include "shell/stats.h"
#include "table/continue.h"
#include "table/flight.h"
#include "table/input.h"
#include "table/menus.h"
#include "table/skin.h"
#include "table/status.h"

namespace korvanta {

GameApp::GameApp(const QString& folder)
    : frm_(folder), view_(frm_), screens_(frm_),
      splash2_([this] { frmSplash2_Label1_Click(game_); }, &frm_) {
    game_.setView(view_);
    game_.setScreens(screens_);
    game_.setPause(pause_);
    game_.setRandom(random_);
    game_.ProgramFolder = folder.toStdString();
    screens_.setStatisticsScreen(&splash2_);
    WireScoreBook(frm_, game_);
    WireStatus(frm_, game_);

    connect(&frm_, &MainFrm::menuTriggered, this, [this](Menu item, int index) {
        if (MenuClicked(game_, item, index)) endNow();
    });
    connect(frm_.timer(TimerId::Turn), &QTimer::timeout, this, [this] { Timer1_Timer(game_); });
    connect(frm_.timer(TimerId::Clock), &QTimer::timeout, this, [this] { Timer2_Timer(game_); });
    connect(frm_.timer(TimerId::Flight), &QTimer::timeout, this, [this] { Timer3_Timer(game_); });
    connect(frm_.timer(TimerId::Blink), &QTimer::timeout, this, [this] { Timer4_Timer(game_); });
    wireTable();
}

void GameApp::endNow() {
    // The program ends at once: no timer fires again and no window is asked to close (quit()
    // would ask the table window, whose close request asks for confirmation a second time).
    for (TimerId id : {TimerId::Turn, TimerId::Clock, TimerId::Flight, TimerId::Blink})
        if (QTimer* t = frm_.timer(id)) t->stop();
    QCoreApplication::exit(0);
}

void GameApp::wireTable() {
    Game& g = game_;
    TablePanel* form = frm_.surface();
    connect(form, &TablePanel::clicked, this, [&g] { Form_Click(g); });
    connect(form, &TablePanel::doubleClicked, this, [&g] { Form_DblClick(g); });
    connect(form, &TablePanel::mouseUp, this,
            [&g](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                Form_MouseUp(g, ButtonValue(b), ShiftValue(m), p.x(), p.y());
            });
    connect(&frm_, &MainFrm::keyPressed, this, [&g](int key) { Form_KeyPress(g, key); });
    connect(&frm_, &MainFrm::closeRequested, this, [this, &g](bool& cancel) {
        cancel = Form_QueryUnload(g);
        if (!cancel) endNow();
    });

    // The name tags, the headings and the pointer over the table: WireStatus.
    // The score book and the round summary are wired by WireScoreBook.
}

void GameApp::start(const std::string& recordsFolder) {
    Main(game_, recordsFolder);
    // The about box and the credits are loaded hidden before the table window; they carry
    // the table's icon.
    QApplication::setWindowIcon(frm_.windowIcon());
    LoadFrmAbout();
    LoadFrmCredit();
    frm_.show();
    frm_.createCardBacks();
    input_.wireCards();
    const QRect outer = frm_.frameGeometry();
    Form_Load(game_, Twips(outer.width()), Twips(outer.height()));
}

} // namespace korvanta
