#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "flow/startup.h"
#include "rules/game.h"
#include "shared/datafile.h"
#include "shared/fileops.h"
#include "shared/waitfiles.h"
#include "shell/start.h"
#include "support/fake_seam.h"
#include "support/held_lock.h"
#include "support/ordinary_user.h"
#include "table/skin.h"
#include "table/skinlist.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;
using testing::RecordingView;
using testing::ScriptedScreens;

// Screens that also answer the file dialog and remember what the boxes asked.
class SkinScreens : public ScriptedScreens {
  public:
    std::deque<std::string> files; // file dialog answers; empty (cancel) when it runs out
    std::vector<std::pair<std::string, std::string>> dialogs; // title, filter
    std::vector<std::tuple<std::string, std::string, std::string>>
        nameBoxes; // prompt, title, default

    std::string openFileDialog(const std::string& title, const std::string& filter) override {
        dialogs.emplace_back(title, filter);
        if (files.empty()) return {};
        std::string r = files.front();
        files.pop_front();
        return r;
    }
    std::string inputBox(const std::string& p, const std::string& t,
                         const std::string& d) override {
        nameBoxes.emplace_back(p, t, d);
        return ScriptedScreens::inputBox(p, t, d);
    }
};

class SkinList : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "skinlist-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
        g.setView(view);
        g.setScreens(screens);
        g.ProgramFolder = "/opt/korvanta";
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path listPath() const { return fs::path(folder) / kSkinListFile; }
    void writeList(const std::string& bytes) const {
        std::ofstream(listPath(), std::ios::binary) << bytes;
    }
    std::string readList() const {
        std::ifstream in(listPath(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool listExists() const { return fs::exists(fs::symlink_status(listPath())); }
    fs::path badPath() const { return listPath().string() + kRefusedSuffix; }
    static std::string bytesOf(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
    }
    void expectBuiltIn() {
        EXPECT_EQ(g.SkinCount, 7);
        EXPECT_EQ(g.CurrentSkin, 5);
        EXPECT_FALSE(g.RandomSkinEachRound);
        EXPECT_EQ(g.SkinFiles[5], "/opt/korvanta/bkGrnd5.bmp");
        EXPECT_EQ(g.SkinNames[7], "View Skin                 (Sunshine in the forrest) ");
        EXPECT_TRUE(view.menu(Menu::SelectSkin, 5).checked);
    }

    std::string folder;
    Game g;
    RecordingView view;
    SkinScreens screens;
};

// A list of n skins "/p/k.jpg" named "Skin k", then the given count, current and random lines.
std::string ListOf(int n, const std::string& tail, const std::string& eol = "\r\n") {
    std::string s;
    for (int k = 1; k <= n; ++k)
        s += "/p/" + std::to_string(k) + ".jpg" + eol;
    for (int k = 1; k <= n; ++k)
        s += "Skin " + std::to_string(k) + eol;
    return s + tail;
}

// A list with one of its lines lost, as a damaged file might be.
std::string Without(std::string list, const std::string& line) {
    const std::size_t at = list.find(line + "\r\n");
    if (at != std::string::npos) list.erase(at, line.size() + 2);
    return list;
}

TEST_F(SkinList, FirstRunUsesTheBuiltInSkinsAndWritesThemInFullAtTheEnd) {
    LoadSkinList(g, folder);
    expectBuiltIn();
    EXPECT_EQ(view.at(Ctl::Window, 0).back, 0x808080u);
    EXPECT_TRUE(view.at(Ctl::Decoration, 0).visibleSet);
    EXPECT_FALSE(view.at(Ctl::Decoration, 0).visible);
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "/opt/korvanta/bkGrnd5.bmp");
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(view.menu(Menu::SelectSkin, i).visible, i <= 7) << i;
        EXPECT_EQ(view.menu(Menu::SelectSkin, i).checked, i == 5) << i;
    }
    EXPECT_EQ(view.menu(Menu::SelectSkin, 1).caption, "Standard Skin       (Version 1.30)     ");
    EXPECT_TRUE(view.menu(Menu::AddSkin).enabled);
    EXPECT_FALSE(view.menu(Menu::RandomSkin).checked);
    EXPECT_FALSE(listExists()); // reading never writes
    EXPECT_FALSE(fs::exists(badPath()));

    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    const std::string text = readList();
    EXPECT_EQ(text.substr(0, 29), "/opt/korvanta/bkGrnd1.bmp\r\n/o");
    EXPECT_NE(text.find("\r\nNothing\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 9), "7\r\n5\r\n0\r\n");
    std::size_t lines = 0;
    for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2)
        ++lines;
    EXPECT_EQ(lines, 17u);
}

TEST_F(SkinList, RoundTripKeepsEveryValueWhole) {
    g.SkinCount = 9;
    for (int i = 1; i <= 9; ++i) {
        g.SkinFiles[i] = "/home/u/รูป " + std::to_string(i) + ", \"copy\".jpg";
        g.SkinNames[i] = "  Skin, \"" + std::to_string(i) + "\"  ";
    }
    g.SkinFiles[6] = "Nothing";
    g.CurrentSkin = 8;
    g.RandomSkinEachRound = false;
    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    EXPECT_EQ(readList(), SkinListText(g));

    Game back;
    RecordingView backView;
    back.setView(backView);
    LoadSkinList(back, folder);
    EXPECT_EQ(back.SkinCount, 9);
    EXPECT_EQ(back.CurrentSkin, 8);
    EXPECT_FALSE(back.RandomSkinEachRound);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(back.SkinFiles[i], g.SkinFiles[i]);
        EXPECT_EQ(back.SkinNames[i], g.SkinNames[i]);
        EXPECT_EQ(backView.menu(Menu::SelectSkin, i).caption, g.SkinNames[i]);
    }
    EXPECT_TRUE(backView.menu(Menu::SelectSkin, 8).checked);
    EXPECT_FALSE(backView.menu(Menu::SelectSkin, 10).visible);
    EXPECT_TRUE(backView.at(Ctl::Decoration, 0).visible);
    EXPECT_EQ(backView.at(Ctl::Window, 0).picture, g.SkinFiles[8]);
}

TEST_F(SkinList, SavingReplacesTheListAndLeavesNoTemporaryFile) {
    writeList("old");
    UseBuiltInSkins(g, "/opt/korvanta");
    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    EXPECT_EQ(readList(), SkinListText(g));
    // What stood there was no list: it is kept beside, as a list refused at the start is.
    EXPECT_EQ(bytesOf(badPath()), "old");
    EXPECT_EQ(entries(), 2u);
}

TEST_F(SkinList, AListThatCannotBeWrittenIsNotSaved) {
    std::ofstream(fs::path(folder) / "plain") << "x";
    UseBuiltInSkins(g, "");
    EXPECT_EQ(SaveSkinList(g, (fs::path(folder) / "plain" / "data").string()),
              SaveResult::NotSaved);
}

TEST_F(SkinList, WithoutADataFolderNothingIsReadOrWrittenInTheWorkingFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    writeList(ListOf(1, "1\r\n1\r\n0\r\n"));
    LoadSkinList(g, "");
    EXPECT_EQ(g.SkinCount, 7); // the list in the working folder is not ours
    fs::remove(listPath());
    EXPECT_EQ(SaveSkinList(g, ""), SaveResult::NotSaved);
    EXPECT_FALSE(listExists());
    fs::current_path(before);
}

struct ListCase {
    const char* what;
    std::string bytes;
    int count;   // 0: the built-in list applies
    int current; // when read from the file
    bool random;
};

TEST_F(SkinList, MalformedListsFallBackOrAreMendedAsRuled) {
    const ListCase cases[] = {
        {"empty file", "", 0, 0, false},
        {"one line", "/p/1.jpg\r\n", 0, 0, false},
        {"count of 0", "0\r\n1\r\n0\r\n", 0, 0, false},
        {"count of 16", ListOf(16, "16\r\n1\r\n0\r\n"), 0, 0, false},
        {"count past the lines", ListOf(2, "7\r\n1\r\n0\r\n"), 0, 0, false},
        {"count below the lines", ListOf(3, "2\r\n1\r\n0\r\n"), 0, 0, false},
        {"count not a number", ListOf(2, "two\r\n1\r\n0\r\n"), 0, 0, false},
        {"a line after the list", ListOf(2, "2\r\n1\r\n0\r\n") + "\xff\xfe", 0, 0, false},
        {"well formed", ListOf(2, "2\r\n2\r\n0\r\n"), 2, 2, false},
        {"LF only", ListOf(2, "2\n2\n0\n", "\n"), 2, 2, false},
        {"no line end at the end", ListOf(2, "2\r\n2\r\n0"), 2, 2, false},
        {"editor's byte-order mark", "\xEF\xBB\xBF" + ListOf(2, "2\r\n2\r\n0\r\n"), 2, 2, false},
        {"trailing blank line", ListOf(2, "2\r\n2\r\n0\r\n\r\n"), 2, 2, false},
        {"current skin 0", ListOf(2, "2\r\n0\r\n0\r\n"), 2, 1, false},
        {"current skin past the count", ListOf(2, "2\r\n3\r\n0\r\n"), 2, 1, false},
        {"current skin not a number", ListOf(2, "2\r\nx\r\n0\r\n"), 2, 1, false},
        {"random line 1", ListOf(2, "2\r\n2\r\n1\r\n"), 2, 2, true},
        {"random line 2", ListOf(2, "2\r\n2\r\n2\r\n"), 2, 2, false},
        {"random line missing", ListOf(2, "2\r\n2\r\n"), 2, 2, true},
        {"random line missing, count not plain", ListOf(2, "2x\r\n2\r\n"), 0, 0, false},
        {"random line missing, current skin 0", ListOf(2, "2\r\n0\r\n"), 0, 0, false},
        {"random line missing, current skin past the count", ListOf(2, "2\r\n3\r\n"), 0, 0, false},
        {"random line missing, current skin not a number", ListOf(2, "2\r\nx\r\n"), 0, 0, false},
        // A list that lost a line other than the random one would read shifted.
        {"a path lost, random off", Without(ListOf(3, "3\r\n3\r\n0\r\n"), "/p/1.jpg"), 0, 0, false},
        {"a path lost, random on", Without(ListOf(3, "3\r\n3\r\n1\r\n"), "/p/1.jpg"), 0, 0, false},
        {"a name lost, random on", Without(ListOf(3, "3\r\n3\r\n1\r\n"), "Skin 2"), 0, 0, false},
        {"random line not a number", ListOf(2, "2\r\n2\r\nyes\r\n"), 2, 2, true},
        {"random line half a number", ListOf(2, "2\r\n2\r\n0x\r\n"), 2, 2, true},
        {"random line blank", ListOf(2, "2\r\n2\r\n \r\n"), 2, 2, true},
        {"fifteen skins", ListOf(15, "15\r\n15\r\n0\r\n"), 15, 15, false},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        Game fresh;
        RecordingView v;
        fresh.setView(v);
        fresh.ProgramFolder = "/opt/korvanta";
        writeList(c.bytes);
        LoadSkinList(fresh, folder);
        if (c.count == 0) {
            EXPECT_EQ(fresh.SkinCount, 7);
            EXPECT_EQ(fresh.CurrentSkin, 5);
            EXPECT_EQ(fresh.SkinFiles[1], "/opt/korvanta/bkGrnd1.bmp");
            EXPECT_FALSE(fresh.RandomSkinEachRound);
            // Kept beside, replacing the list refused before it, and still in place until a
            // save replaces it: the folder never lacks a list.
            EXPECT_EQ(readList(), c.bytes);
            EXPECT_EQ(bytesOf(badPath()), c.bytes);
            continue;
        }
        EXPECT_EQ(readList(), c.bytes); // a list taken is left where it is
        EXPECT_EQ(fresh.SkinCount, c.count);
        EXPECT_EQ(fresh.CurrentSkin, c.current);
        EXPECT_EQ(fresh.RandomSkinEachRound, c.random);
        EXPECT_EQ(fresh.SkinFiles[1], "/p/1.jpg");
        EXPECT_EQ(fresh.SkinNames[c.count], "Skin " + std::to_string(c.count));
        EXPECT_EQ(v.menu(Menu::AddSkin).enabled, c.count < 15);
    }
}

TEST_F(SkinList, ANameWithACommaOrQuotesComesBackWhole) {
    writeList("/p/a, b.jpg\r\n\"Forest\", at dawn \r\n1\r\n1\r\n0\r\n");
    LoadSkinList(g, folder);
    ASSERT_EQ(g.SkinCount, 1);
    EXPECT_EQ(g.SkinFiles[1], "/p/a, b.jpg");
    EXPECT_EQ(g.SkinNames[1], "\"Forest\", at dawn ");
}

TEST_F(SkinList, OnlyARegularFileOfAtMost64KiBIsReadAndAnythingElseIsKeptBeside) {
    fs::create_directory(listPath());
    std::ofstream(listPath() / "inside") << "x";
    LoadSkinList(g, folder);
    expectBuiltIn();
    EXPECT_FALSE(listExists());
    EXPECT_TRUE(fs::exists(badPath() / "inside"));
    fs::remove_all(badPath());

    // A device named like the list: neither read without end nor taken as a list.
    fs::create_symlink("/dev/zero", listPath());
    LoadSkinList(g, folder);
    expectBuiltIn();
    EXPECT_FALSE(listExists());
    EXPECT_EQ(fs::read_symlink(badPath()), "/dev/zero");

    // A pipe with no writer would block a plain open.
    ASSERT_EQ(::mkfifo(listPath().c_str(), 0600), 0);
    LoadSkinList(g, folder);
    expectBuiltIn();
    EXPECT_FALSE(listExists());
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(badPath())));

    // Blank lines at the end are no lines, but the size limit holds all the same.
    const std::string big = ListOf(1, "1\r\n1\r\n0\r\n") + std::string(64 * 1024, '\n');
    writeList(big);
    LoadSkinList(g, folder);
    expectBuiltIn();
    EXPECT_EQ(readList(), big); // a regular file stays in place until a save replaces it
    EXPECT_EQ(bytesOf(badPath()), big);
    fs::remove(listPath());

    // A regular file reached through a link is a list like any other.
    std::ofstream(fs::path(folder) / "real.txt", std::ios::binary) << ListOf(1, "1\r\n1\r\n0\r\n");
    fs::create_symlink(fs::path(folder) / "real.txt", listPath());
    LoadSkinList(g, folder);
    EXPECT_EQ(g.SkinCount, 1);
    EXPECT_TRUE(fs::is_symlink(listPath()));
    EXPECT_EQ(bytesOf(badPath()), big);
}

TEST_F(SkinList, ARefusedListIsKeptBesideBeforeTheBuiltInListIsSavedOverIt) {
    // The user's three skins, with the first path lost.
    const std::string damaged = Without(ListOf(3, "3\r\n3\r\n1\r\n"), "/p/1.jpg");
    writeList(damaged);
    g.DataFolder = folder;
    LoadSkinList(g, folder);
    expectBuiltIn();
    screens.answers = {MsgResult::Ok};
    EXPECT_TRUE(ExitItem_Click(g)); // leaving saves the built-in list
    EXPECT_EQ(readList(), SkinListText(g));
    EXPECT_EQ(bytesOf(badPath()), damaged);
    EXPECT_EQ(entries(), 2u);

    // A good list leaves the kept one alone; the next refused one replaces it.
    Game again;
    again.ProgramFolder = "/opt/korvanta";
    LoadSkinList(again, folder);
    EXPECT_EQ(bytesOf(badPath()), damaged);
    writeList("only one line\r\n");
    LoadSkinList(again, folder);
    EXPECT_EQ(bytesOf(badPath()), "only one line\r\n");
    EXPECT_EQ(readList(), "only one line\r\n");
    EXPECT_EQ(entries(), 2u);
}

// A list its owner may write but not read (0200) is kept beside, and the list saved in its place
// is one the game reads back. Root reads anything: the body runs as an ordinary user.
TEST_F(SkinList, AListThatCannotBeOpenedIsKeptBesideToo) {
    testing::RunAsOrdinaryUser({folder}, [this] {
        writeList(ListOf(2, "2\r\n2\r\n0\r\n"));
        fs::permissions(listPath(), fs::perms::owner_write, fs::perm_options::replace);
        LoadSkinList(g, folder);
        expectBuiltIn();
        EXPECT_TRUE(listExists()); // in place until a save replaces it
        ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
        EXPECT_EQ(fs::status(listPath()).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        Game back;
        back.ProgramFolder = "/opt/korvanta";
        LoadSkinList(back, folder);
        EXPECT_EQ(SkinListText(back), SkinListText(g));
        fs::permissions(badPath(), fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(bytesOf(badPath()), ListOf(2, "2\r\n2\r\n0\r\n"));
    });
}

// The user keeps the list as it is by taking the owner's write permission away: it is neither
// saved over nor kept beside, whatever it holds, also for a game run by root (as in CI).
TEST_F(SkinList, AListItsOwnerMayNotWriteIsLeftAsItIs) {
    struct ReadOnlyCase {
        const char* what;
        std::string bytes;
        fs::perms mode;
    };
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read;
    const ReadOnlyCase cases[] = {
        {"a list, 0440", ListOf(2, "2\r\n2\r\n0\r\n"), readOnly},
        {"a list, 0000", ListOf(2, "2\r\n2\r\n0\r\n"), fs::perms::none},
        {"no list, 0440", "only one line\r\n", readOnly},
        {"no list, 0000", "only one line\r\n", fs::perms::none},
    };
    for (const ReadOnlyCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeList(c.bytes);
        fs::permissions(listPath(), c.mode);
        Game game;
        RecordingView v;
        game.setView(v);
        game.setScreens(screens);
        game.ProgramFolder = "/opt/korvanta";
        game.DataFolder = folder;
        LoadSkinList(game, folder);
        screens.files = {"/p/new.jpg"};
        screens.inputs = {"New"};
        AddSkinItem_Click(game, folder);
        EXPECT_EQ(SaveSkinList(game, folder), SaveResult::ReadOnly);
        screens.answers = {MsgResult::Ok};
        EXPECT_TRUE(ExitItem_Click(game));
        EXPECT_EQ(fs::status(listPath()).permissions(), c.mode);
        EXPECT_EQ(entries(), 1u);
        fs::permissions(listPath(), fs::perms::owner_all);
        EXPECT_EQ(readList(), c.bytes);
    }
}

// Two games running on one data folder: each save keeps the skins the other added.
TEST_F(SkinList, TwoGamesOnOneFolderKeepTheSkinsEitherAdded) {
    Game second;
    RecordingView secondView;
    SkinScreens secondScreens;
    second.setView(secondView);
    second.setScreens(secondScreens);
    second.ProgramFolder = "/opt/korvanta";
    LoadSkinList(g, folder); // both started before either added a skin
    LoadSkinList(second, folder);

    screens.files = {"/p/first.jpg"};
    screens.inputs = {"First"};
    AddSkinItem_Click(g, folder);
    secondScreens.files = {"/p/second.jpg"};
    secondScreens.inputs = {"Second"};
    AddSkinItem_Click(second, folder);
    // The second game's list and menu hold the first game's skin too; its own stays chosen.
    ASSERT_EQ(second.SkinCount, 9);
    EXPECT_EQ(second.SkinFiles[9], "/p/first.jpg");
    EXPECT_EQ(second.SkinNames[9], "First");
    EXPECT_TRUE(secondView.menu(Menu::SelectSkin, 9).visible);
    EXPECT_EQ(secondView.menu(Menu::SelectSkin, 9).caption, "First");
    EXPECT_FALSE(secondView.menu(Menu::SelectSkin, 9).checked);
    EXPECT_EQ(second.CurrentSkin, 8);
    EXPECT_EQ(second.SkinFiles[second.CurrentSkin], "/p/second.jpg");
    EXPECT_EQ(readList(), SkinListText(second));

    // The first game leaves last with its own skin chosen: both skins stay, its choice is saved.
    g.DataFolder = folder;
    screens.answers = {MsgResult::Ok};
    EXPECT_TRUE(ExitItem_Click(g));
    ASSERT_EQ(g.SkinCount, 9);
    EXPECT_EQ(g.SkinFiles[g.CurrentSkin], "/p/first.jpg");
    Game back;
    LoadSkinList(back, folder);
    ASSERT_EQ(back.SkinCount, 9);
    EXPECT_EQ(back.SkinFiles[back.CurrentSkin], "/p/first.jpg");
    EXPECT_EQ(back.SkinNames[8], "First");
    EXPECT_EQ(back.SkinNames[9], "Second");
    // Saving again adds nothing twice.
    ASSERT_EQ(SaveSkinList(second, folder), SaveResult::Saved);
    EXPECT_EQ(second.SkinCount, 9);
    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    EXPECT_EQ(readList(), SkinListText(g));
}

// Skins added elsewhere are taken only as far as fifteen allow; the list saved is one the
// reader takes.
TEST_F(SkinList, SkinsAddedElsewhereFillTheListToFifteenAtMost) {
    LoadSkinList(g, folder);
    screens.files = {"/p/mine.jpg"};
    screens.inputs = {"Mine"};
    AddSkinItem_Click(g, folder);
    writeList(ListOf(12, "12\r\n3\r\n1\r\n")); // another game's twelve skins
    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    ASSERT_EQ(g.SkinCount, 15);
    EXPECT_EQ(g.SkinFiles[9], "/p/1.jpg");
    EXPECT_EQ(g.SkinFiles[15], "/p/7.jpg");
    EXPECT_FALSE(view.menu(Menu::AddSkin).enabled);
    EXPECT_EQ(g.CurrentSkin, 8);
    EXPECT_FALSE(g.RandomSkinEachRound);
    Game back;
    LoadSkinList(back, folder);
    EXPECT_EQ(back.SkinCount, 15);
    EXPECT_EQ(back.SkinNames[8], "Mine");
    EXPECT_EQ(back.CurrentSkin, 8);
    // The five it could not take are kept beside in the list that held them.
    EXPECT_EQ(bytesOf(badPath()), ListOf(12, "12\r\n3\r\n1\r\n"));
}

// The skins another game added wait in its wait file while the list on disk is already full
// with skins of a third game: the save takes in what fits and keeps a copy of the wait file
// beside, which no save reads again. Nothing the user added is lost.
TEST_F(SkinList, AWaitingSkinAFullListCannotTakeIsKeptBeside) {
    // Fourteen skins in common; the list on disk ends with X, the waiting one with Y.
    const auto fifteen = [](const std::string& last) {
        std::string files, names;
        for (int k = 1; k <= 14; ++k) {
            files += "/p/" + std::to_string(k) + ".jpg\r\n";
            names += "Skin " + std::to_string(k) + "\r\n";
        }
        return files + "/p/" + last + ".jpg\r\n" + names + last + "\r\n15\r\n1\r\n0\r\n";
    };
    writeList(fifteen("X"));
    ASSERT_EQ(WriteWaitFile(listPath().string(), fifteen("Y")), SaveResult::Saved);
    LoadSkinList(g, folder);
    ASSERT_EQ(g.SkinCount, 15);

    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    EXPECT_EQ(readList(), fifteen("X"));
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path() != listPath()) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].extension(), kRefusedSuffix);
    EXPECT_EQ(bytesOf(kept[0]), fifteen("Y"));
    EXPECT_FALSE(HasWaitFiles(listPath().string(), kMaxSkinListBytes));

    // The next save finds nothing waiting and keeps the copy as it is.
    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    EXPECT_EQ(entries(), 2u);
    EXPECT_EQ(bytesOf(kept[0]), fifteen("Y"));
}

// Another game holds the folder past the wait: nothing is written then, and the next save
// (here leaving) writes the list as it stands.
TEST_F(SkinList, AListKeptFromTheFileIsSavedAtTheNextSave) {
    g.DataFolder = folder;
    LoadSkinList(g, folder);
    {
        testing::HeldFolderLock other(folder);
        ASSERT_TRUE(other.held());
        screens.files = {"/p/new.jpg"};
        screens.inputs = {"New"};
        AddSkinItem_Click(g, folder);
        EXPECT_EQ(g.SkinCount, 8);
        EXPECT_FALSE(listExists());
    }
    screens.answers = {MsgResult::Ok};
    EXPECT_TRUE(ExitItem_Click(g));
    EXPECT_EQ(readList(), SkinListText(g));
    EXPECT_NE(readList().find("\r\nNew\r\n8\r\n8\r\n0\r\n"), std::string::npos);
}

// A list that begins with two byte-order marks: the second belongs to the first path, and the
// list saved reads back the same.
TEST_F(SkinList, AListBeginningWithTwoByteOrderMarksReadsSavesAndReadsBackTheSame) {
    const std::string mark(kByteOrderMark);
    const std::string list = mark + mark + ListOf(2, "2\r\n2\r\n0\r\n");
    writeList(list);
    LoadSkinList(g, folder);
    ASSERT_EQ(g.SkinCount, 2);
    EXPECT_EQ(g.SkinFiles[1], mark + "/p/1.jpg");
    EXPECT_EQ(g.SkinFiles[2], "/p/2.jpg");
    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    EXPECT_EQ(readList(), list);
    EXPECT_EQ(g.SkinCount, 2); // the first skin is not taken as another game's
    Game back;
    LoadSkinList(back, folder);
    ASSERT_EQ(back.SkinCount, 2);
    EXPECT_EQ(back.SkinFiles[1], mark + "/p/1.jpg");
    EXPECT_EQ(back.SkinNames[1], "Skin 1");
    EXPECT_FALSE(fs::exists(badPath()));
}

TEST_F(SkinList, BytesThatAreNotUtf8AreKeptAsTheyAre) {
    // A name and a path that another program wrote in Latin-1.
    const std::string list =
        "/p/caf\xe9.jpg\r\n/p/2.jpg\r\nCaf\xe9 au lait\r\nSkin 2\r\n2\r\n1\r\n0\r\n";
    writeList(list);
    LoadSkinList(g, folder);
    ASSERT_EQ(g.SkinCount, 2);
    EXPECT_EQ(g.SkinFiles[1], "/p/caf\xe9.jpg");
    EXPECT_EQ(g.SkinNames[1], "Caf\xe9 au lait");
    EXPECT_EQ(view.menu(Menu::SelectSkin, 1).caption, "Caf\xe9 au lait");
    EXPECT_EQ(g.CurrentSkin, 1);
    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    EXPECT_EQ(readList(), list);
    EXPECT_FALSE(fs::exists(badPath()));
}

// Names as long as the name box takes (32,767 letters; Thai letters are three bytes each) and
// paths as long as the system opens.
TEST_F(SkinList, FifteenSkinsWithTheLongestPathsAndNamesSaveAndReadBack) {
    std::string letters;
    for (int k = 0; k < 32767; ++k)
        letters += "\xE0\xB8\x81";
    g.SkinCount = 15;
    for (int i = 1; i <= 15; ++i) {
        std::string path = "/p" + std::to_string(i) + "/";
        path += std::string(kMaxSkinPathBytes - path.size() - 4, 'x') + ".jpg";
        g.SkinFiles[i] = path;
        g.SkinNames[i] = std::to_string(i) + letters;
    }
    g.CurrentSkin = 13;
    g.RandomSkinEachRound = true;
    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    EXPECT_LE(readList().size(), kMaxSkinListBytes);

    Game back;
    RecordingView backView;
    back.setView(backView);
    LoadSkinList(back, folder);
    ASSERT_EQ(back.SkinCount, 15);
    EXPECT_EQ(back.CurrentSkin, 13);
    EXPECT_TRUE(back.RandomSkinEachRound);
    EXPECT_TRUE(backView.menu(Menu::RandomSkin).checked);
    EXPECT_FALSE(backView.menu(Menu::AddSkin).enabled);
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(back.SkinFiles[i], g.SkinFiles[i]) << i;
        EXPECT_EQ(back.SkinFiles[i].size(), kMaxSkinPathBytes) << i;
        // The name is cut before the letter that would pass the bound.
        EXPECT_EQ(back.SkinNames[i], std::to_string(i) + letters.substr(0, 84 * 3)) << i;
    }
    EXPECT_FALSE(fs::exists(badPath()));
}

TEST_F(SkinList, ANameIsShortenedAsItIsTypedAndAPathTooLongToOpenIsNotAdded) {
    LoadSkinList(g, folder);
    screens.files = {"/p/long.jpg", "/" + std::string(kMaxSkinPathBytes, 'x')};
    screens.inputs = {std::string(32767, 'n'), "never asked"};
    AddSkinItem_Click(g, folder);
    ASSERT_EQ(g.SkinCount, 8);
    EXPECT_EQ(g.SkinNames[8], std::string(kMaxSkinNameBytes, 'n'));
    EXPECT_EQ(view.menu(Menu::SelectSkin, 8).caption, std::string(kMaxSkinNameBytes, 'n'));
    AddSkinItem_Click(g, folder);
    EXPECT_EQ(g.SkinCount, 8);
    EXPECT_EQ(screens.nameBoxes.size(), 1u);

    Game back;
    LoadSkinList(back, folder);
    EXPECT_EQ(back.SkinCount, 8);
    EXPECT_EQ(back.SkinNames[8], std::string(kMaxSkinNameBytes, 'n'));
}

TEST_F(SkinList, AStateTheReaderWouldRefuseIsNeverSavedOverTheList) {
    writeList(ListOf(2, "2\r\n2\r\n0\r\n"));
    g.SkinCount = 0;
    EXPECT_EQ(SaveSkinList(g, folder), SaveResult::NotSaved);
    g.SkinCount = 16;
    EXPECT_EQ(SaveSkinList(g, folder), SaveResult::NotSaved);
    EXPECT_EQ(readList(), ListOf(2, "2\r\n2\r\n0\r\n"));
}

TEST_F(SkinList, ALoneCarriageReturnReadsAsItIsSavedSoARoundTripKeepsEveryValue) {
    writeList("/p/a\rb.jpg\r\nTop\rBottom\r\r\n1\r\n1\r\n0\r\n");
    LoadSkinList(g, folder);
    ASSERT_EQ(g.SkinCount, 1);
    EXPECT_EQ(g.SkinFiles[1], "/p/a b.jpg");
    EXPECT_EQ(g.SkinNames[1], "Top Bottom ");
    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    EXPECT_EQ(readList(), "/p/a b.jpg\r\nTop Bottom \r\n1\r\n1\r\n0\r\n");

    Game back;
    LoadSkinList(back, folder);
    ASSERT_EQ(back.SkinCount, 1);
    EXPECT_EQ(back.SkinFiles[1], g.SkinFiles[1]);
    EXPECT_EQ(back.SkinNames[1], g.SkinNames[1]);
}

TEST_F(SkinList, ASaveCutOffEarlierLeavesNothingBehindAndTheListKeepsItsPermissions) {
    const mode_t umaskBefore = ::umask(022);
    const std::string leftover = listPath().string() + kTempSuffix;
    LoadSkinList(g, folder);
    // A save killed before its rename leaves its temporary file beside the list.
    std::ofstream(leftover, std::ios::binary) << "/p/1.jpg\r\n";
    ASSERT_EQ(SaveSkinList(g, folder), SaveResult::Saved);
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(fs::status(listPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                        fs::perms::group_read |
                                                        fs::perms::others_read);

    fs::permissions(listPath(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::ofstream(leftover, std::ios::binary) << "/p/1.jpg\r\n";
    screens.files = {"/p/new.jpg"};
    screens.inputs = {"New"};
    AddSkinItem_Click(g, folder); // saves the list
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(readList(), SkinListText(g));
    EXPECT_EQ(fs::status(listPath()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ::umask(umaskBefore);
}

TEST_F(SkinList, RandomLineOnChecksOnlyTheRandomItemAndShowsTheSavedSkin) {
    writeList(ListOf(8, "8\r\n3\r\n1\r\n"));
    LoadSkinList(g, folder);
    EXPECT_TRUE(g.RandomSkinEachRound);
    EXPECT_EQ(g.CurrentSkin, 3);
    EXPECT_TRUE(view.menu(Menu::RandomSkin).checked);
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(view.menu(Menu::SelectSkin, i).checked) << i;
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "/p/3.jpg");
    // The window keeps its design colour until a skin is chosen from the menu.
    EXPECT_EQ(g.WindowBackColor, 0x808080u);
    EXPECT_EQ(view.controls.count({Ctl::Window, 0}) ? view.at(Ctl::Window, 0).back : 0u, 0u);
}

TEST_F(SkinList, ChoosingASkinSetsItsColourChecksItAndEndsRandomSkins) {
    const std::uint32_t colours[] = {0, 0x8000, 0x404080, 0x808000, 0x0, 0x808080};
    LoadSkinList(g, folder);
    RandomSkinItem_Click(g);
    for (int i = 1; i <= 5; ++i) {
        SelectSkinItem_Click(g, i);
        EXPECT_EQ(g.WindowBackColor, colours[i]) << i;
        EXPECT_EQ(view.at(Ctl::Window, 0).back, colours[i]) << i;
        EXPECT_FALSE(view.at(Ctl::Decoration, 0).visible);
        EXPECT_FALSE(g.RandomSkinEachRound);
        EXPECT_FALSE(view.menu(Menu::RandomSkin).checked);
    }
    SelectSkinItem_Click(g, 3);
    SelectSkinItem_Click(g, 6); // no colour of its own, no picture
    EXPECT_EQ(g.WindowBackColor, 0x808000u);
    EXPECT_EQ(view.at(Ctl::Window, 0).back, 0x808000u);
    EXPECT_TRUE(view.at(Ctl::Decoration, 0).visible);
    EXPECT_EQ(view.at(Ctl::StatusStrip, 0).back, 0x808000u);
    EXPECT_EQ(g.CurrentSkin, 6);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(view.menu(Menu::SelectSkin, i).checked, i == 6) << i;

    RandomSkinItem_Click(g);
    RandomSkinItem_Click(g); // again: nothing changes
    EXPECT_TRUE(g.RandomSkinEachRound);
    EXPECT_EQ(g.CurrentSkin, 6);
    EXPECT_TRUE(view.menu(Menu::RandomSkin).checked);
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(view.menu(Menu::SelectSkin, i).checked) << i;

    SelectSkinItem_Click(g, 8); // no such skin: nothing happens
    EXPECT_EQ(g.CurrentSkin, 6);
    EXPECT_TRUE(g.RandomSkinEachRound);
}

TEST_F(SkinList, AddingASkinSelectsItAndRewritesTheList) {
    LoadSkinList(g, folder);
    screens.files = {"/home/u/Pictures/beach.JPG"};
    screens.inputs = {"Beach"};
    AddSkinItem_Click(g, folder);

    ASSERT_EQ(screens.dialogs.size(), 1u);
    EXPECT_EQ(screens.dialogs[0].first, "Add New Skin...");
    EXPECT_EQ(screens.dialogs[0].second, "Jpeg File (*.jpg)|*.jpg|Bitmap File (*.bmp)|*.bmp");
    ASSERT_EQ(screens.nameBoxes.size(), 1u);
    EXPECT_EQ(screens.nameBoxes[0],
              std::make_tuple(std::string("Please Input your Skin Name "), std::string("Skin Name"),
                              std::string("/home/u/Pictures/beach.JPG")));
    EXPECT_EQ(g.SkinCount, 8);
    EXPECT_EQ(g.CurrentSkin, 8);
    EXPECT_EQ(g.SkinFiles[8], "/home/u/Pictures/beach.JPG");
    EXPECT_EQ(view.menu(Menu::SelectSkin, 8).caption, "Beach");
    EXPECT_TRUE(view.menu(Menu::SelectSkin, 8).visible);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(view.menu(Menu::SelectSkin, i).checked, i == 8) << i;
    EXPECT_EQ(view.at(Ctl::Window, 0).back, 0x808080u); // the colour of skin 5 stays
    EXPECT_TRUE(view.at(Ctl::Decoration, 0).visible);
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "/home/u/Pictures/beach.JPG");
    EXPECT_TRUE(view.menu(Menu::AddSkin).enabled);

    const std::string text = readList();
    EXPECT_EQ(text, SkinListText(g));
    EXPECT_NE(text.find("\r\nBeach\r\n8\r\n8\r\n0\r\n"), std::string::npos);
}

TEST_F(SkinList, CancellingTheDialogOrTheNameBoxAddsNothingAndWritesNothing) {
    LoadSkinList(g, folder);
    AddSkinItem_Click(g, folder); // cancelled at the dialog
    EXPECT_TRUE(screens.nameBoxes.empty());
    screens.files = {"/p/x.bmp"};
    AddSkinItem_Click(g, folder); // cancelled at the name box
    EXPECT_EQ(screens.nameBoxes.size(), 1u);
    EXPECT_EQ(g.SkinCount, 7);
    EXPECT_EQ(g.CurrentSkin, 5);
    EXPECT_TRUE(view.menu(Menu::SelectSkin, 5).checked);
    EXPECT_FALSE(view.menu(Menu::SelectSkin, 8).visible);
    EXPECT_FALSE(listExists());
}

TEST_F(SkinList, LineBreaksNeverBreakTheListsLines) {
    LoadSkinList(g, folder);
    screens.files = {"/p/two\nlines.jpg", "/p/ok.jpg"};
    screens.inputs = {"Top\r\nand\nbottom"};
    AddSkinItem_Click(g, folder); // the path would break the list: not added, no name asked
    EXPECT_TRUE(screens.nameBoxes.empty());
    EXPECT_EQ(g.SkinCount, 7);
    AddSkinItem_Click(g, folder);
    ASSERT_EQ(g.SkinCount, 8);
    EXPECT_EQ(g.SkinNames[8], "Top  and bottom");

    Game back;
    LoadSkinList(back, folder);
    EXPECT_EQ(back.SkinCount, 8);
    EXPECT_EQ(back.SkinNames[8], "Top  and bottom");
}

TEST_F(SkinList, TheFifteenthSkinDisablesAddingAlsoOnTheNextStart) {
    LoadSkinList(g, folder);
    for (int k = 8; k <= 15; ++k) {
        screens.files.push_back("/p/" + std::to_string(k) + ".jpg");
        screens.inputs.push_back("Skin " + std::to_string(k));
        AddSkinItem_Click(g, folder);
        EXPECT_EQ(view.menu(Menu::AddSkin).enabled, k < 15) << k;
    }
    EXPECT_EQ(g.SkinCount, 15);
    screens.files = {"/p/16.jpg"};
    screens.inputs = {"Skin 16"};
    AddSkinItem_Click(g, folder); // the disabled item does nothing
    EXPECT_EQ(g.SkinCount, 15);

    Game back;
    RecordingView backView;
    back.setView(backView);
    LoadSkinList(back, folder);
    EXPECT_EQ(back.SkinCount, 15);
    EXPECT_FALSE(backView.menu(Menu::AddSkin).enabled);
    EXPECT_EQ(back.CurrentSkin, 15);
}

TEST_F(SkinList, TheTablesLoadReadsTheListAndLeavingWritesItOnOkOnly) {
    g.DataFolder = folder;
    g.PlayerName = "Mali";
    writeList(ListOf(9, "9\r\n9\r\n0\r\n"));
    Form_Load(g, 11880, 8310);
    EXPECT_EQ(g.SkinCount, 9);
    EXPECT_EQ(g.CurrentSkin, 9);
    EXPECT_TRUE(view.menu(Menu::SelectSkin, 9).checked);

    SelectSkinItem_Click(g, 2);
    screens.answers = {MsgResult::Cancel, MsgResult::Cancel};
    EXPECT_FALSE(ExitItem_Click(g));
    EXPECT_TRUE(Form_QueryUnload(g)); // cancelled
    EXPECT_EQ(readList(), ListOf(9, "9\r\n9\r\n0\r\n"));

    EXPECT_TRUE(ExitItem_Click(g));
    EXPECT_EQ(readList(), ListOf(9, "9\r\n2\r\n0\r\n"));
    RandomSkinItem_Click(g);
    EXPECT_FALSE(Form_QueryUnload(g)); // the close goes on
    EXPECT_EQ(readList(), ListOf(9, "9\r\n2\r\n1\r\n"));
}

TEST_F(SkinList, AShortListHidesTheMenuItemsOfSkinsItDoesNotHold) {
    writeList(ListOf(3, "3\r\n2\r\n0\r\n"));
    LoadSkinList(g, folder);
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(view.menu(Menu::SelectSkin, i).visible, i <= 3) << i;
}

} // namespace
} // namespace korvanta
