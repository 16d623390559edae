#pragma once
// The computer players' decisions and the meld searches they use, written the plain way: every
// triple goes through the set and run tests, nothing is cached. The game's own versions take
// short cuts; the tests hold them to exactly these answers and random draws.
#include "rules/game.h"

namespace korvanta::plain {

bool IsSet(const Game& g, int c1, int c2, int c3);
bool IsRun(const Game& g, int c1, int c2, int c3);
bool IsMeld(const Game& g, int c1, int c2, int c3);

bool FindMeldInHand(Game& g, int seat);
void ArrangeHand(Game& g, int seat);

void DecideTakeFromPile(Game& g, int seat);
void ChooseDiscard(Game& g, int seat);

} // namespace korvanta::plain
