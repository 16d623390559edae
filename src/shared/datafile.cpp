#include "shared/datafile.h"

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

// The temporary file beside `path` holding `bytes`, with the mode the file in place has (0644
// less the umask for a new one) and the owner's read and write added: the game must never take
// its own file for one the user keeps as it is.
bool WriteTemporary(const std::string& path, const std::string& temp, const std::string& bytes) {
    struct stat st {};
    std::optional<mode_t> mode;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 0777;
    return WriteFreshFile(temp, bytes, mode);
}

// The temporary file written; the wait files the file on disk holds removed and the folder
// synced, so that those removals and the tags reach the disk before the file they name; the file
// kept beside when asked; the rename, the folder synced, the wait files taken in removed. A
// failed folder sync does not stop the save: the file is in place all the same, and the wait
// files it holds keep tags that tell the next save so.
SaveResult Replace(const FolderLock& lock, const std::string& path, const std::string& bytes,
                   bool keepOldBeside, WaitFilesTaken& waits) {
    const std::string temp = path + kTempSuffix;
    if (!WriteTemporary(path, temp, bytes)) return SaveResult::NotSaved;

    bool synced = true;
    bool ok = true;
    if (waits.any()) {
        ok = waits.removeHeldByFileOnDisk();
        if (ok) synced = lock.sync();
    }
    if (ok && keepOldBeside) ok = LinkAside(path);
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        // Wait files tagged already do not name the file on disk: the next save takes them in.
        ::unlink(temp.c_str());
        return SaveResult::NotSaved;
    }
    // Without the folder synced, the wait files stay: the next save finds out from their tags
    // whether the rename reached the disk.
    if (!lock.sync()) return SaveResult::Unsynced;
    if (waits.removeTagged()) lock.sync();
    return synced ? SaveResult::Saved : SaveResult::Unsynced;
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

    const std::optional<std::string> onDisk = ReadSmallFile(path, bounds.file);
    WaitFilesTaken waits(path, bounds.waitFile, onDisk, take);
    // The new file holds only wait files tagged for it: one that cannot be tagged is left out
    // and the merge asked again without it, so no wait file is both in the file and waiting.
    std::vector<std::size_t> given = waits.places();
    for (;;) {
        const NewContents contents = make(onDisk, given);
        // What the new file cannot take is copied beside before any wait file can go.
        for (const std::size_t k : contents.keepWaitingBeside)
            if (k < given.size() && !waits.copyBeside(given[k])) return SaveResult::NotSaved;
        if (!contents.bytes) {
            // The file stays, and holds what its tags say: those wait files go all the same.
            if (!waits.any()) return SaveResult::Saved;
            waits.removeHeldByFileOnDisk();
            return lock.sync() ? SaveResult::Saved : SaveResult::Unsynced;
        }
        const std::vector<std::size_t> tagged = waits.tagFor(*contents.bytes, given);
        if (tagged.size() == given.size()) {
            // What another save wrote meanwhile was merged; what cannot be read is kept beside.
            const bool keepOldBeside = onDisk ? contents.keepOldBeside : IsRegularFile(path);
            return Replace(lock, path, *contents.bytes, keepOldBeside, waits);
        }
        given = tagged;
    }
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
