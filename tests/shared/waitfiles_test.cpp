#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shared/datafile.h"
#include "shared/fileops.h"
#include "shared/waitfiles.h"
#include "support/data_folder.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

class WaitFiles : public testing::DataFolderTest {
  protected:
    std::string WaitName(const std::string& letters) const { return path + kWaitInfix + letters; }
};

// What a game could not save when it ended waits in wait files of its own: each whole, under a
// name no other has, readable by the next save, which takes them in and removes them.
TEST_F(WaitFiles, AreWholeUnderNamesOfTheirOwnAndGoOnceTakenIn) {
    ASSERT_EQ(WriteWaitFile(path, "one"), SaveResult::Saved);
    ASSERT_EQ(WriteWaitFile(path, "two"), SaveResult::Saved);
    const WaitFilesFound found = FindWaitFiles(path, 100, std::nullopt);
    EXPECT_TRUE(found.inFile.empty());
    ASSERT_EQ(found.waiting.size(), 2u);
    EXPECT_NE(found.waiting[0].path, found.waiting[1].path);
    std::vector<std::string> bytes;
    for (const WaitFile& w : found.waiting) {
        EXPECT_EQ(w.path.rfind(path + kWaitInfix, 0), 0u);
        EXPECT_EQ(ModeOf(w.path), 0600u);
        bytes.push_back(w.bytes);
    }
    std::sort(bytes.begin(), bytes.end());
    EXPECT_EQ(bytes, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Entries().size(), 2u); // no temporary name left
    EXPECT_TRUE(HasWaitFiles(path, 100));

    std::vector<std::string> given;
    EXPECT_EQ(Append(&given), SaveResult::Saved);
    std::sort(given.begin(), given.end());
    EXPECT_EQ(given, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
    EXPECT_FALSE(HasWaitFiles(path, 100));
}

// A wait file is kept when its bytes are there, also when a sync failed; only one that could
// not be written at all is not.
TEST_F(WaitFiles, OneWhoseSyncFailsIsKeptAndOneThatCannotBeWrittenLeavesNothing) {
    struct Fault {
        const char* what;
        SyncCall sync;
        rlim_t fileSize; // RLIM_INFINITY: no limit
        SaveResult result;
        bool kept;
    };
    const Fault faults[] = {
        {"every sync fails", [](int) { return -1; }, RLIM_INFINITY, SaveResult::Unsynced, true},
        {"the folder's sync fails",
         [](int fd) {
             struct stat st {};
             return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? -1 : ::fsync(fd);
         },
         RLIM_INFINITY, SaveResult::Unsynced, true},
        {"nothing can be written (a full disk)", nullptr, 0, SaveResult::NotSaved, false},
    };
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        SetSyncCall(f.sync);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = limit;
        small.rlim_cur = std::min(f.fileSize, limit.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &small);
        const SaveResult result = WriteWaitFile(path, "won");
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        SetSyncCall(nullptr);
        EXPECT_EQ(result, f.result);
        const std::vector<WaitFile> found = FindWaitFiles(path, 100, std::nullopt).waiting;
        EXPECT_EQ(found.size(), f.kept ? 1u : 0u);
        if (f.kept && !found.empty()) {
            EXPECT_EQ(found[0].bytes, "won");
        }
        EXPECT_EQ(Entries().size(), f.kept ? 1u : 0u); // no temporary name left
        for (const WaitFile& w : found)
            fs::remove(w.path);
    }
}

// A wait file's writer holds a lock on its temporary file until the name is gone: the next save
// of the file removes one left by a game that ended half-way, also a save that takes nothing in
// and writes nothing, and never one still being written.
TEST_F(WaitFiles, OneLeftHalfWrittenGoesAtTheNextSaveAndOneBeingWrittenStays) {
    const std::string abandoned = WaitName("abc123") + kTempSuffix;
    const std::string writing = WaitName("def456") + kTempSuffix;
    Write(path, "old");
    Write(abandoned, "half");
    Write(writing, "half");
    const int fd = ::open(writing.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(FindWaitFiles(path, 100, std::nullopt).waiting.empty());
    EXPECT_TRUE(HasWaitFiles(path, 100)); // something for the next save to clear away
    const auto nothingNew = [](const std::optional<std::string>&, std::vector<std::string>) {
        return NewContents{};
    };
    ASSERT_EQ(SaveWith(nothingNew), SaveResult::Saved);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.txt", "data.txt.wait-def456.tmp"}));
    ::close(fd);
    ASSERT_EQ(SaveWith(nothingNew), SaveResult::Saved);
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
    EXPECT_EQ(Bytes(path), "old");
}

// Two wait files may end up with the same six letters, one of them tagged by a save cut off
// earlier (here made by hand). Tagging one for a save never takes the other's name: both are
// entered, and both stay until the save is known to have reached the disk.
TEST_F(WaitFiles, TaggingNeverReplacesAnotherWaitFile) {
    const std::string untagged = WaitName("abcdef");
    const std::string tagged = untagged + "." + TagOf("AB");
    const std::string earlier = WaitName("ghijkl") + "." + TagOf("something else");
    Write(untagged, "A");
    Write(tagged, "B");
    Write(earlier, "C");
    for (const std::string& p : {untagged, tagged, earlier})
        ::chmod(p.c_str(), 0600);
    // The folder's sync after the rename fails, as a crash there would stop it: the tagged wait
    // files stay, each whole.
    static int folderSyncs;
    folderSyncs = 0;
    SetSyncCall([](int fd) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && ++folderSyncs == 2) return -1;
        return ::fsync(fd);
    });
    std::vector<std::string> given;
    const SaveResult result = Append(&given);
    SetSyncCall(nullptr);
    ASSERT_EQ(result, SaveResult::Unsynced);
    EXPECT_EQ(given, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Bytes(path), "ABC");
    std::vector<std::string> left;
    for (const std::string& name : Entries())
        if (name != "data.txt") left.push_back(Bytes((fs::path(folder) / name).string()));
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(FindWaitFiles(path, 100, Bytes(path)).inFile.size(), 3u);

    // The next save knows them for entered.
    given.clear();
    EXPECT_EQ(Append(&given), SaveResult::Saved);
    EXPECT_TRUE(given.empty());
    EXPECT_EQ(Bytes(path), "ABC");
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
}

// What is named like a wait file but no game can take is never entered and never opened; after
// the first save has met it, it costs nothing: no later save is forced by it, reads it or sets it
// aside again. One that a game may take but that does not read as one is set aside once.
TEST_F(WaitFiles, WhatNoGameCanTakeIsNeverEnteredAndCostsNothingOnceMet) {
    const std::string whole =
        (fs::path(folder).parent_path() / (fs::path(folder).filename().string() + "-elsewhere"))
            .string();
    Write(whole, "whole");
    struct Entry {
        const char* what;
        std::function<void(const std::string&)> make;
        bool setAside; // read once, and kept under the refused name
    };
    const bool root = ::geteuid() == 0;
    const Entry entries[] = {
        {"a pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, false},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, false},
        {"a link to a whole wait file",
         [&whole](const std::string& p) { fs::create_symlink(whole, p); }, false},
        {"a file its owner may not read",
         [](const std::string& p) {
             Write(p, "whole");
             ::chmod(p.c_str(), 0200);
         },
         false},
        {"larger than one can be",
         [](const std::string& p) {
             Write(p, "x");
             fs::resize_file(p, 1u << 20); // sparse
         },
         false},
        {"not what the reader takes", [](const std::string& p) { Write(p, "junk"); }, true},
    };
    const auto onlyWhole = [](std::string_view bytes) -> std::optional<std::string> {
        if (bytes != "whole") return std::nullopt;
        return std::string(bytes);
    };
    const auto write = [](const std::optional<std::string>&, std::vector<std::string> waiting) {
        return NewContents{"saved " + std::to_string(waiting.size())};
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.what);
        const std::string name = WaitName("abc123");
        e.make(name);
        EXPECT_EQ(HasWaitFiles(path, 100), e.setAside);
        ASSERT_EQ(SaveWith(write, onlyWhole), SaveResult::Saved);
        EXPECT_EQ(Bytes(path), "saved 0");
        EXPECT_FALSE(HasWaitFiles(path, 100));
        EXPECT_TRUE(FindWaitFiles(path, 100, Bytes(path)).waiting.empty());
        const std::string kept = e.setAside ? name + kRefusedSuffix : name;
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept)));
        ASSERT_EQ(SaveWith(write, onlyWhole), SaveResult::Saved);
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept)));
        EXPECT_EQ(Entries().size(), 2u);
        fs::remove_all(kept);
        fs::remove(path);
    }
    EXPECT_EQ(Bytes(whole), "whole");
    fs::remove(whole);

    // Another user's file, whole as it is, is not this user's to take in or remove.
    if (root) {
        const passwd* nobody = ::getpwnam("nobody");
        const std::string name = WaitName("abc123");
        Write(name, "whole");
        ASSERT_EQ(::chown(name.c_str(), nobody ? nobody->pw_uid : 65534, 0), 0);
        EXPECT_FALSE(HasWaitFiles(path, 100));
        ASSERT_EQ(SaveWith(write, onlyWhole), SaveResult::Saved);
        EXPECT_EQ(Bytes(path), "saved 0");
        EXPECT_EQ(Bytes(name), "whole");
    }
}

// A save takes in a bounded number of wait files and bytes; the rest waits for the next save,
// in the order of their names.
TEST_F(WaitFiles, ASaveTakesInABoundedShareAndTheNextSavesTheRest) {
    struct Share {
        const char* what;
        std::size_t files;
        std::size_t size;
        std::vector<std::size_t> perSave;
    };
    const std::size_t big = 60 * 1024;
    const Share shares[] = {
        {"many small ones", kMaxWaitFilesPerSave + 4, 1, {kMaxWaitFilesPerSave, 4, 0}},
        {"a few large ones",
         6,
         big,
         {kMaxWaitBytesPerSave / big, 6 - kMaxWaitBytesPerSave / big, 0}},
    };
    bounds = {1024 * 1024, 64 * 1024};
    for (const Share& s : shares) {
        SCOPED_TRACE(s.what);
        for (std::size_t k = 0; k < s.files; ++k) {
            std::string letters = std::to_string(100000 + k);
            letters[0] = 'a';
            Write(WaitName(letters), std::string(s.size, static_cast<char>('a' + k % 26)));
            ::chmod(WaitName(letters).c_str(), 0600);
        }
        std::string expected;
        std::size_t next = 0;
        for (const std::size_t n : s.perSave) {
            std::vector<std::string> given;
            ASSERT_EQ(Append(&given), SaveResult::Saved);
            EXPECT_EQ(given.size(), n);
            for (std::size_t k = 0; k < n; ++k, ++next)
                expected += std::string(s.size, static_cast<char>('a' + next % 26));
            EXPECT_EQ(Bytes(path), expected);
        }
        EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
        fs::remove(path);
    }
}

} // namespace
} // namespace korvanta
