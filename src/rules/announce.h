#pragma once
// The meld announcement and the speto K rule.
#include "rules/game.h"

namespace korvanta {

void AnnounceMeld(Game& g);

} // namespace korvanta
