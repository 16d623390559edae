#include "shell/records.h"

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

} // namespace

std::string ScoreFilePath(const std::string& folder) {
    return folder + "/ScoreData.Dat";
}

HallOfFame ReadScoreData(Game& g, const std::string& folder) {
    // Anything but a regular file of a sane size (a pipe, a device, a folder, a huge file) is
    // no records file: the defaults apply at once and the next save replaces it.
    std::vector<std::string> lines;
    if (!folder.empty())
        if (const auto bytes = ReadSmallFile(ScoreFilePath(folder), kMaxScoreFileBytes))
            lines = TextLines(*bytes);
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

void UpdateRecords(Game& g, const std::string& folder) {
    std::array<HallRow, 6> rows{};

    if (g.PlayerMoney > g.BestMoney[3]) {
        rows[4].Name = g.PlayerName;
        rows[4].Money = g.PlayerMoney;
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

    if (g.GameSeconds < g.BestTime[3]) {
        rows[4].Name = g.PlayerName;
        rows[4].Seconds = g.GameSeconds;
        rows[4].TimeText = g.GameTimeText;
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

    SaveScoreData(g, folder);
}

bool SaveScoreData(const Game& g, const std::string& folder) {
    if (folder.empty()) return false;
    // Each line is kept short enough that the reader always takes back what was saved.
    std::string data;
    for (int i = 1; i <= kLines; ++i)
        data += ClipBytes(OneLine(g.ScoreData[i]), kMaxScoreLineBytes) + "\r\n";
    return ReplaceFile(ScoreFilePath(folder), data);
}

} // namespace korvanta
