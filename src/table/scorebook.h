#pragma once
// The score book and round summary panels: the menu toggle, the scroll buttons, the close
// hot spots, and the rows of the book.
#include "rules/game.h"

namespace korvanta {

void ScoreBrdItem_Click(Game& g);
// index 0 scrolls up, 1 down.
void Command2_Click(Game& g, int index);

// Pointer moves and button releases over the panels, in twips of the panel.
void picScrBrd_MouseMove(Game& g, int button, int shift, float x, float y);
void picScrBrd_MouseUp(Game& g, int button, int shift, float x, float y);
void Picture1_MouseMove(Game& g, int button, int shift, float x, float y);
void Picture1_MouseUp(Game& g, int button, int shift, float x, float y);

// The five controls of a row, left to right: the round label and the cells of seats 1 to 4.
constexpr int kScoreRowColumns = 5;
Ctl ScoreRowColumn(int column);
int ScoreRowLeft(int column);

// Creates row r of the book (or takes the one that stands there) with its five captions, 360
// twips below row r - 1, and shows it.
void PlaceScoreBookRow(Game& g, int r, const std::array<std::string, kScoreRowColumns>& captions);
// Removes rows 1 to last of the book (a new game), disables both scroll buttons and scrolls
// back to the top.
void ClearScoreBook(Game& g, int last);

} // namespace korvanta
