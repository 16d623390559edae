#include "app/gameapp.h"

#include <QTimer>

#include "app/scorebook_window.h"
#include "app/status_window.h"
#include "flow/afterround.h"
#include "flow/turn.h"
#include "rules/deal.h"
#include "shell/stats.h"
#include "table/flight.h"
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

    connect(&frm_, &MainFrm::menuTriggered, this,
            [this](Menu item, int index) { MenuClicked(game_, item, index); });
    connect(frm_.timer(TimerId::Turn), &QTimer::timeout, this, [this] { Timer1_Timer(game_); });
    connect(frm_.timer(TimerId::Clock), &QTimer::timeout, this, [this] { Timer2_Timer(game_); });
    connect(frm_.timer(TimerId::Flight), &QTimer::timeout, this, [this] { Timer3_Timer(game_); });
    connect(frm_.timer(TimerId::Blink), &QTimer::timeout, this, [this] { Timer4_Timer(game_); });
}

void GameApp::start() {
    frm_.show();
    frm_.createCardBacks();
    input_.wireCards();
    // Until the window's start-up sequence is in, a round is dealt at the default table on the
    // built-in skins so that the game opens on a dealt table.
    Game& g = game_;
    UseBuiltInSkins(g, g.ProgramFolder);
    g.PlayerName = "Noname";
    g.Players[kUser].Name = g.PlayerName;
    static const char* const kNames[4] = {"", "Player1", "Player2", "Player3"};
    for (int i = 1; i <= 4; ++i) {
        if (i < kUser) g.Players[i].Name = kNames[i];
        g.Players[i].Money = 8000;
    }
    g.EndScore = 300;
    g.StackedRunLength = 3;
    StartNewRound(g);
}

} // namespace korvanta
