#pragma once
// State of the table window kept for the start routine and the small screens.

namespace korvanta {

struct ShellState {};

} // namespace korvanta
