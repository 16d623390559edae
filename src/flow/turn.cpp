#include "flow/turn.h"

namespace korvanta {

void Timer1_Timer(Game& /*g*/) {}

} // namespace korvanta
