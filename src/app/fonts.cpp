#include "app/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace korvanta {
namespace {

QFont Make(const char* family, double designPoints, double scale, bool bold) {
    QFont f(QString::fromLatin1(family));
    // Points at 96 dpi, scaled to the TLWG face's larger drawing.
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(designPoints * 96.0 / 72.0 * scale))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

QFont SansFont(double designPoints, bool bold) {
    return Make("Loma", designPoints, 1.0, bold);
}

QFont AngsanaFont(double designPoints, bool bold) {
    return Make("Kinnari", designPoints, 0.8, bold);
}

QFont CordiaFont(double designPoints, bool bold) {
    return Make("Umpush", designPoints, 0.8, bold);
}

bool FitsIn(const QFont& font, const QString& text, int room) {
    return QFontMetrics(font).horizontalAdvance(text) <= room;
}

QFont FitFont(const QFont& design, const QString& text, int room) {
    if (FitsIn(design, text, room)) return design;
    // A slightly narrower cut keeps the text's height and reads better than a smaller one, so
    // each size tries its narrower cuts before the next size down.
    static constexpr int kStretches[] = {90, 80, 70};
    QFont f = design;
    const int from = design.pixelSize();
    if (from <= 0) return design;
    for (int px = from; px >= std::min(from, kSmallestPixels); --px) {
        f.setPixelSize(px);
        f.setStretch(QFont::Unstretched);
        if (FitsIn(f, text, room)) return f;
        for (const int s : kStretches) {
            f.setStretch(s);
            if (FitsIn(f, text, room)) return f;
        }
    }
    return f;
}

void SizeToText(QLabel* label, const QFont& design, int maxWidth) {
    const QPoint at = label->pos();
    label->setFont(design);
    label->adjustSize();
    if (label->width() > maxWidth) {
        const int frame = label->width() - label->contentsRect().width();
        label->setFont(FitFont(design, label->text(), maxWidth - frame));
        label->adjustSize();
        label->resize(std::min(label->width(), maxWidth), label->height());
    }
    label->move(at);
}

void FitInBox(QLabel* label, const QFont& design, Qt::Alignment align) {
    const int room = label->contentsRect().width() - kTextGap;
    const QFont f = FitFont(design, label->text(), room);
    label->setFont(f);
    label->setAlignment(FitsIn(f, label->text(), room)
                            ? align
                            : (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft);
}

} // namespace korvanta
