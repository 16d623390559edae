#pragma once
// State of the table window kept for the status strip, name-tag blink and seat info box.

namespace korvanta {

struct StatusState {};

} // namespace korvanta
