#pragma once
// The status strip, the name-tag blink and the seat info box.
#include "rules/game.h"

namespace korvanta {

void ShowStatusBar(Game& g);
void HideStatusBar(Game& g);
void Timer4_Timer(Game& g);

} // namespace korvanta
