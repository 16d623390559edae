#include "rules/discard.h"

namespace korvanta {

void DiscardCard(Game& /*g*/, int /*seat*/) {}

} // namespace korvanta
