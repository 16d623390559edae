#pragma once
// The game's Thai faces: Loma for the plain sans-serif texts (and the default), Kinnari for the
// serif numbers of the score panels, Umpush for the rounded stake figures. Sizes are given in
// points at 96 dpi; the TLWG faces draw larger than their point size suggests, so each maps to
// a pixel size tuned until the texts fit their controls.
#include <QFont>
#include <QString>

class QLabel;

namespace korvanta {

QFont SansFont(double designPoints, bool bold = false);
QFont AngsanaFont(double designPoints, bool bold = false);
QFont CordiaFont(double designPoints, bool bold = false);

// Room kept free beside a text in a box of fixed width, so that it never touches the text of
// the box next to it (pixels).
constexpr int kTextGap = 3;
// The smallest pixel size a text is drawn in to make it fit.
constexpr int kSmallestPixels = 8;

// `design`, or the largest narrower and smaller cut of it (down to 70 % width and
// kSmallestPixels), in which `text` takes at most `room` pixels; the narrowest and smallest one
// when none does.
QFont FitFont(const QFont& design, const QString& text, int room);
bool FitsIn(const QFont& font, const QString& text, int room);

// A label sized to its text that never grows past `maxWidth` pixels: a longer text is drawn in
// a cut of `design` that fits (FitFont), and whatever still overflows is clipped at its edge.
void SizeToText(QLabel* label, const QFont& design, int maxWidth);

// A label of fixed size shows its text in `design` aligned as `align`, or in a cut of it that
// fits with kTextGap to spare; a text that fits no cut starts at the left edge and is clipped
// at the right one.
void FitInBox(QLabel* label, const QFont& design, Qt::Alignment align);

} // namespace korvanta
