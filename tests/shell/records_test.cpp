#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "rules/game.h"
#include "shared/datafile.h"
#include "shared/fileops.h"
#include "shared/waitfiles.h"
#include "shell/records.h"
#include "shell/start.h"
#include "support/failing_disk.h"
#include "support/fake_seam.h"
#include "support/held_lock.h"
#include "support/ordinary_user.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

// A records folder of its own for each test: the user's real records are never touched.
class RecordsTest : public ::testing::Test {
  protected:
    Game g;
    std::string folder;

    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "korvanta-records-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
    }
    void TearDown() override { fs::remove_all(folder); }

    void WriteFile(const std::string& bytes) {
        std::ofstream(ScoreFilePath(folder), std::ios::binary) << bytes;
    }
    std::string FileBytes() {
        std::ifstream in(ScoreFilePath(folder), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The game just won, as the records take it.
    static void SetWon(Game& game, const std::string& name, Baht money, Baht seconds,
                       const std::string& clock) {
        game.PlayerName = name;
        game.PlayerMoney = money;
        game.GameSeconds = seconds;
        game.GameTimeText = clock;
    }
    // The wait files in the folder, tagged or not.
    std::size_t WaitFiles() const {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(folder))
            n += e.path().filename().string().find(kWaitInfix) != std::string::npos &&
                 e.path().extension() != kRefusedSuffix;
        return n;
    }
    // What a game that ended with a won game waiting left in the folder.
    void LeaveWaiting(const std::string& name, Baht money, Baht seconds, const std::string& clock) {
        Game ended;
        ended.PendingRecords.push_back({name, money, seconds, clock});
        PutOffPendingRecords(ended, folder);
        ASSERT_TRUE(ended.PendingRecords.empty());
    }
    // A won game entered into the records read from the folder.
    void Win(const std::string& name, Baht money, Baht seconds, const std::string& clock) {
        ReadScoreData(g, folder);
        SetWon(g, name, money, seconds, clock);
        UpdateRecords(g, folder);
    }
};

std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines)
        s += std::string(l) + "\r\n";
    return s;
}

// Records holding one earlier won game, Ann's.
std::string AnnsRecords() {
    return Lines({"Ann", "-", "-", "Ann", "-", "-", " 500", " 0", " 0", " 0:01:40", "", "", " 100",
                  " 10000", " 10000"});
}

TEST_F(RecordsTest, FirstWonGameWithoutAFileWritesBothLists) {
    Win("Mali", 25000, 1234, " 0:20:34");
    EXPECT_EQ(FileBytes(), Lines({"Mali", "-", "-", "Mali", "-", "-", " 25000", " 0", " 0",
                                  " 0:20:34", "", "", " 1234", " 10000", " 10000"}));
    EXPECT_EQ(g.BestMoney[3], 0);
    EXPECT_EQ(g.BestTime[3], 10000);
}

TEST_F(RecordsTest, ReadingShowsTheFileAndSetsTheThresholds) {
    WriteFile(Lines({"Ann", "Bo", "-", "Cy", "-", "-", " 900", " 500", " 100", " 0:01:40", "", "",
                     " 100", " 10000", " 10000"}));
    const HallOfFame hall = ReadScoreData(g, folder);
    EXPECT_EQ(hall.Names[1], "Ann");
    EXPECT_EQ(hall.Names[3], "-");
    EXPECT_EQ(hall.Names[4], "Cy");
    EXPECT_EQ(hall.Money[1], " 900");
    EXPECT_EQ(hall.Times[1], " 0:01:40");
    EXPECT_EQ(hall.Times[2], "");
    EXPECT_EQ(g.BestMoney[1], 900);
    EXPECT_EQ(g.BestMoney[3], 100);
    EXPECT_EQ(g.BestTime[1], 100);
    EXPECT_EQ(g.BestTime[3], 10000);
}

struct ReadCase {
    const char* what;
    std::string bytes;
    bool noFile;
    std::array<std::string, 16> lines; // 1..15 as read
    std::array<Baht, 4> money;
    std::array<Baht, 4> time;
};

TEST_F(RecordsTest, ReadsDamagedFilesAsFifteenLines) {
    const std::array<std::string, 16> empty{"", "-", "-", "-", "-", "-",     "-",     "",
                                            "", "",  "",  "",  "",  "10000", "10000", "10000"};
    const ReadCase cases[] = {
        {"missing", "", true, empty, {0, 0, 0, 0}, {0, 10000, 10000, 10000}},
        {"empty", "", false, empty, {0, 0, 0, 0}, {0, 10000, 10000, 10000}},
        // A short file repeats its last line; seconds lines read from an empty one are 10000.
        {"short",
         "Ann\r\nBo\r\n",
         false,
         {"", "Ann", "Bo", "Bo", "Bo", "Bo", "Bo", "Bo", "Bo", "Bo", "Bo", "Bo", "Bo", "Bo", "Bo",
          "Bo"},
         {0, 0, 0, 0},
         {0, 10000, 10000, 10000}},
        {"short ending in a number",
         "a\nb\nc\nd\ne\nf\n 70\n",
         false,
         {"", "a", "b", "c", "d", "e", "f", " 70", " 70", " 70", " 70", " 70", " 70", " 70", " 70",
          " 70"},
         {0, 70, 70, 70},
         {0, 70, 70, 70}},
        {"LF only and a last line without its end",
         "a\nb\nc\nd\ne\nf\n 3\n 2\n 1\nt1\nt2\nt3\n 30\n 20\n 10",
         false,
         {"", "a", "b", "c", "d", "e", "f", " 3", " 2", " 1", "t1", "t2", "t3", " 30", " 20",
          " 10"},
         {0, 3, 2, 1},
         {0, 30, 20, 10}},
        // Lines that hold no number give 0 money; seconds of 0 or less are an empty place.
        {"no numbers",
         Lines({"a", "b", "c", "d", "e", "f", "lots", "x", "-5", "", "", "", "soon", " 0", "-3"}),
         false,
         {"", "a", "b", "c", "d", "e", "f", "lots", "x", "-5", "", "", "", "soon", " 0", "-3"},
         {0, 0, 0, -5},
         {0, 10000, 10000, 10000}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(ScoreFilePath(folder));
        if (!c.noFile) WriteFile(c.bytes);
        Game fresh;
        ReadScoreData(fresh, folder);
        for (int i = 1; i <= 15; ++i)
            EXPECT_EQ(fresh.ScoreData[i], c.lines[i]) << "line " << i;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(fresh.BestMoney[i], c.money[i]) << "place " << i;
            EXPECT_EQ(fresh.BestTime[i], c.time[i]) << "place " << i;
        }
    }
}

// The lines and thresholds of a game that has no records file.
void ExpectNoRecords(const Game& g) {
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(g.ScoreData[i], "-") << "line " << i;
    for (int i = 7; i <= 12; ++i)
        EXPECT_EQ(g.ScoreData[i], "") << "line " << i;
    for (int i = 13; i <= 15; ++i)
        EXPECT_EQ(g.ScoreData[i], "10000") << "line " << i;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(g.BestMoney[i], 0) << "place " << i;
        EXPECT_EQ(g.BestTime[i], 10000) << "place " << i;
    }
}

// What a new user's machine might hold under the records file's name: each reads at once as no
// records file (no wait on a pipe, no endless bytes), and the next won game saves a real one
// over it where a rename can.
TEST_F(RecordsTest, AnythingButASmallRegularFileReadsAsNoRecordsFile) {
    const std::string good = Lines({"Ann", "Bo", "Cy", "Ann", "Bo", "Cy", " 900", " 500", " 100",
                                    " 0:01:40", " 0:03:20", " 0:05:00", " 100", " 200", " 300"});
    struct BadFile {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool replacedBySave;
        bool keptBeside; // a regular file refused: kept beside before the save replaces it
    };
    const BadFile cases[] = {
        {"pipe with no writer", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         true, false},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, true,
         false},
        {"link to a missing file",
         [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); }, true, false},
        {"folder",
         [](const fs::path& p) {
             fs::create_directory(p);
             std::ofstream(p / "inside") << "x";
         },
         false, false},
        {"good lines past 64 KiB",
         [&good](const fs::path& p) {
             std::ofstream out(p, std::ios::binary);
             while (out.tellp() <= static_cast<std::streamoff>(kMaxScoreFileBytes))
                 out << good;
         },
         true, true},
        {"1 GB with no line end",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << "Ann";
             fs::resize_file(p, 1u << 30); // sparse: nothing is written to the disk
         },
         true, true},
    };
    const fs::path file = ScoreFilePath(folder);
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(file);
        Game fresh;
        fresh.BestMoney = {0, 1, 2, 3};
        ReadScoreData(fresh, folder);
        ExpectNoRecords(fresh);

        const auto sizeBefore = fs::is_regular_file(file) ? fs::file_size(file) : 0;
        Win("Mali", 25000, 1234, " 0:20:34");
        const fs::path beside = file.string() + kRefusedSuffix;
        EXPECT_EQ(fs::exists(beside), c.keptBeside);
        if (c.keptBeside) {
            EXPECT_EQ(fs::file_size(beside), sizeBefore);
            fs::remove(beside);
        }
        if (c.replacedBySave) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
            EXPECT_EQ(FileBytes(), Lines({"Mali", "-", "-", "Mali", "-", "-", " 25000", " 0", " 0",
                                          " 0:20:34", "", "", " 1234", " 10000", " 10000"}));
        } else {
            EXPECT_TRUE(fs::is_directory(file));
            EXPECT_TRUE(fs::exists(file / "inside"));
        }
        // A won game that no file took goes on waiting for the next save.
        EXPECT_EQ(g.PendingRecords.size(), c.replacedBySave ? 0u : 1u);
        g.PendingRecords.clear();
        fs::remove_all(file);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 0);
    }
}

// A file its owner may write but not read (0200) reads as no records file; the next won game
// keeps it beside, and the file saved in its place is one the game reads back, so the games
// after it keep what was entered, and the kept file is not replaced by it. Root reads anything:
// the body runs as an ordinary user.
TEST_F(RecordsTest, AFileThatCannotBeReadIsKeptBesideAndTheNewFileReadsBack) {
    testing::RunAsOrdinaryUser({folder}, [this] {
        Win("Ann", 900, 100, " 0:01:40");
        const std::string anns = FileBytes();
        fs::permissions(ScoreFilePath(folder), fs::perms::owner_write, fs::perm_options::replace);
        Game fresh;
        ReadScoreData(fresh, folder);
        ExpectNoRecords(fresh);
        Win("Bob", 500, 200, " 0:03:20");
        EXPECT_EQ(fs::status(ScoreFilePath(folder)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        Win("Cy", 300, 300, " 0:05:00");
        EXPECT_EQ(FileBytes(), Lines({"Bob", "Cy", "-", "Bob", "Cy", "-", " 500", " 300", " 0",
                                      " 0:03:20", " 0:05:00", "", " 200", " 300", " 10000"}));
        const std::string beside = ScoreFilePath(folder) + kRefusedSuffix;
        EXPECT_EQ(fs::status(beside).permissions(), fs::perms::owner_write);
        fs::permissions(beside, fs::perms::owner_read, fs::perm_options::add);
        std::ifstream in(beside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), anns);
    });
}

// The user keeps the records as they are by taking the owner's write permission away: a won
// game then saves nothing, also for a game run by root (the tests run as root in CI), and does
// not wait to be saved later either. The lists in memory take it all the same.
TEST_F(RecordsTest, AFileItsOwnerMayNotWriteIsLeftAsItIs) {
    const std::string theirs = Lines({"Ann", "Bo", "Cy", "Ann", "Bo", "Cy", " 900", " 500", " 100",
                                      "t1", "t2", "t3", " 100", " 200", " 300"});
    for (const fs::perms mode :
         {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
          fs::perms::none}) {
        SCOPED_TRACE(static_cast<int>(mode));
        WriteFile(theirs);
        fs::permissions(ScoreFilePath(folder), mode);
        Game game;
        SetWon(game, "Mali", 25000, 50, " 0:00:50");
        EXPECT_EQ(UpdateRecords(game, folder), SaveResult::ReadOnly);
        EXPECT_TRUE(game.PendingRecords.empty());
        EXPECT_EQ(game.ScoreData[4], "Mali");
        EXPECT_EQ(fs::status(ScoreFilePath(folder)).permissions(), mode);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
        PutOffPendingRecords(game, folder); // nothing waits: leaving leaves nothing either
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
        fs::permissions(ScoreFilePath(folder), fs::perms::owner_all);
        EXPECT_EQ(FileBytes(), theirs);
        fs::remove(ScoreFilePath(folder));
    }
}

// A won game kept waiting is shown entered meanwhile (by the failed save itself, or by the Hall
// of Fame). When the file has become one its owner may not write by the next won game, the lists
// in memory take both games once each.
TEST_F(RecordsTest, AWaitingGameMeetingAFileItsOwnerMayNotWriteIsTakenByTheListsOnce) {
    struct Kept {
        const char* what;
        std::function<SaveResult(Game&)> win;
    };
    const Kept kept[] = {
        {"a failed save",
         [this](Game& game) {
             testing::SyncsThrough syncs(&testing::FailFileSyncs);
             return UpdateRecords(game, folder);
         }},
        {"a busy folder, then the Hall of Fame",
         [this](Game& game) {
             testing::HeldFolderLock other(folder);
             const SaveResult r = UpdateRecords(game, folder);
             ReadScoreData(game, folder);
             return r;
         }},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.what);
        WriteFile(AnnsRecords());
        Game game;
        ReadScoreData(game, folder);
        SetWon(game, "Mali", 700, 50, " 0:00:50");
        EXPECT_FALSE(Entered(k.win(game)));
        ASSERT_EQ(game.PendingRecords.size(), 1u);
        fs::permissions(ScoreFilePath(folder), fs::perms::owner_read);
        SetWon(game, "Bo", 600, 200, " 0:03:20");
        EXPECT_EQ(UpdateRecords(game, folder), SaveResult::ReadOnly);
        EXPECT_TRUE(game.PendingRecords.empty());
        const std::array<std::string, 16> lists = {
            "",     "Mali", "Bo",       "Ann",      "Mali",     "Ann", "Bo",   " 700",
            " 600", " 500", " 0:00:50", " 0:01:40", " 0:03:20", " 50", " 100", " 200"};
        for (int i = 1; i <= 15; ++i)
            EXPECT_EQ(game.ScoreData[i], lists[i]) << i;
        EXPECT_EQ(game.BestMoney[3], 500);
        EXPECT_EQ(game.BestTime[3], 200);
        fs::permissions(ScoreFilePath(folder), fs::perms::owner_all);
        EXPECT_EQ(FileBytes(), AnnsRecords());
    }
}

// Two games running on one data folder: each save enters its game into what the file holds
// now, so neither wipes the other's records.
TEST_F(RecordsTest, TwoGamesOnOneFolderKeepEachOthersRecords) {
    Game first, second;
    ReadScoreData(first, folder); // both started before either won
    ReadScoreData(second, folder);
    const auto won = [this](Game& game, const char* name, Baht money, Baht seconds,
                            const char* clock) {
        SetWon(game, name, money, seconds, clock);
        EXPECT_EQ(UpdateRecords(game, folder), SaveResult::Saved);
    };
    won(first, "Ann", 500, 100, " 0:01:40");
    won(second, "Bo", 300, 200, " 0:03:20");
    won(first, "Ann", 400, 300, " 0:05:00");
    const std::string both = Lines({"Ann", "Ann", "Bo", "Ann", "Bo", "Ann", " 500", " 400", " 300",
                                    " 0:01:40", " 0:03:20", " 0:05:00", " 100", " 200", " 300"});
    EXPECT_EQ(FileBytes(), both);
    // What each game holds is the file it saved.
    EXPECT_EQ(first.ScoreData[3], "Bo");
    EXPECT_EQ(first.BestMoney[1], 500);
    EXPECT_EQ(first.BestMoney[2], 400);
    EXPECT_EQ(first.BestMoney[3], 300);
    EXPECT_EQ(first.BestTime[2], 200);
    EXPECT_EQ(first.BestTime[3], 300);
    EXPECT_EQ(second.ScoreData[2], "Bo");
    // A game that enters neither list writes back what the other saved, whole.
    won(second, "Bo", 100, 400, " 0:06:40");
    EXPECT_EQ(FileBytes(), both);
    EXPECT_EQ(second.ScoreData[2], "Ann");
    EXPECT_EQ(second.BestMoney[3], 300);
}

// Another game holds the folder past the wait: the won game is not lost but waits, is shown in
// the Hall of Fame meanwhile, and is entered once at the next records save.
TEST_F(RecordsTest, AWonGameKeptFromTheFileWaitsAndIsEnteredOnceAtTheNextSave) {
    WriteFile(Lines({"Ann", "-", "-", "Ann", "-", "-", " 500", " 0", " 0", " 0:01:40", "", "",
                     " 100", "", ""}));
    ReadScoreData(g, folder);
    SetWon(g, "Mali", 700, 50, " 0:00:50");
    {
        testing::HeldFolderLock other(folder);
        ASSERT_TRUE(other.held());
        EXPECT_EQ(UpdateRecords(g, folder), SaveResult::LockBusy);
        ASSERT_EQ(g.PendingRecords.size(), 1u);
        EXPECT_EQ(FileBytes().substr(0, 5), "Ann\r\n");
        // The other game saves a record of its own meanwhile.
        WriteFile(Lines({"Bo", "Ann", "-", "Ann", "-", "-", " 600", " 500", " 0", " 0:01:40", "",
                         "", " 100", "", ""}));
        const HallOfFame hall = ReadScoreData(g, folder);
        EXPECT_EQ(hall.Names[1], "Mali");
        EXPECT_EQ(hall.Names[2], "Bo");
        EXPECT_EQ(hall.Names[4], "Mali");
        EXPECT_EQ(hall.Times[1], " 0:00:50");
    }
    // The next won game saves both.
    SetWon(g, "Nok", 550, 5000, " 1:23:20");
    EXPECT_EQ(UpdateRecords(g, folder), SaveResult::Saved);
    EXPECT_TRUE(g.PendingRecords.empty());
    const std::string saved =
        Lines({"Mali", "Bo", "Nok", "Mali", "Ann", "Nok", " 700", " 600", " 550", " 0:00:50",
               " 0:01:40", " 1:23:20", " 50", " 100", " 5000"});
    EXPECT_EQ(FileBytes(), saved);
    // Nothing waits any more: a save with nothing to enter changes nothing, and the Hall of
    // Fame shows the file.
    EXPECT_EQ(SavePendingRecords(g, folder), SaveResult::Saved);
    EXPECT_EQ(FileBytes(), saved);
    const HallOfFame after = ReadScoreData(g, folder);
    EXPECT_EQ(after.Names[1], "Mali");
    EXPECT_EQ(after.Names[2], "Bo");
}

// A won game still waiting when the user leaves is saved on the way out, with the skin list.
TEST_F(RecordsTest, AWonGameStillWaitingIsSavedWhenLeaving) {
    testing::ScriptedScreens screens;
    g.setScreens(screens);
    g.DataFolder = folder;
    g.SkinCount = 1;
    g.SkinFiles[1] = "Nothing";
    g.SkinNames[1] = "None";
    g.CurrentSkin = 1;
    SetWon(g, "Mali", 700, 50, " 0:00:50");
    {
        testing::HeldFolderLock other(folder);
        EXPECT_EQ(UpdateRecords(g, folder), SaveResult::LockBusy);
    }
    EXPECT_FALSE(fs::exists(ScoreFilePath(folder)));
    screens.answers = {MsgResult::Ok};
    EXPECT_TRUE(ExitItem_Click(g));
    EXPECT_TRUE(g.PendingRecords.empty());
    EXPECT_EQ(FileBytes(), Lines({"Mali", "-", "-", "Mali", "-", "-", " 700", " 0", " 0",
                                  " 0:00:50", "", "", " 50", " 10000", " 10000"}));
    EXPECT_TRUE(fs::exists(fs::path(folder) / "SkinFileName.txt"));
}

// A save that takes in a wait file tags it with the hash of the new records file, syncs, renames
// the file in, syncs and only then removes it. Wherever that is cut off (a failed sync after the
// rename stops it where a crash could), the next save enters every game exactly once: a tag that
// names the file on disk says it is in already. A save renamed in whose folder sync failed counts
// as entered.
TEST_F(RecordsTest, AWaitFileIsEnteredOnceWhereverTheSaveIsCutOff) {
    struct Case {
        const char* what;
        bool waitFile;
        int failingFolderSync;
        SaveResult result;
        bool boWaits;          // the saving game's own won game
        std::size_t waitFiles; // left after the save
    };
    const Case cases[] = {
        {"no wait file, the sync after the rename fails", false, 1, SaveResult::Unsynced, false, 0},
        {"the sync after the tag fails: the save goes on", true, 1, SaveResult::Unsynced, false, 0},
        {"the sync after the rename fails: the tagged wait file stays as after a crash", true, 2,
         SaveResult::Unsynced, false, 1},
        {"nothing fails", true, 0, SaveResult::Saved, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(folder))
            fs::remove(e.path());
        if (c.waitFile) LeaveWaiting("Mali", 700, 50, " 0:00:50");
        Game bo;
        SetWon(bo, "Bo", 600, 100, " 0:01:40");
        testing::FolderSyncFails syncs(c.failingFolderSync);
        const SaveResult result = UpdateRecords(bo, folder);
        syncs.lift();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(bo.PendingRecords.size(), c.boWaits ? 1u : 0u);
        EXPECT_EQ(WaitFiles(), c.waitFiles);

        // The next saves: another game's won game that enters neither list, then Bo's own.
        Game next;
        SetWon(next, "Cy", 0, 20000, "");
        EXPECT_EQ(UpdateRecords(next, folder), SaveResult::Saved);
        EXPECT_EQ(SavePendingRecords(bo, folder), SaveResult::Saved);
        EXPECT_EQ(FileBytes(),
                  c.waitFile ? Lines({"Mali", "Bo", "-", "Mali", "Bo", "-", " 700", " 600", " 0",
                                      " 0:00:50", " 0:01:40", "", " 50", " 100", " 10000"})
                             : Lines({"Bo", "-", "-", "Bo", "-", "-", " 600", " 0", " 0",
                                      " 0:01:40", "", "", " 100", " 10000", " 10000"}));
        EXPECT_EQ(WaitFiles(), 0u);
    }
}

// A wait file tagged for the file on disk is in it already. The next save that changes the file
// takes its tag away from the file on disk, so wherever that save is cut off (its n-th folder
// sync fails, as a crash could stop it there) the wait file must not be left to be entered again.
TEST_F(RecordsTest, AWaitFileTheFileHoldsIsNeverEnteredAgainWhereverTheNextSaveIsCutOff) {
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        for (const auto& e : fs::directory_iterator(folder))
            fs::remove(e.path());
        LeaveWaiting("Mali", 700, 50, " 0:00:50");
        // Bo's save takes the wait file in, and its folder sync after the rename fails.
        Game bo;
        SetWon(bo, "Bo", 600, 100, " 0:01:40");
        testing::FolderSyncFails syncs(2);
        ASSERT_EQ(UpdateRecords(bo, folder), SaveResult::Unsynced);
        // Cy's save changes the file and is cut off.
        Game cy;
        SetWon(cy, "Cy", 650, 30, " 0:00:30");
        syncs.failAt(failing);
        UpdateRecords(cy, folder);
        syncs.lift();
        // Whatever still waits goes in, then a game that enters neither list saves.
        EXPECT_TRUE(Entered(SavePendingRecords(cy, folder)));
        Game next;
        SetWon(next, "Dan", 0, 20000, "");
        EXPECT_EQ(UpdateRecords(next, folder), SaveResult::Saved);
        EXPECT_EQ(FileBytes(),
                  Lines({"Mali", "Cy", "Bo", "Cy", "Mali", "Bo", " 700", " 650", " 600", " 0:00:30",
                         " 0:00:50", " 0:01:40", " 30", " 50", " 100"}));
        EXPECT_EQ(WaitFiles(), 0u);
    }
}

// With no won game waiting, what lies beside the records that no game can take (a pipe, a
// folder and a link, named like wait files or like ones being written) never has the file
// written again, nor even the folder's lock taken: leaving goes through at once while another
// game holds it. A wait file a killed game left half-written goes at the next records save all
// the same, and the file stays as it is.
TEST_F(RecordsTest, NothingToEnterLeavesTheFileAsItIsAndClearsWhatAKilledGameLeft) {
    WriteFile(AnnsRecords());
    const fs::path file = ScoreFilePath(folder);
    const auto written = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, written);
    const std::string wait = file.string() + kWaitInfix;
    ASSERT_EQ(::mkfifo((wait + "abc123").c_str(), 0600), 0);
    fs::create_directory(wait + "def456");
    ASSERT_EQ(::mkfifo((wait + "jkl012" + kTempSuffix).c_str(), 0600), 0);
    fs::create_directory(wait + "mno345" + kTempSuffix);
    fs::create_symlink(file, wait + "pqr678" + kTempSuffix);
    {
        testing::HeldFolderLock other(folder);
        ASSERT_TRUE(other.held());
        EXPECT_EQ(SavePendingRecords(g, folder), SaveResult::Saved);
    }
    EXPECT_EQ(SavePendingRecords(g, folder), SaveResult::Saved);
    std::ofstream(wait + "ghi789" + kTempSuffix, std::ios::binary) << "Mal";
    EXPECT_EQ(SavePendingRecords(g, folder), SaveResult::Saved);
    EXPECT_FALSE(fs::exists(wait + "ghi789" + kTempSuffix));
    EXPECT_EQ(fs::last_write_time(file), written);
    EXPECT_EQ(FileBytes(), AnnsRecords());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 6);
}

// A wait file that cannot be renamed (one the user made immutable) cannot be taken in: the won
// games of the others are entered without it, and it waits, shown in the Hall of Fame, holding
// up no save. Once it can be renamed, the next records save enters it: every game once.
TEST_F(RecordsTest, AWaitFileThatCannotBeTakenInWaitsAndEveryOtherGameIsEnteredOnce) {
    LeaveWaiting("Mali", 700, 50, " 0:00:50");
    fs::path mali;
    for (const auto& e : fs::directory_iterator(folder))
        mali = e.path();
    LeaveWaiting("Nok", 550, 5000, " 1:23:20");
    testing::StuckFile stuck(mali.string());
    Game bo;
    SetWon(bo, "Bo", 600, 100, " 0:01:40");
    EXPECT_EQ(UpdateRecords(bo, folder), SaveResult::Saved);
    EXPECT_TRUE(bo.PendingRecords.empty());
    EXPECT_EQ(FileBytes(), Lines({"Bo", "Nok", "-", "Bo", "Nok", "-", " 600", " 550", " 0",
                                  " 0:01:40", " 1:23:20", "", " 100", " 5000", " 10000"}));
    EXPECT_EQ(WaitFiles(), 1u);
    EXPECT_TRUE(fs::exists(mali));
    EXPECT_EQ(ReadScoreData(bo, folder).Names[1], "Mali");
    EXPECT_EQ(SavePendingRecords(bo, folder), SaveResult::Saved);
    EXPECT_EQ(WaitFiles(), 1u);

    stuck.lift();
    Game next;
    EXPECT_EQ(SavePendingRecords(next, folder), SaveResult::Saved);
    const std::string all = Lines({"Mali", "Bo", "Nok", "Mali", "Bo", "Nok", " 700", " 600", " 550",
                                   " 0:00:50", " 0:01:40", " 1:23:20", " 50", " 100", " 5000"});
    EXPECT_EQ(FileBytes(), all);
    EXPECT_EQ(WaitFiles(), 0u);
    EXPECT_EQ(SavePendingRecords(next, folder), SaveResult::Saved);
    EXPECT_EQ(FileBytes(), all);
}

// A save that renamed nothing in keeps the won game waiting: it is shown meanwhile, and leaving
// (the fault gone) enters it once.
TEST_F(RecordsTest, AWonGameAFailedSaveKeptFromTheFileIsEnteredOnceWhenLeaving) {
    const std::string temp = ScoreFilePath(folder) + kTempSuffix;
    struct Fault {
        const char* what;
        std::function<std::shared_ptr<void>()> set; // the fault lasts while this lives
    };
    const Fault faults[] = {
        {"the new file's sync fails",
         [] { return std::make_shared<testing::SyncsThrough>(&testing::FailFileSyncs); }},
        {"the file size limit fails the write",
         [] { return std::make_shared<testing::FileSizeLimit>(8); }},
        {"a folder holds the temporary name",
         [temp] {
             fs::create_directory(temp);
             return std::shared_ptr<void>(nullptr, [temp](void*) { fs::remove(temp); });
         }},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        WriteFile(AnnsRecords());
        Game game;
        testing::ScriptedScreens screens;
        game.setScreens(screens);
        game.DataFolder = folder;
        ReadScoreData(game, folder);
        SetWon(game, "Mali", 700, 50, " 0:00:50");
        std::shared_ptr<void> fault = f.set();
        const SaveResult result = UpdateRecords(game, folder);
        fault.reset();
        EXPECT_EQ(result, SaveResult::NotSaved);
        EXPECT_EQ(game.PendingRecords.size(), 1u);
        EXPECT_EQ(FileBytes(), AnnsRecords());
        EXPECT_EQ(ReadScoreData(game, folder).Names[1], "Mali");

        screens.answers = {MsgResult::Ok};
        EXPECT_TRUE(ExitItem_Click(game));
        EXPECT_TRUE(game.PendingRecords.empty());
        const std::string both = Lines({"Mali", "Ann", "-", "Mali", "Ann", "-", " 700", " 500",
                                        " 0", " 0:00:50", " 0:01:40", "", " 50", " 100", " 10000"});
        EXPECT_EQ(FileBytes(), both);
        EXPECT_EQ(SavePendingRecords(game, folder), SaveResult::Saved);
        EXPECT_EQ(FileBytes(), both);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
    }
}

// A wait file is outside input: only one whole as a game writes it is entered; one that does
// not read as such is kept beside, and what is no regular file is never followed nor touched.
TEST_F(RecordsTest, OnlyAWholeWaitFileIsEnteredAndNothingElseBesideTheRecordsIsFollowed) {
    LeaveWaiting("Ma\r\nli", 700, 50, " 0:00:50");
    fs::path whole;
    for (const auto& e : fs::directory_iterator(folder))
        whole = e.path();
    std::string bytes;
    {
        std::ifstream in(whole, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const fs::path elsewhere =
        fs::path(folder).parent_path() / (fs::path(folder).filename().string() + "-elsewhere");
    std::ofstream(elsewhere, std::ios::binary) << bytes;
    const auto replaced = [&bytes](const std::string& from, const std::string& to) {
        std::string b = bytes;
        b.replace(b.find(from), from.size(), to);
        return b;
    };
    struct WaitCase {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool entered;
        bool keptBeside;
        bool leftAsIs;
    };
    const auto write = [](std::string b) {
        return [b](const fs::path& p) { std::ofstream(p, std::ios::binary) << b; };
    };
    const WaitCase cases[] = {
        {"whole", write(bytes), true, false, false},
        {"cut short", write(bytes.substr(0, bytes.size() - 5)), false, true, false},
        {"a count that is not the games'", write(replaced("\r\n1\r\n", "\r\n2\r\n")), false, true,
         false},
        {"money that is no number", write(replaced(" 700", " 7x0")), false, true, false},
        {"a link to a whole wait file",
         [&elsewhere](const fs::path& p) { fs::create_symlink(elsewhere, p); }, false, false, true},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, false, false, true},
        {"larger than a wait file can be", write(std::string(kMaxWaitFileBytes + 1, 'x')), false,
         false, true},
    };
    fs::remove(whole);
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(ScoreFilePath(folder));
        c.make(whole);
        Game game;
        SetWon(game, "Bo", 600, 100, " 0:01:40");
        EXPECT_EQ(UpdateRecords(game, folder), SaveResult::Saved);
        EXPECT_EQ(FileBytes().substr(0, 7), c.entered ? "Ma  li\r" : "Bo\r\n-\r\n");
        EXPECT_EQ(fs::exists(fs::symlink_status(whole)), c.leftAsIs);
        EXPECT_EQ(fs::exists(whole.string() + kRefusedSuffix), c.keptBeside);
        fs::remove_all(whole);
        fs::remove(whole.string() + kRefusedSuffix);
    }
    EXPECT_TRUE(fs::exists(elsewhere));
    fs::remove(elsewhere);
}

// A byte-order mark that an editor put before the first line is no part of the first name; a
// name that itself begins with one keeps it through a save.
TEST_F(RecordsTest, ALeadingByteOrderMarkIsDroppedAndAMarkedNameReadsBackWhole) {
    const std::string mark(kByteOrderMark);
    const std::string rest = Lines({"-", "-", "Ann", "-", "-", " 500", " 0", " 0", " 0:01:40", "",
                                    "", " 100", " 10000", " 10000"});
    WriteFile(mark + "Ann\r\n" + rest);
    ReadScoreData(g, folder);
    EXPECT_EQ(g.ScoreData[1], "Ann");
    EXPECT_EQ(g.BestMoney[1], 500);

    const std::string marked = mark + mark + "Ann\r\n" + rest;
    WriteFile(marked);
    Win("Bo", 0, 20000, ""); // enters neither list
    EXPECT_EQ(g.ScoreData[1], mark + "Ann");
    EXPECT_EQ(FileBytes(), marked);
    Game back;
    ReadScoreData(back, folder);
    EXPECT_EQ(back.ScoreData[1], mark + "Ann");
}

TEST_F(RecordsTest, ALoneCarriageReturnReadsAsItIsSavedSoARoundTripKeepsEveryLine) {
    WriteFile("Ma\rli\r\n-\r\n-\r\nMa\rli\r\n-\r\n-\r\n 900\r\n 0\r\n 0\r\n 0:01:40\r\r\n\r\n"
              "\r\n 100\r\n 10000\r\n 10000\r");
    Game first;
    ReadScoreData(first, folder);
    EXPECT_EQ(first.ScoreData[1], "Ma li");
    EXPECT_EQ(first.ScoreData[10], " 0:01:40 ");
    EXPECT_EQ(first.ScoreData[15], " 10000");
    SetWon(first, "Bo", 0, 20000, ""); // enters neither list
    ASSERT_EQ(UpdateRecords(first, folder), SaveResult::Saved);
    EXPECT_EQ(FileBytes(), Lines({"Ma li", "-", "-", "Ma li", "-", "-", " 900", " 0", " 0",
                                  " 0:01:40 ", "", "", " 100", " 10000", " 10000"}));
    Game second;
    ReadScoreData(second, folder);
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(second.ScoreData[i], first.ScoreData[i]) << "line " << i;
}

// The name box takes 32,767 letters: the file saved for such a name is still one the game reads.
TEST_F(RecordsTest, ANameOfAnyLengthIsSavedSoThatItReadsBack) {
    std::string name;
    for (int i = 0; i < 32767; ++i)
        name += "\xE0\xB8\x81"; // a Thai letter of three bytes
    Win(name, 25000, 1234, " 0:20:34");
    EXPECT_LE(FileBytes().size(), kMaxScoreFileBytes);
    Game back;
    ReadScoreData(back, folder);
    const std::string kept = name.substr(0, 1365 * 3); // whole letters within the line bound
    EXPECT_EQ(back.ScoreData[1], kept);
    EXPECT_EQ(back.ScoreData[4], kept);
    EXPECT_EQ(back.ScoreData[2], "-");
    EXPECT_EQ(back.BestMoney[1], 25000);
    EXPECT_EQ(back.BestTime[1], 1234);
    EXPECT_EQ(back.ScoreData[10], " 0:20:34");
}

TEST_F(RecordsTest, ASaveCutOffEarlierLeavesNothingBehindAndTheFileKeepsItsPermissions) {
    const mode_t umaskBefore = ::umask(022);
    // A save killed before its rename leaves its temporary file beside the records.
    std::ofstream(ScoreFilePath(folder) + kTempSuffix, std::ios::binary) << "Mal";
    Win("Mali", 25000, 1234, " 0:20:34");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
    EXPECT_EQ(fs::status(ScoreFilePath(folder)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);

    fs::permissions(ScoreFilePath(folder), fs::perms::owner_read | fs::perms::owner_write);
    std::ofstream(ScoreFilePath(folder) + kTempSuffix, std::ios::binary) << "Mal";
    Win("Nok", 30000, 1000, " 0:16:40");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
    EXPECT_EQ(fs::status(ScoreFilePath(folder)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileBytes().substr(0, 11), "Nok\r\nMali\r\n");
    ::umask(umaskBefore);
}

TEST_F(RecordsTest, ANumberTooLargeForThirtyTwoBitsLeavesTheValueAsItWas) {
    WriteFile(Lines({"a", "b", "c", "d", "e", "f", " 99999999999", " 500", " 400", "", "", "",
                     " 99999999999", " 20", " 30"}));
    g.BestMoney[1] = 77;
    g.BestTime[1] = 88;
    ReadScoreData(g, folder);
    EXPECT_EQ(g.BestMoney[1], 77);
    EXPECT_EQ(g.BestMoney[2], 500);
    EXPECT_EQ(g.BestTime[1], 88);
    EXPECT_EQ(g.BestTime[2], 20);
}

TEST_F(RecordsTest, OnlyTheFirstFifteenLinesCountAndTheNextWriteHasFifteen) {
    std::string bytes = Lines({"a", "b", "c", "d", "e", "f", " 300", " 200", " 100", "t1", "t2",
                               "t3", " 10", " 20", " 30"});
    bytes += "extra 16\r\nextra 17\r\n";
    WriteFile(bytes);
    Win("Mali", 50, 40, "t4"); // enters neither list
    EXPECT_EQ(g.ScoreData[15], " 30");
    EXPECT_EQ(FileBytes(), Lines({"a", "b", "c", "d", "e", "f", " 300", " 200", " 100", "t1", "t2",
                                  "t3", " 10", " 20", " 30"}));
}

TEST_F(RecordsTest, EqualValuesDoNotEnterButTheFileIsWrittenAllTheSame) {
    const std::string bytes = Lines({"a", "b", "c", "d", "e", "f", " 300", " 200", " 100", "t1",
                                     "t2", "t3", " 10", " 20", " 30"});
    WriteFile(bytes);
    const auto before = fs::last_write_time(ScoreFilePath(folder));
    fs::last_write_time(ScoreFilePath(folder), before - std::chrono::hours(1));
    Win("Mali", 100, 30, "t4");
    EXPECT_EQ(FileBytes(), bytes);
    EXPECT_GT(fs::last_write_time(ScoreFilePath(folder)), before - std::chrono::hours(1));
}

TEST_F(RecordsTest, ExchangeSortsKeepTheirOrder) {
    // Money equal to place 1 goes below it.
    WriteFile(
        Lines({"a", "b", "c", "d", "e", "f", " 300", " 200", " 100", "", "", "", "", "", ""}));
    Win("new", 300, 20000, "");
    EXPECT_EQ(g.ScoreData[1], "a");
    EXPECT_EQ(g.ScoreData[2], "new");
    EXPECT_EQ(g.ScoreData[3], "b");
    EXPECT_EQ(g.ScoreData[8], " 300");
    EXPECT_EQ(g.ScoreData[9], " 200");
    EXPECT_EQ(g.BestMoney[3], 200);

    // 100, 80, 80 and a new 90: the former place 3 stays, the former place 2 drops out.
    WriteFile(Lines(
        {"top", "second", "third", "d", "e", "f", " 100", " 80", " 80", "", "", "", "", "", ""}));
    Win("new", 90, 20000, "");
    EXPECT_EQ(g.ScoreData[1], "top");
    EXPECT_EQ(g.ScoreData[2], "new");
    EXPECT_EQ(g.ScoreData[3], "third");
    EXPECT_EQ(g.ScoreData[9], " 80");
}

TEST_F(RecordsTest, TimeSortMovesNamesAndClockTextsWithTheSeconds) {
    WriteFile(Lines({"a", "b", "c", "fast", "mid", "slow", " 300", " 200", " 100", " 0:01:40",
                     " 0:03:20", " 0:05:00", " 100", " 200", " 300"}));
    Win("new", 1, 150, " 0:02:30");
    // The money list is left as it was read.
    EXPECT_EQ(FileBytes(), Lines({"a", "b", "c", "fast", "new", "mid", " 300", " 200", " 100",
                                  " 0:01:40", " 0:02:30", " 0:03:20", " 100", " 150", " 200"}));
    EXPECT_EQ(g.BestTime[3], 200);
}

TEST_F(RecordsTest, AZeroOrNegativeSecondsPlaceNeverLocksTheTimeList) {
    WriteFile(
        Lines({"-", "-", "-", "a", "b", "c", " 0", " 0", " 0", "x", "y", "z", " 0", "-4", " 0"}));
    Win("new", 0, 500, " 0:08:20");
    EXPECT_EQ(g.ScoreData[4], "new");
    EXPECT_EQ(g.ScoreData[13], " 500");
    EXPECT_EQ(g.ScoreData[14], " 10000");
    EXPECT_EQ(g.BestTime[3], 10000);
}

TEST_F(RecordsTest, NamesWithCommasQuotesAndLineBreaksReadBackAsOneLine) {
    Win("Smith, \"Jo\"", 10, 10, " 0:00:10");
    Win("two\r\nlines\n", 20, 5, " 0:00:05");
    Game again;
    ReadScoreData(again, folder);
    EXPECT_EQ(again.ScoreData[1], "two  lines ");
    EXPECT_EQ(again.ScoreData[2], "Smith, \"Jo\"");
    EXPECT_EQ(again.ScoreData[4], "two  lines ");
    EXPECT_EQ(again.ScoreData[5], "Smith, \"Jo\"");
    EXPECT_EQ(again.ScoreData[7], " 20");
    EXPECT_EQ(again.ScoreData[13], " 5");
    EXPECT_EQ(again.ScoreData[14], " 10");
}

// Without a folder nothing is saved, and the won game waits (harmless: it is shown, and goes in
// once a save can write).
TEST_F(RecordsTest, AFolderThatCannotBeMadeSavesNothing) {
    SetWon(g, "Mali", 700, 50, " 0:00:50");
    std::ofstream(folder + "/in-the-way") << "x";
    EXPECT_EQ(UpdateRecords(g, folder + "/in-the-way/data"), SaveResult::NotSaved);
    EXPECT_EQ(SavePendingRecords(g, ""), SaveResult::NotSaved);
    EXPECT_EQ(g.PendingRecords.size(), 1u);
    EXPECT_EQ(SavePendingRecords(g, folder), SaveResult::Saved);
    EXPECT_TRUE(g.PendingRecords.empty());
    EXPECT_EQ(FileBytes(), Lines({"Mali", "-", "-", "Mali", "-", "-", " 700", " 0", " 0",
                                  " 0:00:50", "", "", " 50", " 10000", " 10000"}));
    // Nothing but the records file, and the file that was in the way, is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++files;
    EXPECT_EQ(files, 2);
}

TEST(RecordsSort, ExchangeSortsMoveOnlyStrictlyBetterRows) {
    std::array<HallRow, 6> rows{};
    rows[1] = {"a", 5, 0, ""};
    rows[2] = {"b", 5, 0, ""};
    rows[3] = {"c", 1, 0, ""};
    rows[4] = {"d", 5, 0, ""};
    SortByMoney(rows);
    EXPECT_EQ(rows[1].Name + rows[2].Name + rows[3].Name + rows[4].Name, "abdc");

    std::array<HallRow, 6> times{};
    times[1] = {"a", 0, 10, "ta"};
    times[2] = {"b", 0, 30, "tb"};
    times[3] = {"c", 0, 30, "tc"};
    times[4] = {"d", 0, 20, "td"};
    SortByTime(times);
    EXPECT_EQ(times[2].Name, "d");
    EXPECT_EQ(times[2].TimeText, "td");
    EXPECT_EQ(times[3].Name, "c");
    EXPECT_EQ(times[4].Name, "b");
    EXPECT_EQ(times[4].Seconds, 30);
}

} // namespace
} // namespace korvanta
