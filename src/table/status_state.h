#pragma once
// State of the table window kept for the status strip, name-tag blink and seat info box.

namespace korvanta {

struct StatusState {
    bool LabelHot = false; // a name tag or a round-end heading is lit under the pointer
    int BlinkCount = 0;    // phase of the name-tag blink, 0..2
};

} // namespace korvanta
