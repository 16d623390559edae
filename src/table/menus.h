#pragma once
// The table window's menu items, by item and element number, to their click handlers.
#include "rules/game.h"

namespace korvanta {

void MenuClicked(Game& g, Menu item, int index);

} // namespace korvanta
