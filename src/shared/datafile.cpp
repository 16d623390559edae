#include "shared/datafile.h"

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

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

SyncCall gSync = &::fsync;

// Two games running at once must not save into the same temporary file, nor save over what the
// other has just saved: a save holds a lock on the folder while it reads, writes and renames. A
// folder whose file system has no such locks is written without one; a lock still held after
// about a second gives the save up rather than freeze the window.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        for (int tries = 0; tries < 50; ++tries) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return; // no locks here
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        busy_ = true;
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_); // also lets the lock go
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // A folder that cannot be opened cannot be synced either: nothing is saved in it.
    bool open() const { return fd_ >= 0; }
    bool busy() const { return busy_; }
    // After the rename, so that the new name itself survives a power cut.
    bool sync() const { return gSync(fd_) == 0; }

  private:
    int fd_;
    bool busy_ = false;
};

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Under the lock: the temporary file written and synced, what is refused moved aside, the
// rename, the folder synced.
SaveResult WriteLocked(const FolderLock& lock, const std::string& path, std::string_view bytes,
                       bool moveOldAside) {
    // A save cut off earlier left its temporary file: it goes, and a fresh one is made, never
    // through a link and never blocking on whatever else holds the name.
    const std::string temp = path + kTempSuffix;
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return SaveResult::NotSaved;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return SaveResult::NotSaved;

    bool ok = true;
    // The permissions the user gave the file stay as they were.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ok = ::fchmod(fd, old.st_mode & 0777) == 0;
    ok = ok && WriteAll(fd, bytes) && gSync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && moveOldAside) ok = ::rename(path.c_str(), (path + kRefusedSuffix).c_str()) == 0;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return SaveResult::NotSaved;
    }
    return lock.sync() ? SaveResult::Saved : SaveResult::NotSaved;
}

SaveResult Save(const std::string& path, std::optional<std::size_t> readBound,
                const MakeUpdate& make) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    const FolderLock lock(folder.string());
    if (!lock.open()) return SaveResult::NotSaved;
    if (lock.busy()) return SaveResult::LockBusy;
    if (!OwnerMayWrite(path)) return SaveResult::NotSaved;

    std::optional<std::string> onDisk;
    if (readBound) onDisk = ReadSmallFile(path, *readBound);
    FileUpdate update = make(onDisk);
    // What another save wrote in the meantime was merged; what cannot be read is kept beside.
    const bool moveAside = readBound && (onDisk ? update.refuseOld : IsRegularFile(path));
    return WriteLocked(lock, path, update.bytes, moveAside);
}

} // namespace

bool OwnerMayWrite(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) != 0;
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> result;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::size_t>(st.st_size) <= maxBytes) {
        std::string bytes;
        char buf[4096];
        bool ok = true;
        for (;;) {
            const ssize_t got = ::read(fd, buf, sizeof buf);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                ok = false;
                break;
            }
            if (got == 0) break;
            bytes.append(buf, static_cast<std::size_t>(got));
            if (bytes.size() > maxBytes) { // it grew while we read it
                ok = false;
                break;
            }
        }
        if (ok) result = std::move(bytes);
    }
    ::close(fd);
    return result;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

std::string MarkedText(std::string text) {
    if (text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) text.insert(0, kByteOrderMark);
    return text;
}

std::vector<std::string> TextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        std::string_view l = bytes.substr(start, end == std::string_view::npos ? end : end - start);
        // The CR of a CR LF, or of a last line cut short after it.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(OneLine(std::string(l)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string OneLine(std::string value) {
    for (char& c : value)
        if (c == '\r' || c == '\n') c = ' ';
    return value;
}

std::string ClipBytes(std::string value, std::size_t maxBytes) {
    if (value.size() <= maxBytes) return value;
    std::size_t cut = maxBytes;
    // Step back over the continuation bytes of the character that would be cut in two.
    for (int k = 0; k < 3 && cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80;
         ++k)
        --cut;
    value.resize(cut);
    return value;
}

SaveResult UpdateFile(const std::string& path, std::size_t maxBytes, const MakeUpdate& make) {
    return Save(path, maxBytes, make);
}

SaveResult ReplaceFile(const std::string& path, std::string_view bytes) {
    return Save(path, std::nullopt, [bytes](const std::optional<std::string>&) {
        FileUpdate update;
        update.bytes = bytes;
        return update;
    });
}

void SetSyncCall(SyncCall call) {
    gSync = call ? call : &::fsync;
}

} // namespace korvanta
