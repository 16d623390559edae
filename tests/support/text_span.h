#pragma once
// Where a label's text really shows: the stretch of its parent that the text covers, as its
// alignment places it, clipped to the label.
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextBoundaryFinder>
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

// The line a label's text stands on: its baseline in the parent, as its alignment places it.
inline int Baseline(const QLabel* l) {
    const QFontMetrics fm(l->font());
    const QRect box = l->contentsRect().translated(l->pos());
    if (l->alignment() & Qt::AlignBottom) return box.bottom() + 1 - fm.descent();
    if (l->alignment() & Qt::AlignVCenter)
        return box.top() + (box.height() - fm.height()) / 2 + fm.ascent();
    return box.top() + fm.ascent();
}

// The names a player may type, of the prompt's eight letters, and longer ones.
inline const QString kEllipsis = QString(QChar(0x2026));
inline QStringList OrdinaryNames() {
    return {QStringLiteral("Mongkwan"), QString::fromUtf8("ศรีสมบูรณ์"), QStringLiteral("T.Holm")};
}
inline QStringList LongNames() {
    return {QString::fromUtf8("ศรีสมบูรณ์ประเสริฐวงศ์กุลธนาภิรมย์สุขเจริญยิ่ง"), // 46 letters
            QStringLiteral("Maximilian-Alexander Bartholomew Featherstonehaugh-Wolfeschl")};
}

// The isolate marks that the windows draw around a name which could turn its line around.
inline const QChar kFirstStrongIsolate(0x2068), kPopDirectionalIsolate(0x2069);

// `shown` without the isolate marks the windows drew around its name (the test names have none
// of their own).
inline QString Unisolated(QString shown) {
    shown.remove(kFirstStrongIsolate);
    shown.remove(kPopDirectionalIsolate);
    return shown;
}

// `at` lies between two characters as a reader sees them (never between a Thai letter and its
// marks or SARA AM, never inside an emoji).
inline bool AtLetterEnd(const QString& text, int at) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    return finder.isAtBoundary();
}

// `drawn` is `full` with its name (the first `nameLength` characters) whole, or cut short with
// "…" at a letter's end, the rest kept whole; isolate marks around the name aside.
inline bool ShortenedFrom(const QString& drawn, const QString& full, int nameLength) {
    const QString shown = Unisolated(drawn);
    if (shown == full) return true;
    const int at = static_cast<int>(shown.indexOf(kEllipsis));
    if (at < 0 || at >= nameLength) return false;
    if (shown.left(at) != full.left(at) || !AtLetterEnd(full, at)) return false;
    return shown.mid(at + 1) == full.mid(nameLength);
}

} // namespace korvanta::testing
