#include "flow/afterround.h"

namespace korvanta {

void ContinueAfterRound(Game& /*g*/) {}
void Timer2_Timer(Game& /*g*/) {}

} // namespace korvanta
