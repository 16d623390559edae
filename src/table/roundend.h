#pragma once
// The round-end display: every card face up in its columns, the result panels open.
#include "rules/game.h"

namespace korvanta {

void ShowRoundEnd(Game& g);
// Two other ways of laying revealed cards out, kept with the display.
void RevealAllHands(Game& g);
void FanLaidCards(Game& g, int seat);

} // namespace korvanta
