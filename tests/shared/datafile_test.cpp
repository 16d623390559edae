#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shared/datafile.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

struct LinesCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(TextLines, SplitAtLineEndsAndReadALoneCarriageReturnAsABlank) {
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
    EXPECT_EQ(ClipBytes("a\x80\x80\x80\x80\x80", 5), "a\x80");
}

class DataFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "korvanta-datafile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
        path = (fs::path(folder) / "data.txt").string();
        temp = path + kTempSuffix;
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Bytes(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static mode_t ModeOf(const std::string& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0);
        return st.st_mode & 07777;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder, path, temp;
};

TEST_F(DataFile, ReadsOnlyARegularFileWithinItsBound) {
    Write(path, std::string(100, 'x'));
    EXPECT_EQ(ReadSmallFile(path, 100), std::string(100, 'x'));
    EXPECT_EQ(ReadSmallFile(path, 99), std::nullopt);
    EXPECT_EQ(ReadSmallFile(path + ".missing", 100), std::nullopt);
    EXPECT_EQ(ReadSmallFile(folder, 100), std::nullopt);
    EXPECT_EQ(ReadSmallFile("/dev/zero", 100), std::nullopt);
    EXPECT_EQ(ReadSmallFile("/dev/null", 100), std::nullopt);
}

// A save cut off before its rename leaves its temporary file; whatever holds that name, the
// next save goes through and leaves nothing but the file itself.
TEST_F(DataFile, ALeftoverTemporaryFileNeverLingersNorMisleadsTheNextSave) {
    const std::string victim = (fs::path(folder) / "victim").string();
    struct Leftover {
        const char* what;
        void (*make)(const std::string& temp, const std::string& victim);
    };
    const Leftover leftovers[] = {
        {"half-written file", [](const std::string& t, const std::string&) { Write(t, "half"); }},
        {"link to another file",
         [](const std::string& t, const std::string& v) { fs::create_symlink(v, t); }},
        {"pipe", [](const std::string& t, const std::string&) { ::mkfifo(t.c_str(), 0600); }},
        {"unwritable file",
         [](const std::string& t, const std::string&) {
             Write(t, "old");
             fs::permissions(t, fs::perms::owner_read);
         }},
    };
    for (const Leftover& l : leftovers) {
        SCOPED_TRACE(l.what);
        Write(victim, "keep me");
        l.make(temp, victim);
        ASSERT_TRUE(ReplaceFile(path, "new\r\n"));
        EXPECT_EQ(Bytes(path), "new\r\n");
        EXPECT_EQ(Bytes(victim), "keep me");
        EXPECT_EQ(Entries(), (std::vector<std::string>{"data.txt", "victim"}));
    }
}

TEST_F(DataFile, SavesCutOffAgainAndAgainLeaveOneTemporaryFileAtMost) {
    for (int i = 0; i < 20; ++i) {
        // What a save killed between its write and its rename leaves behind.
        Write(temp, "cut off " + std::to_string(i));
        EXPECT_LE(Entries().size(), 2u);
    }
    ASSERT_TRUE(ReplaceFile(path, "whole\r\n"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.txt"});
}

TEST_F(DataFile, AFolderHoldingTheTemporaryNameFailsTheSaveAndKeepsTheFile) {
    Write(path, "old\r\n");
    fs::create_directory(temp);
    EXPECT_FALSE(ReplaceFile(path, "new\r\n"));
    EXPECT_EQ(Bytes(path), "old\r\n");
    EXPECT_FALSE(ReplaceFile((fs::path(folder) / "missing" / "x").string(), "new"));
}

TEST_F(DataFile, ASavedFileKeepsThePermissionsOfTheOneItReplaces) {
    const mode_t before = ::umask(022);
    ASSERT_TRUE(ReplaceFile(path, "a"));
    EXPECT_EQ(ModeOf(path), 0644u);

    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(ReplaceFile(path, "b"));
    EXPECT_EQ(ModeOf(path), 0640u);

    // The game must still read back what it saves.
    ::chmod(path.c_str(), 0044);
    ASSERT_TRUE(ReplaceFile(path, "c"));
    EXPECT_EQ(ModeOf(path), 0644u);

    fs::remove(path);
    ::umask(077);
    ASSERT_TRUE(ReplaceFile(path, "d"));
    EXPECT_EQ(ModeOf(path), 0600u);
    ::umask(before);
}

} // namespace
} // namespace korvanta
