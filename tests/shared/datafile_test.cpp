#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "shared/datafile.h"
#include "shared/fileops.h"
#include "shared/waitfiles.h"
#include "support/data_folder.h"
#include "support/failing_disk.h"
#include "support/held_lock.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

using DataFile = testing::DataFolderTest;

TEST_F(DataFile, ReadsOnlyARegularFileWithinItsBound) {
    Write(path, std::string(100, 'x'));
    EXPECT_EQ(ReadSmallFile(path, 100), std::string(100, 'x'));
    EXPECT_EQ(ReadSmallFile(path, 99), std::nullopt);
    EXPECT_EQ(ReadSmallFile(path + ".missing", 100), std::nullopt);
    EXPECT_EQ(ReadSmallFile(folder, 100), std::nullopt);
    EXPECT_EQ(ReadSmallFile("/dev/zero", 100), std::nullopt);
    EXPECT_EQ(ReadSmallFile("/dev/null", 100), std::nullopt);
    // A link to a regular file is followed only when asked.
    const std::string link = path + ".link";
    fs::create_symlink(path, link);
    EXPECT_EQ(ReadSmallFile(link, 100), std::string(100, 'x'));
    EXPECT_EQ(ReadSmallFile(link, 100, Links::Refuse), std::nullopt);
}

// Every other read is cut short by a signal before it has read anything.
bool gInterrupted = false;
ssize_t InterruptEveryOtherRead(int fd, void* buf, std::size_t count) {
    gInterrupted = !gInterrupted;
    if (gInterrupted) {
        errno = EINTR;
        return -1;
    }
    return ::read(fd, buf, count);
}

// A read cut short by a signal is read again: the file, and the wait files beside it, read
// whole all the same.
TEST_F(DataFile, AReadCutShortByASignalIsReadAgain) {
    Write(path, "old");
    ASSERT_EQ(WriteWaitFile(path, "won"), SaveResult::Saved);
    testing::ReadsThrough interrupted(&InterruptEveryOtherRead);
    EXPECT_EQ(ReadSmallFile(path, 100), "old");
    std::vector<std::string> given;
    EXPECT_EQ(Append(&given), SaveResult::Saved);
    interrupted.lift();
    EXPECT_EQ(given, std::vector<std::string>{"won"});
    EXPECT_EQ(Bytes(path), "oldwon");
}

// A save cut off before its rename leaves its temporary file; whatever holds that name, the
// next save goes through and leaves nothing but the file itself.
TEST_F(DataFile, ALeftoverTemporaryFileNeverLingersNorMisleadsTheNextSave) {
    const std::string victim = (fs::path(folder) / "victim").string();
    struct Leftover {
        const char* what;
        void (*make)(const std::string& temp, const std::string& victim);
    };
    const Leftover leftovers[] = {
        {"half-written file", [](const std::string& t, const std::string&) { Write(t, "half"); }},
        {"link to another file",
         [](const std::string& t, const std::string& v) { fs::create_symlink(v, t); }},
        {"pipe", [](const std::string& t, const std::string&) { ::mkfifo(t.c_str(), 0600); }},
        {"unwritable file",
         [](const std::string& t, const std::string&) {
             Write(t, "old");
             fs::permissions(t, fs::perms::owner_read);
         }},
    };
    for (const Leftover& l : leftovers) {
        SCOPED_TRACE(l.what);
        Write(victim, "keep me");
        l.make(temp, victim);
        ASSERT_EQ(Put("new\r\n"), SaveResult::Saved);
        EXPECT_EQ(Bytes(path), "new\r\n");
        EXPECT_EQ(Bytes(victim), "keep me");
        EXPECT_EQ(Entries(), (std::vector<std::string>{"data.txt", "victim"}));
    }
}

TEST_F(DataFile, SavesCutOffAgainAndAgainLeaveOneTemporaryFileAtMost) {
    for (int i = 0; i < 20; ++i) {
        // What a save killed between its write and its rename leaves behind.
        Write(temp, "cut off " + std::to_string(i));
        EXPECT_LE(Entries().size(), 2u);
    }
    ASSERT_EQ(Put("whole\r\n"), SaveResult::Saved);
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
}

TEST_F(DataFile, AFolderHoldingTheTemporaryNameFailsTheSaveAndKeepsTheFile) {
    Write(path, "old\r\n");
    fs::create_directory(temp);
    EXPECT_EQ(Put("new\r\n"), SaveResult::NotSaved);
    EXPECT_EQ(Bytes(path), "old\r\n");
}

// A missing folder is made with its parents; one that cannot be made (a file is in its way)
// fails the save.
TEST_F(DataFile, AMissingFolderIsMadeAndOneThatCannotBeMadeFailsTheSave) {
    const auto saveIn = [this](const fs::path& p) {
        return SaveDataFile<std::string>(
            p.string(), bounds, AnyBytes,
            [](const std::optional<std::string>&, std::vector<std::string>) {
                return NewContents{"new"};
            });
    };
    Write(path, "old");
    EXPECT_EQ(saveIn(fs::path(path) / "x"), SaveResult::NotSaved);
    EXPECT_EQ(Bytes(path), "old");
    const fs::path made = fs::path(folder) / "missing" / "too" / "x";
    EXPECT_EQ(saveIn(made), SaveResult::Saved);
    EXPECT_EQ(Bytes(made.string()), "new");
}

TEST_F(DataFile, ASavedFileKeepsThePermissionsOfTheOneItReplaces) {
    const mode_t before = ::umask(022);
    ASSERT_EQ(Put("a"), SaveResult::Saved);
    EXPECT_EQ(ModeOf(path), 0644u);

    ::chmod(path.c_str(), 0640);
    ASSERT_EQ(Put("b"), SaveResult::Saved);
    EXPECT_EQ(ModeOf(path), 0640u);

    // The other bits as the user gave them, but the game can always read back what it wrote.
    for (const auto& [before, after] : {std::pair<mode_t, mode_t>{0200u, 0600u},
                                        {0204u, 0604u},
                                        {0270u, 0670u},
                                        {0607u, 0607u}}) {
        SCOPED_TRACE(before);
        ::chmod(path.c_str(), before);
        ASSERT_EQ(Put("c"), SaveResult::Saved);
        EXPECT_EQ(ModeOf(path), after);
    }

    // A new file: 0644 less the umask, and still the owner's to read and write, so the next save
    // never takes it for one the user keeps as it is.
    for (const auto& [mask, made] :
         {std::pair<mode_t, mode_t>{077u, 0600u}, {0277u, 0600u}, {0777u, 0600u}, {0620u, 0644u}}) {
        SCOPED_TRACE(mask);
        fs::remove(path);
        ::umask(mask);
        ASSERT_EQ(Put("d"), SaveResult::Saved);
        EXPECT_EQ(ModeOf(path), made);
        EXPECT_EQ(Put("e"), SaveResult::Saved);
        EXPECT_EQ(Bytes(path), "e");
        // A wait file is the owner's alone, to read back whatever the umask.
        ASSERT_EQ(WriteWaitFile(path, "w"), SaveResult::Saved);
        const std::vector<WaitFile> waiting = FindWaitFiles(path, 100, std::nullopt).waiting;
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(ModeOf(waiting[0].path), 0600u);
        fs::remove(waiting[0].path);
    }
    ::umask(before);
}

// The user keeps a file as it is by taking its owner's write permission away; that holds also
// for a game run by root, whom the system would let write anyway (the tests run as root in CI).
TEST_F(DataFile, AFileItsOwnerMayNotWriteIsLeftAsItIs) {
    for (const mode_t mode : {0444u, 0000u, 0044u, 0555u}) {
        SCOPED_TRACE(mode);
        Write(path, "mine\r\n");
        ::chmod(path.c_str(), mode);
        EXPECT_EQ(Put("new\r\n"), SaveResult::ReadOnly);
        bool asked = false;
        EXPECT_EQ(SaveWith([&asked](const std::optional<std::string>&, std::vector<std::string>) {
                      asked = true;
                      return NewContents{"new"};
                  }),
                  SaveResult::ReadOnly);
        EXPECT_FALSE(asked);
        EXPECT_EQ(ModeOf(path), mode);
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(Bytes(path), "mine\r\n");
        EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
        fs::remove(path);
    }
}

// Another game saving into the same folder holds its lock: a save waits about a second and
// then gives up without touching anything, and goes through once the lock is free.
TEST_F(DataFile, ALockHeldElsewhereGivesTheSaveUpUntouched) {
    Write(path, "theirs\r\n");
    testing::HeldFolderLock other(folder);
    ASSERT_TRUE(other.held());
    bool asked = false;
    const auto merge = [&asked](const std::optional<std::string>& onDisk,
                                std::vector<std::string>) {
        asked = true;
        return NewContents{onDisk.value_or("") + "ours\r\n"};
    };
    EXPECT_EQ(SaveWith(merge), SaveResult::LockBusy);
    EXPECT_FALSE(asked);
    EXPECT_EQ(Bytes(path), "theirs\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});

    other.release();
    EXPECT_EQ(SaveWith(merge), SaveResult::Saved);
    EXPECT_EQ(Bytes(path), "theirs\r\nours\r\n");
}

struct AsideCase {
    const char* what;
    std::function<void(const std::string& path)> make;
    bool refused;       // what `make` answers for the bytes read
    bool keptBeside;    // the file found is kept under the refused name
    std::string onDisk; // what the merge was given ("-": nothing)
};

// Only a regular file that is there and cannot be taken is kept beside before the save.
TEST_F(DataFile, ARegularFileThatIsRefusedIsKeptBesideBeforeTheSave) {
    const AsideCase cases[] = {
        {"missing", [](const std::string&) {}, false, false, "-"},
        {"good", [](const std::string& p) { Write(p, "good"); }, false, false, "good"},
        {"too large", [](const std::string& p) { Write(p, std::string(101, 'x')); }, false, true,
         "-"},
        {"refused by the reader", [](const std::string& p) { Write(p, "bad"); }, true, true, "bad"},
        {"pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, false, false, "-"},
        {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
         false, false, "-"},
    };
    const std::string aside = path + kRefusedSuffix;
    for (const AsideCase& c : cases) {
        SCOPED_TRACE(c.what);
        Write(aside, "older");
        c.make(path);
        const std::string before = fs::is_regular_file(path) ? Bytes(path) : "";
        std::string given;
        EXPECT_EQ(SaveWith([&](const std::optional<std::string>& onDisk, std::vector<std::string>) {
                      given = onDisk.value_or("-");
                      return NewContents{"new", c.refused};
                  }),
                  SaveResult::Saved);
        EXPECT_EQ(given, c.onDisk);
        EXPECT_EQ(Bytes(path), "new");
        EXPECT_EQ(Bytes(aside), c.keptBeside ? before : "older");
        EXPECT_EQ(Entries(), (std::vector<std::string>{"data.txt", "data.txt.bad"}));
        fs::remove(path);
        fs::remove(aside);
    }
}

// A save counts only when the file and its folder reached the disk. No file system here fails
// a sync on demand, so a failing call takes fsync's place. A file renamed in whose folder's sync
// failed is in place all the same: it tells so, for what it holds must not be saved twice.
TEST_F(DataFile, ASaveWhoseSyncFailsIsNotReportedSaved) {
    struct SyncCase {
        const char* what;
        SyncCall call;
        std::string left; // the file after the save
        SaveResult result;
    };
    const SyncCase cases[] = {
        {"the file's sync fails", &testing::FailFileSyncs, "old", SaveResult::NotSaved},
        {"the folder's sync fails", &testing::FailFolderSyncs, "new", SaveResult::Unsynced},
    };
    for (const SyncCase& c : cases) {
        SCOPED_TRACE(c.what);
        Write(path, "old");
        testing::SyncsThrough syncs(c.call);
        EXPECT_EQ(Put("new"), c.result);
        syncs.lift();
        EXPECT_EQ(Bytes(path), c.left);
        EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
    }
    EXPECT_EQ(Put("new"), SaveResult::Saved);
}

// Some file systems refuse to sync a folder at all. Every save then goes through all the same,
// wait files or not: each is in place (Unsynced), and what a wait file held is entered once.
TEST_F(DataFile, AFolderThatCannotBeSyncedBlocksNoSave) {
    testing::SyncsThrough syncs(&testing::FailFolderSyncs);
    EXPECT_EQ(WriteWaitFile(path, "w"), SaveResult::Unsynced);
    for (const char* after : {"w.", "w..", "w..."}) {
        EXPECT_EQ(Append(nullptr, "."), SaveResult::Unsynced);
        EXPECT_EQ(Bytes(path), after);
    }
    syncs.lift();
    EXPECT_EQ(Append(nullptr, "."), SaveResult::Saved);
    EXPECT_EQ(Bytes(path), "w....");
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
}

// A refused file is kept beside through a second name while it stays in place, so the folder
// holds the file at every moment; keeping the same file again leaves no stray name behind.
TEST_F(DataFile, ARefusedFileIsKeptBesideWhileItStaysInPlace) {
    Write(path, "refused");
    Write(path + kRefusedSuffix, "older");
    KeepRefusedFile(path);
    EXPECT_EQ(Bytes(path), "refused");
    EXPECT_EQ(Bytes(path + kRefusedSuffix), "refused");
    KeepRefusedFile(path); // the kept name is already this file
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.txt", "data.txt.bad"}));
    EXPECT_EQ(SaveWith([](const std::optional<std::string>&, std::vector<std::string>) {
                  return NewContents{"new", true};
              }),
              SaveResult::Saved);
    EXPECT_EQ(Bytes(path), "new");
    EXPECT_EQ(Bytes(path + kRefusedSuffix), "refused");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.txt", "data.txt.bad"}));
}

} // namespace
} // namespace korvanta
