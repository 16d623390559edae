/*
 * Runs the credits window as plain state changes, which the window draws from. CreditActivate
 * starts the title fade, and each CreditFadeTick moves the title's grey level. The first full fade
 * in and out then hands over to SetupCredits and the roll. After that, each CreditRollTick moves
 * every label up, wraps it back to the bottom and recolours it by height through CreditBrightness.
 * CreditUnload only stops both timers.
 */
#include "shell/credits.h"

#include "shared/text.h"

namespace korvanta {
namespace {

// Puts one level into all three bytes of a 0xBBGGRR colour; the fade passes only levels within
// 0..255.
std::uint32_t Grey(int level) {
    const auto v = static_cast<std::uint32_t>(level);
    return v | (v << 8) | (v << 16);
}

// Red goes in the low byte and blue in the high byte, as ForeColor expects.
std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}

// Only labels 0..5 take the current page's lines; the other labels keep their captions.
void CaptionPage(CreditState& s) {
    for (int k = 0; k < kLinesPerPage; ++k)
        s.Labels[k].Caption = CreditLine(s.CreditPage, k);
}

} // namespace

const std::string& CreditLine(int page, int line) {
    // Lines 0 and 1 of every page are blank; line 2 is the page's heading.
    static const std::array<std::array<std::string, kLinesPerPage>, kCreditPages> kPages = {{
        {" ", " ", "Korvanta Version 1.30", "Made by the Korvanta team",
         "Copyright (c) 2026 the Korvanta team", " "},
        {" ", " ", "Producer", "The Korvanta team", " ", " "},
        {" ", " ", "Game Logic && Programming ", "The Korvanta developers", " ", " "},
        {" ", " ", "Graphics  Design", "Cards: Nicu Buculei (KDE card decks)",
         "Tables: the Korvanta art program", " "},
        {" ", " ", "Screen Play && Scrolling Credits", "Code: The Korvanta developers", " ", " "},
        {" ", " ", "Special Thanks to", "www.qt.io", "www.kde.org", "linux.thai.net"},
        {" ", " ", "Contact", "The Korvanta team", " ", " "},
        {" ", " ", kCreditTitle, " ", " ", " "},
    }};
    static const std::string kBlank = " ";
    // Anything out of range reads as a blank line rather than indexing past the table.
    if (page < 0 || page >= kCreditPages || line < 0 || line >= kLinesPerPage) return kBlank;
    return kPages[page][line];
}

void CreditActivate(CreditState& s, int width, int height) {
    s.Width = width;
    s.Height = height;
    s.FadeLevel = 0;
    s.FadePhase = 0;
    s.FadingIn = true;
    s.FadeTimerOn = true;
}

void CreditFadeTick(CreditState& s) {
    if (s.FadingIn) {
        if (s.FadeLevel <= 255) {
            s.TitleColor = Grey(s.FadeLevel);
            s.FadeLevel += kCreditFadeStep;
            if (s.FadePhase == 0) s.TitleCaption = kCreditTitle;
        } else {
            // With a step of 6, levels 0, 6, ..., 252 are shown; 258 ends the fade-in, and
            // FadePhase 1 records that the title was shown once.
            s.FadingIn = false;
            s.FadeLevel = 0;
            ++s.FadePhase;
        }
        return;
    }
    if (s.FadeLevel <= 255) {
        s.TitleColor = Grey(255 - s.FadeLevel);
        s.FadeLevel += kCreditFadeStep;
        return;
    }
    s.FadingIn = true;
    s.FadeLevel = 0;
    // The fade-out after phase 1 hands over to the roll: the fade timer stops and the title moves
    // to the corner.
    if (s.FadePhase == 1) {
        s.FadeTimerOn = false;
        s.RollTimerOn = true;
        s.Labels[0].Visible = true;
        s.TitleAtCorner = true;
        SetupCredits(s);
    }
}

void SetupCredits(CreditState& s) {
    s.CreditPage = 0;
    for (auto& line : s.CreditLines)
        line.clear();
    for (int k = 0; k < kLinesPerPage; ++k)
        s.CreditLines[k] = CreditLine(0, k);
    s.FullRed = s.FullGreen = s.FullBlue = 255;
    // The block starts just below the window, with label i at Height + 20*i.
    s.Labels[0].Top = s.Height;
    // The line labels are created once per showing of the window.
    for (int i = s.LabelCount; i < kCreditLabels; ++i) {
        s.Labels[i] = s.Labels[0];
        s.Labels[i].Top = s.Labels[i - 1].Top + kCreditLineHeight;
        s.Labels[i].Visible = true;
    }
    s.LabelCount = kCreditLabels;
    for (int i = 0; i < kCreditLabels; ++i)
        s.Labels[i].Caption = s.CreditLines[i];
}

bool CreditBrightness(const CreditState& s, int top, std::uint32_t& bgr) {
    const double half = s.Height / 2.0;
    double f = 0;
    // With Height 256 and top 64, f is 0.5 and each channel is RoundEven(127.5), which gives 128.
    if (top >= half && top <= s.Height) {
        f = (s.Height - top) / half;
    } else if (top >= 0 && top <= half) {
        f = top / half;
    } else {
        return false;
    }
    auto c = [f](int x) { return static_cast<int>(RoundEven(f * x)); };
    bgr = Rgb(c(s.FullRed), c(s.FullGreen), c(s.FullBlue));
    return true;
}

void CreditRollTick(CreditState& s) {
    for (int i = 0; i < s.LabelCount; ++i) {
        CreditLabel& label = s.Labels[i];
        // A label that has gone fully above the top returns to the bottom, and the first six
        // labels are recaptioned from the current page.
        if (label.Top <= -kCreditLineHeight) {
            label.Top = s.Height;
            // Label 3 wraps when the block's last lines leave the top: the next page follows.
            if (i == 3) ++s.CreditPage;
            if (s.CreditPage > kCreditPages - 1) s.CreditPage = 0;
            CaptionPage(s);
        }
        std::uint32_t bgr = 0;
        if (CreditBrightness(s, label.Top, bgr)) label.ForeColor = bgr;
        label.Top -= kCreditRollStep;
    }
}

void CreditUnload(CreditState& s) {
    s.FadeTimerOn = false;
    s.RollTimerOn = false;
}

} // namespace korvanta
