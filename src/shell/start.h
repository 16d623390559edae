#pragma once
// The start routine's steps of the game and the two ways of leaving.
#include <string>

#include "rules/game.h"

namespace korvanta {

// The game-wide defaults, the intro on the opening screen and the records folder (made with
// its parents when missing; one that cannot be made now is made by the first save that can).
// The random generator is seeded once by whoever makes the Game.
void Main(Game& g, const std::string& recordsFolder);

// The table window's close request; true when the close is cancelled. On OK the won games
// still waiting for the records and the skin list are saved (what another game's lock keeps
// from the files goes into wait files instead) and the caller ends the program at once. When
// won games or added skins can be kept nowhere on disk, a second box names what would be lost:
// OK ends all the same, Cancel (its default, so Enter plays on) keeps everything for the next
// try.
bool Form_QueryUnload(Game& g);
// "Exit Game"; true when the program is to end at once (saved as on a close request).
bool ExitItem_Click(Game& g);

} // namespace korvanta
