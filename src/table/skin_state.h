#pragma once
// The skins: the list of background pictures, the current one and the random switch.
#include <array>
#include <cstdint>
#include <string>

namespace korvanta {

constexpr int kMaxSkins = 15;

struct SkinState {
    std::array<std::string, kMaxSkins + 1> SkinFiles{}; // used 1..SkinCount
    std::array<std::string, kMaxSkins + 1> SkinNames{};
    int SkinCount = 0;
    int CurrentSkin = 0;
    std::string CurrentSkinFile;
    bool RandomSkinEachRound = false;
    // The table window's back colour (0xBBGGRR) as the skins last set it.
    std::uint32_t WindowBackColor = 0x808080;
};

} // namespace korvanta
