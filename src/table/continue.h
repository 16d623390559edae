#pragma once
// The table window's own clicks and keys: continuing after a round, the skin menu on a right
// release during play, and the hidden key sequence that arms the stacked hand.
#include "rules/game.h"
#include "table/input.h" // the mouse buttons as the window reports them

namespace korvanta {

// The hidden sequence: "7", then Tab.
constexpr int kArmFirstKey = '7';
constexpr int kArmSecondKey = '\t';

void Form_Click(Game& g);
void Form_DblClick(Game& g);
void Form_MouseUp(Game& g, int button, int shift, int x, int y);
void Form_KeyPress(Game& g, int keyAscii);

} // namespace korvanta
