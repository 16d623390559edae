#pragma once
// The Thai fonts that stand in for the design's Windows fonts: Loma for MS Sans Serif (and the
// default), Kinnari for AngsanaUPC, Umpush for CordiaUPC. The design gives point sizes of the
// Windows fonts; the TLWG faces draw larger at the same size, so each maps to a pixel size
// tuned until the texts fit their controls.
#include <QFont>

namespace korvanta {

QFont SansFont(double designPoints, bool bold = false);
QFont AngsanaFont(double designPoints, bool bold = false);
QFont CordiaFont(double designPoints, bool bold = false);

} // namespace korvanta
