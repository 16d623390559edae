#include "table/layout.h"

namespace korvanta {

void LayoutHand(Game& /*g*/, int /*seat*/) {}
void LayoutTable(Game& /*g*/) {}
void LayoutMelds(Game& /*g*/, int /*seat*/) {}

} // namespace korvanta
