/*
 * Wraps the system calls that data-file saving rests on. These are bounded non-blocking reads,
 * whole writes, fresh temporary files, syncs and the folder lock. Reads and syncs go through two
 * replaceable function pointers, so tests can swap in fakes.
 */
#include "shared/fileops.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace korvanta {

namespace {

// Reset to fsync and read when a setter is given nullptr.
SyncCall gSync = &::fsync;
ReadCall gRead = &::read;

} // namespace

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes,
                                         Links links) {
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                               (links == Links::Refuse ? O_NOFOLLOW : 0)));
    if (!fd) return std::nullopt;
    struct stat st {};
    // The type and size are checked on the opened descriptor, not on the name, so a swap after the
    // open cannot slip in a different file; O_NONBLOCK keeps a FIFO from hanging the open.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) > maxBytes)
        return std::nullopt;
    // The bound is checked again while reading, since the file may grow after fstat.
    return ReadAtMost(fd.get(), maxBytes);
}

std::optional<std::string> ReadAtMost(int fd, std::size_t maxBytes) {
    std::string bytes;
    char buf[4096];
    for (;;) {
        const ssize_t got = gRead(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return bytes;
        bytes.append(buf, static_cast<std::size_t>(got));
        // Example: with a bound of 4096, a file that grew to 5000 bytes fails on the second chunk.
        if (bytes.size() > maxBytes) return std::nullopt; // it grew while we read it
    }
}

void SetReadCall(ReadCall call) {
    gRead = call ? call : &::read;
}

bool OwnerMayWrite(const std::string& path) {
    struct stat st {};
    // A path that cannot be stat'ed, such as one that does not exist yet, counts as writable.
    return ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) != 0;
}

std::string FolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

bool MakeFolder(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The answer comes from is_directory, so a folder that already existed gives true even though
    // nothing was made.
    return std::filesystem::is_directory(folder, ec);
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure, so the loop cannot spin forever.
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

bool WriteFreshFile(const std::string& temp, std::string_view bytes, std::optional<mode_t> mode) {
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return false;
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd) return false;
    struct stat made {};
    // With no mode given, the new file's own bits (0644 less the umask) are read back with fstat.
    bool ok = mode || ::fstat(fd.get(), &made) == 0;
    const mode_t bits = (mode ? *mode : made.st_mode) & 0777;
    ok = ok && ::fchmod(fd.get(), bits | S_IRUSR | S_IWUSR) == 0;
    ok = ok && WriteAll(fd.get(), bytes) && Sync(fd.get());
    // The close runs first and always, and its result is kept, since a close can report a failed
    // write-back.
    ok = fd.close() && ok;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

void SetSyncCall(SyncCall call) {
    gSync = call ? call : &::fsync;
}

bool Sync(int fd) {
    return gSync(fd) == 0;
}

bool SyncFolder(const std::string& folder) {
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd && Sync(fd.get());
}

FolderLock::FolderLock(const std::string& folder, int tries)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!fd_) return;
    for (int t = 0; t < tries; ++t) {
        // Sleeps only between tries, so 50 tries wait about 980 ms in all; with tries of 0 or less
        // the lock reports busy at once.
        if (t > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0) return;
        // Any other error means the file system has no such locks: busy_ stays false and the save
        // goes on unlocked.
        if (errno != EWOULDBLOCK && errno != EINTR) return; // no locks here
    }
    busy_ = true;
}

} // namespace korvanta
