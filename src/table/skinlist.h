#pragma once
// The skin list file and the skin menu: reading the list at start, writing it when a skin is
// added and when the program ends, and the menu's three kinds of item.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game.h"

namespace korvanta {

// The list's file name inside the user's data folder.
inline constexpr const char* kSkinListFile = "SkinFileName.txt";
// A list larger than this is not a list we wrote: the built-in skins apply.
constexpr std::size_t kMaxSkinListBytes = 64 * 1024;

inline constexpr const char* kAddSkinTitle = "Add New Skin...";
inline constexpr const char* kAddSkinFilter = "Jpeg File (*.jpg)|*.jpg|Bitmap File (*.bmp)|*.bmp";
inline constexpr const char* kSkinNamePrompt = "Please Input your Skin Name ";
inline constexpr const char* kSkinNameTitle = "Skin Name";

// What a well-formed list holds: 1..15 skins, the current one and the random switch.
struct SkinListData {
    std::vector<std::string> files; // skin 1 first
    std::vector<std::string> names;
    int current = 1;
    bool random = false;
};

// The list as the file holds it: one value a line, each ended by CR LF.
std::string SkinListText(const SkinState& s);

// Reads the file's bytes as a list; nothing when they are not one. Lines end with LF or CR LF;
// blank lines at the end are no lines. The count must lie in 1..15 and the file must hold the
// lines it announces (the random line may be missing); a current skin outside 1..count
// becomes 1; a missing random line, or one that is not a number, counts as random on.
std::optional<SkinListData> ParseSkinList(std::string_view bytes);

// Reads the list from dataFolder when it is a regular file of at most 64 KiB; otherwise the
// built-in skins of the program's folder apply (also without a data folder, an empty name).
// Then builds the skin menu and applies the skin.
void LoadSkinList(Game& g, const std::string& dataFolder);

// Writes the list into dataFolder through a temporary file renamed into place, so a failed
// write never leaves half a list. False (and nothing changed) when it cannot be written or
// there is no data folder.
bool SaveSkinList(const Game& g, const std::string& dataFolder);

// The skin menu's items.
void SelectSkinItem_Click(Game& g, int index);
void RandomSkinItem_Click(Game& g);
void AddSkinItem_Click(Game& g, const std::string& dataFolder);

} // namespace korvanta
