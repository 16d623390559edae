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
#include <numeric>

#include "shared/fd.h"
#include "shared/fileops.h"

namespace korvanta {

namespace {

constexpr std::size_t kWaitLetters = 6;
constexpr std::size_t kTagDigits = 16;

int SystemLink(const char* from, const char* to) {
    return ::link(from, to);
}
int SystemRenameNoReplace(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}
LinkCall gLink = &SystemLink;
RenameCall gRenameNoReplace = &SystemRenameNoReplace;

// Renames `from` to `to` unless something bears that name already (false then, errno EEXIST).
// Where the file system cannot refuse a clash itself, a look before the rename does: the names
// given here are made unique beforehand (a writer's), or renamed under the folder's lock (a
// save's).
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (gRenameNoReplace(from.c_str(), to.c_str()) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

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

// The status of what bears `path` (a link itself, never what it leads to), or nothing.
std::optional<struct stat> StatusOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return st;
}

// A regular file of the user who runs the game: the only kind of file a game may read or
// remove under a wait name. Another user's file, a folder, a pipe or a link is no game's.
bool IsOwnRegularFile(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// A file status that a game's wait file has: the user's own regular file, readable by its
// owner, within the bound.
bool LooksTakeable(const struct stat& st, std::size_t maxWaitBytes) {
    return IsOwnRegularFile(st) && (st.st_mode & S_IRUSR) != 0 &&
           static_cast<std::size_t>(st.st_size) <= maxWaitBytes;
}

// Opens `path` when it still is the file `named` (its status by name), filling `opened` with
// the open file's status: never through a link nor blocking, and only after its name said it is
// the user's own regular file, so a pipe is never opened (a writer waiting on it would go on).
UniqueFd OpenSameFile(const std::string& path, const struct stat& named, struct stat& opened) {
    if (!IsOwnRegularFile(named)) return UniqueFd();
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!fd || ::fstat(fd.get(), &opened) != 0 || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino)
        return UniqueFd();
    return fd;
}

// The bytes of a wait file whose name looked takeable (`named`); the open file must look so
// too, for another file may have taken the name, or the file its owner's read permission, since.
std::optional<std::string> ReadWaitFile(const std::string& path, const struct stat& named,
                                        std::size_t maxWaitBytes) {
    struct stat st {};
    const UniqueFd fd = OpenSameFile(path, named, st);
    if (!fd || !LooksTakeable(st, maxWaitBytes)) return std::nullopt;
    return ReadAtMost(fd.get(), maxWaitBytes);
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

// A new empty file of the owner's alone, "<file>.wait-XXXXXX<ending>" beside the data file
// `path`, its six letters made unique in the folder: its name, and the open file (none when it
// could not be made).
struct NewWaitName {
    std::string name;
    UniqueFd fd;
};
NewWaitName MakeWaitName(const std::string& path, const std::string& ending) {
    NewWaitName made{path + kWaitInfix + std::string(kWaitLetters, 'X') + ending, UniqueFd()};
    made.fd = UniqueFd(::mkostemps(made.name.data(), static_cast<int>(ending.size()), O_CLOEXEC));
    return made;
}

enum class Naming { Named, Clash, Failed };

// Gives the whole file open as `fd` under `temp` its wait name `name` too, never over another
// file: a clash calls for six new letters.
Naming GiveWaitName(const std::string& temp, const std::string& name, int fd) {
    if (gLink(temp.c_str(), name.c_str()) == 0) return Naming::Named;
    const int error = errno;
    // Over the network a link made on the server may be answered EEXIST when the request was
    // sent again: the file's own link count tells whether the name is its.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_nlink == 2) return Naming::Named;
    // ENOENT: a save took the file for abandoned before this writer held it, and removed it.
    if (error == EEXIST || error == ENOENT) return Naming::Clash;
    // A file system without hard links takes a rename instead.
    if (RenameNoReplace(temp, name)) return Naming::Named;
    return errno == EEXIST ? Naming::Clash : Naming::Failed;
}

// Renames a wait file to carry `tag`, never over another file: a clash takes six new letters.
// The new name, or nothing when the rename failed.
std::optional<std::string> TagWaitFile(const std::string& waitPath, const std::string& tag) {
    const std::string to = TaggedName(waitPath, tag);
    if (waitPath == to) return to;
    if (RenameNoReplace(waitPath, to)) return to;
    if (errno != EEXIST) return std::nullopt;
    // Another wait file bears that name (the same six letters, tagged by a save cut off
    // earlier): this one takes a name of its own, made unique as a new wait file's is, and
    // renamed over the empty file that holds the name for it.
    NewWaitName fresh = MakeWaitName(DataFileOf(waitPath), "." + tag);
    if (!fresh.fd) return std::nullopt;
    fresh.fd.close();
    if (::rename(waitPath.c_str(), fresh.name.c_str()) == 0) return fresh.name;
    ::unlink(fresh.name.c_str());
    return std::nullopt;
}

// A wait file's writer holds a lock on its temporary file until that name is gone; one that
// can be locked was left by a game that ended before it had written it whole, and never held
// anything safe: it goes. Only the user's own regular file is opened, or removed.
void RemoveAbandonedTemporaries(const std::vector<NameBeside>& names) {
    for (const NameBeside& n : names) {
        if (n.kind != WaitName::Temporary) continue;
        const std::optional<struct stat> named = StatusOf(n.path);
        struct stat opened {};
        const UniqueFd fd = named ? OpenSameFile(n.path, *named, opened) : UniqueFd();
        if (fd && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(n.path.c_str());
    }
}

WaitFilesFound FindAmong(const std::vector<NameBeside>& names, std::size_t maxWaitBytes,
                         const std::optional<std::string>& onDisk) {
    WaitFilesFound found;
    const std::string tagNow = onDisk ? TagOf(*onDisk) : std::string();
    std::size_t bytes = 0;
    for (const NameBeside& n : names) {
        if (n.kind == WaitName::Temporary) continue;
        const std::optional<struct stat> st = StatusOf(n.path);
        if (!st || !LooksTakeable(*st, maxWaitBytes)) continue;
        if (onDisk && n.kind == WaitName::Tagged && n.path == TaggedName(n.path, tagNow)) {
            found.inFile.push_back(n.path);
            continue;
        }
        if (found.waiting.size() >= kMaxWaitFilesPerSave ||
            bytes + static_cast<std::size_t>(st->st_size) > kMaxWaitBytesPerSave)
            continue; // the next save takes it
        std::optional<std::string> read = ReadWaitFile(n.path, *st, maxWaitBytes);
        if (!read || bytes + read->size() > kMaxWaitBytesPerSave) continue;
        bytes += read->size();
        found.waiting.push_back({n.path, std::move(*read)});
    }
    return found;
}

} // namespace

SaveResult WriteWaitFile(const std::string& path, std::string_view bytes) {
    const std::size_t suffix = std::string_view(kTempSuffix).size();
    for (int tries = 0; tries < 10; ++tries) {
        const NewWaitName temp = MakeWaitName(path, kTempSuffix);
        if (!temp.fd) return SaveResult::NotSaved;
        const int fd = temp.fd.get();
        // Locked until its name is gone, so that no save takes it for one a game abandoned.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP)
            continue; // a save took it for abandoned and removed it: another name
        // The owner reads it back whatever the umask took away.
        bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, bytes);
        // Bytes written but not known to be on the disk still beat none: kept, not safely.
        const bool synced = ok && Sync(fd);
        // The name appears with the whole file, and never over another game's wait file.
        const std::string name = temp.name.substr(0, temp.name.size() - suffix);
        const Naming naming = ok ? GiveWaitName(temp.name, name, fd) : Naming::Failed;
        // After a rename nothing bears that name any more; the lock goes with the file's close.
        ::unlink(temp.name.c_str());
        if (naming == Naming::Named)
            return synced && SyncFolder(FolderOf(path)) ? SaveResult::Saved : SaveResult::Unsynced;
        if (naming == Naming::Failed) return SaveResult::NotSaved;
    }
    return SaveResult::NotSaved;
}

WaitFilesFound FindWaitFiles(const std::string& path, std::size_t maxWaitBytes,
                             const std::optional<std::string>& onDisk) {
    return FindAmong(WaitNames(path), maxWaitBytes, onDisk);
}

bool HasWaitFiles(const std::string& path, std::size_t maxWaitBytes) {
    for (const NameBeside& n : WaitNames(path)) {
        const std::optional<struct stat> st = StatusOf(n.path);
        if (st && (n.kind == WaitName::Temporary ? IsOwnRegularFile(*st)
                                                 : LooksTakeable(*st, maxWaitBytes)))
            return true;
    }
    return false;
}

WaitFilesTaken::WaitFilesTaken(const std::string& path, std::size_t maxWaitBytes,
                               const std::optional<std::string>& onDisk,
                               const std::function<bool(std::string_view bytes)>& takes) {
    const std::vector<NameBeside> names = WaitNames(path);
    RemoveAbandonedTemporaries(names);
    WaitFilesFound found = FindAmong(names, maxWaitBytes, onDisk);
    inFile_ = std::move(found.inFile);
    for (WaitFile& w : found.waiting) {
        if (takes(w.bytes))
            taken_.push_back(std::move(w));
        else // never read again
            ::rename(w.path.c_str(), (w.path + kRefusedSuffix).c_str());
    }
}

std::vector<std::size_t> WaitFilesTaken::places() const {
    std::vector<std::size_t> all(taken_.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    return all;
}

bool WaitFilesTaken::copyBeside(std::size_t place) const {
    if (place >= taken_.size()) return false;
    const WaitFile& w = taken_[place];
    const std::string aside = UntaggedName(w.path) + kRefusedSuffix;
    const std::string temp = aside + kTempSuffix;
    if (!WriteFreshFile(temp, w.bytes, S_IRUSR | S_IWUSR)) return false;
    if (::rename(temp.c_str(), aside.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

std::vector<std::size_t> WaitFilesTaken::tagFor(std::string_view bytes,
                                                const std::vector<std::size_t>& places) {
    const std::string tag = TagOf(bytes);
    tagged_.clear();
    for (const std::size_t p : places) {
        if (p >= taken_.size()) continue;
        if (std::optional<std::string> to = TagWaitFile(taken_[p].path, tag)) {
            taken_[p].path = std::move(*to);
            tagged_.push_back(p);
        }
    }
    return tagged_;
}

bool WaitFilesTaken::removeHeldByFileOnDisk() {
    bool all = true;
    for (const std::string& w : inFile_)
        if (::unlink(w.c_str()) != 0 && errno != ENOENT) all = false;
    return all;
}

bool WaitFilesTaken::removeTagged() {
    for (const std::size_t p : tagged_)
        ::unlink(taken_[p].path.c_str());
    return !tagged_.empty();
}

std::string TagOf(std::string_view bytes) {
    char hex[kTagDigits + 1];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a64(bytes)));
    return hex;
}

void SetLinkCall(LinkCall call) {
    gLink = call ? call : &SystemLink;
}

void SetRenameCall(RenameCall call) {
    gRenameNoReplace = call ? call : &SystemRenameNoReplace;
}

} // namespace korvanta
