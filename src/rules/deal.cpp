#include "rules/deal.h"

namespace korvanta {

void StartNewRound(Game& /*g*/) {}
void ShuffleDeck(Game& /*g*/) {}
bool IsDeckValid(const Game& /*g*/) {
    return false;
}
void DealTestHands(Game& /*g*/) {}

} // namespace korvanta
