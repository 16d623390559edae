#include "shell/records.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shared/datafile.h"
#include "shared/text.h"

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

// Steps 2, 4 and 5 of the reading, from the bytes of the file (nothing: no file); what the Hall
// of Fame shows.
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
    if (!g.PendingRecords.empty()) {
        for (const HallRow& won : g.PendingRecords)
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
    if (g.PendingRecords.empty()) return SaveResult::Saved;
    bool entered = false;
    SaveResult result = SaveResult::NotSaved;
    if (!folder.empty())
        result = UpdateFile(ScoreFilePath(folder), kMaxScoreFileBytes,
                            [&g, &entered](const std::optional<std::string>& onDisk) {
                                // The lists as they stand now, with what another game saved.
                                TakeLines(g, onDisk);
                                for (const HallRow& won : g.PendingRecords)
                                    EnterWonGame(g, won);
                                entered = true;
                                FileUpdate update;
                                update.bytes = ScoreText(g);
                                // Every place as the saved file reads back.
                                TakeLines(g, update.bytes);
                                return update;
                            });
    if (result == SaveResult::LockBusy) return result; // they wait for the next save
    // Nothing may be saved: the lists in memory take the games all the same.
    if (!entered)
        for (const HallRow& won : g.PendingRecords)
            EnterWonGame(g, won);
    g.PendingRecords.clear();
    return result;
}

bool SaveScoreData(const Game& g, const std::string& folder) {
    if (folder.empty()) return false;
    return ReplaceFile(ScoreFilePath(folder), ScoreText(g)) == SaveResult::Saved;
}

} // namespace korvanta
