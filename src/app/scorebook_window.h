#pragma once
// The score book and the round summary in the table window: the rows the game creates at run
// time as copies of their hidden templates, and the panels' buttons, hot spots and pointers
// wired to the game's handlers.
#include "shared/seam.h"

namespace korvanta {

class MainFrm;
struct Game;

// Element index of a row array (ScoreRowRound, ScoreRowSeat1..4): created as a copy of its
// template, hidden at the template's place; one that exists is kept. False for another role.
bool CreateScoreRowElement(MainFrm& frm, Ctl role, int index);
// Removes the element; one that does not exist is passed over.
void RemoveScoreRowElement(MainFrm& frm, Ctl role, int index);

// Connects the scroll buttons and the two panels' mouse to the game.
void WireScoreBook(MainFrm& frm, Game& g);

} // namespace korvanta
