#pragma once
// The user's small data files (the records file and the skin list): read whole without ever
// blocking, written whole or not at all, one value a line.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// What a file is written through before it is renamed over the real one: one fixed name beside
// it, so a save cut off at any moment leaves at most this one file behind.
inline constexpr const char* kTempSuffix = ".tmp";
// A file of the user's that the game cannot take is kept under its name and this ending before
// a save replaces it, so it can still be mended by hand.
inline constexpr const char* kRefusedSuffix = ".bad";
// The byte-order mark an editor may put before the first line.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The user keeps a file as it is by taking the owner's write permission away: false for a
// regular file whose mode gives its owner no write permission, whoever runs the game (root
// could write it anyway); true otherwise.
bool OwnerMayWrite(const std::string& path);

// The bytes of `path` when it is a regular file of at most `maxBytes`; nothing otherwise. Opened
// without blocking and checked on the open file, so a pipe, a device, a folder or a link to
// one named like the file never hangs the game nor feeds it endless bytes.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes);

// The text without one leading byte-order mark. A writer whose first value itself begins with
// one puts another before it (MarkedText), so the value reads back whole.
std::string_view WithoutByteOrderMark(std::string_view bytes);
// `text` as written for a reader that drops one leading mark.
std::string MarkedText(std::string text);

// The lines of a text: each ends at LF, a CR just before the LF belongs to the line end, and a
// last line without its LF still counts. A CR alone inside a line reads as a blank, as the
// writers write it (OneLine), so reading, saving and reading again gives the same values.
std::vector<std::string> TextLines(std::string_view bytes);

// A value stays on its own line: line breaks become blanks.
std::string OneLine(std::string value);

// At most `maxBytes` of a value, cut before a UTF-8 character rather than inside one.
std::string ClipBytes(std::string value, std::size_t maxBytes);

// What a save came to.
enum class SaveResult {
    Saved,    // written, and the file and its folder synced
    Unsynced, // renamed into place, but the folder's sync failed: what it holds counts as saved
              // (never saved a second time), though it is not reported as safely saved
    LockBusy, // another game held the folder past the wait: nothing was done, try again later
    NotSaved, // nothing was renamed into place (no folder, a failed write or sync): the old file
              // is as it was; what waits to be saved goes on waiting
    ReadOnly, // a file its owner may not write: left as it is, and nothing is ever saved over it
};

// A save that left the new file in place: its contents are entered, once.
inline bool Entered(SaveResult r) {
    return r == SaveResult::Saved || r == SaveResult::Unsynced;
}

// What a save puts in place of the file it found.
struct FileUpdate {
    std::string bytes;
    bool refuseOld = false; // the file found is not one the game takes: it is kept beside first
    // Wait files (ReadWaitFiles) that `bytes` take in. Before the new file is renamed in they are
    // renamed to carry the hash of `bytes` (and the folder synced); after it they are removed.
    // A crash between the two leaves them tagged with the hash of the file now on disk, which
    // tells the next save that they are in it already.
    std::vector<std::string> takenIn;
    // Wait files that the file on disk already holds: removed (and the folder synced) before the
    // new file is renamed in, which would take away the tag that says so.
    std::vector<std::string> done;
    // Wait files that are not what a game writes: kept beside (kRefusedSuffix).
    std::vector<std::string> refused;
};
// Makes the new contents from what the file holds now: its bytes when it is a regular file
// within the bound, nothing when there is no such file.
using MakeUpdate = std::function<FileUpdate(const std::optional<std::string>& onDisk)>;

// Saves a data file that other running games may save too. Holding the folder's lock (given up
// after about a second: LockBusy), it reads the file as ReadSmallFile does, lets `make` merge
// into it and writes the result as ReplaceFile does. A regular file that could not be read, or
// that `make` refuses, is first kept beside (kRefusedSuffix, replacing the one kept before): a
// hard link, so the folder holds the file at every moment until the new one replaces it.
// `make` is not called when the save is not attempted (a busy lock, no folder, a file its
// owner may not write).
SaveResult UpdateFile(const std::string& path, std::size_t maxBytes, const MakeUpdate& make);

// Writes `bytes` through the temporary file beside `path` and renames it into place, so a crash
// or a full disk never leaves half a file. A file whose mode gives its owner no write
// permission is left as it is, whoever runs the game (ReadOnly). The new file has the mode of
// the one it replaces (0644 less the umask for a new one) with the owner's read and write
// added, so the game can always read back what it wrote. Saved only when the file and its folder
// were synced; the old file is untouched unless the new one was renamed in (Saved, Unsynced).
SaveResult ReplaceFile(const std::string& path, std::string_view bytes);

// Keeps a file the game cannot take beside it (kRefusedSuffix, replacing the one kept before).
// A regular file stays in place as well (it is linked, when no other game holds the folder
// just now; otherwise the save that replaces it keeps it); anything else is moved.
void KeepRefusedFile(const std::string& path);

// What a game could not save into `path` (another game held the folder, a write failed) when
// it ended waits in a wait file of that game's own beside it: `path` + kWaitInfix + six
// letters made unique in the folder, the owner's alone to read and write (0600), written whole
// and synced before its name appears, without the folder's lock. The next save of the file by any
// game enters it and removes it.
inline constexpr const char* kWaitInfix = ".wait-";
SaveResult WriteWaitFile(const std::string& path, std::string_view bytes);

// A wait file found beside a file: its bytes, and whether the file on disk already holds them
// (a save renamed the file in and was cut off before it removed the wait file).
struct WaitFile {
    std::string path;
    std::string bytes;
    bool entered = false;
};
// The wait files beside `path` that are regular files of at most `maxBytes` (never through a
// link), in the order of their names; `onDisk` is the file as read now. Reads only: a save
// passes them back in its FileUpdate.
std::vector<WaitFile> ReadWaitFiles(const std::string& path, std::size_t maxBytes,
                                    const std::optional<std::string>& onDisk);
// Whether any wait file lies beside `path`.
bool HasWaitFiles(const std::string& path);

// The call that makes a file's or a folder's writes durable (fsync). Tests put a failing one
// in its place to see a failed sync reported; nullptr puts fsync back.
using SyncCall = int (*)(int fd);
void SetSyncCall(SyncCall call);

} // namespace korvanta
