#pragma once
// The model speaks twips; the widgets speak pixels (15 twips to a pixel at 96 dpi).
#include <QPoint>
#include <QRect>
#include <cmath>

namespace korvanta {

constexpr int kTwipsPerPixel = 15;

inline int Px(int twips) {
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}
inline int Twips(int px) {
    return px * kTwipsPerPixel;
}
inline QRect PxRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

} // namespace korvanta
