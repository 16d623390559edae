#include "shell/start.h"

#include <string>

#include "shared/fileops.h"
#include "shell/opening.h"
#include "shell/records.h"
#include "table/skinlist.h"

namespace korvanta {

namespace {

// Told when what waits to be saved can be kept nowhere as the game ends: it names what would
// be lost, won games, added skins or both.
std::string NotKeptPrompt(bool games, bool skins) {
    const std::string what = games && skins ? "ผลการเล่นและสกินที่เพิ่ม" : games ? "ผลการเล่น" : "สกินที่เพิ่ม";
    return " บันทึก" + what +
           "ไม่ได้ (ดิสก์เต็มหรือเขียนไฟล์ไม่ได้)  กดปุ่ม OK เพื่อจบโปรแกรมโดยไม่บันทึก  กดปุ่ม Cancel "
           "เพื่อกลับไปเล่นต่อ ";
}

bool ConfirmExit(Game& g, const char* prompt) {
    if (g.screens().messageBox(prompt, MsgButtons::OkCancel, MsgIcon::Question, "จบโปรแกรม") !=
        MsgResult::Ok)
        return false;
    // A won game that another running game kept from the records goes in now. When that game
    // still holds the folder, the skin list is not waited for a second time: leaving never
    // freezes the window for more than a moment. What still waits then goes into wait files of
    // this game's own, which the next save of any game takes in.
    if (SavePendingRecords(g, g.DataFolder) != SaveResult::LockBusy) SaveSkinList(g, g.DataFolder);
    PutOffPendingRecords(g, g.DataFolder);
    PutOffAddedSkins(g, g.DataFolder);
    // Won games or added skins that nothing on disk holds would end with the game: the user
    // chooses, and playing on (also Enter or Esc, pressed at once after the box before) keeps
    // them for the next try.
    const bool games = !g.PendingRecords.empty();
    if (!games && !g.SkinsPutOff) return true;
    return g.screens().messageBox(NotKeptPrompt(games, g.SkinsPutOff), MsgButtons::OkCancelSafe,
                                  MsgIcon::Question, "จบโปรแกรม") == MsgResult::Ok;
}

} // namespace

void Main(Game& g, const std::string& recordsFolder) {
    g.CurRound = 0;
    g.AnimStep = 100;
    g.ThinkDelayMs = 1000;
    g.EasyLevel = false;
    g.HardLevel = false;
    g.MissionMode = true;
    ShowOpeningScreen(g);
    // A folder that cannot be made now (a file in its way, say) is made by the first save that
    // can, once the user has mended what was in the way.
    MakeFolder(recordsFolder);
    g.DataFolder = recordsFolder;
}

bool Form_QueryUnload(Game& g) {
    g.Leaving = ConfirmExit(g, " กดปุ่ม OK เพื่อจบโปรแกรม  กดปุ่ม Cancle เพื่อยกเลิก ");
    return !g.Leaving;
}

bool ExitItem_Click(Game& g) {
    g.Leaving = ConfirmExit(g, " กดปุ่ม OK เพื่อจบโปรแกรม กดปุ่ม Cancle เพื่อยกเลิก ");
    return g.Leaving;
}

} // namespace korvanta
