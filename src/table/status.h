#pragma once
// The status strip, the name-tag blink and the seat info box. Positions are in twips; the mouse
// handlers take the button and shift state as the window reports them, which they do not need.
#include <cstdint>
#include <string>

#include "rules/game.h"

namespace korvanta {

// The strip is shown while the pointer is within this corner of the table (edges included).
constexpr int kStripWidth = 9045;
constexpr int kStripPullDown = 150;

constexpr std::uint32_t kTagGreen = 0x00FF00;
constexpr std::uint32_t kTagYellow = 0x00FFFF;
constexpr std::uint32_t kTagRed = 0x0000FF;

void ShowStatusBar(Game& g);
void HideStatusBar(Game& g);

// The pointer moved over the table's own surface (not over a control on it).
void Form_MouseMove(Game& g, int button, int shift, int x, int y);
// One step of the blink of the current seat's name tag (every 100 ms while on).
void Timer4_Timer(Game& g);

// Hover looks of a name tag (seat 1..4) and of a round-end heading of the laid cards.
void Label1_MouseMove(Game& g, int index, int button, int shift, int x, int y);
void Label4_MouseMove(Game& g, int index, int button, int shift, int x, int y);

// The seat info box, open while a mouse button is held on the tag or heading of the seat.
void Label1_MouseDown(Game& g, int index, int button, int shift, int x, int y);
void Label4_MouseDown(Game& g, int index, int button, int shift, int x, int y);
void Label1_MouseUp(Game& g, int index, int button, int shift, int x, int y);
void Label4_MouseUp(Game& g, int index, int button, int shift, int x, int y);

// The penalty line of the box: the seat's discard penalties of the game.
std::string PenaltyLine(const PlayerRec& seat);

} // namespace korvanta
