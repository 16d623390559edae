#pragma once
// The turn loop: one tick of the turn timer is one turn.
#include "rules/game.h"

namespace korvanta {

// One turn: the user's turn is prepared and left to his events; a computer seat's whole turn
// runs inside the tick, its pauses blocking.
void Timer1_Timer(Game& g);

// The user's permissions and picks as his turn opens: the draw and the take allowed, no mode,
// nothing picked, the pile's size noted. The screen is left as it is.
void OpenUserTurn(Game& g);

// Fills the computer players' remarks (rows 0 and 1 of ChatLines); the window's start-up calls
// it once.
void FillChatLines(Game& g);

} // namespace korvanta
