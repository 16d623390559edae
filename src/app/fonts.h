#pragma once
// The game's Thai faces: Loma for the plain sans-serif texts (and the default), Kinnari for the
// serif numbers of the score panels, Umpush for the rounded stake figures. Sizes are given in
// points at 96 dpi; the TLWG faces draw larger than their point size suggests, so each maps to
// a pixel size tuned until the texts fit their controls.
#include <QFont>
#include <QString>
#include <vector>

class QLabel;

namespace korvanta {

QFont SansFont(double designPoints, bool bold = false);
QFont AngsanaFont(double designPoints, bool bold = false);
QFont CordiaFont(double designPoints, bool bold = false);

// Room kept free beside a text, so that it never touches the text next to it (pixels). The
// fitting helpers below keep it themselves: callers give the whole room of a text.
constexpr int kTextGap = 3;
// The smallest cut a text is drawn in to make it fit: smaller or narrower Thai stops reading
// (its stacked vowel and tone marks run together).
constexpr int kSmallestPixels = 10;
constexpr int kNarrowestStretch = 80; // per cent of the design's width

// A text to fit. Its first `nameLength` characters are a name the user typed: when the text
// does not fit even in the smallest cut, the name alone is cut short with "…" after its longest
// start that fits (never inside a character as a reader sees it), so the rest (numbers, money,
// times, K, the game's own words) still shows whole. A name that could turn the line around (a
// right-to-left letter, a direction mark) is drawn between isolate marks, U+2068 … U+2069: the
// line keeps its order and direction, and the name's "…" stands at the name's end.
struct FitText {
    QString text;
    int nameLength = 0;
};
inline FitText FixedText(const QString& text) {
    return {text, 0};
}
inline FitText NameText(const QString& text) {
    return {text, static_cast<int>(text.size())};
}

// A name (whole, or its start and "…") and the text after it as they are drawn and measured.
QString AsDrawn(const QString& name, const QString& rest);

// How a text is drawn: the cut of the design's font and the text as shown and measured ("…" at
// the end of a name cut short, the isolate marks around a name that needs them).
struct Fitted {
    QFont font;
    QString shown;
    bool whole = true; // false: too wide even so; the label clips it at its edge
};

// The texts of one column in one cut: the design's font, or the largest narrower and smaller
// cut of it (not below kSmallestPixels and kNarrowestStretch) in which every text fits `room`
// less kTextGap; in the smallest cut, a name still too wide ends in "…".
std::vector<Fitted> FitTexts(const QFont& design, const std::vector<FitText>& texts, int room);
Fitted FitOne(const QFont& design, const FitText& text, int room);

// Labels of fixed size (one, or the labels of one column): each shows its text in the cut that
// fits the box's width (FitTexts), aligned as `align`, on the line where the design's font
// stands in the box; a text that is not whole starts at the left edge and is clipped at the
// right one.
void FitInBox(QLabel* label, const QFont& design, Qt::Alignment align, const FitText& text);
void FitInBoxes(const std::vector<QLabel*>& labels, const QFont& design, Qt::Alignment align,
                const std::vector<FitText>& texts);

// Labels sized to their text (aligned as `align` within it) that grow from their left edge no
// wider than `room` less kTextGap: a longer text is fitted as by FitTexts, on the line of the
// design's font; what is still too wide shows its start and is clipped at the edge.
void SizeToText(QLabel* label, const QFont& design, Qt::Alignment align, int room,
                const FitText& text);
void SizeToTexts(const std::vector<QLabel*>& labels, const QFont& design, Qt::Alignment align,
                 int room, const std::vector<FitText>& texts);

} // namespace korvanta
