#include "rules/scoring.h"

namespace korvanta {

void FinishRound(Game& /*g*/) {}
void ScoreRound(Game& /*g*/, int /*seat*/) {}
void SortFaceUp(Game& /*g*/, int /*seat*/) {}
void SortHand(Game& /*g*/, int /*seat*/) {}

} // namespace korvanta
