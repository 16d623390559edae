#pragma once
// The lines of the user's small text files, and the bounds that keep a value on its line and
// within its size.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// The byte-order mark an editor may put before the first line.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

} // namespace korvanta
