/*
 * Routes a clicked menu item of the table window, with its element index, to the handler that owns
 * it. Only Exit can make MenuClicked return true, and only when its handler does. Every other
 * item, handled or not, returns false.
 */
#include "table/menus.h"

#include "flow/setups.h"
#include "shell/gameover.h"
#include "shell/helpmenu.h"
#include "shell/start.h"
#include "table/input.h"
#include "table/scorebook.h"
#include "table/skinlist.h"

namespace korvanta {

bool MenuClicked(Game& g, Menu item, int index) {
    switch (item) {
    case Menu::Mission:
        MissionItem_Click(g);
        break;
    case Menu::EndScoreEasy:
        EndScoreEasy_Click(g, index);
        break;
    case Menu::EndScoreHard:
        EndScoreHard_Click(g, index);
        break;
    case Menu::ScoreBook:
        ScoreBrdItem_Click(g);
        break;
    case Menu::HallOfFame:
        BestTimeItem_Click(g);
        break;
    case Menu::SelectSkin:
        SelectSkinItem_Click(g, index);
        break;
    case Menu::AddSkin:
        // Adding a skin is the only handler here that is given a folder: the game's DataFolder.
        AddSkinItem_Click(g, g.DataFolder);
        break;
    case Menu::RandomSkin:
        RandomSkinItem_Click(g);
        break;
    case Menu::Exit:
        // Exit returns its handler's answer directly and skips the false below.
        return ExitItem_Click(g);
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
        HlpItem_Click(g);
        break;
    case Menu::About:
        AboutItem_Click(g);
        break;
    default:
        break; // the menus that open submenus, and Index, which does nothing
    }
    return false;
}

} // namespace korvanta
