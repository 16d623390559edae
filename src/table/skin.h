#pragma once
// Putting a skin's picture on the table window.
#include "rules/game.h"

namespace korvanta {

void ApplySkin(Game& g, int index);

} // namespace korvanta
