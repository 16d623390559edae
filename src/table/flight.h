#pragma once
// The meld flight: one frame per call.
#include "rules/game.h"

namespace korvanta {

void Timer3_Timer(Game& g);

} // namespace korvanta
