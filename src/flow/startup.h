#pragma once
// The table window's load: the player's name, the run-long state, the records primed and the
// first game, a Mission game at the Beginner table.
#include "rules/game.h"

namespace korvanta {

// `outerWidth` and `outerHeight`: the window's outer size in twips, the card flight's bounds.
void Form_Load(Game& g, int outerWidth, int outerHeight);

// Asks the player's name when none is set yet.
void AskPlayerName(Game& g);

} // namespace korvanta
