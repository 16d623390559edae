#pragma once
// What follows a round, and the game clock.
#include "rules/game.h"

namespace korvanta {

void ContinueAfterRound(Game& g);
void Timer2_Timer(Game& g);

} // namespace korvanta
