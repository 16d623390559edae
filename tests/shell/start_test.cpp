#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
#include "support/failing_disk.h"
#include "support/fake_seam.h"
#include "support/held_lock.h"
#include "support/ordinary_user.h"
#include "table/skinlist.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;
using testing::MessageCall;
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

// Root may write anywhere: the body runs as an ordinary user. A folder that cannot be made
// holds up nothing; the run keeps its name for a save that can make it.
TEST_F(StartTest, AFolderThatCannotBeMadeStartsTheRunAllTheSame) {
    testing::RunAsOrdinaryUser({temp}, [this] {
        fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_exec);
        Main(g, temp + "/data");
        EXPECT_EQ(g.DataFolder, temp + "/data");
        EXPECT_EQ(screens.openings.size(), 1u);
        EXPECT_FALSE(fs::exists(temp + "/data"));
    });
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

// A game started on a data folder as the table window's load starts it, by a user who has
// typed a name.
struct StartedGame {
    Game game;
    RecordingView view;
    PickingScreens screens;
    StartedGame(const std::string& folder, const std::string& name) {
        game.setView(view);
        game.setScreens(screens);
        game.DataFolder = folder;
        game.PlayerName = name;
        Form_Load(game, 100, 100);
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
void AddNewSkin(StartedGame& s) {
    s.screens.file = "/p/new.jpg";
    s.screens.inputs = {"New"};
    AddSkinItem_Click(s.game, s.game.DataFolder);
}

// Another game holds the data folder (a lock of its own open file description) from before the
// user's win until after the user leaves. Neither the won game nor the added skin is lost: the
// next game on the folder shows both at once, and its next save puts each into the files once.
TEST_F(StartTest, WhatABusyFolderKeptFromTheFilesUntilLeavingReachesThemOnceAtTheNextSave) {
    const std::string list = temp + "/SkinFileName.txt";
    {
        StartedGame first(temp, "Mali");
        testing::HeldFolderLock other(temp);
        ASSERT_TRUE(other.held());
        WonByMali(first.game);
        EXPECT_EQ(UpdateRecords(first.game, temp), SaveResult::LockBusy);
        AddNewSkin(first);
        ASSERT_EQ(first.game.SkinCount, 8);
        first.screens.answers = {MsgResult::Ok};
        EXPECT_TRUE(ExitItem_Click(first.game));
        EXPECT_TRUE(first.game.PendingRecords.empty());
        EXPECT_FALSE(first.game.SkinsPutOff);
        EXPECT_FALSE(fs::exists(ScoreFilePath(temp)));
        EXPECT_FALSE(fs::exists(list));
    }

    StartedGame second(temp, "Bo");
    EXPECT_EQ(second.game.BestMoney[1], 700);
    ASSERT_EQ(second.game.SkinCount, 8);
    EXPECT_EQ(second.game.SkinNames[8], "New");
    EXPECT_TRUE(second.view.menu(Menu::SelectSkin, 8).visible);

    second.screens.answers = {MsgResult::Ok};
    EXPECT_TRUE(ExitItem_Click(second.game));
    const std::string records =
        "Mali\r\n-\r\n-\r\nMali\r\n-\r\n-\r\n 700\r\n 0\r\n 0\r\n 0:00:50\r\n"
        "\r\n\r\n 50\r\n 10000\r\n 10000\r\n";
    EXPECT_EQ(BytesOf(ScoreFilePath(temp)), records);
    EXPECT_EQ(Count(BytesOf(list), "\r\n/p/new.jpg\r\n"), 1u);
    EXPECT_EQ(Count(BytesOf(list), "\r\nNew\r\n"), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator{}), 2);

    // Later saves enter nothing twice.
    second.game.PlayerMoney = 0;
    second.game.GameSeconds = 20000;
    EXPECT_EQ(UpdateRecords(second.game, temp), SaveResult::Saved);
    EXPECT_EQ(BytesOf(ScoreFilePath(temp)), records);
    EXPECT_EQ(SaveSkinList(second.game, temp), SaveResult::Saved);
    EXPECT_EQ(Count(BytesOf(list), "\r\n/p/new.jpg\r\n"), 1u);
}

// The box that tells what cannot be kept: its words name what would be lost, and Enter or Esc
// plays on (its default is Cancel), unlike the exit box before it.
bool Names(const MessageCall& box, const char* what) {
    return box.text.find(what) != std::string::npos;
}
void ExpectNotKeptBox(const MessageCall& box, bool games, bool skins) {
    EXPECT_EQ(box.buttons, MsgButtons::OkCancelSafe);
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_EQ(box.title, "จบโปรแกรม");
    EXPECT_EQ(Names(box, "ผลการเล่น"), games) << box.text;
    EXPECT_EQ(Names(box, "สกิน"), skins) << box.text;
}

// Nothing can be written from a win until after leaving (a full disk: the file size limit is
// 0). Leaving tells so in a second box: Cancel plays on with the won game and the added skin
// kept, and the next leaving tries again; OK ends without them. Both ways of leaving ask.
TEST_F(StartTest, WhatCannotBeKeptOnDiskWhenLeavingIsToldAndCancelPlaysOnWithNothingLost) {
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
        StartedGame s(temp, "Mali");
        auto diskFull = std::make_unique<testing::FileSizeLimit>(0);
        WonByMali(s.game);
        EXPECT_EQ(UpdateRecords(s.game, temp), SaveResult::NotSaved);
        AddNewSkin(s);
        ASSERT_TRUE(s.game.SkinsPutOff);

        s.screens.answers = {MsgResult::Ok, MsgResult::Cancel};
        EXPECT_FALSE(way.ends(s.game));
        EXPECT_FALSE(s.game.Leaving);
        ASSERT_EQ(s.screens.messages.size(), 2u);
        ExpectNotKeptBox(s.screens.messages[1], true, true);
        EXPECT_EQ(s.game.PendingRecords.size(), 1u);
        EXPECT_TRUE(s.game.SkinsPutOff);
        EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator{}), 0);

        // Space again: the next leaving saves both and asks nothing more.
        diskFull.reset();
        s.screens.answers = {MsgResult::Ok};
        EXPECT_TRUE(way.ends(s.game));
        EXPECT_EQ(s.screens.messages.size(), 3u);
        EXPECT_EQ(BytesOf(ScoreFilePath(temp)).substr(0, 6), "Mali\r\n");
        EXPECT_EQ(Count(BytesOf(temp + "/SkinFileName.txt"), "\r\nNew\r\n"), 1u);

        // Still full at the last leaving, with a won game alone waiting: OK ends all the same.
        s.game.Leaving = false;
        s.game.PlayerMoney = 900;
        diskFull = std::make_unique<testing::FileSizeLimit>(0);
        EXPECT_EQ(UpdateRecords(s.game, temp), SaveResult::NotSaved);
        s.screens.answers = {MsgResult::Ok, MsgResult::Ok};
        EXPECT_TRUE(way.ends(s.game));
        ASSERT_EQ(s.screens.messages.size(), 5u);
        ExpectNotKeptBox(s.screens.messages[4], true, false);
    }
}

// `~/.local/share` is a file, so the start cannot make the data folder: a skin added then can
// be kept nowhere, and leaving tells so, naming the skin alone. Once the user has moved the
// file away, the next leaving makes the folder and keeps the skin, asking nothing more.
TEST_F(StartTest, ADataFolderThatCouldNotBeMadeAtTheStartIsMadeByTheFirstSaveThatCan) {
    const std::string share = temp + "/share";
    std::ofstream(share) << "x";
    Main(g, share + "/korvanta");
    StartedGame s(g.DataFolder, "Mali");
    AddNewSkin(s);
    ASSERT_TRUE(s.game.SkinsPutOff);
    s.screens.answers = {MsgResult::Ok, MsgResult::Cancel};
    EXPECT_FALSE(ExitItem_Click(s.game));
    ASSERT_EQ(s.screens.messages.size(), 2u);
    ExpectNotKeptBox(s.screens.messages[1], false, true);

    fs::remove(share);
    s.screens.answers = {MsgResult::Ok};
    EXPECT_TRUE(ExitItem_Click(s.game));
    EXPECT_EQ(s.screens.messages.size(), 3u);
    EXPECT_FALSE(s.game.SkinsPutOff);
    EXPECT_EQ(Count(BytesOf(share + "/korvanta/SkinFileName.txt"), "\r\nNew\r\n"), 1u);

    // A won game finds the folder as well.
    WonByMali(s.game);
    EXPECT_EQ(UpdateRecords(s.game, s.game.DataFolder), SaveResult::Saved);
    EXPECT_EQ(BytesOf(ScoreFilePath(s.game.DataFolder)).substr(0, 6), "Mali\r\n");
}

// Without a data folder at all (no place for one was found) a won game can be kept nowhere.
TEST_F(StartTest, WithoutADataFolderAWonGameIsToldAsNotKept) {
    g.PlayerMoney = 700;
    EXPECT_EQ(UpdateRecords(g, ""), SaveResult::NotSaved);
    screens.answers = {MsgResult::Ok, MsgResult::Cancel};
    EXPECT_FALSE(ExitItem_Click(g));
    ASSERT_EQ(screens.messages.size(), 2u);
    ExpectNotKeptBox(screens.messages[1], true, false);
}

// Every sync fails from a win until after leaving: the records file cannot be replaced safely,
// but the wait file's bytes are on the disk all the same. It is kept, nothing is told, and the
// next game enters the won game once.
TEST_F(StartTest, AWonGameWhoseSyncsAllFailIsKeptInAWaitFileWhenLeaving) {
    StartedGame s(temp, "Mali");
    testing::SyncsThrough syncsFail(&testing::FailEverySync);
    WonByMali(s.game);
    const SaveResult won = UpdateRecords(s.game, temp);
    s.screens.answers = {MsgResult::Ok};
    const bool ends = ExitItem_Click(s.game);
    syncsFail.lift();
    EXPECT_EQ(won, SaveResult::NotSaved);
    EXPECT_TRUE(ends);
    EXPECT_EQ(s.screens.messages.size(), 1u);
    EXPECT_TRUE(s.game.PendingRecords.empty());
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
