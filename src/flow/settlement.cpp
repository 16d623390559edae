#include "flow/settlement.h"

namespace korvanta {

void AddScoreBoardRow(Game& /*g*/) {}

} // namespace korvanta
