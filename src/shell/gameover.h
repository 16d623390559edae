#pragma once
// The game-over screen and the Hall of Fame as the game opens them.
#include "rules/game.h"

namespace korvanta {

// The game-over screen for the game just won or lost: a won game enters the records first;
// its "Continue" opens the Hall of Fame before this returns.
void ShowGameOver(Game& g);

// Loads the Hall of Fame (reading the records file again) and shows it modally.
void ShowHallOfFame(Game& g);

// The menu item "Hall of Fame".
void BestTimeItem_Click(Game& g);

} // namespace korvanta
