#include "app/fonts.h"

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

} // namespace korvanta
