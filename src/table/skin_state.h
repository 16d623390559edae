#pragma once
// The skins: the list of background pictures, the current one and the random switch.
#include <array>
#include <cstdint>
#include <string>

namespace korvanta {

constexpr int kMaxSkins = 15;
constexpr int kBuiltInSkins = 7;
constexpr int kDefaultSkin = 5;
// The skin without a picture: the window shows its plain back colour.
inline constexpr const char* kNoSkinPicture = "Nothing";

struct SkinState {
    std::array<std::string, kMaxSkins + 1> SkinFiles{}; // used 1..SkinCount
    std::array<std::string, kMaxSkins + 1> SkinNames{};
    int SkinCount = 0;
    int CurrentSkin = 0;
    std::string CurrentSkinFile;
    bool RandomSkinEachRound = false;
    // A skin was added that the list on disk may still lack: its save was put off (another game
    // held the folder, or the write failed). Leaving then keeps the list in a wait file, or says
    // that it cannot.
    bool SkinsPutOff = false;
    // The table window's back colour (0xBBGGRR) as the skins last set it.
    std::uint32_t WindowBackColor = 0x808080;
    // The program's own folder, where the built-in skin pictures lie (set by the windows at
    // start; empty in headless runs).
    std::string ProgramFolder;
};

} // namespace korvanta
