#pragma once
// The score book and round summary panels.
#include "rules/game.h"

namespace korvanta {

void ScoreBrdItem_Click(Game& g);

} // namespace korvanta
