#pragma once
// The card pictures: 52 faces (62 x 84 pixels) and the back (61 x 84), drawn once at start-up
// from the installed SVG deck, or plainly drawn (rank and suit) when the deck is missing.
#include <QPixmap>
#include <QString>
#include <array>

namespace korvanta {

struct CardArt {
    std::array<QPixmap, 53> faces; // by card id 1..52
    QPixmap back;
    bool fromDeck = false; // drawn from the SVG deck
};

// The rank of the corner index ends above this row: it shows where faces overlap by 200 twips.
constexpr int kIndexRankBottom = 12;

// The deck's file; the default is the svg-nicu-white deck of the KDE card data.
QString DefaultDeckFile();
// The SVG element that draws a card: "2_club" ... "king_spade", "1_club" for the ace.
QString DeckElement(int card);
CardArt DrawCardArt(const QString& deckFile = DefaultDeckFile());

} // namespace korvanta
