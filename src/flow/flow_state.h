#pragma once
// State of the table window kept for the turn loop, after-round flow and the computer players.
#include "shared/globals.h"

namespace korvanta {

struct FlowState {
    // The pot of fines of the game: filled at game over and paid to the leader.
    Baht GamePot = 0;
};

} // namespace korvanta
