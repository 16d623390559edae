#pragma once
// The score-book row and the money settlement.
#include "rules/game.h"

namespace korvanta {

void AddScoreBoardRow(Game& g);

} // namespace korvanta
