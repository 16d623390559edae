#pragma once
// The card pictures: 52 faces (62 x 84 pixels) and the back (61 x 84). The build draws them
// once from the installed SVG deck into one picture beside the program (art/), and the game
// loads that; without it the faces and the back are plainly drawn (rank and suit).
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>

class QColor;
class QImage;
class QPainter;

namespace korvanta {

struct CardArt {
    std::array<QPixmap, 53> faces; // by card id 1..52
    QPixmap back;
    bool fromDeck = false; // drawn from the SVG deck
};

constexpr QSize kFaceSize(62, 84);
constexpr QSize kBackSize(61, 84);

// The rank of the corner index ends above this row: it shows where faces overlap by 200 twips.
constexpr int kIndexRankBottom = 12;

// The SVG element that draws a card: "2_club" ... "king_spade", "1_club" for the ace.
QString DeckElement(int card);

// The compact corner index, rank above suit, in the top-left corner and upside down in the
// bottom-right, on the face's paper colour.
void DrawIndex(QPainter& p, int card, const QColor& paper);
// Every card plainly drawn, for a machine without the deck.
CardArt PlainCardArt();

// The one picture that holds every card: faces 1..52 side by side, then the back.
QString CardSheetFile(); // its name in the program's "pictures" folder
QImage CardSheet(const CardArt& art);
// The cards of a sheet; a sheet of another size gives the plainly drawn cards.
CardArt CardArtFromSheet(const QImage& sheet);
// The cards drawn at build time from pictureFolder's "pictures" folder, or plainly drawn.
CardArt LoadCardArt(const QString& pictureFolder);

} // namespace korvanta
