#include "shell/start.h"

#include <filesystem>
#include <system_error>

#include "shell/opening.h"
#include "shell/records.h"
#include "table/skinlist.h"

namespace korvanta {

namespace {

bool MakeFolder(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return !ec && std::filesystem::is_directory(folder, ec);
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
    return true;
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
    g.DataFolder = MakeFolder(recordsFolder) ? recordsFolder : std::string();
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
