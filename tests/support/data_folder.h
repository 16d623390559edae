#pragma once
// A data folder of its own for each test of the file code, with "data.txt" to save in it, and
// saves of that file by the plain rules: every wait file beside it is taken in as its bytes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/datafile.h"
#include "shared/fileops.h"

namespace korvanta::testing {

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "korvanta-datafile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
        path = (std::filesystem::path(folder) / "data.txt").string();
        temp = path + kTempSuffix;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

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
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::optional<std::string> AnyBytes(std::string_view bytes) {
        return std::string(bytes);
    }
    // Saves `path` with `merge`; wait files are read by `read`.
    SaveResult SaveWith(const MergeWaiting<std::string>& merge,
                        const WaitReader<std::string>& read = AnyBytes) const {
        return SaveDataFile<std::string>(path, bounds, read, merge);
    }
    // Puts `bytes` in place.
    SaveResult Put(const std::string& bytes) const {
        return SaveWith([bytes](const std::optional<std::string>&, std::vector<std::string>) {
            NewContents update;
            update.bytes = bytes;
            return update;
        });
    }

    // A save that appends what every wait file it takes in holds, in the order given, and then
    // `end`; it tells what it was given.
    SaveResult Append(std::vector<std::string>* given = nullptr,
                      const std::string& end = "") const {
        return SaveWith([given, end](const std::optional<std::string>& onDisk,
                                     std::vector<std::string> waiting) {
            if (given) *given = waiting;
            std::string bytes = onDisk.value_or("");
            for (const std::string& w : waiting)
                bytes += w;
            return NewContents{bytes + end};
        });
    }

    DataBounds bounds{100, 100};
    std::string folder, path, temp;
};

} // namespace korvanta::testing
