#include "shared/datafile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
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

std::string FolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// Two games running at once must not save into the same temporary file, nor save over what the
// other has just saved: a save holds a lock on the folder while it reads, writes and renames. A
// folder whose file system has no such locks is written without one; a lock still held after
// about a second gives the save up rather than freeze the window.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder, int tries = 50)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        for (int t = 0; t < tries; ++t) {
            if (t > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return; // no locks here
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
    // After a rename, so that the new name itself survives a power cut.
    bool sync() const { return gSync(fd_) == 0; }

  private:
    int fd_;
    bool busy_ = false;
};

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = gSync(fd) == 0;
    ::close(fd);
    return ok;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> ReadRegular(const std::string& path, std::size_t maxBytes,
                                       bool followLink) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                            (followLink ? 0 : O_NOFOLLOW));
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

// The file stays where it is and is also kept under its refused name: linked to a temporary
// name first, which then replaces the one kept before, so neither name is ever missing. A file
// system without hard links moves it instead.
bool LinkAside(const std::string& path) {
    const std::string aside = path + kRefusedSuffix;
    const std::string temp = aside + kTempSuffix;
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return false;
    if (::link(path.c_str(), temp.c_str()) != 0) {
        if (errno == ENOENT) return true; // nothing to keep
        return ::rename(path.c_str(), aside.c_str()) == 0;
    }
    const bool ok = ::rename(temp.c_str(), aside.c_str()) == 0;
    // A rename between two names of one file leaves both: the temporary one goes either way.
    ::unlink(temp.c_str());
    return ok;
}

// Wait files: "<file>.wait-XXXXXX", tagged "<file>.wait-XXXXXX.<16 hex digits>" by a save about
// to take them in, and "<file>.wait-XXXXXX.tmp" while they are written.
constexpr std::size_t kWaitLetters = 6;
constexpr std::size_t kTagDigits = 16;

enum class WaitName { None, Untagged, Tagged, Temporary };

WaitName KindOfWaitName(std::string_view name, std::string_view file) {
    const std::string prefix = std::string(file) + kWaitInfix;
    if (name.substr(0, prefix.size()) != prefix) return WaitName::None;
    name.remove_prefix(prefix.size());
    if (name.size() < kWaitLetters) return WaitName::None;
    for (std::size_t i = 0; i < kWaitLetters; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return WaitName::None;
    name.remove_prefix(kWaitLetters);
    if (name.empty()) return WaitName::Untagged;
    if (name == kTempSuffix) return WaitName::Temporary;
    if (name.size() != 1 + kTagDigits || name[0] != '.') return WaitName::None;
    for (char c : name.substr(1))
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f')) return WaitName::None;
    return WaitName::Tagged;
}

// The names beside `path` of one kind of wait name, sorted.
std::vector<std::string> WaitPaths(const std::string& path, bool temporary) {
    std::vector<std::string> found;
    const std::filesystem::path p(path);
    const std::string file = p.filename().string();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FolderOf(path), ec), end; !ec && it != end;
         it.increment(ec)) {
        const WaitName kind = KindOfWaitName(it->path().filename().string(), file);
        if (temporary ? kind == WaitName::Temporary
                      : kind == WaitName::Untagged || kind == WaitName::Tagged)
            found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string TagOf(std::string_view bytes) {
    char hex[kTagDigits + 1];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a64(bytes)));
    return hex;
}

// A wait file's name without its tag.
std::string UntaggedName(const std::string& waitPath) {
    const std::filesystem::path p(waitPath);
    const std::string name = p.filename().string();
    const std::size_t keep =
        name.find(kWaitInfix) + std::string_view(kWaitInfix).size() + kWaitLetters;
    return (p.parent_path() / name.substr(0, keep)).string();
}

// The temporary file of a wait file being written is locked by its writer until its name is
// gone; one that can be locked was left by a game that ended before it had finished: it never
// held anything safe, and goes.
void RemoveAbandonedWaitFiles(const std::string& path) {
    for (const std::string& temp : WaitPaths(path, true)) {
        const int fd =
            ::open(temp.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(temp.c_str());
        ::close(fd);
    }
}

// Under the lock: the temporary file written and synced, the wait files it takes in tagged and
// those the file on disk holds removed, what is refused kept beside, the rename, the folder
// synced, the wait files taken in removed.
SaveResult WriteLocked(const FolderLock& lock, const std::string& path, const FileUpdate& update,
                       bool keepOldAside) {
    // A save cut off earlier left its temporary file: it goes, and a fresh one is made, never
    // through a link and never blocking on whatever else holds the name.
    const std::string temp = path + kTempSuffix;
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return SaveResult::NotSaved;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return SaveResult::NotSaved;

    bool ok = true;
    // The permissions the user gave the file stay as they were (a new one takes 0644 less the
    // umask), but the game must be able to read back what it writes, and must never take its
    // own file for one the user keeps as it is: the owner may always read and write it.
    struct stat mode {};
    if (::stat(path.c_str(), &mode) != 0 || !S_ISREG(mode.st_mode)) ok = ::fstat(fd, &mode) == 0;
    ok = ok && ::fchmod(fd, (mode.st_mode & 0777) | S_IRUSR | S_IWUSR) == 0;
    ok = ok && WriteAll(fd, update.bytes) && gSync(fd) == 0;
    ok = ::close(fd) == 0 && ok;

    std::vector<std::string> tagged;
    if (ok && (!update.takenIn.empty() || !update.done.empty())) {
        const std::string tag = TagOf(update.bytes);
        for (const std::string& w : update.takenIn) {
            const std::string to = UntaggedName(w) + "." + tag;
            if (w != to && ::rename(w.c_str(), to.c_str()) != 0) {
                ok = false;
                break;
            }
            tagged.push_back(to);
        }
        // What the file on disk holds goes while that file is still in place: its tag no longer
        // names the file once the new one is renamed in, and the next save would enter it again.
        for (const std::string& w : update.done)
            if (ok && ::unlink(w.c_str()) != 0 && errno != ENOENT) ok = false;
        // The tags and the removals reach the disk before the file they name.
        ok = ok && lock.sync();
    }
    if (ok && keepOldAside) ok = LinkAside(path);
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        // Wait files tagged already do not name the file on disk: the next save takes them in.
        ::unlink(temp.c_str());
        return SaveResult::NotSaved;
    }
    // Without the folder synced, the wait files stay: the next save finds out from their tags
    // whether the rename reached the disk.
    if (!lock.sync()) return SaveResult::Unsynced;

    for (const std::string& w : tagged)
        ::unlink(w.c_str());
    for (const std::string& w : update.refused)
        ::rename(w.c_str(), (w + kRefusedSuffix).c_str());
    if (!tagged.empty() || !update.refused.empty()) lock.sync();
    return SaveResult::Saved;
}

SaveResult Save(const std::string& path, std::optional<std::size_t> readBound,
                const MakeUpdate& make) {
    const FolderLock lock(FolderOf(path));
    if (!lock.open()) return SaveResult::NotSaved;
    if (lock.busy()) return SaveResult::LockBusy;
    if (!OwnerMayWrite(path)) return SaveResult::ReadOnly;

    RemoveAbandonedWaitFiles(path);
    std::optional<std::string> onDisk;
    if (readBound) onDisk = ReadSmallFile(path, *readBound);
    const FileUpdate update = make(onDisk);
    // What another save wrote in the meantime was merged; what cannot be read is kept beside.
    const bool keepAside = readBound && (onDisk ? update.refuseOld : IsRegularFile(path));
    return WriteLocked(lock, path, update, keepAside);
}

} // namespace

bool OwnerMayWrite(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) != 0;
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes) {
    return ReadRegular(path, maxBytes, true);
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

void KeepRefusedFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return; // there is nothing
    if (!S_ISREG(st.st_mode)) {
        ::rename(path.c_str(), (path + kRefusedSuffix).c_str());
        return;
    }
    // Kept beside only while no other game saves here: the save that replaces it keeps it then.
    const FolderLock lock(FolderOf(path), 1);
    if (lock.open() && !lock.busy()) LinkAside(path);
}

SaveResult WriteWaitFile(const std::string& path, std::string_view bytes) {
    const std::string folder = FolderOf(path);
    const std::size_t suffix = std::string_view(kTempSuffix).size();
    for (int tries = 0; tries < 10; ++tries) {
        std::string temp = path + kWaitInfix + std::string(kWaitLetters, 'X') + kTempSuffix;
        const int fd = ::mkostemps(temp.data(), static_cast<int>(suffix), O_CLOEXEC);
        if (fd < 0) return SaveResult::NotSaved;
        // Locked until its name is gone, so that no save takes it for one a game abandoned.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP) {
            ::close(fd); // a save took it for abandoned and removed it: another name
            continue;
        }
        // The owner reads it back whatever the umask took away.
        bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, bytes) && gSync(fd) == 0;
        // The name appears with the whole file, and never over another game's wait file.
        const std::string name = temp.substr(0, temp.size() - suffix);
        bool again = false;
        if (ok && ::link(temp.c_str(), name.c_str()) != 0) {
            again = errno == EEXIST || errno == ENOENT;
            // A file system without hard links takes a rename instead.
            ok = !again && ::rename(temp.c_str(), name.c_str()) == 0;
        }
        ::unlink(temp.c_str());
        ::close(fd);
        if (ok) return SyncFolder(folder) ? SaveResult::Saved : SaveResult::Unsynced;
        if (!again) return SaveResult::NotSaved;
    }
    return SaveResult::NotSaved;
}

std::vector<WaitFile> ReadWaitFiles(const std::string& path, std::size_t maxBytes,
                                    const std::optional<std::string>& onDisk) {
    std::vector<WaitFile> found;
    const std::string tagNow = onDisk ? TagOf(*onDisk) : std::string();
    for (const std::string& w : WaitPaths(path, false)) {
        std::optional<std::string> bytes = ReadRegular(w, maxBytes, false);
        if (!bytes) continue;
        WaitFile file;
        file.path = w;
        file.bytes = std::move(*bytes);
        file.entered = onDisk && w == UntaggedName(w) + "." + tagNow;
        found.push_back(std::move(file));
    }
    return found;
}

bool HasWaitFiles(const std::string& path) {
    return !WaitPaths(path, false).empty();
}

void SetSyncCall(SyncCall call) {
    gSync = call ? call : &::fsync;
}

} // namespace korvanta
