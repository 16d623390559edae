#pragma once
// What saving one of the user's data files came to.

namespace korvanta {

enum class SaveResult {
    Saved,    // written, and the file and its folder synced
    Unsynced, // in place, but a sync of its folder failed: what it holds counts as saved (never
              // saved a second time), though it is not reported as safely saved
    LockBusy, // another game held the folder past the wait: nothing was done, try again later
    NotSaved, // nothing was put in place (no folder, a failed write): the old file is as it was;
              // what waits to be saved goes on waiting
    ReadOnly, // a file its owner may not write: left as it is, and nothing is ever saved over it
};

// A save that left the new file in place: its contents are entered, once.
inline bool Entered(SaveResult r) {
    return r == SaveResult::Saved || r == SaveResult::Unsynced;
}

} // namespace korvanta
