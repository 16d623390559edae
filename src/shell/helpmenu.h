#pragma once
// The Help menu's items that open the help window and the about box.
#include "rules/game.h"

namespace korvanta {

// "How to play Korvanta" (F1): the help window, modeless.
void HlpItem_Click(Game& g);
// "About Korvanta1.30 " (Ctrl+A): the about box, modeless.
void AboutItem_Click(Game& g);

} // namespace korvanta
