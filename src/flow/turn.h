#pragma once
// The turn loop: one tick of the turn timer is one turn.
#include "rules/game.h"

namespace korvanta {

void Timer1_Timer(Game& g);

} // namespace korvanta
