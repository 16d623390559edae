/*
 * Fixes by example how saved bytes become lines and back: line ends, blanks and odd bytes on
 * reading, values OneLine writes, clipping to a byte limit on a character boundary, and a byte
 * order mark dropped once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/textlines.h"

namespace korvanta {
namespace {

struct LinesCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(TextLines, SplitAtLineEndsAndReadALoneCarriageReturnAsABlank) {
    // A lone CR becomes a blank, not a line end, and a CR at the very end is dropped as a cut CR
    // LF: "x\r\r\n" gives "x ".
    const LinesCase cases[] = {
        {"nothing", "", {}},
        {"one blank line", "\n", {""}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"last line without its end", "a\r\nb", {"a", "b"}},
        {"cut between CR and LF", "a\r\nb\r", {"a", "b"}},
        {"CR inside a line", "Ma\rli\r\n", {"Ma li"}},
        {"CR before the CR LF", "x\r\r\n", {"x "}},
        {"CRs alone make no line", "a\rb\rc", {"a b c"}},
        {"blank lines kept", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        {"bytes that are not UTF-8 kept", "caf\xe9\r\n\xff\r\n", {"caf\xe9", "\xff"}},
    };
    for (const LinesCase& c : cases)
        EXPECT_EQ(TextLines(c.bytes), c.lines) << c.what;
}

TEST(TextLines, ReadingWhatOneLineWroteGivesTheSameValue) {
    // OneLine must give a value that TextLines reads back unchanged and that a second OneLine
    // leaves alone, whatever CRs and LFs it held.
    for (const std::string value : {"a\rb", "a\r", "\r\r", "\rx", "a\nb", "a\r\nb"}) {
        const std::string once = TextLines(OneLine(value) + "\r\n").at(0);
        EXPECT_EQ(once, OneLine(value));
        EXPECT_EQ(TextLines(OneLine(once) + "\r\n").at(0), once);
    }
}

TEST(ClipBytes, CutsBeforeAWholeCharacter) {
    const std::string thai = "\xE0\xB8\x81"; // one Thai letter, three bytes
    EXPECT_EQ(ClipBytes("abc", 3), "abc");
    EXPECT_EQ(ClipBytes("abcd", 3), "abc");
    EXPECT_EQ(ClipBytes("ab" + thai, 4), "ab");
    EXPECT_EQ(ClipBytes("ab" + thai, 3), "ab");
    EXPECT_EQ(ClipBytes("ab" + thai, 5), "ab" + thai);
    EXPECT_EQ(ClipBytes(thai + thai, 5), thai);
    EXPECT_EQ(ClipBytes("a\xF0\x9F\x82\xA1", 4), "a"); // a four-byte character
    EXPECT_EQ(ClipBytes("abc", 0), "");
    // Bytes that are not UTF-8 lose at most three more.
    EXPECT_EQ(ClipBytes("ab\xe9z", 3), "ab\xe9");
    // Loose continuation bytes are backed over at most three: the cut at 5 keeps four, then three
    // go, leaving one.
    EXPECT_EQ(ClipBytes("a\x80\x80\x80\x80\x80", 5), "a\x80");
}

TEST(ByteOrderMark, OneIsDroppedAndAFirstValueThatBeginsWithOneKeepsIt) {
    const std::string mark(kByteOrderMark);
    EXPECT_EQ(WithoutByteOrderMark("a\r\n"), "a\r\n");
    EXPECT_EQ(WithoutByteOrderMark(mark + "a\r\n"), "a\r\n");
    EXPECT_EQ(WithoutByteOrderMark(mark + mark + "a"), mark + "a");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
    EXPECT_EQ(MarkedText("a\r\n"), "a\r\n");
    // MarkedText puts a mark in front of text that already begins with one, so dropping one on
    // reading gives the text back.
    for (const std::string& text : {mark + "a\r\n", mark + mark + "a", mark})
        EXPECT_EQ(WithoutByteOrderMark(MarkedText(text)), text);
}

} // namespace
} // namespace korvanta
