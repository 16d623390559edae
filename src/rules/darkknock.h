#pragma once
// The dark-knock test of an eight-card hand.
#include "rules/game.h"

namespace korvanta {

void CheckDarkKnock(Game& g, int seat);

} // namespace korvanta
