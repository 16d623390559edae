#pragma once
// How well one colour reads on another: the contrast ratio of their relative luminances
// (1 = none, 21 = black on white). Plain text wants about 3 or more.
#include <QColor>
#include <algorithm>
#include <cmath>

namespace korvanta::testing {

inline double Luminance(const QColor& c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace korvanta::testing
