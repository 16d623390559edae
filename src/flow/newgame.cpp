#include "flow/newgame.h"

namespace korvanta {

void NewGame(Game& /*g*/) {}
void ResetGameRecords(Game& /*g*/) {}

} // namespace korvanta
