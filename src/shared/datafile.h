#pragma once
// The user's small data files (the records file and the skin list): read whole without ever
// blocking, written whole or not at all, one value a line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// What a file is written through before it is renamed over the real one: one fixed name beside
// it, so a save cut off at any moment leaves at most this one file behind.
inline constexpr const char* kTempSuffix = ".tmp";

// The bytes of `path` when it is a regular file of at most `maxBytes`; nothing otherwise. Opened
// without blocking and checked on the open file, so a pipe, a device, a folder or a link to
// one named like the file never hangs the game nor feeds it endless bytes.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes);

// The lines of a text: each ends at LF, a CR just before the LF belongs to the line end, and a
// last line without its LF still counts. A CR alone inside a line reads as a blank, as the
// writers write it (OneLine), so reading, saving and reading again gives the same values.
std::vector<std::string> TextLines(std::string_view bytes);

// A value stays on its own line: line breaks become blanks.
std::string OneLine(std::string value);

// At most `maxBytes` of a value, cut before a UTF-8 character rather than inside one.
std::string ClipBytes(std::string value, std::size_t maxBytes);

// Writes `bytes` through the temporary file beside `path` and renames it into place, so a crash
// or a full disk never leaves half a file. The new file keeps the permissions of the one it
// replaces (0644 less the umask for a new one). False, the old file untouched, when it cannot
// be written.
bool ReplaceFile(const std::string& path, std::string_view bytes);

} // namespace korvanta
