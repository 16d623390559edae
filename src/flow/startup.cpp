#include "flow/startup.h"

#include "flow/setups.h"
#include "flow/turn.h"
#include "shell/records.h"
#include "table/skinlist.h"

namespace korvanta {

void AskPlayerName(Game& g) {
    if (!g.PlayerName.empty()) return;
    std::string name =
        g.screens().inputBox("กรุณาใส่ชื่อของคุณก่อนเริ่มเล่นเกม(มากสุด 8 ตัวอักษร)", "Korvanta", "Noname");
    if (name == std::string(10, ' ')) name = "Noname";
    g.PlayerName = name;
    g.Players[kUser].Name = g.PlayerName;
}

void Form_Load(Game& g, int outerWidth, int outerHeight) {
    // The skins of the last run (or the built-in ones) before anything is asked.
    LoadSkinList(g, g.DataFolder);
    AskPlayerName(g);
    // The table window may be closed while the name is asked: the start ends there.
    if (g.Leaving) return;
    g.ShowRunLayOffs = false;
    g.ShowSetLayOffs = false;
    FillChatLines(g);

    g.AnimMinX = 0;
    g.AnimMinY = 0;
    g.AnimMaxX = outerWidth;
    g.AnimMaxY = outerHeight;

    // The records are read once here for the two entry thresholds.
    ReadScoreData(g, g.DataFolder);

    MissionItem_Click(g);
}

} // namespace korvanta
