#pragma once
// The card pictures drawn from the SVG deck, as the build draws them.
#include <QString>

#include "cardart/cardart.h"

namespace korvanta {

// The deck the build draws the cards from (the build's KORVANTA_CARD_DECK setting).
QString DefaultDeckFile();

// Every card from the deck with the compact corner index; without the deck (or one of its
// elements) the plainly drawn card.
CardArt DrawCardArt(const QString& deckFile = DefaultDeckFile());

} // namespace korvanta
