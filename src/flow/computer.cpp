#include "flow/computer.h"

namespace korvanta {

void DecideTakeFromPile(Game& /*g*/, int /*seat*/) {}
void CheckKnock5(Game& /*g*/, int /*seat*/) {}
void CheckKnock4(Game& /*g*/, int /*seat*/) {}
void ChooseDiscard(Game& /*g*/, int /*seat*/) {}

} // namespace korvanta
