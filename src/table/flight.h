#pragma once
// The meld flight: one frame per call, and the circle geometry of the fan of card backs.
#include "rules/game.h"

namespace korvanta {

// Twips between the left edges of two flying cards: one face image's width.
constexpr int kFlightCardGap = 930;

void Timer3_Timer(Game& g);

// A point of a circle around (x, y), angle in whole degrees; y (for XCircle) and x (for
// YCircle) are not used.
int XCircle(int x, int y, int radius, int angle);
int YCircle(int x, int y, int radius, int angle);

// Fans the 52 card backs around (x, y), one after another. Nothing in the game calls it.
void FanDeckAnimation(Game& g, int x, int y, int radius, double fromAngle, double toAngle);

} // namespace korvanta
