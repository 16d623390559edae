#pragma once
// The four table set-ups: Normal mode at the Beginner or the VIP table (menu items, each
// starting a game) and the two Mission tables (set-up only), and the Mission menu item.
#include "rules/game.h"

namespace korvanta {

// Normal game at the Beginner table; item 1..3 picks end score 300, 500 or 700.
void EndScoreEasy_Click(Game& g, int index);
// Normal game at the VIP table; item 1..3 picks end score 500, 1000 or 2000.
void EndScoreHard_Click(Game& g, int index);
void SetupMissionBeginner(Game& g);
void SetupMissionVip(Game& g);
// "Play in  Mission  Mode        ": a Mission game at the Beginner table.
void MissionItem_Click(Game& g);

} // namespace korvanta
