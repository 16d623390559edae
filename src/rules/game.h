#pragma once
// One table's whole state: the game-wide globals, the round state and the state each layer
// keeps for the table window, with the seam through which the game reaches the screen, time and
// chance. Each layer's state is a plain struct of its own header; Game joins them so that every
// procedure reads them by their own names (g.CurRound, g.Players[4].HandCount).
#include "flow/flow_state.h"
#include "rules/state.h"
#include "shared/globals.h"
#include "shared/random.h"
#include "shared/seam.h"
#include "shell/shell_state.h"
#include "table/flight_state.h"
#include "table/input_state.h"
#include "table/scorebook_state.h"
#include "table/skin_state.h"
#include "table/status_state.h"

namespace korvanta {

struct Game : Globals,
              RoundState,
              SkinState,
              FlightState,
              StatusState,
              ScoreBookState,
              InputState,
              FlowState,
              ShellState {
    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    TableView& view() { return *view_; }
    Screens& screens() { return *screens_; }
    Pause& pause() { return *pause_; }
    Random& random() { return *random_; }

    void setView(TableView& v) { view_ = &v; }
    void setScreens(Screens& s) { screens_ = &s; }
    void setPause(Pause& p) { pause_ = &p; }
    void setRandom(Random& r) { random_ = &r; }

  private:
    // Until the game wires its own, effects go nowhere and chance is reproducible.
    TableView nullView_;
    Screens nullScreens_;
    Pause nullPause_;
    SeededRandom defaultRandom_{1};
    TableView* view_ = &nullView_;
    Screens* screens_ = &nullScreens_;
    Pause* pause_ = &nullPause_;
    Random* random_ = &defaultRandom_;
};

} // namespace korvanta
