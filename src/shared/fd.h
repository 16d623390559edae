#pragma once
// An open file descriptor that closes itself when it goes, so that no way out of a function
// leaves one open; it moves, and is never copied.
#include <unistd.h>

#include <utility>

namespace korvanta {

class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { close(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    // Whether a file is open (an open or mkstemp that failed gives -1).
    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // Closes it now: false when the close reported a failed write-back.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_ = -1;
};

} // namespace korvanta
