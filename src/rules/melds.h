#pragma once
// The rule primitives: sets and runs (with the computer players' own refusals), the search of a
// hand for a meld, the arrangement of a hand, the user's two legality tests, the lay-off lists
// and the search of a hand for a card to lay off. Whose rules apply is decided by
// CurrentPlayer: seat 4 plays by the user's rules, any other value by the computer's.
#include "rules/game.h"

namespace korvanta {

bool IsSet(const Game& g, int c1, int c2, int c3);
bool IsRun(const Game& g, int c1, int c2, int c3);
bool IsMeld(const Game& g, int c1, int c2, int c3); // IsRun or IsSet

bool FindMeldInHand(Game& g, int seat);
void SortFoundMeld(Game& g);
void ArrangeHand(Game& g, int seat);

bool IsLegalHumanMeld(const Game& g, int c1, int c2, int c3);
bool CanHumanTakeFromPile(const Game& g, int pos);

void AddLayOffCards(Game& g);
bool HasSetLayOff(Game& g, int seat);
bool HasRunLayOff(Game& g, int seat);
bool HasLayOff(Game& g, int seat);

} // namespace korvanta
