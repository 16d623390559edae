/*
 * Each Help menu item hands its window to the game's screens.
 */
#include "shell/helpmenu.h"

namespace korvanta {

void HlpItem_Click(Game& g) {
    g.screens().showHelp();
}

void AboutItem_Click(Game& g) {
    g.screens().showAbout();
}

} // namespace korvanta
