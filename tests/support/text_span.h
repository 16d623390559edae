#pragma once
// Where a label's text really shows: the stretch of its parent that the text covers, as its
// alignment places it, clipped to the label.
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace korvanta::testing {

struct Span {
    int left, right; // pixels in the parent, right exclusive
};

inline Span TextSpan(const QLabel* l) {
    const QRect box = l->contentsRect().translated(l->pos());
    const int advance = QFontMetrics(l->font()).horizontalAdvance(l->text());
    int left = box.left();
    if (l->alignment() & Qt::AlignRight)
        left = box.right() + 1 - advance;
    else if (l->alignment() & Qt::AlignHCenter)
        left = box.left() + (box.width() - advance) / 2;
    const QRect shown = l->geometry();
    return {std::max(left, shown.left()), std::min(left + advance, shown.right() + 1)};
}

inline bool Fits(const QLabel* l) {
    return QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width();
}

} // namespace korvanta::testing
