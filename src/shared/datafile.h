#pragma once
// Saving one of the user's data files (the records file, the skin list) that other running
// games may save too: under the folder's lock, the file is read again, merged with what this
// game holds and with the wait files of games that ended, written whole and renamed into place.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/saveresult.h"
#include "shared/waitfiles.h"

namespace korvanta {

// The largest file of a kind that the game reads, and the largest wait file of it.
struct DataBounds {
    std::size_t file;
    std::size_t waitFile;
};

// What a save puts in place of the file it found.
struct NewContents {
    // Nothing: the file stays as it is, and so do the wait files given (a merge given any that
    // answers nothing leaves them waiting).
    std::optional<std::string> bytes;
    // The file found is not one the game takes, or holds what the new bytes cannot: it is kept
    // beside (kRefusedSuffix) first.
    bool keepOldBeside = false;
    // The wait files (by their place among those given to the merge) that hold what the new
    // bytes cannot take: a copy of each is kept beside (its untagged name and kRefusedSuffix)
    // before the save takes them in, so nothing they hold goes with them.
    std::vector<std::size_t> keepWaitingBeside = {};
};

// Makes the new contents from the file as it is now (its bytes when it is a regular file within
// the bound, nothing when there is no such file) and from what the wait files to take in hold.
// A save may ask again, without a wait file that could not be tagged for the answer: that one
// waits for a later save, which gives it again. So each answer stands on what it is given, or
// takes in twice only what does no harm twice (the records merge starts from the file each time;
// the skin list takes a skin once however often it is given).
template <typename Held>
using MergeWaiting =
    std::function<NewContents(const std::optional<std::string>& onDisk, std::vector<Held> waiting)>;

namespace detail {
// Whether the bytes of a wait file are taken; the caller keeps what it took, by its place.
using TakeWaitFile = std::function<bool(std::string_view bytes)>;
// The new contents, given the wait files at `places` among those taken.
using MakeContents = std::function<NewContents(const std::optional<std::string>& onDisk,
                                               const std::vector<std::size_t>& places)>;
SaveResult SaveDataFile(const std::string& path, const DataBounds& bounds, const TakeWaitFile& take,
                        const MakeContents& make);
} // namespace detail

// Saves the data file at `path`, making its folder (with its parents) when there is none: a
// folder that could not be made when the game started is used once it can be. Holding the
// folder's lock (given up after about a second: LockBusy), it reads the file and the wait files
// beside it (waitfiles.h): those the file holds already go, those `read` refuses are set aside,
// and what the others hold is given to `merge` with the file, whose answer is written through a
// temporary file, synced and renamed into place. The new file has the mode of the one it
// replaces (0644 less the umask for a new one) with the owner's read and write added, so the
// game can always read back what it wrote.
//
// Before the rename the wait files taken in are tagged with the hash of the new file and those
// the file on disk holds are removed; after it the ones taken in are removed. So wherever a save
// is cut off, what a wait file holds is entered once. A wait file that cannot be tagged (one the
// user made immutable, say) is left out of the new file: `merge` is asked again without it, and
// it waits for a later save, never holding up the others. One the file on disk holds that cannot
// be removed leaves the save undone (NotSaved): a new file would not hold what its tag names.
//
// A regular file that could not be read, or whose keeping `merge` asks for, is first kept beside
// (a hard link, so the folder holds the file at every moment until the new one replaces it). A
// file its owner may not write is left as it is (ReadOnly), whoever runs the game; neither `read`
// nor `merge` is called when the save is not attempted (a busy lock, no folder, such a file).
// A wait file the merge asks to keep is copied beside before any wait file is tagged for the new
// file; a copy that cannot be written leaves the save undone (NotSaved), every wait file waiting.
template <typename Held>
SaveResult SaveDataFile(const std::string& path, const DataBounds& bounds,
                        const WaitReader<Held>& read, const MergeWaiting<Held>& merge) {
    std::vector<Held> taken;
    return detail::SaveDataFile(
        path, bounds,
        [&](std::string_view bytes) {
            std::optional<Held> held = read(bytes);
            if (held) taken.push_back(std::move(*held));
            return held.has_value();
        },
        [&](const std::optional<std::string>& onDisk, const std::vector<std::size_t>& places) {
            std::vector<Held> waiting;
            for (const std::size_t k : places)
                waiting.push_back(taken[k]);
            return merge(onDisk, std::move(waiting));
        });
}

// Keeps a file the game cannot take beside it (kRefusedSuffix, replacing the one kept before).
// A regular file stays in place as well (it is linked, when no other game holds the folder
// just now; otherwise the save that replaces it keeps it); anything else is moved.
void KeepRefusedFile(const std::string& path);

} // namespace korvanta
