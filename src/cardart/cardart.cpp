#include "cardart/cardart.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include "shared/cards.h"

namespace korvanta {
namespace {

QPixmap Blank(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

// The index column in the face's corner: the deck's pips start right of it.
constexpr int kIndexLeft = 2;
constexpr int kIndexWidth = 15;
constexpr int kIndexRankTop = 2;
constexpr double kIndexRankWidth = 10.5;

const char* SuitSymbol(int card) {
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
    const bool red = SuitOf(card) == 1 || SuitOf(card) == 2;
    p.setPen(red ? QColor(200, 0, 0) : Qt::black);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(30);
    p.setFont(f);
    p.drawText(QRect(0, 20, kFaceSize.width(), 44), Qt::AlignCenter,
               QString::fromUtf8(SuitSymbol(card)));
    DrawIndex(p, card, Qt::white);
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
    for (int d = -84; d < 84; d += 6) {
        p.drawLine(QPointF(4 + d, 4), QPointF(4 + d + 76, 80));
        p.drawLine(QPointF(57 - d, 4), QPointF(57 - d - 76, 80));
    }
    return pm;
}

// Where card id c (0: the back) lies in the sheet.
QRect SheetCell(int c) {
    if (c == 0) return QRect(QPoint(kCards * kFaceSize.width(), 0), kBackSize);
    return QRect(QPoint((c - 1) * kFaceSize.width(), 0), kFaceSize);
}

constexpr QSize kSheetSize(kCards* kFaceSize.width() + kBackSize.width(), kFaceSize.height());

} // namespace

// The rank's ink lies in the top-left 13 x 13 pixels, so that it stays readable where the
// round-end columns and the laid cards overlap at 200 twips (13 pixels) down or across; the
// deck's own index is larger and would be cut off there, so it is painted over.
void DrawIndex(QPainter& p, int card, const QColor& paper) {
    const bool red = SuitOf(card) == 1 || SuitOf(card) == 2;
    const QColor ink = red ? QColor(220, 0, 0) : Qt::black;
    const QString rank = QString::fromStdString(RankText(card));
    const QString suit = QString::fromUtf8(SuitSymbol(card));
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            // Upside down about the face's centre.
            p.translate(kFaceSize.width(), kFaceSize.height());
            p.rotate(180);
        }
        // The deck's rank and suit; the pips begin right of them.
        p.fillRect(QRect(kIndexLeft, 4, kIndexWidth + 1, 16), paper);
        p.fillRect(QRect(kIndexLeft, 20, kIndexWidth, 18), paper);
        QFont f(QStringLiteral("DejaVu Sans Condensed"));
        f.setBold(true);
        f.setPixelSize(13);
        QPainterPath r;
        r.addText(0, 0, f, rank);
        QRectF box = r.boundingRect();
        // Squeeze "10" into the corner that a face laid 200 twips over this one leaves free;
        // the suit stands centred under the rank.
        const double sx = std::min(1.0, kIndexRankWidth / box.width());
        const double sy = (kIndexRankBottom - kIndexRankTop) / box.height();
        QTransform t;
        t.translate(kIndexLeft - box.left() * sx, kIndexRankTop - box.top() * sy);
        t.scale(sx, sy);
        const double rankMiddle = kIndexLeft + box.width() * sx / 2.0;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(t.map(r));
        QFont sf(QStringLiteral("DejaVu Sans"));
        sf.setPixelSize(14);
        QPainterPath s;
        s.addText(0, 0, sf, suit);
        box = s.boundingRect();
        const double suitLeft = std::max(double(kIndexLeft), rankMiddle - box.width() / 2.0);
        p.drawPath(s.translated(suitLeft - box.left(), kIndexRankBottom + 6 - box.top()));
        p.restore();
    }
}

QString DeckElement(int card) {
    static const char* const kSuits[4] = {"club", "diamond", "heart", "spade"};
    static const char* const kCourt[3] = {"jack", "queen", "king"};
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

CardArt PlainCardArt() {
    CardArt art;
    for (int c = 1; c <= kCards; ++c)
        art.faces[c] = PlainFace(c);
    art.back = PlainBack();
    return art;
}

QString CardSheetFile() {
    return QStringLiteral("cards.png");
}

QImage CardSheet(const CardArt& art) {
    QImage sheet(kSheetSize, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    // The pictures' own alpha, not blended onto anything.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int c = 0; c <= kCards; ++c) {
        const QPixmap& pm = c == 0 ? art.back : art.faces[c];
        p.drawPixmap(SheetCell(c).topLeft(), pm);
    }
    return sheet;
}

CardArt CardArtFromSheet(const QImage& sheet) {
    if (sheet.size() != kSheetSize) return PlainCardArt();
    CardArt art;
    const QImage cards = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int c = 1; c <= kCards; ++c)
        art.faces[c] = QPixmap::fromImage(cards.copy(SheetCell(c)));
    art.back = QPixmap::fromImage(cards.copy(SheetCell(0)));
    art.fromDeck = true;
    return art;
}

CardArt LoadCardArt(const QString& pictureFolder) {
    if (pictureFolder.isEmpty()) return PlainCardArt();
    const QString path = pictureFolder + QStringLiteral("/pictures/") + CardSheetFile();
    if (!QFileInfo(path).isFile()) return PlainCardArt();
    return CardArtFromSheet(QImageReader(path).read());
}

} // namespace korvanta
