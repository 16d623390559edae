#include "table/roundend.h"

namespace korvanta {

void ShowRoundEnd(Game& /*g*/) {}

} // namespace korvanta
