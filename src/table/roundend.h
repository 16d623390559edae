#pragma once
// The round-end display.
#include "rules/game.h"

namespace korvanta {

void ShowRoundEnd(Game& g);

} // namespace korvanta
