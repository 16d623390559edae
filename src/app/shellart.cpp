/*
 * Paints the small screens' pictures with QPainter at run time. Shared helpers draw a felt
 * background with a gold frame, a shadowed gold title, single card faces and backs, and a fan of
 * five cards. The public functions compose these helpers into the splash gradient, the numbered
 * opening pictures and the game-over pictures. Each call paints a fresh QPixmap completely and
 * returns it; only the two constant colours are shared between calls.
 */
#include "app/shellart.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace korvanta {

namespace {

const QColor kGold(0xE8, 0xC2, 0x4A);
const QColor kFelt(0x12, 0x6B, 0x3A);

// The size is in pixels, not points, so text keeps the same size within a picture whatever the
// screen's dpi.
QFont Font(const char* family, int pixels, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// One card seen from the front: white with a corner rank and a big suit sign.
void Card(QPainter& p, QPointF at, qreal angle, const QString& rank, const QString& suit,
          bool red) {
    // The painter is saved and restored, so the caller's transform is left untouched. The card is
    // drawn centred on `at` and rotated about that point.
    p.save();
    p.translate(at);
    p.rotate(angle);
    const QRectF r(-22, -31, 44, 62);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(red ? QColor(0xC0, 0x10, 0x10) : Qt::black);
    p.setFont(Font("DejaVu Sans", 11, true));
    p.drawText(r.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, rank);
    p.setFont(Font("DejaVu Sans", 24));
    p.drawText(r, Qt::AlignCenter, suit);
    p.restore();
}

void CardBack(QPainter& p, QPointF at, qreal angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    const QRectF r(-22, -31, 44, 62);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0x1E, 0x3C, 0x9A));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(0x90, 0xB0, 0xFF), 1));
    // The slanting stripes are 6 pixels apart, and each drops 20 pixels across the card's width.
    for (int i = -40; i < 40; i += 6)
        p.drawLine(QPointF(r.left() + 3, i), QPointF(r.right() - 3, i + 20));
    p.restore();
}

void Fan(QPainter& p, QPointF centre) {
    struct C {
        const char* rank;
        const char* suit;
        bool red;
    };
    const C cards[] = {{"2", "♣", false},
                       {"Q", "♠", false},
                       {"A", "♥", true},
                       {"K", "♦", true},
                       {"10", "♠", false}};
    // The angles are -30, -15, 0, 15 and 30 degrees. Each card is pushed out by (0, -34) turned by
    // its own angle, so the cards spread on an arc. For i = 0 the offset is about (-17, -29).
    for (int i = 0; i < 5; ++i) {
        const qreal angle = -30 + 15 * i;
        QTransform t;
        t.rotate(angle);
        const QPointF off = t.map(QPointF(0, -34));
        Card(p, centre + off, angle, QString::fromLatin1(cards[i].rank),
             QString::fromUtf8(cards[i].suit), cards[i].red);
    }
}

void Felt(QPainter& p, const QRect& r, QColor centre, QColor edge, int frameTop = 3,
          int frameBottom = 3) {
    // The gradient runs from the rectangle's centre to 70% of its width. Past that radius
    // everything takes the edge colour.
    QRadialGradient g(r.center(), r.width() * 0.7);
    g.setColorAt(0, centre);
    g.setColorAt(1, edge);
    p.fillRect(r, QBrush(g));
    p.setPen(QPen(kGold, 3));
    p.setBrush(Qt::NoBrush);
    // The 3-pixel gold frame is inset 3 pixels at the sides and frameTop and frameBottom pixels at
    // the top and bottom, with corners of radius 12.
    p.drawRoundedRect(QRectF(r).adjusted(3, frameTop, -3, -frameBottom), 12, 12);
}

// The opening screen's panel shows 313 rows of its 319-row pictures: the Mission picture stands
// at the top, the table pictures come to rest 6 rows above it. The frame keeps inside the rows
// that both show, so it is never cut off.
constexpr int kTableFrameTop = 9;
constexpr int kTableFrameBottom = 9;

void Title(QPainter& p, const QRect& r, const QString& text, int pixels) {
    p.setFont(Font("DejaVu Serif", pixels, true));
    p.setPen(QColor(0, 0, 0, 160));
    // The shadow is drawn first, 2 pixels down and right in translucent black, so the gold text
    // lands on top of it.
    p.drawText(r.translated(2, 2), Qt::AlignCenter, text);
    p.setPen(kGold);
    p.drawText(r, Qt::AlignCenter, text);
}

// A table picture: the level, and beside the places of the stake labels their captions.
QPixmap TablePicture(const QString& level, QColor centre, QColor edge) {
    QPixmap pm(399, 319);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    Felt(p, pm.rect(), centre, edge, kTableFrameTop, kTableFrameBottom);
    Title(p, QRect(0, 12, 399, 40), level, 26);
    // The stake labels lie at x 88..129 (picture pixels), rows at 64, 88, 112, 136.
    const char* captions[] = {"แต้มละ", "ค่าโง่", "ค่าเค", "จบเกม"};
    const char* units[] = {"บาท", "บาท", "บาท", "แต้ม"};
    const int rows[] = {64, 88, 112, 136};
    // The fourth row's label starts 8 pixels further right, so its caption box and unit move with
    // it.
    const int left[] = {88, 88, 88, 96};
    p.setFont(Font("Umpush", 15, true));
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::white);
        // Each caption is right-aligned in a box from x 10 to 4 pixels short of its label. Its
        // unit starts 45 pixels past the label's left edge. For row 64 both boxes span y 62..82.
        p.drawText(QRect(10, rows[i] - 2, left[i] - 14, 21), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(captions[i]));
        p.drawText(QRect(left[i] + 45, rows[i] - 2, 60, 21), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(units[i]));
    }
    // The money label lies at x 208..281, y 272.
    p.drawText(QRect(100, 270, 104, 21), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("เงินของคุณ"));
    Fan(p, QPointF(290, 180));
    return pm;
}

} // namespace

// The gradient runs diagonally from `from` at the top-left corner to `to` at the bottom-right.
QPixmap SplashBackground(int width, int height, QColor from, QColor to) {
    QPixmap pm(width, height);
    QPainter p(&pm);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(pm.rect(), QBrush(g));
    return pm;
}

QPixmap OpeningPicture(int image) {
    // Any number other than 4, 1 or 2 falls to the default and gets the VIP table picture.
    switch (image) {
    case 4: {
        QPixmap pm(341, 281);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        Felt(p, pm.rect(), QColor(0x1C, 0x8A, 0x4C), QColor(0x06, 0x3A, 0x1E));
        Title(p, QRect(0, 14, 341, 50), QStringLiteral("Korvanta"), 40);
        p.setFont(Font("Umpush", 20, true));
        p.setPen(Qt::white);
        p.drawText(QRect(0, 62, 341, 30), Qt::AlignCenter, QString::fromUtf8("ไพ่ดัมมี่"));
        Fan(p, QPointF(170, 200));
        return pm;
    }
    case 1: {
        QPixmap pm(399, 319);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        Felt(p, pm.rect(), QColor(0x2A, 0x4A, 0x8A), QColor(0x0A, 0x14, 0x30), kTableFrameTop,
             kTableFrameBottom);
        Title(p, QRect(0, 30, 399, 50), QStringLiteral("Mission Mode"), 34);
        p.setFont(Font("DejaVu Sans", 18, true));
        p.setPen(Qt::white);
        p.drawText(QRect(0, 84, 399, 30), Qt::AlignCenter, QStringLiteral("Beginner Level"));
        // Three card backs at x 150, 200 and 250, tilted -10, 0 and 10 degrees.
        for (int i = 0; i < 3; ++i)
            CardBack(p, QPointF(150 + 50 * i, 210), -10 + 10 * i);
        return pm;
    }
    case 2:
        return TablePicture(QStringLiteral("Beginner Level"), kFelt.lighter(130),
                            kFelt.darker(200));
    default:
        return TablePicture(QStringLiteral("VIP Level"), QColor(0x8A, 0x1C, 0x2A),
                            QColor(0x2A, 0x06, 0x0C));
    }
}

QPixmap GameOverPicture(int image) {
    QPixmap pm(320, 200);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // 0 and 2 are each pair's first picture, 1 and 3 the second: image 3, for example, is won and
    // second.
    const bool won = image >= 2;
    const bool second = image % 2 == 1;
    if (won) {
        Felt(p, pm.rect(), QColor(0x30, 0x20, 0x70), QColor(0x08, 0x04, 0x20));
        Title(p, QRect(0, 8, 320, 46), QStringLiteral("You Win!"), 34);
        Fan(p, QPointF(160, 150));
        // Sparkles that change places between the two pictures.
        p.setPen(Qt::NoPen);
        p.setBrush(second ? kGold : Qt::white);
        for (int i = 0; i < 12; ++i) {
            // The sparkles fall within x 10..309 and y 60..119. For i = 1 the first picture puts a
            // sparkle at (63, 97) and the second at (90, 116).
            const int x = (i * 53 + (second ? 27 : 0)) % 300 + 10;
            const int y = (i * 37 + (second ? 19 : 0)) % 60 + 60;
            p.drawEllipse(QPointF(x, y), 3, 3);
        }
    } else {
        Felt(p, pm.rect(), QColor(0x50, 0x50, 0x50), QColor(0x10, 0x10, 0x10));
        Title(p, QRect(0, 8, 320, 46), QStringLiteral("Game Over"), 34);
        // Four backs at x 100..220. The second picture sets alternate cards 8 pixels up and down,
        // and reverses the tilts from -8, -3, 2, 7 to 8, 3, -2, -7.
        for (int i = 0; i < 4; ++i)
            CardBack(p, QPointF(100 + 40 * i, 130 + (second ? (i % 2 ? 8 : -8) : 0)),
                     second ? 8 - 5 * i : -8 + 5 * i);
    }
    return pm;
}

} // namespace korvanta
