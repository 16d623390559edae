/*
 * Builds the card pictures once: the back and each face from 1 to kCards is rendered from the SVG
 * deck's named element when the deck loads and holds that element, and otherwise drawn plainly
 * with QPainter. DeckElement gives the element name for a card id, and DrawCardArt chooses per
 * picture, so a deck lacking some elements still yields a full set. Faces are 62 x 84 pixels and
 * the back 61 x 84.
 */
#include "app/cardart.h"

#include <QFileInfo>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "shared/cards.h"

namespace korvanta {
namespace {

constexpr QSize kFaceSize(62, 84);
constexpr QSize kBackSize(61, 84);

// Starts transparent, so the corners outside the rounded rectangles drawn later stay see-through.
QPixmap Blank(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap FromDeck(QSvgRenderer& svg, const QString& id, QSize size) {
    QPixmap pm = Blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The named element is scaled to fill the whole pixmap, whatever its own proportions.
    svg.render(&p, id, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

const char* SuitSymbol(int card) {
    // Indexed by SuitOf, which must be 0 to 3; the order club, diamond, heart, spade matches
    // kSuits in DeckElement.
    static const char* const kSymbols[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
    return kSymbols[SuitOf(card)];
}

// A face with the rank and the suit, for a machine without the deck.
QPixmap PlainFace(int card) {
    QPixmap pm = Blank(kFaceSize);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, kFaceSize.width() - 1, kFaceSize.height() - 1), 4, 4);
    // Suits 1 and 2 are diamond and heart in kSymbols' order, the red suits.
    const bool red = SuitOf(card) == 1 || SuitOf(card) == 2;
    p.setPen(red ? QColor(200, 0, 0) : Qt::black);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    const QString corner = QString::fromStdString(RankText(card)) + QLatin1Char('\n') +
                           QString::fromUtf8(SuitSymbol(card));
    // The newline puts the suit symbol under the rank in the top-left 24 x 32 corner box.
    p.drawText(QRect(3, 2, 24, 32), Qt::AlignLeft | Qt::AlignTop, corner);
    f.setPixelSize(30);
    p.setFont(f);
    p.drawText(QRect(0, 20, kFaceSize.width(), 60), Qt::AlignCenter,
               QString::fromUtf8(SuitSymbol(card)));
    return pm;
}

QPixmap PlainBack() {
    QPixmap pm = Blank(kBackSize);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    const QRectF outer(0.5, 0.5, kBackSize.width() - 1, kBackSize.height() - 1);
    p.drawRoundedRect(outer, 4, 4);
    QLinearGradient g(0, 0, kBackSize.width(), kBackSize.height());
    g.setColorAt(0, QColor(40, 70, 160));
    g.setColorAt(1, QColor(15, 30, 90));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(outer.adjusted(3, 3, -3, -3), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    // Two crossing sets of diagonals, one every 6 pixels; for d = 0 they run from (4,4) to (80,80)
    // and from (57,4) to (-19,80), and parts outside the pixmap are simply not drawn.
    for (int d = -84; d < 84; d += 6) {
        p.drawLine(QPointF(4 + d, 4), QPointF(4 + d + 76, 80));
        p.drawLine(QPointF(57 - d, 4), QPointF(57 - d - 76, 80));
    }
    return pm;
}

} // namespace

QString DefaultDeckFile() {
    return QStringLiteral("/usr/share/carddecks/svg-nicu-white/white.svgz");
}

QString DeckElement(int card) {
    static const char* const kSuits[4] = {"club", "diamond", "heart", "spade"};
    static const char* const kCourt[3] = {"jack", "queen", "king"};
    // For example rank 10 gives kCourt[1], so "queen_heart"; rank 3 gives "5".
    const int rank = RankOf(card); // 0 is the 2, 12 the ace
    QString name;
    if (rank == 12) {
        name = QStringLiteral("1");
    } else if (rank >= 9) {
        name = QString::fromLatin1(kCourt[rank - 9]);
    } else {
        name = QString::number(rank + 2);
    }
    return name + QLatin1Char('_') + QString::fromLatin1(kSuits[SuitOf(card)]);
}

CardArt DrawCardArt(const QString& deckFile) {
    CardArt art;
    QSvgRenderer svg;
    // If the file is missing or fails to load, every face and the back are drawn plainly.
    const bool haveDeck = QFileInfo(deckFile).isFile() && svg.load(deckFile) && svg.isValid();
    art.fromDeck = haveDeck;
    for (int c = 1; c <= kCards; ++c) {
        const QString id = DeckElement(c);
        // faces[0] is left null: ids run from 1.
        art.faces[c] =
            haveDeck && svg.elementExists(id) ? FromDeck(svg, id, kFaceSize) : PlainFace(c);
    }
    // The back falls back on its own, even when the faces came from the deck.
    art.back = haveDeck && svg.elementExists(QStringLiteral("back"))
                   ? FromDeck(svg, QStringLiteral("back"), kBackSize)
                   : PlainBack();
    return art;
}

} // namespace korvanta
