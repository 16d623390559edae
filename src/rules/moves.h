#pragma once
// The moves: draw, take from the pile, lay a meld, lay off, dark-knock lay-down.
#include "rules/game.h"

namespace korvanta {

void DrawFromStock(Game& g, int seat);
void TakeFromPile(Game& g, int seat);
void LayMeld(Game& g, int seat);
void LayOffDummy(Game& g, int seat);
void LayDownDarkKnock(Game& g, int seat);

} // namespace korvanta
