#pragma once
// State of the table window kept for the the user's input.

namespace korvanta {

struct InputState {};

} // namespace korvanta
