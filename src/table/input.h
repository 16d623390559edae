#pragma once
// The user's turn: the draw, single clicks on card faces (meld picks and swaps), the play menu,
// the two kinds of dummy card, and the double-click that lays off, discards or takes the pile.
#include "rules/game.h"

namespace korvanta {

// Mouse buttons as the events report them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// Where the user's hand lies when nothing is picked; a pick raises a card by kPickRise.
constexpr int kUserHandTop = 6700;
constexpr int kPickRise = 200;

void DeckCard_DblClick(Game& g, int index);
void imgCard_MouseUp(Game& g, int card, int button, int shift, int x, int y);
void imgCard_DblClick(Game& g, int card);
void mnuPlayDrawnCard_Click(Game& g);
void mnuPlayArrangeCard_Click(Game& g);
void mnuPlayShowCard_Click(Game& g);
void showdummyTongItem_Click(Game& g);
void showDummyStateItem_Click(Game& g);
void EnablePileCards(Game& g);

// Position (from 1) of a card in the user's hand, 0 when he does not hold it.
int UserHandPos(const Game& g, int card);
// Position (from 1, the oldest) of a card in the discard pile, 0 when it is not there.
int PilePos(const Game& g, int card);
// True when a discard of card d lands on another card of a speto combination in the pile.
bool IsSpetoPartnerInPile(const Game& g, int d);

} // namespace korvanta
