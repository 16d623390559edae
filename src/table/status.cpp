#include "table/status.h"

namespace korvanta {

void ShowStatusBar(Game& /*g*/) {}
void HideStatusBar(Game& /*g*/) {}
void Timer4_Timer(Game& /*g*/) {}

} // namespace korvanta
