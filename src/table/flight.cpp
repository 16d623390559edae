#include "table/flight.h"

namespace korvanta {

void Timer3_Timer(Game& /*g*/) {}

} // namespace korvanta
