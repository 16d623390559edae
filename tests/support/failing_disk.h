#pragma once
// A disk that fails the file code: syncs that fail for a kind of file, a full disk (a file size
// limit), and file systems that answer links and renames as some do. Each holds for as long as
// its guard lives, so it is lifted however a test ends.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include "shared/fileops.h"
#include "shared/waitfiles.h"

namespace korvanta::testing {

// The syncs of folders fail; those of files go through.
inline int FailFolderSyncs(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? -1 : ::fsync(fd);
}
// The syncs of regular files fail; those of folders go through.
inline int FailFileSyncs(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? -1 : ::fsync(fd);
}
inline int FailEverySync(int) {
    return -1;
}

// A call of the file code goes through `call` while this lives (nullptr: the system's).
template <typename Call, void (*Set)(Call)> class CallsThrough {
  public:
    explicit CallsThrough(Call call) { Set(call); }
    ~CallsThrough() { lift(); }
    CallsThrough(const CallsThrough&) = delete;
    CallsThrough& operator=(const CallsThrough&) = delete;
    void lift() { Set(nullptr); }
};
using SyncsThrough = CallsThrough<SyncCall, &SetSyncCall>;
using ReadsThrough = CallsThrough<ReadCall, &SetReadCall>;
using LinksThrough = CallsThrough<LinkCall, &SetLinkCall>;
using RenamesThrough = CallsThrough<RenameCall, &SetRenameCall>;

// Only the n-th folder sync from now fails, as a crash there would stop a save (0: none does).
inline int& FolderSyncsToFailAt() {
    static int n = 0;
    return n;
}
inline int FailNthFolderSync(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && --FolderSyncsToFailAt() == 0) return -1;
    return ::fsync(fd);
}
class FolderSyncFails {
  public:
    explicit FolderSyncFails(int nth) : through_(&FailNthFolderSync) { failAt(nth); }
    void failAt(int nth) { FolderSyncsToFailAt() = nth; }
    void lift() { through_.lift(); }

  private:
    SyncsThrough through_;
};

// No file grows beyond `bytes` while this lives (0: a full disk). A write past it fails with
// EFBIG instead of ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit now = before_;
        now.rlim_cur = std::min(bytes, before_.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    void lift() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, SIG_DFL);
    }

  private:
    rlimit before_{};
};

// A file system without hard links (as FAT).
inline int NoHardLinks(const char*, const char*) {
    errno = EPERM;
    return -1;
}
// A link made on the server but answered as failed: the request was sent again over the
// network, and the name was there by then.
inline int LinkMadeButAnsweredExists(const char* from, const char* to) {
    if (::link(from, to) != 0) return -1;
    errno = EEXIST;
    return -1;
}
// A file system whose renames cannot refuse a clash themselves.
inline int NoRenameNoReplace(const char*, const char*) {
    errno = EINVAL;
    return -1;
}

// A file that cannot be renamed (one the user made immutable), here every name beginning with
// `prefix`: its renames that never replace fail, the others go through.
inline std::string& StuckPrefix() {
    static std::string prefix;
    return prefix;
}
inline int RefuseStuckRenames(const char* from, const char* to) {
    if (std::string_view(from).starts_with(StuckPrefix())) {
        errno = EPERM;
        return -1;
    }
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}
class StuckFile {
  public:
    explicit StuckFile(const std::string& prefix) : through_(&RefuseStuckRenames) {
        StuckPrefix() = prefix;
    }
    void lift() { through_.lift(); }

  private:
    RenamesThrough through_;
};

} // namespace korvanta::testing
