#pragma once
// A disk that fails the file code: syncs that fail for a kind of file, and a full disk (a file
// size limit). Each holds for as long as its guard lives, so it is lifted however a test ends.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "shared/fileops.h"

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

// Syncs go through `call` while this lives.
class SyncsThrough {
  public:
    explicit SyncsThrough(SyncCall call) { SetSyncCall(call); }
    ~SyncsThrough() { lift(); }
    SyncsThrough(const SyncsThrough&) = delete;
    SyncsThrough& operator=(const SyncsThrough&) = delete;
    void lift() { SetSyncCall(nullptr); }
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

} // namespace korvanta::testing
