/*
 * A click, double click, mouse release or key on the table continues after a finished round; keys
 * also follow the hidden two-key sequence that sets SwapStackedHand.
 */
#include "table/continue.h"

#include "flow/afterround.h"

namespace korvanta {

void Form_Click(Game& g) {
    if (g.RoundOver) ContinueAfterRound(g);
}

void Form_DblClick(Game& g) {
    if (g.RoundOver) ContinueAfterRound(g);
}

void Form_MouseUp(Game& g, int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (g.RoundOver)
        ContinueAfterRound(g);
    else if (button == kRightButton)
        g.screens().popupMenu(Menu::Skin);
}

void Form_KeyPress(Game& g, int keyAscii) {
    if (g.RoundOver) ContinueAfterRound(g);
    // A Tab with no '7' before it disarms; a repeated '7' stays armed.
    if (keyAscii == kArmSecondKey && g.ArmKeySeen)
        g.SwapStackedHand = true;
    else if (keyAscii == kArmFirstKey)
        g.ArmKeySeen = true;
    else
        g.ArmKeySeen = false;
}

} // namespace korvanta
