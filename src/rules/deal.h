#pragma once
// Shuffle and deal.
#include "rules/game.h"

namespace korvanta {

void StartNewRound(Game& g);
void ShuffleDeck(Game& g);
bool IsDeckValid(const Game& g);
void DealTestHands(Game& g);

} // namespace korvanta
