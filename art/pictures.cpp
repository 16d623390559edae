/*
 * Paints the game's table backgrounds and window pictures with QPainter, each public function
 * building and returning one QImage of fixed size. Backgrounds start from an opaque Canvas and the
 * small see-through pictures from a Transparent one. Both layer gradients and shapes, then the
 * shared passes Mottle, Fibres, Grain and Vignette. Each random step draws from a std::mt19937
 * seeded with a constant, so a given build draws the same pixels every run, and the order and
 * number of draws inside a function decide every later value. A function's painter is closed, by
 * scope or end(), before Grain rewrites the pixels directly.
 */
#include "art/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <random>

namespace korvanta::art {
namespace {

// Canvas defaults to this size, and the backgrounds place their shapes through kW and kH, so a
// change here moves every layout.
constexpr int kW = 800; // a little larger than the table window (792 x 554)
constexpr int kH = 560;
constexpr double kPi = 3.14159265358979323846;

using Rng = std::mt19937;

// A new distribution per call draws from [lo, hi) and advances the caller's generator; adding or
// removing a call shifts every value drawn after it.
double Uniform(Rng& rng, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

// Filled opaque black, though every background paints over all of it; the 32-bit format is what
// Grain's per-pixel pass reads.
QImage Canvas(int w = kW, int h = kH) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    return img;
}

// Starts fully transparent, so only what a picture paints shows and its corners stay see-through.
QImage Transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Fine grain: every pixel a little lighter or darker, as felt or paint is.
void Grain(QImage& img, int amount, unsigned seed) {
    // The generator is local and fixed-seeded, so the noise repeats run to run and does not
    // disturb any other pass's draws.
    Rng rng(seed);
    std::uniform_int_distribution<int> d(-amount, amount);
    for (int y = 0; y < img.height(); ++y) {
        // Each scan line is read as QRgb words, which needs the 32-bit format that Canvas and
        // Transparent give.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // One offset for all three channels shifts brightness without changing hue: with
            // amount 7, n = -7 turns (42, 138, 70) into (35, 131, 63).
            const int n = d(rng);
            const QRgb p = line[x];
            // Clamping stops wrap-around at the ends, so a black channel 0 with n = -3 stays 0;
            // alpha is passed through unchanged.
            line[x] = qRgba(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                            std::clamp(qBlue(p) + n, 0, 255), qAlpha(p));
        }
    }
}

// Soft blotches: a coarse random field blown up smoothly, laid over the picture.
void Mottle(QImage& img, double opacity, int cells, unsigned seed) {
    Rng rng(seed);
    // The field is `cells` wide and keeps the picture's proportions: for 800 x 560 and 24 cells it
    // is 24 x 17, as 24 * 560 / 800 = 16 plus one. The extra row keeps the height at least one
    // after integer division.
    QImage field(cells, cells * img.height() / img.width() + 1, QImage::Format_ARGB32);
    for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x) {
            // Truncation gives a grey level from 0 to 254.
            const int v = static_cast<int>(Uniform(rng, 0, 255));
            field.setPixel(x, y, qRgb(v, v, v));
        }
    // Smooth scaling blends neighbouring cells, so each cell becomes a soft blotch instead of a
    // hard square.
    const QImage big = field.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&img);
    p.setOpacity(opacity);
    // Soft light lightens where the field is above mid grey and darkens where it is below, and the
    // opacity limits how strong that is.
    p.setCompositionMode(QPainter::CompositionMode_SoftLight);
    p.drawImage(0, 0, big);
}

// Felt fibres: many short faint strokes in every direction.
void Fibres(QImage& img, int count, QColor light, QColor dark, unsigned seed) {
    // Each stroke takes four draws in a fixed order: x, y, angle, then length.
    Rng rng(seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const double x = Uniform(rng, 0, img.width()), y = Uniform(rng, 0, img.height());
        const double a = Uniform(rng, 0, 2 * kPi), len = Uniform(rng, 2, 6);
        // Odd strokes take the light colour and even ones the dark, so both appear in about equal
        // numbers; the thin antialiased pen keeps each stroke faint.
        p.setPen(QPen(i % 2 ? light : dark, 0.6));
        p.drawLine(QPointF(x, y), QPointF(x + std::cos(a) * len, y + std::sin(a) * len));
    }
}

// Darkens the edges, as a lamp over the middle of the table would.
void Vignette(QImage& img, int edgeAlpha, double inner = 0.35) {
    QPainter p(&img);
    const QPointF c(img.width() / 2.0, img.height() / 2.0);
    // The gradient reaches stop 1 at the corners. For 800 x 560 the centre is (400, 280) and r =
    // hypot(400, 280), about 488, so with inner 0.35 the middle 171 pixels stay clear and the
    // shade rises to edgeAlpha at the corners.
    const double r = std::hypot(c.x(), c.y());
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(inner, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, edgeAlpha));
    // fillRect lays black over the picture, so only the alpha stops matter, and the edges darken
    // by at most edgeAlpha / 255.
    p.fillRect(img.rect(), g);
}

void Glow(QPainter& p, QPointF at, double radius, QColor color) {
    // The outer stop is the same colour with zero alpha, so the glow fades only in alpha and not
    // toward black at its rim.
    QRadialGradient g(at, radius);
    g.setColorAt(0, color);
    QColor clear = color;
    clear.setAlpha(0);
    g.setColorAt(1, clear);
    // Glow leaves the painter with no pen and this gradient as its brush; callers that draw
    // afterwards set their own.
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
}

QImage Felt(QColor centre, QColor edge, unsigned seed) {
    QImage img = Canvas();
    {
        QPainter p(&img);
        // The centre sits a little below the middle, at y = 291, and the radius of 496 ends the
        // gradient close to the corners, which are about 495 away.
        QRadialGradient g(QPointF(kW / 2.0, kH * 0.52), kW * 0.62);
        g.setColorAt(0, centre);
        g.setColorAt(1, edge);
        p.fillRect(img.rect(), g);
    }
    // Each pass gets its own seed, so GreenBaize's 101 gives 101 for the mottle, 102 for the
    // fibres and 103 for the grain.
    Mottle(img, 0.35, 24, seed);
    Fibres(img, 26000, QColor(255, 255, 255, 16), QColor(0, 0, 0, 22), seed + 1);
    // Grain comes last so the per-pixel noise also covers the fibres.
    Grain(img, 7, seed + 2);
    return img;
}

QFont ArtFont(const char* family, int px, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    // A pixel size keeps the text the same size in the image whatever the screen's resolution.
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Appends the shape to path instead of replacing it, so a caller can gather several suits and fill
// them with one drawPath.
void SuitPath(QPainterPath& path, int suit, QPointF c, double s) {
    // Simple suit shapes: 0 club, 1 diamond, 2 heart, 3 spade, about s wide.
    const double r = s / 4.2;
    // Any suit value other than 0, 1 or 2 draws the spade.
    switch (suit) {
    case 0:
        // The club's three lobes have radius r = s / 4.2, about 6.2 for s = 26, and are offset by
        // 1.1 r from the centre, so they overlap.
        path.addEllipse(QPointF(c.x(), c.y() - r * 1.1), r, r);
        path.addEllipse(QPointF(c.x() - r * 1.1, c.y() + r * 0.3), r, r);
        path.addEllipse(QPointF(c.x() + r * 1.1, c.y() + r * 0.3), r, r);
        path.addRect(QRectF(c.x() - r * 0.25, c.y(), r * 0.5, r * 2.2));
        break;
    case 1:
        // The diamond is s tall and 0.72 s wide.
        path.moveTo(c.x(), c.y() - s / 2);
        path.lineTo(c.x() + s * 0.36, c.y());
        path.lineTo(c.x(), c.y() + s / 2);
        path.lineTo(c.x() - s * 0.36, c.y());
        path.closeSubpath();
        break;
    case 2:
        // The heart is two mirrored cubics, from the bottom point 0.45 s below the centre to the
        // notch 0.22 s above it and back.
        path.moveTo(c.x(), c.y() + s * 0.45);
        path.cubicTo(c.x() - s * 0.7, c.y() - s * 0.05, c.x() - s * 0.3, c.y() - s * 0.6, c.x(),
                     c.y() - s * 0.22);
        path.cubicTo(c.x() + s * 0.3, c.y() - s * 0.6, c.x() + s * 0.7, c.y() - s * 0.05, c.x(),
                     c.y() + s * 0.45);
        break;
    default:
        // The spade is the heart's curves turned upside down, from the tip 0.5 s above the centre
        // to 0.15 s below it, with a stem added beneath.
        path.moveTo(c.x(), c.y() - s * 0.5);
        path.cubicTo(c.x() + s * 0.7, c.y() + s * 0.05, c.x() + s * 0.3, c.y() + s * 0.5, c.x(),
                     c.y() + s * 0.15);
        path.cubicTo(c.x() - s * 0.3, c.y() + s * 0.5, c.x() - s * 0.7, c.y() + s * 0.05, c.x(),
                     c.y() - s * 0.5);
        path.addRect(QRectF(c.x() - s * 0.06, c.y() + s * 0.1, s * 0.12, s * 0.38));
        break;
    }
}

// Three cards fanned about a point below them, each turned `step` degrees from the next: the
// spade on the left, then the heart and the diamond.
void CardFan(QPainter& p, QPointF pivot, double step, const QRectF& card, double corner,
             const QColor& face, const QPen& edge, double suitSize) {
    // With k = 0, 1 and 2 the cards turn by -step, 0 and +step about the pivot, so the middle card
    // stands upright; save and restore keep each turn from adding to the next.
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(pivot);
        p.rotate(-step + k * step);
        p.setBrush(face);
        p.setPen(edge);
        p.drawRoundedRect(card, corner, corner);
        QPainterPath suit;
        // 3 - k gives spade, heart and diamond from left to right, and only the first is filled
        // black.
        SuitPath(suit, 3 - k, card.center(), suitSize);
        p.setPen(Qt::NoPen);
        p.setBrush(k == 0 ? QColor(20, 20, 20) : QColor(200, 30, 30));
        p.drawPath(suit);
        p.restore();
    }
}

// A panel's title band across its top, shaded from `top` to `bottom`, with a rule under it.
void TitleBand(QPainter& p, double width, double height, const QColor& top, const QColor& bottom,
               const QColor& rule) {
    QLinearGradient band(0, 0, 0, height);
    band.setColorAt(0, top);
    band.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, width, height), band);
    p.setPen(QPen(rule, 2));
    // A 2-pixel pen centred on height + 1 covers rows height to height + 2, just under the band;
    // the pen stays set for the caller.
    p.drawLine(QPointF(0, height + 1), QPointF(width, height + 1));
}

} // namespace

QImage GreenBaize() {
    // A vignette alpha of 170 out of 255 darkens the corners by about two thirds.
    QImage img = Felt(QColor(42, 138, 70), QColor(14, 78, 36), 101);
    Vignette(img, 170);
    return img;
}

QImage GreyTable() {
    QImage img = Canvas();
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0, QColor(150, 152, 156));
        g.setColorAt(1, QColor(96, 99, 104));
        p.fillRect(img.rect(), g);
        // A faint woven pattern.
        p.setPen(QPen(QColor(255, 255, 255, 10), 1));
        // These lines have slope +1 and are 6 pixels apart; starting at -kH lets the ones entering
        // from the left edge cover the lower left corner.
        for (int d = -kH; d < kW; d += 6)
            p.drawLine(d, 0, d + kH, kH);
        p.setPen(QPen(QColor(0, 0, 0, 10), 1));
        // The opposite slope runs to kW + kH for the same reason on the right, so the two sets
        // cross over the whole picture.
        for (int d = 0; d < kW + kH; d += 6)
            p.drawLine(d, 0, d - kH, kH);
    }
    // The mottling is weaker than on felt (0.12 against 0.35) and its cells are finer, so the
    // weave stays visible.
    Mottle(img, 0.12, 30, 201);
    Fibres(img, 20000, QColor(255, 255, 255, 12), QColor(0, 0, 0, 16), 203);
    Grain(img, 5, 202);
    Vignette(img, 140);
    return img;
}

QImage CasinoTable() {
    QImage img = Canvas();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The mahogany rail with its grain.
        QLinearGradient wood(0, 0, 0, kH);
        wood.setColorAt(0, QColor(96, 38, 20));
        wood.setColorAt(0.5, QColor(70, 24, 12));
        wood.setColorAt(1, QColor(92, 34, 18));
        p.fillRect(img.rect(), wood);
        // This generator serves only the grain lines; the felt below has its own seeds.
        Rng rng(301);
        for (int i = 0; i < 260; ++i) {
            const double y = Uniform(rng, 0, kH);
            p.setPen(QPen(QColor(30, 8, 4, static_cast<int>(Uniform(rng, 20, 60))),
                          Uniform(rng, 0.5, 1.6)));
            QPainterPath grain;
            grain.moveTo(0, y);
            for (int x = 0; x <= kW; x += 40)
                grain.lineTo(x, y + 2.5 * std::sin(x / 57.0 + i) + Uniform(rng, -0.6, 0.6));
            p.drawPath(grain);
        }
    }
    // The felt inside the rail.
    QImage felt = Felt(QColor(18, 120, 74), QColor(6, 64, 40), 302);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF inner(16, 16, kW - 32, kH - 32);
        QPainterPath clip;
        // The felt is a full-size image of its own; the rounded clip keeps only the part 16 pixels
        // inside the rail, with corner radius 70.
        clip.addRoundedRect(inner, 70, 70);
        p.setClipPath(clip);
        p.drawImage(0, 0, felt);
        // Shadow of the rail on the felt.
        p.setClipping(false);
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 10; ++k) {
            // Ten rings step one pixel inward with alpha 80, 72 and so on down to 8 at k = 9, a
            // shadow fading onto the felt.
            p.setPen(QPen(QColor(0, 0, 0, 80 - k * 8), 1.5));
            p.drawRoundedRect(inner.adjusted(k, k, -k, -k), 70 - k, 70 - k);
        }
        // Brass inlay and the table's printed lines.
        p.setPen(QPen(QColor(214, 176, 92), 2.2));
        // The inlay sits three pixels outside the felt with its radius grown by the same 3, so it
        // stays concentric with the felt's edge.
        p.drawRoundedRect(inner.adjusted(-3, -3, 3, 3), 73, 73);
        p.setPen(QPen(QColor(236, 208, 130, 70), 2));
        p.drawRoundedRect(inner.adjusted(26, 26, -26, -26), 50, 50);
        p.setPen(QPen(QColor(236, 208, 130, 55), 1.4, Qt::DashLine));
        p.drawEllipse(QPointF(kW / 2.0, kH * 0.47), 300, 120);
        QPainterPath suits;
        for (int s = 0; s < 4; ++s)
            SuitPath(suits, s, QPointF(kW / 2.0 - 66 + s * 44, 398), 26);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 208, 130, 40));
        p.drawPath(suits);
    }
    Vignette(img, 120, 0.45);
    return img;
}

QImage BlackGreen() {
    QImage img = Canvas();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, kW, kH);
        g.setColorAt(0, QColor(4, 10, 6));
        g.setColorAt(1, QColor(2, 4, 3));
        p.fillRect(img.rect(), g);
        // Screen only lightens, so the glows brighten the dark gradient without darkening
        // anything.
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        Glow(p, QPointF(kW * 0.5, kH * 0.62), 420, QColor(0, 110, 50, 150));
        Glow(p, QPointF(kW * 0.15, kH * 0.1), 260, QColor(0, 70, 40, 90));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Fine diagonal lines and a hexagon lattice, the modern touch.
        p.setPen(QPen(QColor(60, 220, 120, 14), 1));
        // The same diagonal sweep as in GreyTable, but every 10 pixels.
        for (int d = -kH; d < kW; d += 10)
            p.drawLine(d, 0, d + kH, kH);
        // Flat-topped hexagons of radius 26 tile when rows are h / 2 (about 22.5) apart and
        // columns 3 r = 78 apart, with every odd row shifted by 1.5 r = 39.
        const double r = 26, h = r * std::sqrt(3.0);
        p.setPen(QPen(QColor(80, 255, 150, 16), 1));
        // Both loops run one cell past the picture's edges, so hexagons reach beyond every edge
        // and no gap shows along the border.
        for (int row = 0; row * h / 2 < kH + h; ++row)
            for (int col = 0; col * r * 3 < kW + r * 3; ++col) {
                const QPointF c(col * r * 3 + (row % 2 ? r * 1.5 : 0), row * h / 2);
                QPolygonF hex;
                for (int k = 0; k < 6; ++k)
                    hex << c + QPointF(r * std::cos(k * kPi / 3), r * std::sin(k * kPi / 3));
                p.drawPolygon(hex);
            }
        // A streak of light across the table.
        QLinearGradient streak(0, kH * 0.35, 0, kH * 0.45);
        streak.setColorAt(0, QColor(120, 255, 170, 0));
        streak.setColorAt(0.5, QColor(120, 255, 170, 22));
        streak.setColorAt(1, QColor(120, 255, 170, 0));
        // The band spans y = 196 to 252; its gradient peaks at alpha 22 in the middle and is clear
        // at both edges.
        p.fillRect(QRectF(0, kH * 0.35, kW, kH * 0.1), streak);
    }
    Grain(img, 4, 401);
    Vignette(img, 200, 0.3);
    return img;
}

QImage Galaxy() {
    QImage img = Canvas();
    Rng rng(501);
    // This painter stays open for the whole picture and is ended before Grain, which writes the
    // pixels directly.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, kW, kH);
    sky.setColorAt(0, QColor(6, 6, 26));
    sky.setColorAt(0.55, QColor(14, 8, 36));
    sky.setColorAt(1, QColor(4, 4, 14));
    p.fillRect(img.rect(), sky);

    // Nebulae along a band from the lower left to the upper right.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    const QColor tints[] = {QColor(110, 40, 160), QColor(40, 80, 190), QColor(170, 50, 120),
                            QColor(30, 120, 150), QColor(80, 40, 140)};
    // The band's centre line runs from y = kH * 0.85, about 476, at t = 0 to y = 84 at t = 1, and
    // each nebula is scattered up to 60 pixels across and 90 up or down from it.
    for (int i = 0; i < 60; ++i) {
        const double t = Uniform(rng, 0, 1);
        const QPointF c(t * kW + Uniform(rng, -60, 60),
                        kH * (0.85 - 0.7 * t) + Uniform(rng, -90, 90));
        QColor col = tints[i % 5];
        col.setAlpha(static_cast<int>(Uniform(rng, 14, 40)));
        Glow(p, c, Uniform(rng, 50, 190), col);
    }
    // Dust of faint stars, denser in the band.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5200; ++i) {
        QPointF c;
        // Odd stars fall in the band with a normal spread of 55 pixels about its centre line and
        // even stars fall anywhere, so half the stars crowd into the band.
        if (i % 2) {
            const double t = Uniform(rng, 0, 1);
            c = QPointF(t * kW + Uniform(rng, -30, 30),
                        kH * (0.85 - 0.7 * t) + std::normal_distribution<double>(0, 55)(rng));
        } else {
            c = QPointF(Uniform(rng, 0, kW), Uniform(rng, 0, kH));
        }
        const int a = static_cast<int>(Uniform(rng, 40, 220));
        // Truncating [0, 3) gives 0, 1 or 2 with equal chance: warm, blue or white.
        const int tint = static_cast<int>(Uniform(rng, 0, 3));
        p.setBrush(tint == 0   ? QColor(255, 240, 220, a)
                   : tint == 1 ? QColor(200, 220, 255, a)
                               : QColor(255, 255, 255, a));
        const double r = Uniform(rng, 0.3, 0.9);
        p.drawEllipse(c, r, r);
    }
    // Bright stars with a halo, a few with flares.
    for (int i = 0; i < 45; ++i) {
        const QPointF c(Uniform(rng, 0, kW), Uniform(rng, 0, kH));
        const double r = Uniform(rng, 2, 6);
        Glow(p, c, r * 3, QColor(180, 200, 255, 90));
        Glow(p, c, r, QColor(255, 255, 255, 230));
        // Every fifth bright star, 9 of the 45, gets a cross of flares four radii long; the pen is
        // cleared again afterwards.
        if (i % 5 == 0) {
            p.setPen(QPen(QColor(220, 230, 255, 120), 0.8));
            p.drawLine(c - QPointF(r * 4, 0), c + QPointF(r * 4, 0));
            p.drawLine(c - QPointF(0, r * 4), c + QPointF(0, r * 4));
            p.setPen(Qt::NoPen);
        }
    }
    // The black hole with its glowing disc, off to the side of the stock.
    const QPointF hole(560, 210);
    // Draws a glowing ring about the origin; the caller's translate, rotate and scale place it and
    // flatten it.
    auto disc = [&p](double inner, double outer, int alpha) {
        // A flat ring seen from the side: radial glow squeezed to an ellipse.
        QRadialGradient g(QPointF(0, 0), outer);
        g.setColorAt(0, QColor(255, 240, 200, 0));
        // For inner 30 and outer 150 the stops fall at 0 (clear), 0.2 (bright), 0.6 (orange at two
        // thirds of alpha) and 1 (clear red), leaving a dark middle.
        g.setColorAt(inner / outer, QColor(255, 236, 190, alpha));
        g.setColorAt((inner / outer + 1) / 2, QColor(255, 160, 70, alpha * 2 / 3));
        g.setColorAt(1, QColor(180, 50, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), outer, outer);
    };
    p.save();
    // Everything below is drawn about the hole's centre, tilted 12 degrees.
    p.translate(hole);
    p.rotate(-12);
    Glow(p, QPointF(0, 0), 120, QColor(255, 150, 80, 40));
    p.save();
    // Scaling y by 0.22 squeezes the 150-radius ring into an ellipse about 33 pixels tall.
    p.scale(1, 0.22);
    disc(30, 150, 150); // the far side of the disc
    p.restore();
    // SourceOver is needed for the shadow, because black drawn in Screen mode would leave the
    // pixels unchanged.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The photon ring and the shadow.
    Glow(p, QPointF(0, 0), 40, QColor(255, 220, 170, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawEllipse(QPointF(0, 0), 27, 27);
    // The near side of the disc passes in front of the hole.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    // The clip keeps only y from 0 to 60 in the tilted frame, the lower half of the ring, so the
    // redrawn ring covers the lower part of the shadow; its 320-pixel width spans the whole
    // 150-radius disc.
    p.setClipRect(QRectF(-160, 0, 320, 60));
    p.save();
    p.scale(1, 0.22);
    disc(30, 150, 170);
    p.restore();
    p.setClipping(false);
    // This restore also returns the transform and composition mode that were in place before the
    // hole was drawn.
    p.restore();
    p.end();
    Grain(img, 3, 502);
    Vignette(img, 150, 0.4);
    return img;
}

QImage SunlitForest() {
    QImage img = Canvas();
    Rng rng(601);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Light between the trees: bright and warm high up, green toward the floor.
    QLinearGradient air(0, 0, 0, kH);
    air.setColorAt(0, QColor(250, 246, 212));
    air.setColorAt(0.45, QColor(196, 214, 160));
    air.setColorAt(1, QColor(96, 130, 70));
    p.fillRect(img.rect(), air);
    const QPointF sun(170, 30);
    Glow(p, sun, 300, QColor(255, 250, 220, 200));

    // Trunks in three depths, paler and thinner with distance.
    struct Depth {
        int count;
        double minW, maxW;
        QColor bark;
        int alpha;
    };
    // Listed far to near; since a haze follows each layer, the far layer is hazed three times, the
    // middle twice and the near once.
    const Depth depths[] = {{30, 3, 8, QColor(150, 168, 130), 150},
                            {14, 9, 18, QColor(96, 92, 66), 235},
                            {4, 30, 52, QColor(52, 42, 28), 255}};
    for (const Depth& d : depths) {
        for (int i = 0; i < d.count; ++i) {
            double x = Uniform(rng, -20, kW + 20);
            // Only the nearest layer has 4 trunks; they are moved to the edges, two on the left
            // and two on the right, 30 pixels apart in turn. x is drawn before this test for every
            // trunk, so each trunk takes the same number of draws.
            if (d.count == 4)
                x = i < 2 ? Uniform(rng, -10, 70) + i * 30
                          : kW - Uniform(rng, -10, 70) - (i - 2) * 30;
            const double w = Uniform(rng, d.minW, d.maxW);
            QLinearGradient bark(x - w / 2, 0, x + w / 2, 0);
            // The bark is lit on the left and dark on the right across the trunk's width, each
            // stop with the layer's alpha.
            QColor lit = d.bark.lighter(135), dark = d.bark.darker(130);
            lit.setAlpha(d.alpha), dark.setAlpha(d.alpha);
            QColor mid = d.bark;
            mid.setAlpha(d.alpha);
            bark.setColorAt(0, lit);
            bark.setColorAt(0.4, mid);
            bark.setColorAt(1, dark);
            p.setPen(Qt::NoPen);
            p.setBrush(bark);
            QPainterPath trunk;
            const double lean = Uniform(rng, -6, 6);
            // The trunk starts above the top edge and widens by 0.15 w on each side toward y = kH
            // * 0.84, about 470, shifted by its lean.
            trunk.moveTo(x - w / 2, -10);
            trunk.lineTo(x + w / 2, -10);
            trunk.lineTo(x + w / 2 + lean + w * 0.15, kH * 0.84);
            trunk.lineTo(x - w / 2 + lean - w * 0.15, kH * 0.84);
            trunk.closeSubpath();
            p.drawPath(trunk);
        }
        // Haze in front of the farther layers.
        p.fillRect(img.rect(), QColor(236, 240, 200, 28));
    }

    // The canopy: leaf clusters across the top, thinning toward the sun.
    const QColor leaves[] = {QColor(46, 96, 34), QColor(70, 124, 44), QColor(100, 150, 60),
                             QColor(132, 172, 74), QColor(34, 74, 28)};
    for (int i = 0; i < 2600; ++i) {
        const double x = Uniform(rng, -20, kW + 20);
        // The absolute value of a normal draw keeps the leaves near the top: about two thirds land
        // above y = 45.
        const double y = std::abs(std::normal_distribution<double>(0, 55)(rng)) - 10;
        const double toSun = std::hypot(x - sun.x(), y - sun.y());
        // Within 120 pixels of the sun four leaves in five are skipped; the extra draw is made
        // only there, because && stops early.
        if (toSun < 120 && Uniform(rng, 0, 1) < 0.8) continue;
        QColor c = leaves[i % 5];
        c.setAlpha(static_cast<int>(Uniform(rng, 150, 230)));
        p.setBrush(c);
        const double r = Uniform(rng, 4, 14);
        p.save();
        p.translate(x, y);
        p.rotate(Uniform(rng, 0, 180));
        p.drawEllipse(QPointF(0, 0), r, r * 0.6);
        p.restore();
    }

    // The forest floor: grass, and a few flowers catching the light.
    QLinearGradient ground(0, kH * 0.78, 0, kH);
    // The ground starts clear at y = kH * 0.78, about 437, so the trunks' feet fade into it.
    ground.setColorAt(0, QColor(92, 140, 56, 0));
    ground.setColorAt(0.2, QColor(84, 132, 50));
    ground.setColorAt(1, QColor(40, 76, 28));
    p.fillRect(QRectF(0, kH * 0.78, kW, kH * 0.22), ground);
    for (int i = 0; i < 4200; ++i) {
        const double x = Uniform(rng, 0, kW), y = Uniform(rng, kH * 0.8, kH);
        p.setPen(QPen(QColor(120, 180, 70, static_cast<int>(Uniform(rng, 50, 140))), 1));
        // Each blade rises 4 to 11 pixels from its root with a small lean either way.
        p.drawLine(QPointF(x, y), QPointF(x + Uniform(rng, -3, 3), y - Uniform(rng, 4, 11)));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        // i % 3 == 0 gives white, so 30 of the 90 flowers are white and the rest yellow.
        p.setBrush(i % 3 ? QColor(250, 236, 120, 220) : QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(Uniform(rng, 0, kW), Uniform(rng, kH * 0.84, kH)), 1.6, 1.6);
    }

    // Sunbeams through the canopy, with motes of dust in them.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    for (int i = 0; i < 10; ++i) {
        // Beam angles run from 0.3 to 1.38 radians below the horizontal, pointing down and right
        // from the sun; each is jittered by up to 0.03 and spread 0.012 to 0.04 on either side.
        const double a = 0.3 + i * 0.12 + Uniform(rng, -0.03, 0.03);
        const double spread = Uniform(rng, 0.012, 0.04);
        QPolygonF beam;
        // The beam runs 1000 pixels, beyond the picture, while its gradient is clear by 650
        // pixels, so the beam fades out before its end.
        beam << sun << sun + QPointF(std::cos(a - spread), std::sin(a - spread)) * 1000
             << sun + QPointF(std::cos(a + spread), std::sin(a + spread)) * 1000;
        QLinearGradient g(sun, sun + QPointF(std::cos(a), std::sin(a)) * 650);
        g.setColorAt(0, QColor(255, 246, 190, 110));
        g.setColorAt(1, QColor(255, 246, 190, 0));
        p.setBrush(g);
        p.drawPolygon(beam);
    }
    for (int i = 0; i < 140; ++i) {
        // Motes scatter over angles 0.3 to 1.45, about the span the beams cover, between 60 and
        // 560 pixels from the sun.
        const double a = Uniform(rng, 0.3, 1.45), d = Uniform(rng, 60, 560);
        Glow(p, sun + QPointF(std::cos(a), std::sin(a)) * d, Uniform(rng, 1, 2.5),
             QColor(255, 250, 220, 160));
    }
    // Drawn last, after the beams, so the sun's core stays the brightest spot.
    Glow(p, sun, 70, QColor(255, 255, 240, 255));
    p.end();
    Grain(img, 4, 602);
    Vignette(img, 100, 0.5);
    return img;
}

QImage RoundEnd() {
    QImage img = Canvas();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(kW / 2.0, kH / 2.0), kW * 0.65);
        g.setColorAt(0, QColor(22, 60, 92));
        g.setColorAt(1, QColor(6, 18, 34));
        p.fillRect(img.rect(), g);
        // A damask of faint diamonds.
        p.setPen(QPen(QColor(220, 190, 110, 18), 1));
        // Both loops run 40 pixels past the edges so the diamonds along the right and bottom
        // border are drawn.
        for (int y = 0; y < kH + 40; y += 40)
            for (int x = 0; x < kW + 40; x += 40) {
                QPolygonF d;
                d << QPointF(x, y - 14) << QPointF(x + 10, y) << QPointF(x, y + 14)
                  << QPointF(x - 10, y);
                p.drawPolygon(d);
            }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(214, 176, 92, 180), 2));
        // The frames fit the 792 x 554 table window rather than the 800 x 560 canvas: 6 + 780 + 6
        // = 792 and 6 + 542 + 6 = 554.
        p.drawRoundedRect(QRectF(6, 6, 780, 542), 14, 14);
        p.setPen(QPen(QColor(214, 176, 92, 90), 1));
        // The inner line sits 5 pixels further in, with the corner radius reduced by 3.
        p.drawRoundedRect(QRectF(11, 11, 770, 532), 11, 11);
    }
    Grain(img, 4, 701);
    Vignette(img, 120, 0.45);
    return img;
}

QImage StripFrame() {
    QImage img = Transparent(589, 42);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is inset by one pixel so the 1.5-pixel pen is not cut by the image's edge; the
    // rule at y = 21 halves the 42-pixel strip.
    const QRectF r(1, 1, 587, 40);
    QLinearGradient g(0, 0, 0, 42);
    g.setColorAt(0, QColor(255, 252, 236, 215));
    g.setColorAt(1, QColor(236, 228, 200, 200));
    p.setBrush(g);
    p.setPen(QPen(QColor(176, 140, 60, 230), 1.5));
    p.drawRoundedRect(r, 8, 8);
    p.setPen(QPen(QColor(176, 140, 60, 90), 1));
    p.drawLine(QPointF(10, 21), QPointF(579, 21));
    return img;
}

QImage SummaryPanel() {
    // An opaque canvas even for this PNG picture; the gradient covers every pixel.
    QImage img = Canvas(399, 201);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 201);
        g.setColorAt(0, QColor(252, 244, 220));
        g.setColorAt(1, QColor(232, 216, 178));
        p.fillRect(img.rect(), g);
        TitleBand(p, 399, 40, QColor(120, 30, 24), QColor(84, 18, 14), QColor(200, 160, 80));
        p.setPen(QPen(QColor(150, 120, 70, 70), 1));
        // Ruled lines fall at y = 84, 108, 132, 156 and 180, 24 pixels apart under the title band.
        for (int y = 70; y < 190; y += 24)
            p.drawLine(QPointF(24, y + 14), QPointF(375, y + 14));
        p.setPen(QPen(QColor(120, 90, 40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, 397, 199));
        QPainterPath suits;
        for (int s = 0; s < 4; ++s)
            SuitPath(suits, s, QPointF(40 + s * 26, 20), 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 210, 140));
        p.drawPath(suits);
    }
    Grain(img, 3, 801);
    return img;
}

QImage ScoreBookPanel() {
    QImage img = Canvas(407, 201);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 407, 201);
        g.setColorAt(0, QColor(24, 70, 44));
        g.setColorAt(1, QColor(10, 40, 26));
        p.fillRect(img.rect(), g);
        // The band is 44 pixels high here, and the title text below fits inside it, from y = 6 to
        // 40.
        TitleBand(p, 407, 44, QColor(40, 26, 14), QColor(22, 14, 8), QColor(214, 176, 92));
        p.setPen(QPen(QColor(214, 176, 92), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, 405, 199));
        p.setPen(QPen(QColor(214, 176, 92, 100), 1));
        p.drawRect(QRectF(5, 5, 397, 191));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 176, 92));
        p.setFont(ArtFont("DejaVu Serif", 18, true));
        p.setPen(QColor(226, 196, 120));
        p.drawText(QRectF(16, 6, 300, 34), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Score Book"));
    }
    Grain(img, 5, 901);
    return img;
}

QImage CloseMark() {
    QImage img = Transparent(35, 38);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre (14, 14) lies up and left of the circle's centre (17.5, 18.5), giving
    // a highlight toward the top left.
    QRadialGradient g(QPointF(14, 14), 20);
    g.setColorAt(0, QColor(240, 90, 80));
    g.setColorAt(1, QColor(150, 20, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 230, 200), 2));
    p.drawEllipse(QRectF(3, 4, 29, 29));
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
    // The two strokes cross at (17.5, 18.5), the circle's centre.
    p.drawLine(QPointF(12, 13), QPointF(23, 24));
    p.drawLine(QPointF(23, 13), QPointF(12, 24));
    return img;
}

QImage LastDiscardCaption() {
    QImage img = Transparent(111, 34);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ribbon;
    // The ribbon has a notch at the left, at (9, 17), and a point at the right, at (109, 17), both
    // at its middle height.
    ribbon.moveTo(2, 4);
    ribbon.lineTo(98, 4);
    ribbon.lineTo(109, 17);
    ribbon.lineTo(98, 30);
    ribbon.lineTo(2, 30);
    ribbon.lineTo(9, 17);
    ribbon.closeSubpath();
    QLinearGradient g(0, 4, 0, 30);
    g.setColorAt(0, QColor(250, 214, 90));
    g.setColorAt(1, QColor(200, 140, 30));
    p.setBrush(g);
    p.setPen(QPen(QColor(110, 60, 10), 1.2));
    p.drawPath(ribbon);
    p.setPen(QColor(90, 20, 10));
    p.setFont(ArtFont("Loma", 13, true));
    // The text box, 8 to 100 across, stays between the notch and the start of the point.
    p.drawText(QRectF(8, 4, 92, 26), Qt::AlignCenter, QString::fromUtf8("ทิ้งใบสุดท้าย"));
    return img;
}

QImage Decoration() {
    QImage img = Transparent(187, 188);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF corner(187, 0);
    // A soft shade in the corner, so the score labels in front of it read on any colour.
    QRadialGradient shade(corner, 190);
    // The shade is a circle of radius 190 centred on the top right corner, so only the quarter
    // inside the picture shows.
    shade.setColorAt(0, QColor(0, 30, 12, 120));
    shade.setColorAt(0.8, QColor(0, 30, 12, 50));
    shade.setColorAt(1, QColor(0, 30, 12, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(corner, 190, 190);
    // Gilded arcs around the corner with a diamond at their middle.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(226, 190, 100, 200), 1.6));
    // Qt measures arcs in sixteenths of a degree counterclockwise from three o'clock, so 180 to
    // 270 degrees is the quarter from the corner's left to below it, the part inside the picture.
    p.drawArc(QRectF(corner.x() - 178, -178, 356, 356), 180 * 16, 90 * 16);
    p.setPen(QPen(QColor(226, 190, 100, 110), 1));
    p.drawArc(QRectF(corner.x() - 170, -170, 340, 340), 180 * 16, 90 * 16);
    // The diamond sits on the outer arc at 45 degrees, about (61.1, 125.9), as 178 * cos 45° is
    // about 125.9.
    const QPointF mid = corner + QPointF(-178 * std::cos(kPi / 4), 178 * std::sin(kPi / 4));
    QPolygonF diamond;
    diamond << mid + QPointF(0, -6) << mid + QPointF(5, 0) << mid + QPointF(0, 6)
            << mid + QPointF(-5, 0);
    p.setPen(QPen(QColor(120, 80, 20), 0.8));
    p.setBrush(QColor(240, 204, 110));
    p.drawPolygon(diamond);
    // A small fan of cards in the very corner, above the labels.
    CardFan(p, QPointF(158, 50), 28, QRectF(-11, -44, 22, 31), 2.5, QColor(252, 250, 240, 235),
            QPen(QColor(150, 120, 60), 0.9), 11);
    return img;
}

QImage DirectionMarker(bool clockwise) {
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (!clockwise) {
        // Counterclockwise is the clockwise picture mirrored across the vertical middle, so x
        // becomes 32 - x.
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(QColor(0, 0, 0, 120), 5, Qt::SolidLine, Qt::RoundCap));
    // A wider dark copy offset by (1, 2) is drawn first as a drop shadow.
    p.drawArc(QRectF(6, 7, 21, 21), 120 * 16, -300 * 16);
    p.setPen(QPen(QColor(255, 214, 90), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The arc starts at 120 degrees and sweeps 300 degrees clockwise, ending at 180 degrees: the
    // point (5, 15.5) on the 10.5-radius circle about (15.5, 15.5).
    p.drawArc(QRectF(5, 5, 21, 21), 120 * 16, -300 * 16);
    // The arrow head at the end of the arc (at 180 degrees, pointing up the left side).
    QPolygonF head;
    // The head's base at y = 17 is centred near x = 5.25 under the arc's end, with its tip at
    // (5.2, 10).
    head << QPointF(1, 17) << QPointF(9.5, 17) << QPointF(5.2, 10);
    p.setPen(QPen(QColor(120, 80, 10), 0.8));
    p.setBrush(QColor(255, 214, 90));
    p.drawPolygon(head);
    return img;
}

QImage ScrollIcon(bool up) {
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (!up) {
        // The down icon is the up icon mirrored top to bottom, so y becomes 32 - y.
        p.translate(0, 32);
        p.scale(1, -1);
    }
    QPolygonF tri;
    tri << QPointF(16, 6) << QPointF(28, 24) << QPointF(4, 24);
    QLinearGradient g(0, 6, 0, 24);
    g.setColorAt(0, QColor(255, 236, 150));
    g.setColorAt(1, QColor(210, 150, 40));
    p.setBrush(g);
    p.setPen(QPen(QColor(100, 60, 10), 1.2));
    p.drawPolygon(tri);
    return img;
}

QImage WindowIcon() {
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The pivot is at (16, 28) with the cards 3 to 25 pixels above it, so the fan fills the
    // 32-pixel icon.
    CardFan(p, QPointF(16, 28), 24, QRectF(-8, -25, 16, 22), 2, QColor(252, 250, 240),
            QPen(QColor(60, 60, 60), 1), 10);
    return img;
}

QImage HandCursor() {
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A pointing glove: the index finger up, its tip at (9, 2).
    QPainterPath hand;
    hand.addRoundedRect(QRectF(6.5, 1.5, 5, 16), 2.5, 2.5);  // index finger
    hand.addRoundedRect(QRectF(11.5, 9, 4.6, 10), 2.3, 2.3); // middle
    hand.addRoundedRect(QRectF(16, 10.5, 4.4, 9), 2.2, 2.2); // ring
    hand.addRoundedRect(QRectF(20.2, 12, 4, 8), 2, 2);       // little
    hand.addRoundedRect(QRectF(6.5, 14, 17.7, 12.5), 4, 4);  // palm
    QPainterPath thumb;
    thumb.moveTo(7, 19);
    thumb.cubicTo(4, 15, 1, 15, 2, 18);
    thumb.cubicTo(3, 21, 6, 25, 8, 26);
    // Uniting the parts into one simplified outline keeps the stroke from drawing where the
    // fingers, palm and thumb overlap.
    hand = hand.united(thumb).simplified();
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawPath(hand);
    p.setPen(QPen(QColor(0, 0, 0, 140), 0.8));
    // The finger gaps are drawn as short lines instead, at the left edges of the middle, ring and
    // little fingers.
    p.drawLine(QPointF(11.5, 14), QPointF(11.5, 18));
    p.drawLine(QPointF(16, 14), QPointF(16, 18));
    p.drawLine(QPointF(20.2, 14), QPointF(20.2, 18));
    return img;
}

} // namespace korvanta::art
