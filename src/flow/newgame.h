#pragma once
// A new game and the reset of a game's records.
#include "rules/game.h"

namespace korvanta {

void NewGame(Game& g);
void ResetGameRecords(Game& g);

} // namespace korvanta
