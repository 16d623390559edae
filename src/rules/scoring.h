#pragma once
// The scoring of a finished round.
#include "rules/game.h"

namespace korvanta {

void FinishRound(Game& g);
void ScoreRound(Game& g, int seat);
void SortFaceUp(Game& g, int seat);
void SortHand(Game& g, int seat);

} // namespace korvanta
