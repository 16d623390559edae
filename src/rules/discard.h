#pragma once
// The discard and the end of a turn or a round.
#include "rules/game.h"

namespace korvanta {

void DiscardCard(Game& g, int seat);

} // namespace korvanta
