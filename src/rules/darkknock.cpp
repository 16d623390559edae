#include "rules/darkknock.h"

namespace korvanta {

void CheckDarkKnock(Game& /*g*/, int /*seat*/) {}

} // namespace korvanta
