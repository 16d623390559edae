#pragma once
// The meld flight: where the three flying cards are, their heading and the frame count.

namespace korvanta {

struct FlightState {
    int AnimX = 0;
    int AnimY = 0;
    float AnimAngle = 0;
    int AnimMinX = 0;
    int AnimMinY = 0;
    int AnimMaxX = 0;
    int AnimMaxY = 0;
    int AnimFrame = 0;
};

} // namespace korvanta
