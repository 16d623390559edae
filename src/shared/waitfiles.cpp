#include "shared/waitfiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "shared/fileops.h"

namespace korvanta {

namespace {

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

struct NameBeside {
    std::string path;
    WaitName kind;
};

// The wait names beside `path`, sorted.
std::vector<NameBeside> WaitNames(const std::string& path) {
    std::vector<NameBeside> found;
    const std::string file = std::filesystem::path(path).filename().string();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FolderOf(path), ec), end; !ec && it != end;
         it.increment(ec)) {
        const WaitName kind = KindOfWaitName(it->path().filename().string(), file);
        if (kind != WaitName::None) found.push_back({it->path().string(), kind});
    }
    std::sort(found.begin(), found.end(),
              [](const NameBeside& a, const NameBeside& b) { return a.path < b.path; });
    return found;
}

// A file status that a game's wait file has: regular, the running user's own, readable by its
// owner, within the bound.
bool LooksTakeable(const struct stat& st, std::size_t maxWaitBytes) {
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & S_IRUSR) != 0 &&
           static_cast<std::size_t>(st.st_size) <= maxWaitBytes;
}

// The size of a wait file a game may take, or nothing.
std::optional<std::size_t> TakeableSize(const std::string& path, std::size_t maxWaitBytes) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !LooksTakeable(st, maxWaitBytes)) return std::nullopt;
    return static_cast<std::size_t>(st.st_size);
}

std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// A wait file's name without its tag.
std::string UntaggedName(const std::string& waitPath) {
    const std::filesystem::path p(waitPath);
    const std::string name = p.filename().string();
    const std::size_t keep =
        name.find(kWaitInfix) + std::string_view(kWaitInfix).size() + kWaitLetters;
    return (p.parent_path() / name.substr(0, keep)).string();
}

std::string TaggedName(const std::string& waitPath, const std::string& tag) {
    return UntaggedName(waitPath) + "." + tag;
}

// The name of the file `waitPath` is a wait file of.
std::string DataFileOf(const std::string& waitPath) {
    const std::string untagged = UntaggedName(waitPath);
    return untagged.substr(0, untagged.size() - std::string_view(kWaitInfix).size() - kWaitLetters);
}

} // namespace

SaveResult WriteWaitFile(const std::string& path, std::string_view bytes) {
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
        bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, bytes);
        // Bytes written but not known to be on the disk still beat none: kept, not safely.
        const bool synced = ok && Sync(fd);
        // The name appears with the whole file, and never over another game's wait file.
        const std::string name = temp.substr(0, temp.size() - suffix);
        bool again = false;
        if (ok && ::link(temp.c_str(), name.c_str()) != 0) {
            again = errno == EEXIST || errno == ENOENT;
            // A file system without hard links takes a rename instead.
            ok = !again && RenameNoReplace(temp, name);
            again = again || (!ok && errno == EEXIST);
        }
        ::unlink(temp.c_str()); // after a rename, nothing bears that name any more
        ::close(fd);
        if (ok)
            return synced && SyncFolder(FolderOf(path)) ? SaveResult::Saved : SaveResult::Unsynced;
        if (!again) return SaveResult::NotSaved;
    }
    return SaveResult::NotSaved;
}

WaitFilesFound FindWaitFiles(const std::string& path, std::size_t maxWaitBytes,
                             const std::optional<std::string>& onDisk) {
    WaitFilesFound found;
    const std::string tagNow = onDisk ? TagOf(*onDisk) : std::string();
    std::size_t bytes = 0;
    for (const NameBeside& n : WaitNames(path)) {
        if (n.kind == WaitName::Temporary) continue;
        const std::optional<std::size_t> size = TakeableSize(n.path, maxWaitBytes);
        if (!size) continue;
        if (onDisk && n.kind == WaitName::Tagged && n.path == TaggedName(n.path, tagNow)) {
            found.inFile.push_back(n.path);
            continue;
        }
        if (found.waiting.size() >= kMaxWaitFilesPerSave || bytes + *size > kMaxWaitBytesPerSave)
            continue; // the next save takes it
        if (std::optional<std::string> read = ReadSmallFile(n.path, maxWaitBytes, Links::Refuse)) {
            bytes += read->size();
            found.waiting.push_back({n.path, std::move(*read)});
        }
    }
    return found;
}

bool HasWaitFiles(const std::string& path, std::size_t maxWaitBytes) {
    for (const NameBeside& n : WaitNames(path))
        if (n.kind == WaitName::Temporary || TakeableSize(n.path, maxWaitBytes)) return true;
    return false;
}

std::string TagOf(std::string_view bytes) {
    char hex[kTagDigits + 1];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a64(bytes)));
    return hex;
}

std::optional<std::string> TagWaitFile(const std::string& waitPath, const std::string& tag) {
    const std::string to = TaggedName(waitPath, tag);
    if (waitPath == to) return to;
    if (RenameNoReplace(waitPath, to)) return to;
    if (errno != EEXIST) return std::nullopt;
    // Another wait file bears that name (the same six letters, tagged by a save cut off
    // earlier): this one takes a name of its own, made unique as a new wait file's is, and
    // renamed over the empty file that holds the name for it.
    const std::string suffix = "." + tag;
    std::string fresh = DataFileOf(waitPath) + kWaitInfix + std::string(kWaitLetters, 'X') + suffix;
    const int fd = ::mkostemps(fresh.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    ::close(fd);
    if (::rename(waitPath.c_str(), fresh.c_str()) == 0) return fresh;
    ::unlink(fresh.c_str());
    return std::nullopt;
}

void SetWaitFileAside(const std::string& waitPath) {
    ::rename(waitPath.c_str(), (waitPath + kRefusedSuffix).c_str());
}

void RemoveAbandonedWaitFiles(const std::string& path) {
    for (const NameBeside& n : WaitNames(path)) {
        if (n.kind != WaitName::Temporary) continue;
        const int fd =
            ::open(n.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        // Its writer holds a lock on it until its name is gone; one that can be locked was left
        // by a game that ended before it had finished.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(n.path.c_str());
        ::close(fd);
    }
}

} // namespace korvanta
