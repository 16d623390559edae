/*
 * Checks the built-in skin list and what ApplySkin writes, through a view that also counts status
 * strip repaints. SetUp binds the view and fills the list under a program folder, so every skin
 * path begins with it. ApplySkin puts the numbered file into CurrentSkinFile, loads it as the
 * window picture and repaints the strip from the window, except for the file named Nothing, which
 * clears the picture and colours the strip instead. It never changes CurrentSkin.
 */
#include <gtest/gtest.h>

#include "support/fake_seam.h"
#include "table/skin.h"

namespace korvanta {
namespace {

// Counts the strip paintings too.
class SkinView : public testing::RecordingView {
  public:
    int stripPaints = 0;
    // Counts repaints without recording them in the log.
    void paintStripFromWindow() override { ++stripPaints; }
};

class SkinTest : public ::testing::Test {
  protected:
    Game g;
    SkinView view;

    void SetUp() override {
        g.setView(view);
        // Fills the seven skins with paths under this folder and sets the current skin to 5.
        UseBuiltInSkins(g, "/opt/korvanta");
    }
};

// Lengths are checked separately because the trailing spaces in each caption must be kept exactly.
TEST_F(SkinTest, TheBuiltInListHoldsSevenSkinsWithTheirCaptions) {
    EXPECT_EQ(g.SkinCount, 7);
    EXPECT_EQ(g.CurrentSkin, 5);
    EXPECT_FALSE(g.RandomSkinEachRound);
    struct {
        const char* file;
        const char* name;
        std::size_t length;
    } const skins[] = {
        {"/opt/korvanta/bkGrnd1.bmp", "Standard Skin       (Version 1.30)     ", 39},
        {"/opt/korvanta/bkGrnd2.jpg", "Gray Skin                (Common Style) ", 40},
        {"/opt/korvanta/bkGrnd3.jpg", "Casino Skin            (Classic Style)    ", 42},
        {"/opt/korvanta/bkGrnd4.bmp", "Black-Green Skin  (Modern Style)   ", 35},
        {"/opt/korvanta/bkGrnd5.bmp", "Black-Hole Skin     (Galaxy Style)     ", 39},
        {"Nothing", "None Skin                (Base Color)     ", 42},
        {"/opt/korvanta/bkGrnd6.jpg", "View Skin                 (Sunshine in the forrest) ", 52},
    };
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(g.SkinFiles[i], skins[i - 1].file);
        EXPECT_EQ(g.SkinNames[i], skins[i - 1].name);
        EXPECT_EQ(g.SkinNames[i].size(), skins[i - 1].length);
    }
    // Slot 8 holds no file, so the list ends at 7.
    EXPECT_TRUE(g.SkinFiles[8].empty());
}

TEST_F(SkinTest, ASkinPutsItsPictureOnTheWindowAndTheStrip) {
    ApplySkin(g, 3);
    EXPECT_EQ(g.CurrentSkinFile, "/opt/korvanta/bkGrnd3.jpg");
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "/opt/korvanta/bkGrnd3.jpg");
    EXPECT_EQ(view.stripPaints, 1);
    EXPECT_EQ(g.CurrentSkin, 5); // the callers choose the current skin
}

TEST_F(SkinTest, AMissingPictureLeavesTheOldOneAndTheStripIsPaintedFromIt) {
    ApplySkin(g, 1);
    view.failPictures = true; // the file is gone or unreadable
    g.SkinFiles[8] = "/home/u/deleted.jpg";
    // With loads failing, the window keeps bkGrnd1 while CurrentSkinFile still takes the new path,
    // and the strip is repainted on each call.
    ApplySkin(g, 8);
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "/opt/korvanta/bkGrnd1.bmp");
    EXPECT_EQ(g.CurrentSkinFile, "/home/u/deleted.jpg");
    EXPECT_EQ(view.stripPaints, 2);
}

TEST_F(SkinTest, TheSkinWithoutAPictureShowsTheWindowColour) {
    ApplySkin(g, 5);
    g.WindowBackColor = 0x404080;
    // Skin 6 names Nothing: the picture is cleared and the strip takes WindowBackColor without a
    // repaint, so the count stays at the one from skin 5.
    ApplySkin(g, 6);
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "");
    EXPECT_EQ(view.at(Ctl::StatusStrip, 0).back, 0x404080u);
    EXPECT_EQ(view.stripPaints, 1);
    // Only the exact word marks it: "nothing" is tried as a file and fails.
    view.failPictures = true;
    ApplySkin(g, 5);
    g.SkinFiles[9] = "nothing";
    ApplySkin(g, 9);
    // The lower-case name was handed to the view as a picture load, which failed.
    EXPECT_EQ(view.log.back(), "picture 0[0] nothing");
}

TEST_F(SkinTest, ANumberOutsideTheListAppliesTheLastFileAgain) {
    ApplySkin(g, 2);
    view.log.clear();
    // 16 and -1 lie outside the list, so each call reloads the last applied file, bkGrnd2.
    ApplySkin(g, 16);
    ApplySkin(g, -1);
    EXPECT_EQ(g.CurrentSkinFile, "/opt/korvanta/bkGrnd2.jpg");
    EXPECT_EQ(view.log, (std::vector<std::string>{"picture 0[0] /opt/korvanta/bkGrnd2.jpg",
                                                  "picture 0[0] /opt/korvanta/bkGrnd2.jpg"}));
    // Element 0 holds no skin: no file, the picture stays.
    ApplySkin(g, 0);
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "/opt/korvanta/bkGrnd2.jpg");
}

TEST_F(SkinTest, MenuColoursBelongToTheFirstFiveSkins) {
    // Starting at 1 proves that skin 4's colour of 0 was really written.
    std::uint32_t bgr = 1;
    // Values are indexed by skin number, so element 0 is never compared.
    const std::uint32_t expected[] = {0, 0x8000, 0x404080, 0x808000, 0x0, 0x808080};
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(SkinBackColor(i, bgr));
        EXPECT_EQ(bgr, expected[i]);
    }
    // Skins 6 and 8 get no menu colour and return false.
    EXPECT_FALSE(SkinBackColor(6, bgr));
    EXPECT_FALSE(SkinBackColor(8, bgr));
}

} // namespace
} // namespace korvanta
