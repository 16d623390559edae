#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "shared/datafile.h"
#include "support/held_lock.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

struct LinesCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(TextLines, SplitAtLineEndsAndReadALoneCarriageReturnAsABlank) {
    const LinesCase cases[] = {
        {"nothing", "", {}},
        {"one blank line", "\n", {""}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"last line without its end", "a\r\nb", {"a", "b"}},
        {"cut between CR and LF", "a\r\nb\r", {"a", "b"}},
        {"CR inside a line", "Ma\rli\r\n", {"Ma li"}},
        {"CR before the CR LF", "x\r\r\n", {"x "}},
        {"CRs alone make no line", "a\rb\rc", {"a b c"}},
        {"blank lines kept", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        {"bytes that are not UTF-8 kept", "caf\xe9\r\n\xff\r\n", {"caf\xe9", "\xff"}},
    };
    for (const LinesCase& c : cases)
        EXPECT_EQ(TextLines(c.bytes), c.lines) << c.what;
}

TEST(TextLines, ReadingWhatOneLineWroteGivesTheSameValue) {
    for (const std::string value : {"a\rb", "a\r", "\r\r", "\rx", "a\nb", "a\r\nb"}) {
        const std::string once = TextLines(OneLine(value) + "\r\n").at(0);
        EXPECT_EQ(once, OneLine(value));
        EXPECT_EQ(TextLines(OneLine(once) + "\r\n").at(0), once);
    }
}

TEST(ClipBytes, CutsBeforeAWholeCharacter) {
    const std::string thai = "\xE0\xB8\x81"; // one Thai letter, three bytes
    EXPECT_EQ(ClipBytes("abc", 3), "abc");
    EXPECT_EQ(ClipBytes("abcd", 3), "abc");
    EXPECT_EQ(ClipBytes("ab" + thai, 4), "ab");
    EXPECT_EQ(ClipBytes("ab" + thai, 3), "ab");
    EXPECT_EQ(ClipBytes("ab" + thai, 5), "ab" + thai);
    EXPECT_EQ(ClipBytes(thai + thai, 5), thai);
    EXPECT_EQ(ClipBytes("a\xF0\x9F\x82\xA1", 4), "a"); // a four-byte character
    EXPECT_EQ(ClipBytes("abc", 0), "");
    // Bytes that are not UTF-8 lose at most three more.
    EXPECT_EQ(ClipBytes("ab\xe9z", 3), "ab\xe9");
    EXPECT_EQ(ClipBytes("a\x80\x80\x80\x80\x80", 5), "a\x80");
}

class DataFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "korvanta-datafile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
        path = (fs::path(folder) / "data.txt").string();
        temp = path + kTempSuffix;
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Bytes(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static mode_t ModeOf(const std::string& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0);
        return st.st_mode & 07777;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder, path, temp;
};

TEST_F(DataFile, ReadsOnlyARegularFileWithinItsBound) {
    Write(path, std::string(100, 'x'));
    EXPECT_EQ(ReadSmallFile(path, 100), std::string(100, 'x'));
    EXPECT_EQ(ReadSmallFile(path, 99), std::nullopt);
    EXPECT_EQ(ReadSmallFile(path + ".missing", 100), std::nullopt);
    EXPECT_EQ(ReadSmallFile(folder, 100), std::nullopt);
    EXPECT_EQ(ReadSmallFile("/dev/zero", 100), std::nullopt);
    EXPECT_EQ(ReadSmallFile("/dev/null", 100), std::nullopt);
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
        ASSERT_EQ(ReplaceFile(path, "new\r\n"), SaveResult::Saved);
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
    ASSERT_EQ(ReplaceFile(path, "whole\r\n"), SaveResult::Saved);
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
}

TEST_F(DataFile, AFolderHoldingTheTemporaryNameFailsTheSaveAndKeepsTheFile) {
    Write(path, "old\r\n");
    fs::create_directory(temp);
    EXPECT_EQ(ReplaceFile(path, "new\r\n"), SaveResult::NotSaved);
    EXPECT_EQ(Bytes(path), "old\r\n");
    EXPECT_EQ(ReplaceFile((fs::path(folder) / "missing" / "x").string(), "new"),
              SaveResult::NotSaved);
}

TEST_F(DataFile, ASavedFileKeepsThePermissionsOfTheOneItReplaces) {
    const mode_t before = ::umask(022);
    ASSERT_EQ(ReplaceFile(path, "a"), SaveResult::Saved);
    EXPECT_EQ(ModeOf(path), 0644u);

    ::chmod(path.c_str(), 0640);
    ASSERT_EQ(ReplaceFile(path, "b"), SaveResult::Saved);
    EXPECT_EQ(ModeOf(path), 0640u);

    // The other bits as the user gave them, but the game can always read back what it wrote.
    for (const auto& [before, after] : {std::pair<mode_t, mode_t>{0200u, 0600u},
                                        {0204u, 0604u},
                                        {0270u, 0670u},
                                        {0607u, 0607u}}) {
        SCOPED_TRACE(before);
        ::chmod(path.c_str(), before);
        ASSERT_EQ(ReplaceFile(path, "c"), SaveResult::Saved);
        EXPECT_EQ(ModeOf(path), after);
    }

    // A new file: 0644 less the umask, and still the owner's to read and write, so the next save
    // never takes it for one the user keeps as it is.
    for (const auto& [mask, made] :
         {std::pair<mode_t, mode_t>{077u, 0600u}, {0277u, 0600u}, {0777u, 0600u}, {0620u, 0644u}}) {
        SCOPED_TRACE(mask);
        fs::remove(path);
        ::umask(mask);
        ASSERT_EQ(ReplaceFile(path, "d"), SaveResult::Saved);
        EXPECT_EQ(ModeOf(path), made);
        EXPECT_EQ(ReplaceFile(path, "e"), SaveResult::Saved);
        EXPECT_EQ(Bytes(path), "e");
        // A wait file is the owner's alone, to read back whatever the umask.
        ASSERT_EQ(WriteWaitFile(path, "w"), SaveResult::Saved);
        const std::vector<WaitFile> waiting = ReadWaitFiles(path, 100, std::nullopt);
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
        EXPECT_EQ(ReplaceFile(path, "new\r\n"), SaveResult::ReadOnly);
        bool asked = false;
        EXPECT_EQ(UpdateFile(path, 100,
                             [&asked](const std::optional<std::string>&) {
                                 asked = true;
                                 return FileUpdate{};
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
    const auto merge = [&asked](const std::optional<std::string>& onDisk) {
        asked = true;
        FileUpdate update;
        update.bytes = onDisk.value_or("") + "ours\r\n";
        return update;
    };
    EXPECT_EQ(UpdateFile(path, 100, merge), SaveResult::LockBusy);
    EXPECT_FALSE(asked);
    EXPECT_EQ(Bytes(path), "theirs\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});

    other.release();
    EXPECT_EQ(UpdateFile(path, 100, merge), SaveResult::Saved);
    EXPECT_EQ(Bytes(path), "theirs\r\nours\r\n");
}

struct AsideCase {
    const char* what;
    std::function<void(const std::string& path)> make;
    bool refused;       // what `make` answers for the bytes read
    bool movedAside;    // the file found ends under the refused name
    std::string onDisk; // what the merge was given ("-": nothing)
};

// Only a regular file that is there and cannot be taken is kept beside before the save.
TEST_F(DataFile, ARegularFileThatIsRefusedIsMovedAsideBeforeTheSave) {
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
        EXPECT_EQ(UpdateFile(path, 100,
                             [&](const std::optional<std::string>& onDisk) {
                                 given = onDisk.value_or("-");
                                 FileUpdate update;
                                 update.bytes = "new";
                                 update.refuseOld = c.refused;
                                 return update;
                             }),
                  SaveResult::Saved);
        EXPECT_EQ(given, c.onDisk);
        EXPECT_EQ(Bytes(path), "new");
        EXPECT_EQ(Bytes(aside), c.movedAside ? before : "older");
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
        {"the file's sync fails",
         [](int fd) {
             struct stat st {};
             return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? -1 : ::fsync(fd);
         },
         "old", SaveResult::NotSaved},
        {"the folder's sync fails",
         [](int fd) {
             struct stat st {};
             return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? -1 : ::fsync(fd);
         },
         "new", SaveResult::Unsynced},
    };
    for (const SyncCase& c : cases) {
        SCOPED_TRACE(c.what);
        Write(path, "old");
        SetSyncCall(c.call);
        EXPECT_EQ(ReplaceFile(path, "new"), c.result);
        SetSyncCall(nullptr);
        EXPECT_EQ(Bytes(path), c.left);
        EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
    }
    EXPECT_EQ(ReplaceFile(path, "new"), SaveResult::Saved);
}

// What a game could not save when it ended waits in wait files of its own: each whole, under a
// name no other has, readable by the next save, which takes them in and removes them.
TEST_F(DataFile, WaitFilesAreWholeUnderNamesOfTheirOwnAndGoOnceTakenIn) {
    ASSERT_EQ(WriteWaitFile(path, "one"), SaveResult::Saved);
    ASSERT_EQ(WriteWaitFile(path, "two"), SaveResult::Saved);
    const std::vector<WaitFile> found = ReadWaitFiles(path, 100, std::nullopt);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].path, found[1].path);
    std::vector<std::string> bytes;
    for (const WaitFile& w : found) {
        EXPECT_EQ(w.path.rfind(path + kWaitInfix, 0), 0u);
        EXPECT_FALSE(w.entered);
        EXPECT_EQ(ModeOf(w.path), 0600u);
        bytes.push_back(w.bytes);
    }
    std::sort(bytes.begin(), bytes.end());
    EXPECT_EQ(bytes, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Entries().size(), 2u); // no temporary name left
    EXPECT_TRUE(HasWaitFiles(path));

    EXPECT_EQ(UpdateFile(path, 100,
                         [this](const std::optional<std::string>& onDisk) {
                             FileUpdate update;
                             for (const WaitFile& w : ReadWaitFiles(path, 100, onDisk)) {
                                 update.bytes += w.bytes;
                                 update.takenIn.push_back(w.path);
                             }
                             return update;
                         }),
              SaveResult::Saved);
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
    EXPECT_FALSE(HasWaitFiles(path));
}

// A wait file's writer holds a lock on its temporary file until the name is gone: a save
// removes one left by a game that ended half-way, never one still being written.
TEST_F(DataFile, AWaitFileLeftHalfWrittenGoesAndOneBeingWrittenStays) {
    const std::string abandoned = path + kWaitInfix + "abc123" + kTempSuffix;
    const std::string writing = path + kWaitInfix + "def456" + kTempSuffix;
    Write(abandoned, "half");
    Write(writing, "half");
    const int fd = ::open(writing.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(ReadWaitFiles(path, 100, std::nullopt).empty());
    ASSERT_EQ(ReplaceFile(path, "new"), SaveResult::Saved);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.txt", "data.txt.wait-def456.tmp"}));
    ::close(fd);
    ASSERT_EQ(ReplaceFile(path, "newer"), SaveResult::Saved);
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
    EXPECT_EQ(UpdateFile(path, 100,
                         [](const std::optional<std::string>&) {
                             FileUpdate update;
                             update.bytes = "new";
                             update.refuseOld = true;
                             return update;
                         }),
              SaveResult::Saved);
    EXPECT_EQ(Bytes(path), "new");
    EXPECT_EQ(Bytes(path + kRefusedSuffix), "refused");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.txt", "data.txt.bad"}));
}

TEST(ByteOrderMark, OneIsDroppedAndAFirstValueThatBeginsWithOneKeepsIt) {
    const std::string mark(kByteOrderMark);
    EXPECT_EQ(WithoutByteOrderMark("a\r\n"), "a\r\n");
    EXPECT_EQ(WithoutByteOrderMark(mark + "a\r\n"), "a\r\n");
    EXPECT_EQ(WithoutByteOrderMark(mark + mark + "a"), mark + "a");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
    EXPECT_EQ(MarkedText("a\r\n"), "a\r\n");
    for (const std::string& text : {mark + "a\r\n", mark + mark + "a", mark})
        EXPECT_EQ(WithoutByteOrderMark(MarkedText(text)), text);
}

} // namespace
} // namespace korvanta
