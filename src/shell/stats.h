#pragma once
// The statistics screen: the table of a finished game, shown modally at every game's end. The
// game writes its texts into Splash2 (the settlement and the table set-ups); the window answers
// only through PlayerMoney.
#include "rules/game.h"

namespace korvanta {

// Shows the screen modally with the texts the game last wrote; returns when the user leaves it.
void ShowStatistics(Game& g);
// "Continue": the user's money left, as the table shows it, becomes PlayerMoney.
void frmSplash2_Label1_Click(Game& g);

} // namespace korvanta
