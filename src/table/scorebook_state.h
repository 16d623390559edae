#pragma once
// State of the table window kept for the score book and round summary panels.
#include <vector>

namespace korvanta {

// The hidden template row of the score book stands above its viewport.
constexpr int kScoreRowTemplateTop = -240;
constexpr int kScoreRowStep = 360;

struct ScoreBookState {
    int ScoreBoardScroll = 0;      // rows the book is scrolled down
    int ScoreBoardRows = 0;        // rows booked plus one
    bool ScoreBookChecked = false; // the menu item's check mark: the book is shown
    // Top of score-book row r (all five cells of a row share it); element 0 the template.
    // A row lies in the book while r < ScoreRowTop.size() and ScoreRowMade[r].
    std::vector<int> ScoreRowTop = {kScoreRowTemplateTop};
    std::vector<bool> ScoreRowMade = {false};
};

} // namespace korvanta
