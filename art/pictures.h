#pragma once
// The game's pictures, drawn with QPainter.
#include <QImage>

namespace korvanta::art {

// Table backgrounds, as large as the table window (at least 792 x 554 pixels).
QImage GreenBaize();
QImage GreyTable();
QImage CasinoTable();
QImage BlackGreen();
QImage Galaxy();
QImage SunlitForest();
QImage RoundEnd();

// The table window's own pictures, in their pixel sizes.
QImage StripFrame();                    // 589 x 42, over the status strip
QImage SummaryPanel();                  // 399 x 201
QImage ScoreBookPanel();                // 407 x 201
QImage CloseMark();                     // 35 x 38
QImage LastDiscardCaption();            // 111 x 34
QImage Decoration();                    // 187 x 188
QImage DirectionMarker(bool clockwise); // 32 x 32
QImage ScrollIcon(bool up);             // 32 x 32
QImage WindowIcon();                    // 32 x 32
QImage HandCursor();                    // 32 x 32

} // namespace korvanta::art
