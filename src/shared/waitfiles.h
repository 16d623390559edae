#pragma once
// Wait files: what a game could not save into a data file when it ended (another game held the
// folder, a write failed) waits beside that file in a wait file of the game's own, until the
// next save of the file by any game takes it in. The whole protocol lives here: the data file's
// save (datafile.h) only gathers the wait files, tags them for its new file and removes them.
//
// Names beside "<file>": "<file>.wait-XXXXXX" (six letters made unique in the folder) once
// written whole, "<file>.wait-XXXXXX.tmp" while being written (its writer holds a lock on it
// until that name is gone), and "<file>.wait-XXXXXX.<16 hex digits>" once a save is about to
// take it in: the digits are the hash of the file that save puts in place, so a wait file whose
// tag names the file on disk is in it already, wherever that save was cut off.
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
// runs the game, that its owner may read, of at most the data file's bound for one, as its name
// says and as the open file says again. Anything else named like one, or like one being written,
// is no game's to take or remove: it is never opened, never forces a save, and is left as it is.
// One that reads but is not what a game writes is set aside (kRefusedSuffix) by the save that
// meets it, and then never looked at again.
struct WaitFile {
    std::string path;
    std::string bytes;
};
struct WaitFilesFound {
    std::vector<std::string> inFile; // tagged for the file on disk: it holds them already
    std::vector<WaitFile> waiting;   // in the order of their names, within the per-save bounds
};
// The wait files beside `path`; `onDisk` is the file as read now (nothing: no such file). Reads
// only.
WaitFilesFound FindWaitFiles(const std::string& path, std::size_t maxWaitBytes,
                             const std::optional<std::string>& onDisk);

// What the wait files beside `path` hold that the file on disk does not, as `read` makes it out:
// those of the wait files one save would take in (kMaxWaitFilesPerSave, kMaxWaitBytesPerSave);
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
// game may take, or one of the user's own regular files named like one being written (its
// writer may have ended half-way). Looks at names and file status only.
bool HasWaitFiles(const std::string& path, std::size_t maxWaitBytes);

// The wait files one save of `path` deals with, while it holds the folder's lock.
class WaitFilesTaken {
  public:
    // Made once the save has read the file (`onDisk`): the temporary files of writers that ended
    // before they had written them whole go (never one a live writer holds), the wait files are
    // found as FindWaitFiles finds them, and each is offered to `takes`: one it refuses is set
    // aside (kRefusedSuffix).
    WaitFilesTaken(const std::string& path, std::size_t maxWaitBytes,
                   const std::optional<std::string>& onDisk,
                   const std::function<bool(std::string_view bytes)>& takes);

    // The places of the ones `takes` took (0, 1, ...): a save gives them to its merge by these.
    std::vector<std::size_t> places() const;

    // Keeps a copy of one beside it (its untagged name and kRefusedSuffix, replacing an earlier
    // copy), written whole before that name appears, for what it holds that the new file cannot.
    bool copyBeside(std::size_t place) const;

    // Tags those at `places` for the new file `bytes`. One that cannot be renamed (a file the
    // user made immutable, say) is left as it was, for a later save: the places tagged, which
    // alone the new file may hold. Tagging again for other bytes retags.
    std::vector<std::size_t> tagFor(std::string_view bytes, const std::vector<std::size_t>& places);

    // Whether any wait file is tagged, or held by the file on disk: the folder is synced before
    // the new file's rename, so that their names reach the disk before the file they name.
    bool any() const { return !inFile_.empty() || !tagged_.empty(); }

    // The ones the file on disk holds go: before the new file replaces it, for their tag no
    // longer names the file on disk then, and the next save would enter them again. False when
    // one could not be removed: no new file may replace the one on disk then.
    bool removeHeldByFileOnDisk();

    // Once the new file's name is on the disk: the ones tagged for it go. Whether any went.
    bool removeTagged();

  private:
    std::vector<std::string> inFile_;
    std::vector<WaitFile> taken_;
    std::vector<std::size_t> tagged_;
};

// The hash a save tags wait files with: that of the bytes it puts in place. (Tests make tagged
// names by hand with it.)
std::string TagOf(std::string_view bytes);

// The calls that give a wait file its name: a hard link, and a rename that never replaces
// (renameat2 with RENAME_NOREPLACE). Tests put fakes in their place to see a file system without
// hard links or without such a rename, or a link made but answered as failed (a request resent
// over the network); nullptr puts the system's call back.
using LinkCall = int (*)(const char* from, const char* to);
using RenameCall = int (*)(const char* from, const char* to);
void SetLinkCall(LinkCall call);
void SetRenameCall(RenameCall call);

} // namespace korvanta
