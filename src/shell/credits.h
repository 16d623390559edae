#pragma once
// The credits roll: a title that fades in and out on black, then eight pages of lines rolling
// up without end, each line brightest in the middle of the window. The window works in pixels.
// Each tick changes this state; the credits window draws its labels from it.
#include <array>
#include <cstdint>
#include <string>

namespace korvanta {

constexpr int kCreditLabels = 26; // lblCredits 0..25
constexpr int kCreditPages = 8;   // pages 0..7
constexpr int kLinesPerPage = 6;  // lines 0..5 of a page
constexpr int kCreditLineHeight = 20;
constexpr int kCreditFadeStep = 6; // grey levels per fade tick
constexpr int kCreditRollStep = 2; // pixels per roll tick

inline constexpr const char* kCreditTitleDesign = "------- CREDITS -------";
inline constexpr const char* kCreditTitle = "------ CREDITS ------";

// Line k of page p (a double ampersand stands for one ampersand on screen).
const std::string& CreditLine(int page, int line);

struct CreditLabel {
    std::string Caption;
    int Top = 0;
    std::uint32_t ForeColor = 0; // 0xBBGGRR
    bool Visible = false;
};

struct CreditState {
    int FadeLevel = 0;
    bool FadingIn = true;
    int FadePhase = 0;
    int CreditPage = 0;
    int FullRed = 0, FullGreen = 0, FullBlue = 0;
    std::array<std::string, kCreditLabels> CreditLines{};

    // The window: client size in pixels, its two timers, the title and the line labels.
    int Width = 414, Height = 256;
    bool FadeTimerOn = false; // Timer2, 100 ms
    bool RollTimerOn = false; // Timer1, 50 ms
    std::string TitleCaption = kCreditTitleDesign;
    std::uint32_t TitleColor = 0;
    bool TitleAtCorner = false; // moved to (0, 0) when the roll starts
    std::array<CreditLabel, kCreditLabels> Labels{};
    int LabelCount = 1; // element 0 exists from the design; 1..25 are created by the set-up
};

// The window has been shown over the about box with the given client size: start the fade.
void CreditActivate(CreditState& s, int width, int height);
// One tick of the title fade (Timer2).
void CreditFadeTick(CreditState& s);
// Prepares the line labels; run once, by the fade's last tick.
void SetupCredits(CreditState& s);
// One tick of the roll (Timer1).
void CreditRollTick(CreditState& s);
// The window is closed: both timers stop.
void CreditUnload(CreditState& s);

// Text colour of a line whose top lies at top in a window height pixels high: black at the
// edges, full brightness in the middle; nothing outside 0..height (the colour stays).
bool CreditBrightness(const CreditState& s, int top, std::uint32_t& bgr);

} // namespace korvanta
