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
// A file of the user's that the game cannot take is moved aside under its name and this ending
// before a save replaces it, so it can still be mended by hand.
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
    LockBusy, // another game held the folder past the wait: nothing was done, try again later
    NotSaved, // cannot or must not be written (no folder, a file its owner may not write, a
              // failed write or sync)
};

// What a save puts in place of the file it found.
struct FileUpdate {
    std::string bytes;
    bool refuseOld = false; // the file found is not one the game takes: it is moved aside first
};
// Makes the new contents from what the file holds now: its bytes when it is a regular file
// within the bound, nothing when there is no such file.
using MakeUpdate = std::function<FileUpdate(const std::optional<std::string>& onDisk)>;

// Saves a data file that other running games may save too. Holding the folder's lock (given up
// after about a second: LockBusy), it reads the file as ReadSmallFile does, lets `make` merge
// into it and writes the result as ReplaceFile does. A regular file that could not be read, or
// that `make` refuses, is first moved aside (kRefusedSuffix, replacing the one moved before).
// `make` is not called when the save is not attempted (a busy lock, no folder, a file its
// owner may not write).
SaveResult UpdateFile(const std::string& path, std::size_t maxBytes, const MakeUpdate& make);

// Writes `bytes` through the temporary file beside `path` and renames it into place, so a crash
// or a full disk never leaves half a file. A file whose mode gives its owner no write
// permission is left as it is, whoever runs the game. The new file keeps the permissions of the
// one it replaces (0644 less the umask for a new one). Saved only when the file and its folder
// were synced; otherwise the old file is untouched, unless only the folder's sync failed.
SaveResult ReplaceFile(const std::string& path, std::string_view bytes);

// The call that makes a file's or a folder's writes durable (fsync). Tests put a failing one
// in its place to see a failed sync reported; nullptr puts fsync back.
using SyncCall = int (*)(int fd);
void SetSyncCall(SyncCall call);

} // namespace korvanta
