#include "shell/gameover.h"

#include "shell/records.h"

namespace korvanta {

void ShowGameOver(Game& g) {
    const bool won = g.GameWon;
    if (won) UpdateRecords(g, g.DataFolder);
    // The screen counts its frames in the game's seconds; the records have taken them already.
    g.GameSeconds = 0;
    const bool toHall = g.screens().showGameOver(won, g.GameLost);
    if (toHall && won) ShowHallOfFame(g);
}

void ShowHallOfFame(Game& g) {
    const HallOfFame hall = ReadScoreData(g, g.DataFolder);
    g.screens().showHallOfFame(hall);
}

void BestTimeItem_Click(Game& g) {
    ShowHallOfFame(g);
}

} // namespace korvanta
