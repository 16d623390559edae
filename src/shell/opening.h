#pragma once
// The opening screen as the game sees it: its labels, written before it is shown, and its
// modal showing. The window comes to exist at the first touch and reads the table flags then,
// so the set-ups change the flags before they write its labels.
#include "rules/game.h"

namespace korvanta {

// The opening screen, loaded first when it does not exist.
OpeningScreen& Splash1Labels(Game& g);
// Loads the opening screen when it does not exist, shows it modally and lets it go.
void ShowOpeningScreen(Game& g);

} // namespace korvanta
