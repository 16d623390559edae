/*
 * Tests the opening and game-over screens as plain step structs: each test loads a screen with
 * mode flags, ticks its timer and clicks its label, checking visibility, image tops and captions.
 * On the opening screen, mission with neither level scrolls the intro, a mission beginner waits on
 * Continue before scrolling the table, a mission hard level scrolls at once, and normal mode shows
 * everything with no timer. The game-over screen swaps a pair of pictures each tick: 0 and 1 when
 * lost, 2 and 3 when won.
 */
#include <gtest/gtest.h>

#include "shell/splash.h"

namespace korvanta {
namespace {

// Sets just the three flags the tests vary; every other field keeps its default.
OpeningScreen Screen(bool mission, bool easy, bool hard) {
    OpeningScreen s;
    s.MissionMode = mission;
    s.EasyLevel = easy;
    s.HardLevel = hard;
    return s;
}

// Ticks until the scroll stops; the number of steps taken, counting the one of the load.
int RunScroll(Splash1Step& s) {
    // The guard caps the loop at 999 ticks, so a timer that never turns off gives a wrong count
    // instead of hanging the test.
    int guard = 0;
    while (s.TimerOn && ++guard < 1000)
        Splash1_Timer(s);
    return s.ScrollStep;
}

TEST(OpeningScreen, TheIntroScrollsToFourFortyFourAndOffersStartGame) {
    Splash1Step s;
    Splash1_Load(s, Screen(true, false, false));
    EXPECT_TRUE(s.Hourglass);
    EXPECT_TRUE(s.ImageVisible[4]);
    EXPECT_EQ(s.ScrollStep, 1); // the first step is taken at once
    EXPECT_EQ(s.ImageTop[4], 4434);
    EXPECT_FALSE(s.ButtonVisible);
    // The intro runs from top 4434 after the load's step to 444 at step 36, and only then does the
    // hourglass go and Start Game appear.
    EXPECT_EQ(RunScroll(s), 36);
    EXPECT_EQ(s.ImageTop[4], 444);
    EXPECT_FALSE(s.Hourglass);
    EXPECT_TRUE(s.ButtonVisible);
    EXPECT_EQ(s.ButtonCaption, "Start Game");
    EXPECT_FALSE(s.StakesVisible);
    Splash1_LabelClick(s);
    EXPECT_TRUE(s.Closed);
    EXPECT_FALSE(s.ImageVisible[4]);
}

TEST(OpeningScreen, MissionBeginnerWaitsOnContinueThenScrollsTheTable) {
    Splash1Step s;
    Splash1_Load(s, Screen(true, true, false));
    EXPECT_TRUE(s.ImageVisible[1]);
    // A beginner mission leaves the timer off: nothing moves until the Continue click swaps
    // picture 1 for 2 and starts the scroll.
    EXPECT_FALSE(s.TimerOn);
    EXPECT_TRUE(s.ButtonVisible);
    EXPECT_EQ(s.ButtonCaption, "Continue");
    EXPECT_FALSE(s.StakesVisible);
    Splash1_LabelClick(s);
    EXPECT_FALSE(s.Closed);
    EXPECT_FALSE(s.ImageVisible[1]);
    EXPECT_TRUE(s.ImageVisible[2]);
    EXPECT_FALSE(s.ButtonVisible);
    EXPECT_TRUE(s.Hourglass);
    EXPECT_FALSE(s.StakesVisible);
    // The table scroll ends at step 38 with top -6, and only then do the stakes and Play Now show.
    EXPECT_EQ(RunScroll(s), 38);
    EXPECT_EQ(s.ImageTop[2], -6);
    EXPECT_TRUE(s.StakesVisible);
    EXPECT_EQ(s.ButtonCaption, "Play Now");
    Splash1_LabelClick(s);
    EXPECT_TRUE(s.Closed);
}

TEST(OpeningScreen, MissionVipScrollsAtOnceAndOffersPlayGame) {
    Splash1Step s;
    Splash1_Load(s, Screen(true, false, true));
    EXPECT_TRUE(s.Hourglass);
    EXPECT_TRUE(s.ImageVisible[3]);
    EXPECT_EQ(RunScroll(s), 38);
    EXPECT_EQ(s.ImageTop[3], -6);
    EXPECT_EQ(s.ButtonCaption, "Play Game");
    EXPECT_TRUE(s.StakesVisible);
}

TEST(OpeningScreen, NormalModeShowsEverythingAtOnceAndAnyCaptionCloses) {
    for (bool hard : {false, true}) {
        Splash1Step s;
        // Passing !hard as easy covers both levels in one loop; normal mode never starts the
        // timer, so the image top is already 0.
        Splash1_Load(s, Screen(false, !hard, hard));
        EXPECT_FALSE(s.TimerOn);
        EXPECT_TRUE(s.StakesVisible);
        EXPECT_TRUE(s.ImageVisible[hard ? 3 : 2]);
        EXPECT_EQ(s.ImageTop[hard ? 3 : 2], 0);
        EXPECT_EQ(s.ButtonCaption, hard ? "Play Game" : "Play Now");
        // In normal mode any caption closes, unlike mission mode in the next test.
        s.ButtonCaption = "anything";
        Splash1_LabelClick(s);
        EXPECT_TRUE(s.Closed);
    }
}

TEST(OpeningScreen, AClickOnAnUnknownCaptionDoesNothingInMissionMode) {
    Splash1Step s;
    Splash1_Load(s, Screen(true, true, false));
    // In mission mode an unknown caption neither closes the screen nor starts the scroll.
    s.ButtonCaption = "other";
    Splash1_LabelClick(s);
    EXPECT_FALSE(s.Closed);
    EXPECT_FALSE(s.TimerOn);
}

TEST(GameOverScreen, ALostGameAlternatesItsPairFromTheSecondPicture) {
    Splash3Step s;
    Splash3_Load(s, false, true);
    EXPECT_EQ(s.ButtonCaption, "New Game");
    EXPECT_TRUE(s.ImageVisible[1]);
    EXPECT_FALSE(s.ImageVisible[0]);
    for (int tick = 1; tick <= 5; ++tick) {
        Splash3_Timer(s);
        // The load already showed picture 1, so odd ticks show 0 and even ticks show 1.
        const bool first = tick % 2 == 1;
        EXPECT_EQ(s.ImageVisible[0], first) << tick;
        EXPECT_EQ(s.ImageVisible[1], !first) << tick;
    }
    EXPECT_FALSE(s.ImageVisible[2] || s.ImageVisible[3]);
    Splash3_LabelClick(s);
    EXPECT_TRUE(s.Closed);
    EXPECT_FALSE(s.OpenHallOfFame);
}

TEST(GameOverScreen, AWonGameAlternatesItsPairAndContinuesToTheHallOfFame) {
    Splash3Step s;
    Splash3_Load(s, true, false);
    EXPECT_EQ(s.ButtonCaption, "Continue");
    EXPECT_TRUE(s.ImageVisible[3]);
    EXPECT_FALSE(s.ImageVisible[2]);
    // Raised is 3 after the load, matching the visible picture 3.
    EXPECT_EQ(s.Raised, 3);
    Splash3_Timer(s);
    EXPECT_TRUE(s.ImageVisible[2]);
    EXPECT_FALSE(s.ImageVisible[3]);
    Splash3_Timer(s);
    EXPECT_TRUE(s.ImageVisible[3]);
    EXPECT_FALSE(s.ImageVisible[0] || s.ImageVisible[1]);
    // Only the won path sets OpenHallOfFame on close; the lost test checks it stays false.
    Splash3_LabelClick(s);
    EXPECT_TRUE(s.Closed);
    EXPECT_TRUE(s.OpenHallOfFame);
}

} // namespace
} // namespace korvanta
