/*
 * Turns the SVG deck into card pictures. DrawCardArt starts from the plain art and, once the file
 * loads, swaps in each face and the back whose element the deck has. FromDeck renders one element
 * onto a transparent pixmap, and DeckFace draws the compact index over a face.
 */
#include "art/deck.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "shared/cards.h"

namespace korvanta {
namespace {

QPixmap FromDeck(QSvgRenderer& svg, const QString& id, QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&p, id, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

// A face of the deck with the compact index over the deck's own.
QPixmap DeckFace(QSvgRenderer& svg, const QString& id, int card) {
    QPixmap pm = FromDeck(svg, id, kFaceSize);
    // The paper's colour beside the index, between it and the pips.
    const QColor paper = pm.toImage().pixelColor(3, 42);
    // The colour is sampled before DrawIndex paints over the face.
    QPainter p(&pm);
    DrawIndex(p, card, paper);
    return pm;
}

} // namespace

QString DefaultDeckFile() {
    return QStringLiteral(KORVANTA_CARD_DECK);
}

CardArt DrawCardArt(const QString& deckFile) {
    QSvgRenderer svg;
    // Loading is tried only for an existing file; any failure returns the plain art with fromDeck
    // false.
    const bool haveDeck = QFileInfo(deckFile).isFile() && svg.load(deckFile) && svg.isValid();
    CardArt art = PlainCardArt();
    art.fromDeck = haveDeck;
    if (!haveDeck) return art;
    for (int c = 1; c <= kCards; ++c) {
        const QString id = DeckElement(c);
        if (svg.elementExists(id)) art.faces[c] = DeckFace(svg, id, c);
    }
    if (svg.elementExists(QStringLiteral("back")))
        art.back = FromDeck(svg, QStringLiteral("back"), kBackSize);
    return art;
}

} // namespace korvanta
