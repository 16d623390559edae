#include "app/gameapp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "app/frmabout.h"
#include "app/frmcredit.h"
#include "app/frmsplash2.h"
#include "app/mainfrm.h"
#include "app/placement.h"
#include "app/scorebook_window.h"
#include "app/status_window.h"
#include "app/twips.h"
#include "app/userinput.h"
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
namespace {

// The preparation starts once the opening screen stands painted.
constexpr int kPrepareAfterMs = 150;

} // namespace

struct GameApp::Table {
    Table(const QString& folder, CardArt cards, Game& g, std::function<void()> onContinue)
        : frm(folder, std::move(cards)), view(frm), splash2(std::move(onContinue), &frm),
          input(g, frm) {}

    MainFrm frm;
    QtTableView view;
    FrmSplash2 splash2; // the statistics screen, kept hidden between games
    UserInput input;    // the mouse on the card pictures
};

GameApp::GameApp(const QString& folder) : folder_(folder) {
    game_.setScreens(screens_);
    game_.setPause(pause_);
    game_.setRandom(random_);
    game_.ProgramFolder = folder.toStdString();
    steps_ = {
        [this] { cards_ = LoadCardArt(folder_); },
        [this] {
            table_ = std::make_unique<Table>(folder_, std::move(cards_), game_,
                                             [this] { frmSplash2_Label1_Click(game_); });
            MainFrm& frm = table_->frm;
            // The blink ticks from the window's load, not while the window is made out of sight.
            frm.timer(TimerId::Blink)->stop();
            game_.setView(table_->view);
            screens_.setWindow(&frm);
            screens_.setStatisticsScreen(&table_->splash2);
            wireTable();
        },
        [this] {
            table_->frm.createCardBacks();
            table_->input.wireCards();
        },
        [] { LoadFrmAbout(); },
        [] { LoadFrmCredit(); },
    };
}

GameApp::~GameApp() = default;

MainFrm& GameApp::window() {
    while (!table_)
        prepareStep();
    return table_->frm;
}

bool GameApp::prepareStep() {
    if (prepared()) return false;
    steps_[done_]();
    ++done_;
    return true;
}

void GameApp::prepareAll() {
    while (prepareStep()) {
    }
}

void GameApp::prepareLater() {
    if (prepareStep()) QTimer::singleShot(0, this, [this] { prepareLater(); });
}

void GameApp::endNow() {
    // The program ends at once: no timer fires again and no window is asked to close (quit()
    // would ask the table window, whose close request asks for confirmation a second time).
    if (table_)
        for (TimerId id : {TimerId::Turn, TimerId::Clock, TimerId::Flight, TimerId::Blink})
            if (QTimer* t = table_->frm.timer(id)) t->stop();
    QCoreApplication::exit(0);
}

void GameApp::wireTable() {
    Game& g = game_;
    MainFrm& frm = table_->frm;
    WireScoreBook(frm, g);
    WireStatus(frm, g);
    connect(&frm, &MainFrm::menuTriggered, this, [this](Menu item, int index) {
        if (MenuClicked(game_, item, index)) endNow();
    });
    connect(frm.timer(TimerId::Turn), &QTimer::timeout, this, [&g] { Timer1_Timer(g); });
    connect(frm.timer(TimerId::Clock), &QTimer::timeout, this, [&g] { Timer2_Timer(g); });
    connect(frm.timer(TimerId::Flight), &QTimer::timeout, this, [&g] { Timer3_Timer(g); });
    connect(frm.timer(TimerId::Blink), &QTimer::timeout, this, [&g] { Timer4_Timer(g); });

    TablePanel* form = frm.surface();
    connect(form, &TablePanel::clicked, this, [&g] { Form_Click(g); });
    connect(form, &TablePanel::doubleClicked, this, [&g] { Form_DblClick(g); });
    connect(form, &TablePanel::mouseUp, this,
            [&g](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                Form_MouseUp(g, ButtonValue(b), ShiftValue(m), p.x(), p.y());
            });
    connect(&frm, &MainFrm::keyPressed, this, [&g](int key) { Form_KeyPress(g, key); });
    connect(&frm, &MainFrm::closeRequested, this, [this, &g](bool& cancel) {
        cancel = Form_QueryUnload(g);
        if (!cancel) endNow();
    });

    // The name tags, the headings and the pointer over the table: WireStatus.
    // The score book and the round summary are wired by WireScoreBook.
}

void GameApp::start(const std::string& recordsFolder) {
    // Every window, the opening screen first, carries the table's icon.
    const QPixmap icon(folder_ + QStringLiteral("/pictures/icon.png"));
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon));
    if (!prepared()) QTimer::singleShot(kPrepareAfterMs, this, [this] { prepareLater(); });
    Main(game_, recordsFolder);
    // What the intro left unmade is made now: the about box and the credits are loaded hidden
    // before the table window.
    prepareAll();
    MainFrm& frm = table_->frm;
    frm.show();
    frm.timer(TimerId::Blink)->start();
    const QRect outer = FrameRect(&frm);
    Form_Load(game_, Twips(outer.width()), Twips(outer.height()));
    // The flights bounce within the window's outer size, and a window manager frames the window
    // only some moments after it was shown: the bounds take the frame once it is there. No card
    // flies before the load has returned (turns run from the event loop).
    WhenFramed(&frm, [this, &frm] {
        const QRect framed = FrameRect(&frm);
        game_.AnimMaxX = Twips(framed.width());
        game_.AnimMaxY = Twips(framed.height());
    });
}

int GameApp::run(const std::string& recordsFolder) {
    // The program ends only by a confirmed exit: while the intro plays, the opening screen is the
    // only window, and its closing must not end the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, this, [this, recordsFolder] { start(recordsFolder); });
    return QCoreApplication::exec();
}

} // namespace korvanta
