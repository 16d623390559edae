#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "flow/startup.h"
#include "rules/game.h"
#include "shared/fileops.h"
#include "shell/gameover.h"
#include "shell/records.h"
#include "shell/start.h"
#include "support/fake_seam.h"
#include "support/held_lock.h"
#include "support/ordinary_user.h"
#include "table/skinlist.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;
using testing::RecordingView;
using testing::ScriptedScreens;

class StartTest : public ::testing::Test {
  protected:
    Game g;
    RecordingView view;
    ScriptedScreens screens;
    std::string temp;

    void SetUp() override {
        g.setView(view);
        g.setScreens(screens);
        std::string tmpl = (fs::temp_directory_path() / "korvanta-start-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        temp = tmpl;
    }
    void TearDown() override {
        fs::permissions(temp, fs::perms::owner_all);
        fs::remove_all(temp);
    }
};

TEST_F(StartTest, MainSetsTheDefaultsPlaysTheIntroAndMakesTheDataFolder) {
    g.CurRound = 9;
    g.AnimStep = 5;
    g.ThinkDelayMs = 7;
    g.EasyLevel = true;
    g.MissionMode = false;
    const std::string folder = temp + "/data/korvanta";
    Main(g, folder);
    EXPECT_EQ(g.CurRound, 0);
    EXPECT_EQ(g.AnimStep, 100);
    EXPECT_EQ(g.ThinkDelayMs, 1000);
    EXPECT_TRUE(g.MissionMode);
    EXPECT_FALSE(g.EasyLevel || g.HardLevel);
    ASSERT_EQ(screens.openings.size(), 1u);
    EXPECT_TRUE(screens.openings[0].MissionMode);
    EXPECT_FALSE(screens.openings[0].EasyLevel || screens.openings[0].HardLevel);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(g.DataFolder, folder);

    // A second start finds the folder and changes nothing in it.
    std::ofstream(folder + "/ScoreData.Dat") << "keep\r\n";
    Game again;
    Main(again, folder);
    EXPECT_EQ(again.DataFolder, folder);
    std::ifstream in(folder + "/ScoreData.Dat");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "keep\r");
}

// Root may write anywhere: the body runs as an ordinary user.
TEST_F(StartTest, AFolderThatCannotBeMadeLeavesTheRunWithoutRecords) {
    testing::RunAsOrdinaryUser({temp}, [this] {
        fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_exec);
        Main(g, temp + "/data");
        EXPECT_EQ(g.DataFolder, "");
        EXPECT_EQ(screens.openings.size(), 1u);
        EXPECT_FALSE(fs::exists(temp + "/data"));
    });
}

TEST_F(StartTest, AFileWhereTheFolderShouldBeLeavesTheRunWithoutRecords) {
    std::ofstream(temp + "/data") << "x";
    Main(g, temp + "/data/korvanta");
    EXPECT_EQ(g.DataFolder, "");
    // The game is still won and played; nothing is saved.
    g.GameWon = true;
    g.PlayerMoney = 5;
    ShowGameOver(g);
    EXPECT_FALSE(fs::exists(temp + "/data/korvanta"));
}

TEST_F(StartTest, TheNameIsAskedOnceAndTakenAsTyped) {
    struct Case {
        std::string typed, name;
    };
    const Case cases[] = {
        {"Mali", "Mali"},
        {"Somchai Jaidee", "Somchai Jaidee"}, // longer than the prompt's 8: used whole
        {std::string(10, ' '), "Noname"},
        {std::string(9, ' '), std::string(9, ' ')},
        {std::string(11, ' '), std::string(11, ' ')},
        {"", ""}, // an empty answer or Cancel
    };
    for (const Case& c : cases) {
        Game fresh;
        ScriptedScreens s;
        fresh.setScreens(s);
        s.inputs.push_back(c.typed);
        AskPlayerName(fresh);
        EXPECT_EQ(fresh.PlayerName, c.name) << "typed '" << c.typed << "'";
        EXPECT_EQ(fresh.Players[kUser].Name, c.name);
    }
    g.PlayerName = "Set";
    screens.inputs.push_back("Other");
    AskPlayerName(g);
    EXPECT_EQ(g.PlayerName, "Set");
    EXPECT_EQ(screens.inputs.size(), 1u);
}

TEST_F(StartTest, FormLoadPrimesTheRecordsAndStartsAMissionGameAtTheBeginnerTable) {
    g.DataFolder = temp;
    std::ofstream(ScoreFilePath(temp), std::ios::binary)
        << "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n 900\r\n 800\r\n 700\r\nx\r\ny\r\nz\r\n 60\r\n 0\r\n\r\n";
    screens.inputs.push_back("Mali");
    g.ShowRunLayOffs = g.ShowSetLayOffs = true;
    Form_Load(g, 11880, 8310);
    EXPECT_EQ(g.PlayerName, "Mali");
    EXPECT_FALSE(g.ShowRunLayOffs || g.ShowSetLayOffs);
    EXPECT_EQ(g.SkinCount, 7); // no skin list yet: the built-in skins
    EXPECT_FALSE(g.ChatLines[0][0].empty());
    EXPECT_FALSE(g.ChatLines[1][5].empty());
    EXPECT_TRUE(g.ChatLines[2][0].empty());
    EXPECT_EQ(g.AnimMaxX, 11880);
    EXPECT_EQ(g.AnimMaxY, 8310);
    EXPECT_EQ(g.BestMoney[1], 900);
    EXPECT_EQ(g.BestMoney[3], 700);
    EXPECT_EQ(g.BestTime[1], 60);
    EXPECT_EQ(g.BestTime[2], 10000); // a place of 0 seconds counts as empty
    EXPECT_EQ(g.BestTime[3], 10000);
    EXPECT_TRUE(g.MissionMode);
    EXPECT_TRUE(g.EasyLevel);
    EXPECT_EQ(g.EndScore, 300);
    ASSERT_EQ(screens.openings.size(), 1u);
    EXPECT_TRUE(screens.openings[0].EasyLevel);
    EXPECT_EQ(screens.openings[0].Money, " 8000");
}

TEST_F(StartTest, WithoutARecordsFileTheThresholdsAreEmpty) {
    g.DataFolder = temp;
    g.PlayerName = "Mali";
    Form_Load(g, 100, 100);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(g.BestMoney[i], 0);
        EXPECT_EQ(g.BestTime[i], 10000);
    }
    EXPECT_FALSE(fs::exists(ScoreFilePath(temp)));
}

TEST_F(StartTest, LeavingWithOkSavesTheSkinListAndCancelWritesNothing) {
    g.DataFolder = temp;
    g.PlayerName = "Mali";
    Form_Load(g, 100, 100);
    const std::string list = temp + "/SkinFileName.txt";
    screens.answers = {MsgResult::Cancel, MsgResult::Cancel};
    EXPECT_TRUE(Form_QueryUnload(g));
    EXPECT_FALSE(ExitItem_Click(g));
    EXPECT_FALSE(fs::exists(list));
    screens.answers = {MsgResult::Ok};
    EXPECT_TRUE(ExitItem_Click(g));
    EXPECT_TRUE(fs::is_regular_file(list));
    EXPECT_FALSE(fs::exists(ScoreFilePath(temp))); // the records are written only by a won game
}

TEST_F(StartTest, BothExitPromptsAskAndOnlyOkEnds) {
    screens.answers = {MsgResult::Cancel, MsgResult::Ok, MsgResult::Cancel, MsgResult::Ok};
    EXPECT_TRUE(Form_QueryUnload(g)); // cancelled
    EXPECT_FALSE(Form_QueryUnload(g));
    EXPECT_FALSE(ExitItem_Click(g));
    EXPECT_TRUE(ExitItem_Click(g));
    ASSERT_EQ(screens.messages.size(), 4u);
    EXPECT_EQ(screens.messages[0].text, " กดปุ่ม OK เพื่อจบโปรแกรม  กดปุ่ม Cancle เพื่อยกเลิก ");
    EXPECT_EQ(screens.messages[2].text, " กดปุ่ม OK เพื่อจบโปรแกรม กดปุ่ม Cancle เพื่อยกเลิก ");
    for (const auto& m : screens.messages) {
        EXPECT_EQ(m.title, "จบโปรแกรม");
        EXPECT_EQ(m.icon, MsgIcon::Question);
        EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
    }
}

TEST_F(StartTest, TheHallOfFameMenuItemReadsTheFileAgain) {
    g.DataFolder = temp;
    g.ScoreData[1] = "stale";
    std::ofstream(ScoreFilePath(temp), std::ios::binary) << "Mali\r\n";
    BestTimeItem_Click(g);
    ASSERT_EQ(screens.halls.size(), 1u);
    EXPECT_EQ(screens.halls[0].Names[1], "Mali");
    EXPECT_EQ(screens.halls[0].Names[2], "Mali"); // a short file repeats its last line
}

// Screens whose file dialog picks one file.
struct PickingScreens : ScriptedScreens {
    std::string file;
    std::string openFileDialog(const std::string&, const std::string&) override {
        return std::exchange(file, {});
    }
};

std::string BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Mali has just won a game: 700 baht in 50 seconds.
void WonByMali(Game& game) {
    game.PlayerMoney = 700;
    game.GameSeconds = 50;
    game.GameTimeText = " 0:00:50";
}

// The user adds the skin "New" (/p/new.jpg) from the skin menu.
void AddNewSkin(Game& game, PickingScreens& screens, const std::string& folder) {
    screens.file = "/p/new.jpg";
    screens.inputs = {"New"};
    AddSkinItem_Click(game, folder);
}

// Another game holds the data folder (a lock of its own open file description) from before the
// user's win until after the user leaves. Neither the won game nor the added skin is lost: the
// next game on the folder shows both at once, and its next save puts each into the files once.
TEST_F(StartTest, WhatABusyFolderKeptFromTheFilesUntilLeavingReachesThemOnceAtTheNextSave) {
    const std::string list = temp + "/SkinFileName.txt";
    PickingScreens first;
    g.setScreens(first);
    g.DataFolder = temp;
    g.PlayerName = "Mali";
    Form_Load(g, 100, 100);
    {
        testing::HeldFolderLock other(temp);
        ASSERT_TRUE(other.held());
        WonByMali(g);
        EXPECT_EQ(UpdateRecords(g, temp), SaveResult::LockBusy);
        AddNewSkin(g, first, temp);
        ASSERT_EQ(g.SkinCount, 8);
        first.answers = {MsgResult::Ok};
        EXPECT_TRUE(ExitItem_Click(g));
        EXPECT_TRUE(g.PendingRecords.empty());
        EXPECT_FALSE(g.SkinsPutOff);
        EXPECT_FALSE(fs::exists(ScoreFilePath(temp)));
        EXPECT_FALSE(fs::exists(list));
    }

    Game second;
    RecordingView secondView;
    PickingScreens secondScreens;
    second.setView(secondView);
    second.setScreens(secondScreens);
    second.DataFolder = temp;
    second.PlayerName = "Bo";
    Form_Load(second, 100, 100);
    EXPECT_EQ(second.BestMoney[1], 700);
    ASSERT_EQ(second.SkinCount, 8);
    EXPECT_EQ(second.SkinNames[8], "New");
    EXPECT_TRUE(secondView.menu(Menu::SelectSkin, 8).visible);

    secondScreens.answers = {MsgResult::Ok};
    EXPECT_TRUE(ExitItem_Click(second));
    const std::string records =
        "Mali\r\n-\r\n-\r\nMali\r\n-\r\n-\r\n 700\r\n 0\r\n 0\r\n 0:00:50\r\n"
        "\r\n\r\n 50\r\n 10000\r\n 10000\r\n";
    EXPECT_EQ(BytesOf(ScoreFilePath(temp)), records);
    EXPECT_EQ(Count(BytesOf(list), "\r\n/p/new.jpg\r\n"), 1u);
    EXPECT_EQ(Count(BytesOf(list), "\r\nNew\r\n"), 1u);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(temp))
        ++entries;
    EXPECT_EQ(entries, 2u); // the wait files are gone

    // Later saves enter nothing twice.
    second.PlayerMoney = 0;
    second.GameSeconds = 20000;
    EXPECT_EQ(UpdateRecords(second, temp), SaveResult::Saved);
    EXPECT_EQ(BytesOf(ScoreFilePath(temp)), records);
    EXPECT_EQ(SaveSkinList(second, temp), SaveResult::Saved);
    EXPECT_EQ(Count(BytesOf(list), "\r\n/p/new.jpg\r\n"), 1u);
}

constexpr const char* kNotKept =
    " บันทึกผลการเล่นไม่ได้ (ดิสก์เต็มหรือเขียนไฟล์ไม่ได้)  กดปุ่ม OK เพื่อจบโปรแกรมโดยไม่บันทึก  "
    "กดปุ่ม Cancel เพื่อกลับไปเล่นต่อ ";

// Nothing can be written from a win until after leaving (a full disk: the file size limit is
// 0), or there is no data folder. Leaving tells so in a second box: Cancel plays on with the won
// game and the added skin kept, and the next leaving tries again; OK ends without them. Both
// ways of leaving ask.
TEST_F(StartTest, WhatCannotBeKeptOnDiskWhenLeavingIsToldAndCancelPlaysOnWithNothingLost) {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto diskFull = [&limit](bool full) {
        std::signal(SIGXFSZ, full ? SIG_IGN : SIG_DFL);
        rlimit now = limit;
        if (full) now.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &now);
    };
    // Space comes back however the test ends.
    const std::unique_ptr<void, std::function<void(void*)>> spaceAgain(
        &limit, [&diskFull](void*) { diskFull(false); });
    struct Way {
        const char* what;
        std::function<bool(Game&)> ends; // leaving this way ends the program
    };
    const Way ways[] = {
        {"the close box", [](Game& game) { return !Form_QueryUnload(game); }},
        {"Exit Game", [](Game& game) { return ExitItem_Click(game); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        for (const auto& e : fs::directory_iterator(temp))
            fs::remove_all(e.path());
        Game game;
        RecordingView v;
        PickingScreens s;
        game.setView(v);
        game.setScreens(s);
        game.DataFolder = temp;
        game.PlayerName = "Mali";
        Form_Load(game, 100, 100);
        diskFull(true);
        WonByMali(game);
        EXPECT_EQ(UpdateRecords(game, temp), SaveResult::NotSaved);
        AddNewSkin(game, s, temp);
        ASSERT_TRUE(game.SkinsPutOff);

        s.answers = {MsgResult::Ok, MsgResult::Cancel};
        EXPECT_FALSE(way.ends(game));
        EXPECT_FALSE(game.Leaving);
        ASSERT_EQ(s.messages.size(), 2u);
        EXPECT_EQ(s.messages[1].text, kNotKept);
        EXPECT_EQ(s.messages[1].title, "จบโปรแกรม");
        EXPECT_EQ(s.messages[1].icon, MsgIcon::Question);
        EXPECT_EQ(s.messages[1].buttons, MsgButtons::OkCancel);
        EXPECT_EQ(game.PendingRecords.size(), 1u);
        EXPECT_TRUE(game.SkinsPutOff);
        EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator{}), 0);

        // Space again: the next leaving saves both and asks nothing more.
        diskFull(false);
        s.answers = {MsgResult::Ok};
        EXPECT_TRUE(way.ends(game));
        EXPECT_EQ(s.messages.size(), 3u);
        EXPECT_EQ(BytesOf(ScoreFilePath(temp)).substr(0, 6), "Mali\r\n");
        EXPECT_EQ(Count(BytesOf(temp + "/SkinFileName.txt"), "\r\nNew\r\n"), 1u);

        // Still full at the last leaving: OK ends all the same.
        game.Leaving = false;
        game.PlayerMoney = 900;
        diskFull(true);
        EXPECT_EQ(UpdateRecords(game, temp), SaveResult::NotSaved);
        s.answers = {MsgResult::Ok, MsgResult::Ok};
        EXPECT_TRUE(way.ends(game));
        EXPECT_EQ(s.messages.size(), 5u);
        EXPECT_EQ(s.messages[4].text, kNotKept);
        diskFull(false);
    }

    // Without a data folder a won game can be kept nowhere either.
    g.PlayerMoney = 700;
    EXPECT_EQ(UpdateRecords(g, ""), SaveResult::NotSaved);
    screens.answers = {MsgResult::Ok, MsgResult::Cancel};
    EXPECT_FALSE(ExitItem_Click(g));
    ASSERT_EQ(screens.messages.size(), 2u);
    EXPECT_EQ(screens.messages[1].text, kNotKept);
}

// Every sync fails from a win until after leaving: the records file cannot be replaced safely,
// but the wait file's bytes are on the disk all the same. It is kept, nothing is told, and the
// next game enters the won game once.
TEST_F(StartTest, AWonGameWhoseSyncsAllFailIsKeptInAWaitFileWhenLeaving) {
    g.DataFolder = temp;
    g.PlayerName = "Mali";
    Form_Load(g, 100, 100);
    SetSyncCall([](int) { return -1; });
    WonByMali(g);
    const SaveResult won = UpdateRecords(g, temp);
    screens.answers = {MsgResult::Ok};
    const bool ends = ExitItem_Click(g);
    SetSyncCall(nullptr);
    EXPECT_EQ(won, SaveResult::NotSaved);
    EXPECT_TRUE(ends);
    EXPECT_EQ(screens.messages.size(), 1u);
    EXPECT_TRUE(g.PendingRecords.empty());
    EXPECT_FALSE(fs::exists(ScoreFilePath(temp)));

    Game next;
    EXPECT_EQ(ReadScoreData(next, temp).Names[1], "Mali");
    next.PlayerName = "Bo";
    next.PlayerMoney = 0;
    next.GameSeconds = 20000;
    EXPECT_EQ(UpdateRecords(next, temp), SaveResult::Saved);
    const std::string records = BytesOf(ScoreFilePath(temp));
    EXPECT_EQ(Count(records, "Mali\r\n"), 2u); // once in each list
    EXPECT_EQ(Count(records, " 700\r\n"), 1u);
}

} // namespace
} // namespace korvanta
