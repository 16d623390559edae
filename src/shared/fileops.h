#pragma once
// The system calls the data files are built on: reads that never block and stay within a
// bound, whole writes, fresh files written whole, syncs, and the lock that running games take
// on their data folder.
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "shared/fd.h"

namespace korvanta {

// The ending of a name a file is written under before its real name appears. A data file's is
// one fixed name beside it, so a save cut off at any moment leaves at most this one file behind;
// a wait file's is its own unique name with this ending (see waitfiles.h).
inline constexpr const char* kTempSuffix = ".tmp";
// A file of the user's that the game cannot take is kept under its name and this ending, so it
// can still be mended by hand.
inline constexpr const char* kRefusedSuffix = ".bad";

// Whether a read goes through a link that bears the file's name.
enum class Links { Follow, Refuse };

// The bytes of `path` when it is a regular file of at most `maxBytes`; nothing otherwise. Opened
// without blocking and checked on the open file, so a pipe, a device, a folder or a link to one
// named like the file never hangs the game nor feeds it endless bytes.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes,
                                         Links links = Links::Follow);

// What is left to read of an open file, when it is at most `maxBytes` (nothing when it grows
// past them while read, or a read fails). A read cut short by a signal is read again.
std::optional<std::string> ReadAtMost(int fd, std::size_t maxBytes);

// The call reads go through (read). Tests put a fake in its place to see a read cut short by a
// signal; nullptr puts read back.
using ReadCall = ssize_t (*)(int fd, void* buf, std::size_t count);
void SetReadCall(ReadCall call);

// The user keeps a file as it is by taking the owner's write permission away: false for a
// regular file whose mode gives its owner no write permission, whoever runs the game (root
// could write it anyway); true otherwise.
bool OwnerMayWrite(const std::string& path);

// The folder a file lies in ("." for a bare name).
std::string FolderOf(const std::string& path);

// Makes `folder` with its parents when they are missing; whether it is a folder now.
bool MakeFolder(const std::string& folder);

// Writes all of `bytes`, or fails.
bool WriteAll(int fd, std::string_view bytes);

// Writes `bytes` whole and synced into a new file `temp`, whose name is then given to it by a
// rename. Whatever bore that name before goes (a save cut off earlier left it), and the new file
// is made never through a link nor blocking on what held the name. Its mode is `mode` (0644 less
// the umask when nothing) with the owner's read and write added: the game must be able to read
// back what it writes. Nothing is left under the name when a step failed.
bool WriteFreshFile(const std::string& temp, std::string_view bytes, std::optional<mode_t> mode);

// The call that makes a file's or a folder's writes durable (fsync). Tests put a failing one
// in its place to see a failed sync reported; nullptr puts fsync back.
using SyncCall = int (*)(int fd);
void SetSyncCall(SyncCall call);
bool Sync(int fd);
bool SyncFolder(const std::string& folder);

// Two games running at once must not save into the same temporary file, nor save over what the
// other has just saved: a save holds a lock on the folder while it reads, writes and renames. A
// folder whose file system has no such locks is written without one; a lock still held after
// about a second (`tries` of 20 ms) gives the save up rather than freeze the window.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder, int tries = 50);

    // A folder that cannot be opened cannot be synced either: nothing is saved in it.
    bool open() const { return static_cast<bool>(fd_); }
    bool busy() const { return busy_; }
    // After a rename, so that the new name itself survives a power cut.
    bool sync() const { return Sync(fd_.get()); }

  private:
    UniqueFd fd_; // closing it lets the lock go
    bool busy_ = false;
};

} // namespace korvanta
