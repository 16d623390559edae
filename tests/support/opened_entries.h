#pragma once
// The entries of a folder opened while this lives, as the kernel tells them (inotify): what no
// game may read must not even be opened, for opening a pipe lets a writer waiting on it go on.
#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "shared/fd.h"

namespace korvanta::testing {

class OpenedEntries {
  public:
    explicit OpenedEntries(const std::string& folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watching_ = fd_ && ::inotify_add_watch(fd_.get(), folder.c_str(), IN_OPEN) >= 0;
    }
    bool watching() const { return watching_; }

    // The names of the entries opened since the last call (the folder itself left out).
    std::vector<std::string> take() {
        std::vector<std::string> names;
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t got = ::read(fd_.get(), buf, sizeof buf);
            if (got <= 0) return names;
            for (ssize_t at = 0; at < got;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                if (e->len > 0) names.emplace_back(e->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

  private:
    UniqueFd fd_;
    bool watching_ = false;
};

} // namespace korvanta::testing
