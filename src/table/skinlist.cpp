#include "table/skinlist.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "shared/datafile.h"
#include "shared/fileops.h"
#include "shared/text.h"
#include "shared/waitfiles.h"
#include "table/skin.h"

namespace korvanta {
namespace {

std::string PathIn(const std::string& folder, const char* name) {
    return (std::filesystem::path(folder) / name).string();
}

bool HasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

// A text that reads wholly as a decimal number (blanks around it allowed), and its value.
std::optional<double> WholeNumber(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    std::size_t e = s.find_last_not_of(' ');
    if (b == std::string_view::npos) return std::nullopt;
    s = s.substr(b, e - b + 1);
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0 || i != s.size()) return std::nullopt;
    return NumericDouble(s);
}

// Whether a line reads wholly as the number `value`.
bool IsNumber(const std::string& line, int value) {
    const std::optional<double> v = WholeNumber(line);
    return v && *v == value;
}

// Whether a line reads wholly as a skin number of a list of `count` skins.
bool IsSkinNumber(const std::string& line, int count) {
    const std::optional<double> v = WholeNumber(line);
    return v && *v >= 1 && *v <= count && *v == std::trunc(*v);
}

// A list that is there but cannot be taken is kept beside, replacing the one kept before, so
// the built-in list saved over it later never destroys the user's skins: they can still be
// mended by hand.
void KeepRefusedList(const std::string& path) {
    // A list the user made read-only is left as it is (and is never saved over).
    if (!OwnerMayWrite(path)) return;
    KeepRefusedFile(path);
}

// A path and a name as the list saves them.
std::string SavedPath(const std::string& v) {
    return ClipBytes(OneLine(v), kMaxSkinPathBytes);
}
std::string SavedName(const std::string& v) {
    return ClipBytes(OneLine(v), kMaxSkinNameBytes);
}

// The skins of the list on disk that this game's list lacks, added by another game running on
// the same folder, are appended to the list and the menu, as far as fifteen allow. The current
// skin keeps its number. False when a skin was left out: the list is full.
bool TakeSkinsAddedElsewhere(Game& g, const SkinListData& onDisk) {
    const int before = g.SkinCount;
    bool all = true;
    for (std::size_t k = 0; k < onDisk.files.size(); ++k) {
        const std::string file = SavedPath(onDisk.files[k]);
        const std::string name = SavedName(onDisk.names[k]);
        bool known = false;
        for (int i = 1; i <= g.SkinCount && !known; ++i)
            known = SavedPath(g.SkinFiles[i]) == file && SavedName(g.SkinNames[i]) == name;
        if (known) continue;
        if (g.SkinCount >= kMaxSkins) {
            all = false;
            continue;
        }
        ++g.SkinCount;
        g.SkinFiles[g.SkinCount] = file;
        g.SkinNames[g.SkinCount] = name;
        g.view().setMenuVisible(Menu::SelectSkin, g.SkinCount, true);
        g.view().setMenuCaption(Menu::SelectSkin, g.SkinCount, name);
    }
    if (g.SkinCount != before) g.view().setMenuEnabled(Menu::AddSkin, 0, g.SkinCount < kMaxSkins);
    return all;
}

constexpr DataBounds kSkinListBounds{kMaxSkinListBytes, kMaxSkinListBytes};

void UncheckSkinItems(Game& g) {
    for (int i = 1; i <= g.SkinCount; ++i)
        g.view().setMenuChecked(Menu::SelectSkin, i, false);
}

} // namespace

std::string SkinListText(const SkinState& s) {
    std::string out;
    const int count = std::clamp(s.SkinCount, 0, kMaxSkins);
    auto line = [&out](const std::string& v) {
        out += v;
        out += "\r\n";
    };
    for (int i = 1; i <= count; ++i)
        line(SavedPath(s.SkinFiles[i]));
    for (int i = 1; i <= count; ++i)
        line(SavedName(s.SkinNames[i]));
    out += std::to_string(count) + "\r\n";
    out += std::to_string(s.CurrentSkin) + "\r\n";
    out += s.RandomSkinEachRound ? "1\r\n" : "0\r\n";
    return MarkedText(std::move(out));
}

std::optional<SkinListData> ParseSkinList(std::string_view bytes) {
    bytes = WithoutByteOrderMark(bytes); // an editor's, or the writer's (SkinListText)
    // Bytes that are not UTF-8 (a name another program wrote) are kept as they are.
    std::vector<std::string> lines = TextLines(bytes);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();

    // 2N + 3 lines, or 2N + 2 when the random line is missing: the parity tells which.
    const int n = static_cast<int>(lines.size());
    const bool hasRandom = n % 2 == 1;
    const int count = hasRandom ? (n - 3) / 2 : (n - 2) / 2;
    if (count < 1 || count > kMaxSkins) return std::nullopt;
    const std::optional<std::int32_t> announced = NumericValue(lines[2 * count]);
    if (!announced || *announced != count) return std::nullopt;
    // A list that lost any other line must not be read shifted (paths taken as names, the count
    // as a name): without its random line it has to end in exactly the count and a skin number,
    // and its last name cannot be that count again, as a shifted list's would be.
    if (!hasRandom &&
        (!IsNumber(lines[2 * count], count) || !IsSkinNumber(lines[2 * count + 1], count) ||
         IsNumber(lines[2 * count - 1], count)))
        return std::nullopt;

    SkinListData d;
    for (int i = 0; i < count; ++i) {
        d.files.emplace_back(lines[i]);
        d.names.emplace_back(lines[count + i]);
    }
    const std::optional<std::int32_t> current = NumericValue(lines[2 * count + 1]);
    d.current = current && *current >= 1 && *current <= count ? *current : 1;
    // Random skins are on when the line reads 1, and also when it is missing or holds no
    // number; any other number turns them off.
    const std::optional<double> random =
        hasRandom ? WholeNumber(lines[2 * count + 2]) : std::nullopt;
    d.random = random ? *random == 1.0 : true;
    return d;
}

void LoadSkinList(Game& g, const std::string& dataFolder) {
    // Without a data folder (no place for one was found) there is no list: never the working
    // folder.
    std::optional<SkinListData> list;
    std::optional<std::string> bytes;
    const std::string path = dataFolder.empty() ? std::string() : PathIn(dataFolder, kSkinListFile);
    if (!dataFolder.empty()) {
        bytes = ReadSmallFile(path, kMaxSkinListBytes);
        if (bytes) list = ParseSkinList(*bytes);
        if (!list) KeepRefusedList(path);
    }

    bool random = false;
    if (list) {
        for (int i = 0; i <= kMaxSkins; ++i) {
            g.SkinFiles[i].clear();
            g.SkinNames[i].clear();
        }
        g.SkinCount = static_cast<int>(list->files.size());
        for (int i = 1; i <= g.SkinCount; ++i) {
            g.SkinFiles[i] = list->files[i - 1];
            g.SkinNames[i] = list->names[i - 1];
        }
        g.CurrentSkin = list->current;
        random = list->random;
    } else {
        UseBuiltInSkins(g, g.ProgramFolder);
    }
    // Skins another game added and could not save before it ended.
    if (!dataFolder.empty())
        for (const SkinListData& waiting :
             WaitingContents<SkinListData>(path, kMaxSkinListBytes, bytes, ParseSkinList))
            TakeSkinsAddedElsewhere(g, waiting);

    // The menu holds exactly the skins of the list; the rest of the fifteen items stay hidden.
    for (int i = 1; i <= kMaxSkins; ++i) {
        g.view().setMenuVisible(Menu::SelectSkin, i, i <= g.SkinCount);
        if (i <= g.SkinCount) g.view().setMenuCaption(Menu::SelectSkin, i, g.SkinNames[i]);
    }
    g.view().setMenuEnabled(Menu::AddSkin, 0, g.SkinCount < kMaxSkins);

    if (random) {
        RandomSkinItem_Click(g);
        ApplySkin(g, g.CurrentSkin);
    } else {
        SelectSkinItem_Click(g, g.CurrentSkin);
    }
}

SaveResult SaveSkinList(Game& g, const std::string& dataFolder) {
    if (dataFolder.empty()) return SaveResult::NotSaved;
    // A count the reader would refuse is never written over a good list.
    if (g.SkinCount < 1 || g.SkinCount > kMaxSkins) return SaveResult::NotSaved;
    const SaveResult saved = SaveDataFile<SkinListData>(
        PathIn(dataFolder, kSkinListFile), kSkinListBounds, ParseSkinList,
        [&g](const std::optional<std::string>& onDisk, std::vector<SkinListData> waiting) {
            // Skins a full list cannot take are never dropped: the list or the wait file that
            // holds them is kept beside, where the user can copy them back by hand.
            NewContents update;
            if (onDisk) {
                const std::optional<SkinListData> list = ParseSkinList(*onDisk);
                update.keepOldBeside = !list || !TakeSkinsAddedElsewhere(g, *list);
            }
            for (std::size_t k = 0; k < waiting.size(); ++k)
                if (!TakeSkinsAddedElsewhere(g, waiting[k])) update.keepWaitingBeside.push_back(k);
            update.bytes = SkinListText(g);
            return update;
        });
    if (Entered(saved) || saved == SaveResult::ReadOnly) g.SkinsPutOff = false;
    return saved;
}

void PutOffAddedSkins(Game& g, const std::string& dataFolder) {
    if (!g.SkinsPutOff || dataFolder.empty() || g.SkinCount < 1 || g.SkinCount > kMaxSkins) return;
    if (Entered(WriteWaitFile(PathIn(dataFolder, kSkinListFile), SkinListText(g))))
        g.SkinsPutOff = false;
}

void SelectSkinItem_Click(Game& g, int index) {
    if (index < 1 || index > g.SkinCount) return; // no such item
    g.view().setVisible(Ctl::Decoration, 0, index >= 6);
    UncheckSkinItems(g);
    g.RandomSkinEachRound = false;
    g.view().setMenuChecked(Menu::SelectSkin, index, true);
    g.view().setMenuChecked(Menu::RandomSkin, 0, false);
    g.CurrentSkin = index;
    std::uint32_t bgr = 0;
    if (SkinBackColor(index, bgr)) {
        g.WindowBackColor = bgr;
        g.view().setBackColor(Ctl::Window, 0, bgr);
    }
    ApplySkin(g, index);
}

void RandomSkinItem_Click(Game& g) {
    UncheckSkinItems(g);
    g.view().setMenuChecked(Menu::RandomSkin, 0, true);
    g.RandomSkinEachRound = true;
}

void AddSkinItem_Click(Game& g, const std::string& dataFolder) {
    if (g.SkinCount >= kMaxSkins) return; // the item is disabled then
    const std::string path = g.screens().openFileDialog(kAddSkinTitle, kAddSkinFilter);
    // A path that would break the list's one-value-per-line form, or that is too long for the
    // system to open, is not added.
    if (path.empty() || HasLineBreak(path) || path.size() > kMaxSkinPathBytes) return;
    // A name is shortened as it is typed, so the menu shows what the list will hold.
    const std::string name = ClipBytes(
        OneLine(g.screens().inputBox(kSkinNamePrompt, kSkinNameTitle, path)), kMaxSkinNameBytes);
    if (name.empty()) return;

    UncheckSkinItems(g);
    ++g.SkinCount;
    if (g.SkinCount >= kMaxSkins) g.view().setMenuEnabled(Menu::AddSkin, 0, false);
    g.SkinFiles[g.SkinCount] = path;
    g.SkinNames[g.SkinCount] = name;
    g.view().setMenuVisible(Menu::SelectSkin, g.SkinCount, true);
    g.view().setMenuCaption(Menu::SelectSkin, g.SkinCount, name);
    SelectSkinItem_Click(g, g.SkinCount);
    g.SkinsPutOff = true; // until a save holds it
    SaveSkinList(g, dataFolder);
}

} // namespace korvanta
