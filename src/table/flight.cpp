#include "table/flight.h"

#include <cmath>
#include <cstdlib>

#include "shared/cards.h"
#include "shared/text.h"

namespace korvanta {

namespace {

// The flight works with 3.14, the fan with 22/7: each keeps the constant it always had.
constexpr double kFlightPi = 3.14;
constexpr double kFanPi = 22.0 / 7.0;

void PlaceFlyingCards(Game& g) {
    for (int k = 1; k <= 3; ++k) {
        const int card = g.FoundMeld[k];
        if (!IsCard(card)) continue;
        g.view().move(Ctl::CardFace, card, g.AnimX + (k - 1) * kFlightCardGap, g.AnimY);
    }
}

} // namespace

void Timer3_Timer(Game& g) {
    const double a = g.AnimAngle;
    const double r = a * kFlightPi / 180;
    // The floor, not the integer part: a small negative product still moves one twip.
    const int dx = std::abs(static_cast<int>(std::floor(g.AnimStep * std::cos(r))));
    const int dy = std::abs(static_cast<int>(std::floor(g.AnimStep * std::sin(r))));
    if (a >= 0 && a < 90) {
        g.AnimX += dx;
        g.AnimY -= dy;
    } else if (a >= 90 && a < 180) {
        g.AnimX -= dx;
        g.AnimY -= dy;
    } else if (a >= 180 && a < 270) {
        g.AnimX -= dx;
        g.AnimY += dy;
    } else if (a >= 270 && a < 360) {
        g.AnimX += dx;
        g.AnimY += dy;
    }

    // Edges once passed, corners once touched; only the first card is tested and nothing is
    // pulled back inside.
    const int x = g.AnimX, y = g.AnimY;
    const int minX = g.AnimMinX, minY = g.AnimMinY, maxX = g.AnimMaxX, maxY = g.AnimMaxY;
    if (a >= 90 && a <= 180 && x < minX && y > minY)
        g.AnimAngle = static_cast<float>(180 - a);
    else if (a > 180 && a <= 270 && x < minX && y > minY)
        g.AnimAngle = static_cast<float>(540 - a);
    else if (a >= 0 && a <= 180 && y < minY && x > minX)
        g.AnimAngle = static_cast<float>(360 - a);
    else if (a >= 0 && a <= 90 && x > maxX && y < maxY)
        g.AnimAngle = static_cast<float>(180 - a);
    else if (a >= 270 && a <= 360 && x > maxX && y < maxY)
        g.AnimAngle = static_cast<float>(540 - a);
    else if (a >= 180 && a <= 360 && y > maxY && x < maxX)
        g.AnimAngle = static_cast<float>(360 - a);
    else if (y <= minY && x <= minX)
        g.AnimAngle = 315;
    else if (y >= maxY && x >= maxX)
        g.AnimAngle = 135;
    else if (y <= minY && x >= maxX)
        g.AnimAngle = 225;
    else if (y >= maxY && x <= minX)
        g.AnimAngle = 45;

    PlaceFlyingCards(g);
    ++g.AnimFrame;
}

int XCircle(int x, int /*y*/, int radius, int angle) {
    const int k = static_cast<int>(std::fabs(radius * std::cos(angle * kFanPi / 180)));
    return angle > 90 && angle <= 270 ? x - k : x + k;
}

int YCircle(int /*x*/, int y, int radius, int angle) {
    const int k = static_cast<int>(std::fabs(radius * std::sin(angle * kFanPi / 180)));
    return angle >= 0 && angle <= 180 ? y - k : y + k;
}

void FanDeckAnimation(Game& g, int x, int y, int radius, double fromAngle, double toAngle) {
    const int spread = static_cast<int>(std::fabs(fromAngle - toAngle) / 52 + 1);
    for (int i = 1; i <= kCards; ++i) {
        g.view().setVisible(Ctl::CardBack, i, true);
        g.view().lower(Ctl::CardBack, i);
        const double stop = toAngle - i * spread;
        // At least one step per card; a stop angle behind the start ends after that step
        // instead of counting on for ever.
        int angle = static_cast<int>(RoundEven(fromAngle));
        do {
            ++angle;
            g.view().move(Ctl::CardBack, i, XCircle(x, y, radius, angle),
                          YCircle(x, y, radius, angle));
        } while (angle < stop);
    }
}

} // namespace korvanta
