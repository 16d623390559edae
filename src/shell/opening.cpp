#include "shell/opening.h"

namespace korvanta {

OpeningScreen& Splash1Labels(Game& g) {
    if (!g.Splash1Loaded) {
        g.Splash1 = OpeningScreen{};
        g.Splash1.MissionMode = g.MissionMode;
        g.Splash1.EasyLevel = g.EasyLevel;
        g.Splash1.HardLevel = g.HardLevel;
        g.Splash1Loaded = true;
    }
    return g.Splash1;
}

void ShowOpeningScreen(Game& g) {
    const OpeningScreen shown = Splash1Labels(g);
    // The window unloads itself when it closes: the next showing is a fresh load.
    g.Splash1Loaded = false;
    g.screens().showOpeningScreen(shown);
}

} // namespace korvanta
