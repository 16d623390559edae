#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shared/datafile.h"
#include "shared/fileops.h"
#include "shared/waitfiles.h"
#include "support/data_folder.h"
#include "support/failing_disk.h"
#include "support/opened_entries.h"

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
        {"every sync fails", &testing::FailEverySync, RLIM_INFINITY, SaveResult::Unsynced, true},
        {"the folder's sync fails", &testing::FailFolderSyncs, RLIM_INFINITY, SaveResult::Unsynced,
         true},
        {"nothing can be written (a full disk)", nullptr, 0, SaveResult::NotSaved, false},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        testing::SyncsThrough syncs(f.sync);
        testing::FileSizeLimit limit(f.fileSize);
        const SaveResult result = WriteWaitFile(path, "won");
        limit.lift();
        syncs.lift();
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

// However the file system answers the link that gives a wait file its name, the wait file
// appears once, whole, with no temporary name left: a link made but answered as failed (a
// request sent again over the network) is known by the file's link count, not written twice; a
// file system without hard links takes a rename that never replaces, or a look and then a rename
// where it has no such rename.
TEST_F(WaitFiles, AppearsOnceWhateverTheLinkThatNamesItAnswers) {
    struct Naming {
        const char* what;
        LinkCall link;
        RenameCall rename;
    };
    const Naming namings[] = {
        {"a link made but answered EEXIST", &testing::LinkMadeButAnsweredExists, nullptr},
        {"no hard links", &testing::NoHardLinks, nullptr},
        {"no hard links, no rename that refuses a clash", &testing::NoHardLinks,
         &testing::NoRenameNoReplace},
    };
    for (const Naming& n : namings) {
        SCOPED_TRACE(n.what);
        testing::LinksThrough links(n.link);
        testing::RenamesThrough renames(n.rename);
        EXPECT_EQ(WriteWaitFile(path, "won"), SaveResult::Saved);
        links.lift();
        renames.lift();
        const std::vector<WaitFile> found = FindWaitFiles(path, 100, std::nullopt).waiting;
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].bytes, "won");
        EXPECT_EQ(ModeOf(found[0].path), 0600u);
        EXPECT_EQ(Entries().size(), 1u);
        fs::remove(found[0].path);
    }
}

// A wait file's writer holds a lock on its temporary file until the name is gone: the next save
// of the file removes one left by a game that ended half-way, also a save that takes nothing in
// and writes nothing, and never one still being written. A merge that answers nothing new leaves
// the wait files it was given waiting.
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
    ASSERT_EQ(WriteWaitFile(path, "won"), SaveResult::Saved);
    ::close(fd);
    ASSERT_EQ(SaveWith(nothingNew), SaveResult::Saved);
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Bytes(path), "old");
    std::vector<std::string> given;
    ASSERT_EQ(Append(&given), SaveResult::Saved);
    EXPECT_EQ(given, std::vector<std::string>{"won"});
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
    EXPECT_EQ(Bytes(path), "oldwon");
}

// What runs in the next sync, once (here the writer's own, between its write and its name).
std::function<void()> gInNextSync;
int SyncAfterRunningHook(int fd) {
    if (gInNextSync) std::exchange(gInNextSync, nullptr)();
    return ::fsync(fd);
}

// A save that runs while another game writes a wait file leaves that half-written file to its
// writer, which then gives it its name: the next save takes it in, once.
TEST_F(WaitFiles, ASaveWhileOneIsBeingWrittenLeavesItToItsWriter) {
    Write(path, "old");
    std::vector<std::string> temporaries, given;
    SaveResult saved = SaveResult::NotSaved;
    bool kept = false;
    gInNextSync = [&] {
        for (const std::string& name : Entries())
            if (name.ends_with(kTempSuffix)) temporaries.push_back(name);
        saved = Append(&given);
        kept = temporaries.size() == 1 && fs::exists(fs::path(folder) / temporaries[0]);
    };
    testing::SyncsThrough hook(&SyncAfterRunningHook);
    EXPECT_EQ(WriteWaitFile(path, "won"), SaveResult::Saved);
    hook.lift();
    ASSERT_EQ(temporaries.size(), 1u);
    EXPECT_EQ(saved, SaveResult::Saved);
    EXPECT_TRUE(given.empty());
    EXPECT_TRUE(kept);

    ASSERT_EQ(Append(&given), SaveResult::Saved);
    EXPECT_EQ(given, std::vector<std::string>{"won"});
    EXPECT_EQ(Bytes(path), "oldwon");
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
}

// Two wait files may end up with the same six letters, one of them tagged by a save cut off
// earlier (here made by hand). Tagging one for a save never takes the other's name, also where
// the file system's renames cannot refuse a clash themselves: both are entered, and both stay
// until the save is known to have reached the disk.
TEST_F(WaitFiles, TaggingNeverReplacesAnotherWaitFile) {
    struct Renames {
        const char* what;
        RenameCall call;
    };
    const Renames renames[] = {
        {"the rename refuses a clash", nullptr},
        {"a look before a rename that cannot", &testing::NoRenameNoReplace},
    };
    for (const Renames& r : renames) {
        SCOPED_TRACE(r.what);
        const std::string untagged = WaitName("abcdef");
        const std::string tagged = untagged + "." + TagOf("AB");
        const std::string earlier = WaitName("ghijkl") + "." + TagOf("something else");
        Write(untagged, "A");
        Write(tagged, "B");
        Write(earlier, "C");
        for (const std::string& p : {untagged, tagged, earlier})
            ::chmod(p.c_str(), 0600);
        // The folder's sync after the rename fails, as a crash there would stop it: the tagged
        // wait files stay, each whole.
        testing::RenamesThrough through(r.call);
        testing::FolderSyncFails syncs(2);
        std::vector<std::string> given;
        const SaveResult result = Append(&given);
        syncs.lift();
        through.lift();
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
        fs::remove(path);
    }
}

// A wait file that cannot be renamed (one the user made immutable) cannot be tagged: it is left
// out of the new file, whose merge is asked again without it, and waits untouched, while the
// others are taken in. It holds up no save, and the first save that can take it enters it:
// every wait file is entered once.
TEST_F(WaitFiles, OneThatCannotBeTaggedWaitsAndHoldsUpNoSave) {
    Write(path, "old");
    for (const char* letters : {"aaaaaa", "bbbbbb", "cccccc"}) {
        Write(WaitName(letters), std::string(1, letters[0]));
        ::chmod(WaitName(letters).c_str(), 0600);
    }
    std::vector<std::vector<std::string>> asked;
    const auto append = [&asked](const std::optional<std::string>& onDisk,
                                 std::vector<std::string> waiting) {
        asked.push_back(waiting);
        std::string bytes = onDisk.value_or("");
        for (const std::string& w : waiting)
            bytes += w;
        return NewContents{bytes};
    };
    using Asked = std::vector<std::vector<std::string>>;
    testing::StuckFile stuck(WaitName("bbbbbb"));
    ASSERT_EQ(SaveWith(append), SaveResult::Saved);
    EXPECT_EQ(asked, (Asked{{"a", "b", "c"}, {"a", "c"}}));
    EXPECT_EQ(Bytes(path), "oldac");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.txt", "data.txt.wait-bbbbbb"}));
    EXPECT_TRUE(HasWaitFiles(path, 100));
    // Still stuck: the save goes through with nothing taken in.
    asked.clear();
    ASSERT_EQ(SaveWith(append), SaveResult::Saved);
    EXPECT_EQ(asked, (Asked{{"b"}, {}}));
    EXPECT_EQ(Bytes(path), "oldac");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.txt", "data.txt.wait-bbbbbb"}));

    stuck.lift();
    asked.clear();
    ASSERT_EQ(SaveWith(append), SaveResult::Saved);
    EXPECT_EQ(asked, (Asked{{"b"}}));
    EXPECT_EQ(Bytes(path), "oldacb");
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
}

// What is named like a wait file, or like one being written, but no game can take is never
// entered, removed or even opened (a pipe's writer would go on); it never forces a save, and
// after the first save has met it no later save reads it or sets it aside again. One that a game
// may take but that does not read as one is set aside once.
TEST_F(WaitFiles, WhatNoGameCanTakeIsNeverEnteredAndCostsNothingOnceMet) {
    const std::string whole =
        (fs::path(folder).parent_path() / (fs::path(folder).filename().string() + "-elsewhere"))
            .string();
    Write(whole, "whole");
    ::chmod(whole.c_str(), 0600);
    struct Entry {
        const char* what;
        std::string ending; // of the wait name: kTempSuffix for one being written
        std::function<void(const std::string&)> make;
        bool setAside; // read once, and kept under the refused name
    };
    const auto pipe = [](const std::string& p) { ::mkfifo(p.c_str(), 0600); };
    const auto folderNamed = [](const std::string& p) { fs::create_directory(p); };
    const auto linkToWhole = [&whole](const std::string& p) { fs::create_symlink(whole, p); };
    const Entry entries[] = {
        {"a pipe", "", pipe, false},
        {"a folder", "", folderNamed, false},
        {"a link to a whole wait file", "", linkToWhole, false},
        {"a file its owner may not read", "",
         [](const std::string& p) {
             Write(p, "whole");
             ::chmod(p.c_str(), 0200);
         },
         false},
        {"larger than one can be", "",
         [](const std::string& p) {
             Write(p, "x");
             fs::resize_file(p, 1u << 20); // sparse
         },
         false},
        {"not what the reader takes", "", [](const std::string& p) { Write(p, "junk"); }, true},
        {"a pipe named like one being written", kTempSuffix, pipe, false},
        {"a folder named like one being written", kTempSuffix, folderNamed, false},
        {"a link named like one being written", kTempSuffix, linkToWhole, false},
    };
    const auto onlyWhole = [](std::string_view bytes) -> std::optional<std::string> {
        if (bytes != "whole") return std::nullopt;
        return std::string(bytes);
    };
    const auto write = [](const std::optional<std::string>&, std::vector<std::string> waiting) {
        return NewContents{"saved " + std::to_string(waiting.size())};
    };
    testing::OpenedEntries opened(folder);
    ASSERT_TRUE(opened.watching());
    // How often `name` was opened since the last look.
    const auto opens = [&opened](const std::string& name) {
        const std::vector<std::string> seen = opened.take();
        return std::count(seen.begin(), seen.end(), fs::path(name).filename().string());
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.what);
        const std::string name = WaitName("abc123") + e.ending;
        e.make(name);
        opens(name);
        EXPECT_EQ(HasWaitFiles(path, 100), e.setAside);
        ASSERT_EQ(SaveWith(write, onlyWhole), SaveResult::Saved);
        EXPECT_EQ(opens(name), e.setAside ? 1 : 0);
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

    // Another user's file, whole as it is, is not this user's to take in or remove, also when
    // named like one being written.
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        for (const std::string ending : {"", kTempSuffix}) {
            SCOPED_TRACE(ending);
            const std::string name = WaitName("abc123") + ending;
            Write(name, "whole");
            ASSERT_EQ(::chown(name.c_str(), nobody ? nobody->pw_uid : 65534, 0), 0);
            EXPECT_FALSE(HasWaitFiles(path, 100));
            opens(name);
            ASSERT_EQ(SaveWith(write, onlyWhole), SaveResult::Saved);
            EXPECT_EQ(opens(name), 0);
            EXPECT_EQ(Bytes(path), "saved 0");
            EXPECT_EQ(Bytes(name), "whole");
            fs::remove(name);
        }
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
