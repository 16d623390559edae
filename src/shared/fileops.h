#pragma once
// The system calls the data files are built on: reads that never block and stay within a
// bound, whole writes, syncs, the lock that running games take on their data folder, and
// renames that never replace.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvanta {

// What a file is written through before it is renamed over the real one: one fixed name beside
// it, so a save cut off at any moment leaves at most this one file behind.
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

// The call that makes a file's or a folder's writes durable (fsync). Tests put a failing one
// in its place to see a failed sync reported; nullptr puts fsync back.
using SyncCall = int (*)(int fd);
void SetSyncCall(SyncCall call);
bool Sync(int fd);
bool SyncFolder(const std::string& folder);

// Renames `from` to `to` unless something bears that name already (false then, errno EEXIST).
// Where the file system cannot refuse a clash itself, a look before the rename does: the names
// given are made unique beforehand, or made under the folder's lock.
bool RenameNoReplace(const std::string& from, const std::string& to);

// Two games running at once must not save into the same temporary file, nor save over what the
// other has just saved: a save holds a lock on the folder while it reads, writes and renames. A
// folder whose file system has no such locks is written without one; a lock still held after
// about a second (`tries` of 20 ms) gives the save up rather than freeze the window.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder, int tries = 50);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // A folder that cannot be opened cannot be synced either: nothing is saved in it.
    bool open() const { return fd_ >= 0; }
    bool busy() const { return busy_; }
    // After a rename, so that the new name itself survives a power cut.
    bool sync() const { return Sync(fd_); }

  private:
    int fd_;
    bool busy_ = false;
};

} // namespace korvanta
