#include "table/skin.h"

namespace korvanta {
namespace {

struct BuiltInSkin {
    const char* file; // beside the program; nullptr for the skin without a picture
    const char* name; // the skin menu's caption, blanks and all
};

constexpr BuiltInSkin kBuiltIn[kBuiltInSkins] = {
    {"bkGrnd1.bmp", "Standard Skin       (Version 1.30)     "},
    {"bkGrnd2.jpg", "Gray Skin                (Common Style) "},
    {"bkGrnd3.jpg", "Casino Skin            (Classic Style)    "},
    {"bkGrnd4.bmp", "Black-Green Skin  (Modern Style)   "},
    {"bkGrnd5.bmp", "Black-Hole Skin     (Galaxy Style)     "},
    {nullptr, "None Skin                (Base Color)     "},
    {"bkGrnd6.jpg", "View Skin                 (Sunshine in the forrest) "},
};

} // namespace

void ApplySkin(Game& g, int index) {
    // A number outside the list selects nothing: the file applied last is applied again.
    if (index >= 0 && index <= kMaxSkins) g.CurrentSkinFile = g.SkinFiles[index];
    if (g.CurrentSkinFile == kNoSkinPicture) {
        g.view().setPicture(Ctl::Window, 0, {});
        g.view().setBackColor(Ctl::StatusStrip, 0, g.WindowBackColor);
        return;
    }
    // A file that cannot be read leaves the previous picture, and the strip is painted from
    // that. An empty name is no file at all (it would clear the picture through the view).
    if (!g.CurrentSkinFile.empty()) g.view().setPicture(Ctl::Window, 0, g.CurrentSkinFile);
    g.view().paintStripFromWindow();
}

void UseBuiltInSkins(Game& g, const std::string& folder) {
    for (int i = 0; i <= kMaxSkins; ++i) {
        g.SkinFiles[i].clear();
        g.SkinNames[i].clear();
    }
    for (int i = 1; i <= kBuiltInSkins; ++i) {
        const BuiltInSkin& s = kBuiltIn[i - 1];
        if (s.file == nullptr) {
            g.SkinFiles[i] = kNoSkinPicture;
        } else {
            g.SkinFiles[i] = folder.empty() ? s.file : folder + "/" + s.file;
        }
        g.SkinNames[i] = s.name;
    }
    g.SkinCount = kBuiltInSkins;
    g.CurrentSkin = kDefaultSkin;
    g.RandomSkinEachRound = false;
}

bool SkinBackColor(int index, std::uint32_t& bgr) {
    static constexpr std::uint32_t kColors[6] = {0, 0x8000, 0x404080, 0x808000, 0x0, 0x808080};
    if (index < 1 || index > 5) return false;
    bgr = kColors[index];
    return true;
}

} // namespace korvanta
