#include "shared/datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "shared/fileops.h"

namespace korvanta {

namespace {

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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

// The temporary file beside `path` holding `bytes`, written and synced, with the mode the file
// in place has (0644 less the umask for a new one) and the owner's read and write added: the
// game must be able to read back what it writes, and must never take its own file for one the
// user keeps as it is.
bool WriteTemporary(const std::string& path, const std::string& temp, const std::string& bytes) {
    // A save cut off earlier left its temporary file: it goes, and a fresh one is made, never
    // through a link and never blocking on whatever else holds the name.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return false;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    struct stat mode {};
    if (::stat(path.c_str(), &mode) != 0 || !S_ISREG(mode.st_mode)) ok = ::fstat(fd, &mode) == 0;
    ok = ok && ::fchmod(fd, (mode.st_mode & 0777) | S_IRUSR | S_IWUSR) == 0;
    ok = ok && WriteAll(fd, bytes) && Sync(fd);
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

// A copy of a wait file, beside it under its name and kRefusedSuffix (replacing an earlier
// copy), written whole before its name appears, for what it holds that the new file cannot.
bool CopyBeside(const WaitFile& w) {
    const std::string aside = w.path + kRefusedSuffix;
    const std::string temp = aside + kTempSuffix;
    if (!WriteTemporary(w.path, temp, w.bytes)) return false;
    if (::rename(temp.c_str(), aside.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

// What a save puts in place under the lock.
struct Replacement {
    std::string bytes;
    std::vector<std::string> takenIn; // wait files the new bytes hold
    std::vector<std::string> inFile;  // wait files the file on disk holds already
    bool keepOldBeside = false;
};

// The temporary file written; the wait files taken in tagged and those the file on disk holds
// removed, the folder synced; the file kept beside when asked; the rename, the folder synced,
// the wait files taken in removed. A failed folder sync does not stop the save: the file is in
// place all the same, and the wait files it holds keep tags that tell the next save so.
SaveResult Replace(const FolderLock& lock, const std::string& path, const Replacement& r) {
    const std::string temp = path + kTempSuffix;
    if (!WriteTemporary(path, temp, r.bytes)) return SaveResult::NotSaved;

    bool synced = true;
    std::vector<std::string> tagged;
    bool ok = true;
    if (!r.takenIn.empty() || !r.inFile.empty()) {
        const std::string tag = TagOf(r.bytes);
        for (const std::string& w : r.takenIn) {
            const std::optional<std::string> to = TagWaitFile(w, tag);
            if (!to) {
                ok = false;
                break;
            }
            tagged.push_back(*to);
        }
        // What the file on disk holds goes while that file is still in place: its tag no longer
        // names the file once the new one is renamed in, and the next save would enter it again.
        for (const std::string& w : r.inFile)
            if (ok && ::unlink(w.c_str()) != 0 && errno != ENOENT) ok = false;
        // The tags and the removals reach the disk before the file they name, where they can.
        if (ok) synced = lock.sync();
    }
    if (ok && r.keepOldBeside) ok = LinkAside(path);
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
    if (!tagged.empty()) lock.sync();
    return synced ? SaveResult::Saved : SaveResult::Unsynced;
}

// Nothing new to put in place: the wait files the file holds, and those it would take in
// without a change, go.
SaveResult RemoveHeld(const FolderLock& lock, const std::vector<std::string>& takenIn,
                      const std::vector<std::string>& inFile) {
    for (const auto* names : {&takenIn, &inFile})
        for (const std::string& w : *names)
            ::unlink(w.c_str());
    if (takenIn.empty() && inFile.empty()) return SaveResult::Saved;
    return lock.sync() ? SaveResult::Saved : SaveResult::Unsynced;
}

} // namespace

namespace detail {

SaveResult SaveDataFile(const std::string& path, const DataBounds& bounds, const TakeWaitFile& take,
                        const MakeContents& make) {
    const std::string folder = FolderOf(path);
    MakeFolder(folder); // the start could not make it, the user has mended what was in the way
    const FolderLock lock(folder);
    if (!lock.open()) return SaveResult::NotSaved;
    if (lock.busy()) return SaveResult::LockBusy;
    if (!OwnerMayWrite(path)) return SaveResult::ReadOnly;

    RemoveAbandonedWaitFiles(path);
    const std::optional<std::string> onDisk = ReadSmallFile(path, bounds.file);
    WaitFilesFound found = FindWaitFiles(path, bounds.waitFile, onDisk);
    Replacement r;
    r.inFile = std::move(found.inFile);
    std::vector<const WaitFile*> taken;
    for (const WaitFile& w : found.waiting) {
        if (take(w.bytes)) {
            r.takenIn.push_back(w.path);
            taken.push_back(&w);
        } else {
            SetWaitFileAside(w.path); // never read again
        }
    }
    NewContents contents = make(onDisk);
    // What the new file cannot take is copied beside before any wait file can go.
    for (const std::size_t k : contents.keepWaitingBeside)
        if (k < taken.size() && !CopyBeside(*taken[k])) return SaveResult::NotSaved;
    if (!contents.bytes) return RemoveHeld(lock, r.takenIn, r.inFile);
    r.bytes = std::move(*contents.bytes);
    // What another save wrote in the meantime was merged; what cannot be read is kept beside.
    r.keepOldBeside = onDisk ? contents.keepOldBeside : IsRegularFile(path);
    return Replace(lock, path, r);
}

} // namespace detail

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

} // namespace korvanta
