/*
 * Shows the statistics screen and copies its money back.
 */
#include "shell/stats.h"

namespace korvanta {

void ShowStatistics(Game& g) {
    g.screens().showStatistics(g.Splash2);
}

void frmSplash2_Label1_Click(Game& g) {
    g.PlayerMoney = g.Splash2UserMoney;
}

} // namespace korvanta
