#pragma once
// Wait files: what a game could not save into a data file when it ended (another game held the
// folder, a write failed) waits beside that file in a wait file of the game's own, until the
// next save of the file by any game takes it in.
//
// Names beside "<file>": "<file>.wait-XXXXXX" (six letters made unique in the folder) once
// written whole, "<file>.wait-XXXXXX.tmp" while being written, and
// "<file>.wait-XXXXXX.<16 hex digits>" once a save is about to take it in: the digits are the
// hash of the file that save puts in place, so a wait file whose tag names the file on disk is
// in it already, wherever that save was cut off.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/saveresult.h"

namespace korvanta {

inline constexpr const char* kWaitInfix = ".wait-";

// A save takes in at most this many wait files, and this many of their bytes; the rest waits
// for the next save. Games write small wait files, so one save takes in those of many games.
constexpr std::size_t kMaxWaitFilesPerSave = 16;
constexpr std::size_t kMaxWaitBytesPerSave = 256 * 1024;

// Writes a wait file of this game's own beside `path`, the owner's alone to read and write
// (0600), whole before its name appears, without the folder's lock. Saved; Unsynced when a sync
// failed (its bytes are there all the same, which beats nothing); NotSaved when it could not be
// written.
SaveResult WriteWaitFile(const std::string& path, std::string_view bytes);

// What a wait file holds, as the data file's own reader makes it out; nothing when it is not one
// a game of this kind writes.
template <typename Held>
using WaitReader = std::function<std::optional<Held>(std::string_view bytes)>;

// A wait file that a game may take in: a regular file (never through a link) of the user who
// runs the game, that its owner may read, of at most the data file's bound for one. Anything
// else named like one is no game's wait file to take: it is never opened, never forces a save,
// and is left as it is. One that reads but is not what a game writes is set aside
// (kRefusedSuffix) by the save that meets it, and then never looked at again.
struct WaitFile {
    std::string path;
    std::string bytes;
};
struct WaitFilesFound {
    std::vector<std::string> inFile; // tagged for the file on disk: it holds them already
    std::vector<WaitFile> waiting;   // in the order of their names, within the per-save bounds
};
// The wait files beside `path`; `onDisk` is the file as read now (nothing: no such file).
WaitFilesFound FindWaitFiles(const std::string& path, std::size_t maxWaitBytes,
                             const std::optional<std::string>& onDisk);

// What the wait files beside `path` hold that the file on disk does not, as `read` makes it out;
// the ones it refuses are skipped. Reads only.
template <typename Held>
std::vector<Held> WaitingContents(const std::string& path, std::size_t maxWaitBytes,
                                  const std::optional<std::string>& onDisk,
                                  const WaitReader<Held>& read) {
    std::vector<Held> held;
    for (const WaitFile& w : FindWaitFiles(path, maxWaitBytes, onDisk).waiting)
        if (std::optional<Held> h = read(w.bytes)) held.push_back(std::move(*h));
    return held;
}

// Whether anything lies beside `path` that a save would take in or clear away: a wait file a
// game may take, or one a game left half-written. Looks at names and file status only.
bool HasWaitFiles(const std::string& path, std::size_t maxWaitBytes);

// The hash a save tags wait files with: that of the bytes it puts in place.
std::string TagOf(std::string_view bytes);
// Renames a wait file to carry `tag`, never over another file: a clash takes six new letters.
// The new name, or nothing when the rename failed.
std::optional<std::string> TagWaitFile(const std::string& waitPath, const std::string& tag);
// Sets a wait file aside that is not what a game writes: it goes on under its name and
// kRefusedSuffix, where no save looks for wait files.
void SetWaitFileAside(const std::string& waitPath);
// A wait file whose writer ended before it had written it whole never held anything safe: its
// temporary file goes, unless its writer still holds it.
void RemoveAbandonedWaitFiles(const std::string& path);

} // namespace korvanta
