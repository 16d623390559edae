#pragma once
// State of the table window kept for the score book and round summary panels.

namespace korvanta {

struct ScoreBookState {};

} // namespace korvanta
