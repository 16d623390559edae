#pragma once
// Small steps that the user's clicks and double-clicks share.
#include <string>
#include <vector>

#include "rules/game.h"

namespace korvanta::input_detail {

void Status(Game& g, const std::string& text);
std::vector<int> UserHand(const Game& g);

// Lays the user's hand row out again; no card of it stays raised.
void RelayoutUserHand(Game& g);
// Top of a hand card's face as the clicks left it.
int FaceTop(Game& g, int card);
void SetFaceTop(Game& g, int card, int top);

void EnableUserHandFaces(Game& g);
void EnablePileFaces(Game& g, bool on);
void EnableAllFaces(Game& g, bool on);
void EnableAllBacks(Game& g, bool on);

// The meld sequence: the announcement until it is done, the meld, the new lay-off cards.
void LayUserMeld(Game& g);

} // namespace korvanta::input_detail
