#pragma once
// State of the table window kept for the turn loop, after-round flow and the computer players.

namespace korvanta {

struct FlowState {};

} // namespace korvanta
