#pragma once
// The table window's menu items, by item and element number, to their click handlers.
#include "rules/game.h"

namespace korvanta {

// Runs the item's handler; true when the program is to end at once ("Exit Game" confirmed).
bool MenuClicked(Game& g, Menu item, int index);

} // namespace korvanta
