#pragma once
// A new game and the reset of a game's records.
#include "rules/game.h"

namespace korvanta {

void NewGame(Game& g);
void ResetGameRecords(Game& g);

// Rounds the per-round lists hold at the start of a game with this end score (they grow when a
// game runs longer).
int PerRoundSize(Baht endScore);

} // namespace korvanta
