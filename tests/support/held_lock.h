#pragma once
// Another running game in the middle of a save: it holds the lock on a data folder for as long
// as this lives, through an open file description of its own.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace korvanta::testing {

class HeldFolderLock {
  public:
    explicit HeldFolderLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldFolderLock() { release(); }
    HeldFolderLock(const HeldFolderLock&) = delete;
    HeldFolderLock& operator=(const HeldFolderLock&) = delete;

    bool held() const { return held_; }
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        held_ = false;
    }

  private:
    int fd_;
    bool held_ = false;
};

} // namespace korvanta::testing
