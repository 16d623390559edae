#include "table/skinlist.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "shared/text.h"
#include "table/skin.h"

namespace korvanta {
namespace {

std::string PathIn(const std::string& folder, const char* name) {
    return (std::filesystem::path(folder) / name).string();
}

// A value stays on its own line: line breaks become blanks.
std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

bool HasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= s.size()) return false; // cut short
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr std::uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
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

// The file's bytes when it is a regular file of at most kMaxSkinListBytes. Opened without
// blocking and checked on the open file, so a pipe or a device named like the list never
// hangs the start nor feeds it endless bytes.
std::optional<std::string> ReadListFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> result;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::size_t>(st.st_size) <= kMaxSkinListBytes) {
        std::string bytes;
        char buf[4096];
        bool ok = true;
        for (;;) {
            const ssize_t got = ::read(fd, buf, sizeof buf);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                ok = false;
                break;
            }
            if (got == 0) break;
            bytes.append(buf, static_cast<std::size_t>(got));
            if (bytes.size() > kMaxSkinListBytes) {
                ok = false;
                break;
            }
        }
        if (ok) result = std::move(bytes);
    }
    ::close(fd);
    return result;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

void UncheckSkinItems(Game& g) {
    for (int i = 1; i <= g.SkinCount; ++i)
        g.view().setMenuChecked(Menu::SelectSkin, i, false);
}

} // namespace

std::string SkinListText(const SkinState& s) {
    std::string out;
    auto line = [&out](const std::string& v) {
        out += OneLine(v);
        out += "\r\n";
    };
    for (int i = 1; i <= s.SkinCount; ++i)
        line(s.SkinFiles[i]);
    for (int i = 1; i <= s.SkinCount; ++i)
        line(s.SkinNames[i]);
    line(std::to_string(s.SkinCount));
    line(std::to_string(s.CurrentSkin));
    line(s.RandomSkinEachRound ? "1" : "0");
    return out;
}

std::optional<SkinListData> ParseSkinList(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3); // an editor's BOM
    if (!IsUtf8(bytes)) return std::nullopt;

    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::string_view l = bytes.substr(start, end == std::string_view::npos ? end : end - start);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(l);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();

    // 2N + 3 lines, or 2N + 2 when the random line is missing: the parity tells which.
    const int n = static_cast<int>(lines.size());
    const bool hasRandom = n % 2 == 1;
    const int count = hasRandom ? (n - 3) / 2 : (n - 2) / 2;
    if (count < 1 || count > kMaxSkins) return std::nullopt;
    const std::optional<std::int32_t> announced = NumericValue(lines[2 * count]);
    if (!announced || *announced != count) return std::nullopt;

    SkinListData d;
    for (int i = 0; i < count; ++i) {
        d.files.emplace_back(lines[i]);
        d.names.emplace_back(lines[count + i]);
    }
    const std::optional<std::int32_t> current = NumericValue(lines[2 * count + 1]);
    d.current = current && *current >= 1 && *current <= count ? *current : 1;
    // As the original's failed comparison fell into its yes-branch, no number means on.
    const std::optional<double> random =
        hasRandom ? WholeNumber(lines[2 * count + 2]) : std::nullopt;
    d.random = random ? *random == 1.0 : true;
    return d;
}

void LoadSkinList(Game& g, const std::string& dataFolder) {
    // Without a data folder (it could not be made) there is no list: never the working folder.
    std::optional<SkinListData> list;
    if (!dataFolder.empty())
        if (std::optional<std::string> bytes = ReadListFile(PathIn(dataFolder, kSkinListFile)))
            list = ParseSkinList(*bytes);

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

bool SaveSkinList(const Game& g, const std::string& dataFolder) {
    if (dataFolder.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    const std::string target = PathIn(dataFolder, kSkinListFile);
    std::string temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, SkinListText(g)) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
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
    // A path that would break the list's one-value-per-line form is not added.
    if (path.empty() || HasLineBreak(path)) return;
    const std::string name = OneLine(g.screens().inputBox(kSkinNamePrompt, kSkinNameTitle, path));
    if (name.empty()) return;

    UncheckSkinItems(g);
    ++g.SkinCount;
    if (g.SkinCount >= kMaxSkins) g.view().setMenuEnabled(Menu::AddSkin, 0, false);
    g.SkinFiles[g.SkinCount] = path;
    g.SkinNames[g.SkinCount] = name;
    g.view().setMenuVisible(Menu::SelectSkin, g.SkinCount, true);
    g.view().setMenuCaption(Menu::SelectSkin, g.SkinCount, name);
    SelectSkinItem_Click(g, g.SkinCount);
    SaveSkinList(g, dataFolder);
}

} // namespace korvanta
