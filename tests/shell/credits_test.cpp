#include <gtest/gtest.h>

#include "shell/credits.h"

namespace korvanta {
namespace {

constexpr std::uint32_t Grey(int v) {
    return static_cast<std::uint32_t>(v) * 0x010101u;
}

// A roll that has finished its fade in a window of the given client size.
CreditState Rolling(int width, int height) {
    CreditState s;
    CreditActivate(s, width, height);
    while (s.FadeTimerOn)
        CreditFadeTick(s);
    return s;
}

TEST(Credits, TitleFadesInAndOutThenTheRollStarts) {
    CreditState s;
    CreditActivate(s, 415, 280);
    EXPECT_TRUE(s.FadeTimerOn);
    EXPECT_FALSE(s.RollTimerOn);
    EXPECT_EQ(s.TitleCaption, "------- CREDITS -------");

    // The first tick sets the caption while the text is still black.
    CreditFadeTick(s);
    EXPECT_EQ(s.TitleCaption, "------ CREDITS ------");
    EXPECT_EQ(s.TitleColor, Grey(0));
    for (int tick = 2; tick <= 43; ++tick)
        CreditFadeTick(s);
    EXPECT_EQ(s.TitleColor, Grey(252));
    EXPECT_TRUE(s.FadingIn);

    CreditFadeTick(s); // one tick turns to fading out
    EXPECT_FALSE(s.FadingIn);
    EXPECT_EQ(s.FadePhase, 1);
    EXPECT_EQ(s.TitleColor, Grey(252));

    CreditFadeTick(s);
    EXPECT_EQ(s.TitleColor, Grey(255));
    for (int tick = 46; tick <= 87; ++tick)
        CreditFadeTick(s);
    EXPECT_EQ(s.TitleColor, Grey(3));
    EXPECT_TRUE(s.FadeTimerOn);
    EXPECT_EQ(s.LabelCount, 1);

    CreditFadeTick(s); // the 88th tick starts the roll
    EXPECT_FALSE(s.FadeTimerOn);
    EXPECT_TRUE(s.RollTimerOn);
    EXPECT_TRUE(s.TitleAtCorner);
    EXPECT_EQ(s.TitleColor, Grey(3));
    EXPECT_EQ(s.LabelCount, 26);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(s.Labels[i].Top, 280 + 20 * i) << i;
        EXPECT_TRUE(s.Labels[i].Visible) << i;
        EXPECT_EQ(s.Labels[i].Caption, i < 6 ? CreditLine(0, i) : "") << i;
    }
    EXPECT_EQ(s.Labels[2].Caption, "Korvanta Version 1.30");
    EXPECT_EQ(s.FullRed + s.FullGreen + s.FullBlue, 3 * 255);
}

TEST(Credits, AnotherActivationStartsTheFadeFromBlackAgain) {
    CreditState s;
    CreditActivate(s, 415, 280);
    for (int tick = 0; tick < 50; ++tick)
        CreditFadeTick(s);
    CreditUnload(s);
    EXPECT_FALSE(s.FadeTimerOn);
    CreditActivate(s, 415, 280);
    CreditFadeTick(s);
    EXPECT_TRUE(s.FadingIn);
    EXPECT_EQ(s.TitleColor, Grey(0));
}

TEST(Credits, LinesAreBlackAtTheEdgesAndWhiteInTheMiddle) {
    CreditState s = Rolling(415, 280);
    struct {
        int top;
        bool coloured;
        std::uint32_t bgr;
    } const cases[] = {
        {280, true, Grey(0)},  {0, true, Grey(0)},     {140, true, Grey(255)},
        {70, true, Grey(128)}, {210, true, Grey(128)}, // 127.5 rounds to even
        {42, true, Grey(76)},                          // 76.5 rounds to even
        {238, true, Grey(76)}, {-1, false, 0},         {281, false, 0},
    };
    for (const auto& c : cases) {
        std::uint32_t bgr = 0xDEAD;
        EXPECT_EQ(CreditBrightness(s, c.top, bgr), c.coloured) << c.top;
        if (c.coloured) {
            EXPECT_EQ(bgr, c.bgr) << c.top;
        }
    }
    // An odd height: the middle lies between two pixels.
    CreditState odd = Rolling(415, 255);
    std::uint32_t bgr = 0;
    ASSERT_TRUE(CreditBrightness(odd, 127, bgr));
    EXPECT_EQ(bgr, Grey(254)); // 127 / 127.5 of 255
}

TEST(Credits, EachTickColoursThenMovesEveryLineUpTwoPixels) {
    CreditState s = Rolling(415, 280);
    s.Labels[7].ForeColor = 0x123456;
    CreditRollTick(s);
    EXPECT_EQ(s.Labels[0].Top, 278);
    EXPECT_EQ(s.Labels[0].ForeColor, Grey(0));   // coloured at 280, before the move
    EXPECT_EQ(s.Labels[7].ForeColor, 0x123456u); // below the window: keeps its colour
    EXPECT_EQ(s.Labels[25].Top, 280 + 500 - 2);
}

TEST(Credits, TheNextPageComesWhenLineThreeWraps) {
    CreditState s = Rolling(415, 280);
    // Label 3 starts at 340 and wraps once its top reaches -20: after 180 ticks.
    for (int tick = 0; tick < 180; ++tick)
        CreditRollTick(s);
    EXPECT_EQ(s.CreditPage, 0);
    EXPECT_EQ(s.Labels[3].Top, -20);
    EXPECT_EQ(s.Labels[2].Top, 260); // the heading came in at the bottom ten ticks ago
    CreditRollTick(s);
    EXPECT_EQ(s.CreditPage, 1);
    EXPECT_EQ(s.Labels[3].Top, 280 - 2);
    EXPECT_EQ(s.Labels[2].Caption, "Producer");
    EXPECT_EQ(s.Labels[4].Top, -2); // the old page's last lines are leaving the top
    for (int i = 6; i < 26; ++i)
        EXPECT_EQ(s.Labels[i].Caption, "") << i;
}

TEST(Credits, PageSevenIsFollowedByPageZero) {
    CreditState s = Rolling(415, 280);
    std::vector<std::string> headings;
    int last = s.CreditPage;
    for (int tick = 0; tick < 20000 && headings.size() < 9; ++tick) {
        CreditRollTick(s);
        if (s.CreditPage != last) {
            last = s.CreditPage;
            headings.push_back(s.Labels[2].Caption);
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(s.Labels[k].Caption, CreditLine(last, k));
        }
    }
    const std::vector<std::string> expected = {"Producer",
                                               "Game Logic && Programming ",
                                               "Graphics  Design",
                                               "Screen Play && Scrolling Credits",
                                               "Special Thanks to",
                                               "Contact",
                                               "------ CREDITS ------",
                                               "Korvanta Version 1.30",
                                               "Producer"};
    EXPECT_EQ(headings, expected);
}

} // namespace
} // namespace korvanta
