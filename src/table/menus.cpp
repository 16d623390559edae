#include "table/menus.h"

#include "table/input.h"
#include "table/scorebook.h"

namespace korvanta {

void MenuClicked(Game& g, Menu item, int index) {
    (void)index;
    switch (item) {
    case Menu::Mission:
        // MissionItem_Click
        break;
    case Menu::EndScoreEasy:
        // EndScoreEasy_Click(index)
        break;
    case Menu::EndScoreHard:
        // EndScoreHard_Click(index)
        break;
    case Menu::ScoreBook:
        ScoreBrdItem_Click(g);
        break;
    case Menu::HallOfFame:
        // BestTimeItem_Click
        break;
    case Menu::SelectSkin:
        // SelectSkinItem_Click(index)
        break;
    case Menu::AddSkin:
        // AddSkinItem_Click
        break;
    case Menu::RandomSkin:
        // RandomSkinItem_Click
        break;
    case Menu::Exit:
        // ExitItem_Click
        break;
    case Menu::PlayArrange:
        mnuPlayArrangeCard_Click(g);
        break;
    case Menu::PlayShow:
        mnuPlayShowCard_Click(g);
        break;
    case Menu::PlayDiscard:
        mnuPlayDrawnCard_Click(g);
        break;
    case Menu::DummySets:
        showdummyTongItem_Click(g);
        break;
    case Menu::DummyRuns:
        showDummyStateItem_Click(g);
        break;
    case Menu::HowToPlay:
        // HlpItem_Click
        break;
    case Menu::About:
        // AboutItem_Click
        break;
    default:
        break; // the menus that open submenus, and Index, which does nothing
    }
}

} // namespace korvanta
