#include "shell/records.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shared/datafile.h"
#include "shared/fileops.h"
#include "shared/text.h"
#include "shared/textlines.h"
#include "shared/waitfiles.h"

namespace korvanta {

namespace {

constexpr int kLines = 15;

// A seconds line as a number: 0 or less counts as an empty place, so the time list can never
// lock itself; a number too large for 32 bits leaves `keep`.
Baht SecondsOf(const std::string& line, Baht keep) {
    const auto v = NumericValue(line);
    if (!v) return keep;
    return *v <= 0 ? kEmptyTime : *v;
}

Baht MoneyOf(const std::string& line, Baht keep) {
    const auto v = NumericValue(line);
    return v ? *v : keep;
}

// The 15 lines of the file (nothing: no file) into ScoreData as the reading takes them, the
// names shown as "-" when empty, and the thresholds; what the Hall of Fame shows.
HallOfFame TakeLines(Game& g, const std::optional<std::string>& bytes) {
    std::vector<std::string> lines;
    if (bytes) lines = TextLines(WithoutByteOrderMark(*bytes));
    std::string work;
    for (int i = 1; i <= kLines; ++i) {
        if (static_cast<std::size_t>(i) <= lines.size()) work = lines[i - 1];
        if (work.empty() && i >= 13) work = "10000";
        g.ScoreData[i] = work;
    }

    HallOfFame hall;
    for (int i = 1; i <= 6; ++i) {
        if (g.ScoreData[i].empty()) g.ScoreData[i].assign(1, '-');
        hall.Names[i] = g.ScoreData[i];
    }
    for (int i = 1; i <= 3; ++i) {
        hall.Money[i] = g.ScoreData[6 + i];
        g.BestMoney[i] = MoneyOf(g.ScoreData[6 + i], g.BestMoney[i]);
        hall.Times[i] = g.ScoreData[9 + i];
        g.BestTime[i] = SecondsOf(g.ScoreData[12 + i], g.BestTime[i]);
    }
    return hall;
}

// The file's 15 lines. Each is kept short enough that the reader always takes back what was
// saved, and a first line that itself begins with a byte-order mark gets one more before it.
std::string ScoreText(const Game& g) {
    std::string data;
    for (int i = 1; i <= kLines; ++i)
        data += ClipBytes(OneLine(g.ScoreData[i]), kMaxScoreLineBytes) + "\r\n";
    return MarkedText(std::move(data));
}

// A won game entered into the lists as ScoreData, BestMoney and BestTime hold them: the money
// list when its money beats place 3, the time list when its time beats place 3.
void EnterWonGame(Game& g, const HallRow& won) {
    std::array<HallRow, 6> rows{};

    if (won.Money > g.BestMoney[3]) {
        rows[4].Name = won.Name;
        rows[4].Money = won.Money;
        for (int i = 1; i <= 3; ++i) {
            rows[i].Name = g.ScoreData[i];
            rows[i].Money = MoneyOf(g.ScoreData[6 + i], rows[i].Money);
        }
        SortByMoney(rows);
        for (int i = 1; i <= 3; ++i) {
            g.ScoreData[i] = rows[i].Name;
            g.ScoreData[6 + i] = SignedText(rows[i].Money);
        }
        g.BestMoney[3] = MoneyOf(g.ScoreData[9], g.BestMoney[3]);
    }

    if (won.Seconds < g.BestTime[3]) {
        rows[4].Name = won.Name;
        rows[4].Seconds = won.Seconds;
        rows[4].TimeText = won.TimeText;
        for (int i = 1; i <= 3; ++i) {
            rows[i].Name = g.ScoreData[3 + i];
            rows[i].TimeText = g.ScoreData[9 + i];
            rows[i].Seconds = SecondsOf(g.ScoreData[12 + i], kEmptyTime);
        }
        SortByTime(rows);
        for (int i = 1; i <= 3; ++i) {
            g.ScoreData[3 + i] = rows[i].Name;
            g.ScoreData[9 + i] = rows[i].TimeText;
            g.ScoreData[12 + i] = SignedText(rows[i].Seconds);
        }
        g.BestTime[3] = SecondsOf(g.ScoreData[15], g.BestTime[3]);
    }
}

// A wait file: a first line naming it, the number of games, four lines a game (name, money,
// seconds, clock text) and a last line, so that a file cut short never reads as a whole one.
constexpr const char* kWaitHeader = "Korvanta won games waiting";
constexpr const char* kWaitEnd = "end";

std::string WaitText(const std::vector<HallRow>& games) {
    std::string out = std::string(kWaitHeader) + "\r\n" + std::to_string(games.size()) + "\r\n";
    for (const HallRow& won : games) {
        out += ClipBytes(OneLine(won.Name), kMaxScoreLineBytes) + "\r\n";
        out += SignedText(won.Money) + "\r\n";
        out += SignedText(won.Seconds) + "\r\n";
        out += ClipBytes(OneLine(won.TimeText), kMaxScoreLineBytes) + "\r\n";
    }
    return out + kWaitEnd + "\r\n";
}

// A whole number in the signed-number form and nothing else.
std::optional<Baht> ExactNumber(const std::string& line) {
    if (line.size() < 2 || (line[0] != ' ' && line[0] != '-') || line.size() > 12) return {};
    for (std::size_t i = 1; i < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9') return {};
    const std::optional<std::int32_t> v = NumericValue(line);
    if (!v || SignedText(*v) != line) return {};
    return *v;
}

// The games of a wait file, or nothing when it is not one as WaitText writes it.
std::optional<std::vector<HallRow>> WaitGames(std::string_view bytes) {
    const std::vector<std::string> lines = TextLines(bytes);
    if (lines.size() < 3 || lines.front() != kWaitHeader || lines.back() != kWaitEnd) return {};
    // Any count the file's bound allows: a game of an earlier make wrote more games a file.
    const std::optional<Baht> count = ExactNumber(" " + lines[1]);
    if (!count || *count < 1 || lines.size() != 3 + 4 * static_cast<std::size_t>(*count)) return {};
    std::vector<HallRow> games;
    for (std::size_t k = 0; k < static_cast<std::size_t>(*count); ++k) {
        const std::size_t at = 2 + 4 * k;
        const std::optional<Baht> money = ExactNumber(lines[at + 1]);
        const std::optional<Baht> seconds = ExactNumber(lines[at + 2]);
        if (!money || !seconds || lines[at].size() > kMaxScoreLineBytes ||
            lines[at + 3].size() > kMaxScoreLineBytes)
            return {};
        games.push_back({lines[at], *money, *seconds, lines[at + 3]});
    }
    return games;
}

constexpr DataBounds kScoreBounds{kMaxScoreFileBytes, kMaxWaitFileBytes};

// The records file as it is now (what another game saved included) with the games other games
// left waiting when they ended and this game's won games entered; ScoreData, BestMoney and
// BestTime then hold the lists as saved. With nothing to enter, the file stays as it is.
NewContents MergeRecords(Game& g, const std::optional<std::string>& onDisk,
                         const std::vector<std::vector<HallRow>>& waiting) {
    TakeLines(g, onDisk);
    NewContents update;
    if (waiting.empty() && g.PendingRecords.empty()) return update;
    for (const std::vector<HallRow>& games : waiting)
        for (const HallRow& won : games)
            EnterWonGame(g, won);
    for (const HallRow& won : g.PendingRecords)
        EnterWonGame(g, won);
    update.bytes = ScoreText(g);
    // Every place as the saved file reads back.
    TakeLines(g, *update.bytes);
    return update;
}

} // namespace

std::string ScoreFilePath(const std::string& folder) {
    return folder + "/ScoreData.Dat";
}

HallOfFame ReadScoreData(Game& g, const std::string& folder) {
    // Anything but a regular file of a sane size (a pipe, a device, a folder, a huge file) is
    // no records file: the defaults apply at once and the next save replaces it.
    std::optional<std::string> bytes;
    if (!folder.empty()) bytes = ReadSmallFile(ScoreFilePath(folder), kMaxScoreFileBytes);
    HallOfFame hall = TakeLines(g, bytes);
    // Won games still waiting for the file are shown as they will be saved.
    std::vector<HallRow> waiting;
    if (!folder.empty())
        for (const std::vector<HallRow>& games : WaitingContents<std::vector<HallRow>>(
                 ScoreFilePath(folder), kMaxWaitFileBytes, bytes, WaitGames))
            waiting.insert(waiting.end(), games.begin(), games.end());
    waiting.insert(waiting.end(), g.PendingRecords.begin(), g.PendingRecords.end());
    if (!waiting.empty()) {
        for (const HallRow& won : waiting)
            EnterWonGame(g, won);
        hall = TakeLines(g, ScoreText(g));
    }
    return hall;
}

void SortByMoney(std::array<HallRow, 6>& rows) {
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (rows[i].Money < rows[j].Money) {
                std::swap(rows[i].Money, rows[j].Money);
                std::swap(rows[i].Name, rows[j].Name);
            }
}

void SortByTime(std::array<HallRow, 6>& rows) {
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (rows[j].Seconds < rows[i].Seconds) {
                std::swap(rows[i].Seconds, rows[j].Seconds);
                std::swap(rows[i].Name, rows[j].Name);
                std::swap(rows[i].TimeText, rows[j].TimeText);
            }
}

SaveResult UpdateRecords(Game& g, const std::string& folder) {
    g.PendingRecords.push_back({g.PlayerName, g.PlayerMoney, g.GameSeconds, g.GameTimeText});
    return SavePendingRecords(g, folder);
}

SaveResult SavePendingRecords(Game& g, const std::string& folder) {
    const std::string path = folder.empty() ? std::string() : ScoreFilePath(folder);
    if (g.PendingRecords.empty() && (folder.empty() || !HasWaitFiles(path, kMaxWaitFileBytes)))
        return SaveResult::Saved;
    SaveResult result = SaveResult::NotSaved;
    if (!folder.empty())
        result = SaveDataFile<std::vector<HallRow>>(path, kScoreBounds, WaitGames,
                                                    std::bind_front(MergeRecords, std::ref(g)));
    if (Entered(result)) {
        g.PendingRecords.clear();
    } else if (result == SaveResult::ReadOnly) {
        // Nothing may be saved, ever: the lists in memory take the games all the same, into the
        // file as it is, for a failed save or the Hall of Fame may have entered them already.
        ReadScoreData(g, folder);
        g.PendingRecords.clear();
    }
    // Otherwise they wait for the next save, and the lists show them entered meanwhile.
    return result;
}

void PutOffPendingRecords(Game& g, const std::string& folder) {
    if (folder.empty() || g.PendingRecords.empty()) return;
    std::vector<HallRow> left;
    for (std::size_t k = 0; k < g.PendingRecords.size(); k += kMaxWaitGames) {
        const auto from = g.PendingRecords.begin() + static_cast<std::ptrdiff_t>(k);
        const auto to =
            g.PendingRecords.begin() +
            static_cast<std::ptrdiff_t>(std::min(g.PendingRecords.size(), k + kMaxWaitGames));
        const std::vector<HallRow> part(from, to);
        if (!Entered(WriteWaitFile(ScoreFilePath(folder), WaitText(part))))
            left.insert(left.end(), part.begin(), part.end());
    }
    g.PendingRecords = std::move(left);
}

} // namespace korvanta
