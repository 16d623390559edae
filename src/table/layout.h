#pragma once
// Where every card of the table goes, in twips.
#include "rules/game.h"

namespace korvanta {

void LayoutHand(Game& g, int seat);
void LayoutTable(Game& g);
void LayoutMelds(Game& g, int seat);

} // namespace korvanta
