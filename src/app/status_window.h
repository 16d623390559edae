#pragma once
// The status strip, the name tags and the round-end headings in the table window: the pointer
// over the table pulls the strip down, the tags and headings light up under it, and a press on
// one of them holds the seat's info box open until the release.

namespace korvanta {

class MainFrm;
struct Game;

// Connects the table's own surface, the four name tags and the four headings to the game.
void WireStatus(MainFrm& frm, Game& g);

} // namespace korvanta
