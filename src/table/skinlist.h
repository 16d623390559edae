#pragma once
// The skin list file and the skin menu: reading the list at start, writing it when a skin is
// added and when the program ends, and the menu's three kinds of item.
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game.h"
#include "shared/saveresult.h"
#include "shared/textlines.h"

namespace korvanta {

// The list's file name inside the user's data folder.
inline constexpr const char* kSkinListFile = "SkinFileName.txt";
// A list larger than this is not a list we wrote: the built-in skins apply.
constexpr std::size_t kMaxSkinListBytes = 64 * 1024;
// The longest path the system opens (its PATH_MAX less the closing NUL); a longer one is not
// added, and is cut when saved.
constexpr std::size_t kMaxSkinPathBytes = PATH_MAX - 1;
// A skin name longer than this is cut when typed and when saved (at a whole character).
constexpr std::size_t kMaxSkinNameBytes = 255;
// Fifteen skins of the longest path and name, with the count, any current skin number and the
// switch (at most 20 bytes) and a byte-order mark before a first path that begins with one,
// always fit a list the reader takes: the game never writes a list that it would refuse.
static_assert(kByteOrderMark.size() + kMaxSkins * (kMaxSkinPathBytes + 2 + kMaxSkinNameBytes + 2) +
                  20 <=
              kMaxSkinListBytes);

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

// The list as the file holds it: one value a line, each ended by CR LF (a first path that
// begins with a byte-order mark gets one more before it, which the reader drops).
std::string SkinListText(const SkinState& s);

// Reads the file's bytes as a list; nothing when they are not one. One leading byte-order mark
// is dropped. Lines end with LF or CR LF;
// a CR alone inside a line reads as a blank, as it is saved; blank lines at the end are no
// lines; bytes that are not UTF-8 are kept. The count must lie in 1..15 and the file must hold
// the lines it announces; a current skin outside 1..count becomes 1; a missing random line, or
// one that is not a number, counts as random on. Only the random line may be missing: such a
// list must end in exactly its count and a skin number.
std::optional<SkinListData> ParseSkinList(std::string_view bytes);

// Reads the list from dataFolder when it is a regular file of at most 64 KiB; otherwise the
// built-in skins of the program's folder apply (also without a data folder, an empty name), and
// whatever bears the list's name is kept beside (kRefusedSuffix: KeepRefusedFile), unless it is
// a file its owner may not write, which stays as it is. The skins that wait files of games
// that ended hold, and the list lacks, are added as a save would add them. Then builds the
// skin menu and applies the skin.
void LoadSkinList(Game& g, const std::string& dataFolder);

// Writes the list into dataFolder through a temporary file renamed into place, so a failed
// write never leaves half a list; paths and names are cut to their bounds, so the list always
// reads back. Another game may run on the same folder: under the folder's lock the list on disk
// and the wait files of games that ended are read, and the skins they hold that this list lacks
// (the same path and name) are appended to this game's list and menu, as far as fifteen allow,
// before the list is saved with this game's current skin and random switch; the wait files
// taken in are removed. So when the write then fails, the list and the menu may have grown
// all the same. A list on disk that is refused, or that holds skins a full list cannot take, is
// kept beside first (kRefusedSuffix); so is a copy of a wait file whose skins a full list cannot
// all take (its untagged name and kRefusedSuffix), which no save reads again. NotSaved, and nothing
// read or written, without a data folder or with a count outside 1..15; otherwise what the save
// came to (LockBusy: another game held the folder past the wait; ReadOnly: a list its owner may not
// write). SkinsPutOff is cleared once the list holds this game's skins (or can never hold them:
// a list its owner may not write).
SaveResult SaveSkinList(Game& g, const std::string& dataFolder);

// When a skin added in this game is still put off as the game ends, the list goes into a wait
// file of this game's own in dataFolder, which the next skin-list save of any game takes in.
// SkinsPutOff stays set when it could not be written at all, or there is no data folder.
void PutOffAddedSkins(Game& g, const std::string& dataFolder);

// The skin menu's items.
void SelectSkinItem_Click(Game& g, int index);
void RandomSkinItem_Click(Game& g);
void AddSkinItem_Click(Game& g, const std::string& dataFolder);

} // namespace korvanta
