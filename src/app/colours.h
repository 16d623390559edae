#pragma once
// Colours as the window designs write them.
#include <QColor>
#include <cstdint>

namespace korvanta {

// A colour as the design writes it (&HBBGGRR).
inline QColor FromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace korvanta
