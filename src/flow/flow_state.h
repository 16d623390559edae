#pragma once
// State of the table window kept for the turn loop, after-round flow and the computer players.
#include <array>
#include <string>

#include "shared/globals.h"

namespace korvanta {

struct FlowState {
    // The pot of fines of the game: filled at game over and paid to the leader.
    Baht GamePot = 0;

    // --- Turn loop ---
    // The computer players' remarks: ChatLines[row][column], rows 0..2, columns 0..5; row 2 is
    // never filled.
    std::array<std::array<std::string, 6>, 3> ChatLines{};
    // A tick is running: a turn never starts inside another one.
    bool TurnRunning = false;
};

} // namespace korvanta
