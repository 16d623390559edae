/*
 * Steps the opening and game-over screens as plain state that the windows draw after each call: a
 * load sets pictures, caption and the timer flag, each tick moves a scroll or swaps a frame, and a
 * label click advances a step or sets Closed. A scroll ends by clearing TimerOn and showing the
 * button.
 */
#include "shell/splash.h"

namespace korvanta {

namespace {

// Starting top, in twips, of pictures 2 to 4 when they scroll in Mission mode.
constexpr int kScrollFrom = 4440;

// Runs the first tick at once, so a scroll moves on the call that starts it.
void StartScroll(Splash1Step& s) {
    s.TimerOn = true;
    s.ScrollStep = 0;
    Splash1_Timer(s);
}

} // namespace

void Splash1_Load(Splash1Step& s, const OpeningScreen& screen) {
    s = Splash1Step{};
    s.Screen = screen;
    // A level counts only when its flag is set alone; with both set no picture is shown or
    // scrolled.
    const bool easy = screen.EasyLevel && !screen.HardLevel;
    const bool hard = screen.HardLevel && !screen.EasyLevel;
    s.TimerOn = false;
    s.ButtonVisible = false;
    if (screen.MissionMode) {
        s.ImageTop[2] = s.ImageTop[3] = s.ImageTop[4] = kScrollFrom;
        if (!screen.EasyLevel && !screen.HardLevel) {
            s.Hourglass = true;
            s.ImageVisible[4] = true;
            StartScroll(s);
        } else if (easy) {
            s.ImageVisible[1] = true;
            s.ButtonCaption = "Continue";
            s.ButtonVisible = true;
        } else if (hard) {
            s.Hourglass = true;
            s.ImageVisible[3] = true;
            StartScroll(s);
        }
    } else {
        s.StakesVisible = true;
        if (easy) {
            s.ImageVisible[2] = true;
            s.ButtonCaption = "Play Now";
            s.ButtonVisible = true;
        } else if (hard) {
            s.ImageVisible[3] = true;
            s.ButtonCaption = "Play Game";
            s.ButtonVisible = true;
        }
    }
}

void Splash1_Timer(Splash1Step& s) {
    ++s.ScrollStep;
    const bool easy = s.Screen.EasyLevel, hard = s.Screen.HardLevel;
    int image = 0;
    if (!easy && !hard)
        image = 4;
    else if (easy && !hard)
        image = 2;
    else if (hard && !easy)
        image = 3;
    else
        return;

    // The step grows each tick, so the scroll speeds up: after n ticks the top is 4440 - 3n(n+1);
    // the intro stops after 36 ticks at 444, a table after 38 at -6.
    s.ImageTop[image] -= 6 * s.ScrollStep;
    const int stopAt = image == 4 ? 500 : 50;
    if (s.ImageTop[image] > stopAt) return;

    s.Hourglass = false;
    s.TimerOn = false;
    if (image == 4) {
        s.ButtonCaption = "Start Game";
    } else {
        s.StakesVisible = true;
        s.ButtonCaption = image == 2 ? "Play Now" : "Play Game";
    }
    s.ButtonVisible = true;
}

// Outside Mission mode any click closes; in Mission mode the caption picks the step, and Continue
// scrolls the Beginner table in instead of closing.
void Splash1_LabelClick(Splash1Step& s) {
    if (!s.Screen.MissionMode) {
        s.Closed = true;
        return;
    }
    if (s.ButtonCaption == "Continue") {
        s.Hourglass = true;
        s.ImageVisible[1] = false;
        s.ImageVisible[2] = true;
        s.ButtonVisible = false;
        StartScroll(s);
    } else if (s.ButtonCaption == "Start Game") {
        s.ImageVisible[4] = false;
        s.Closed = true;
    } else if (s.ButtonCaption == "Play Now") {
        s.ImageVisible[2] = false;
        s.Closed = true;
    } else if (s.ButtonCaption == "Play Game") {
        s.ImageVisible[3] = false;
        s.Closed = true;
    }
}

void Splash3_Load(Splash3Step& s, bool won, bool lost) {
    s = Splash3Step{};
    s.Won = won;
    s.Lost = lost;
    if (!won) {
        s.ImageVisible[0] = s.ImageVisible[1] = true;
        s.ButtonCaption = "New Game";
    } else {
        s.ButtonCaption = "Continue";
        s.ImageVisible[2] = s.ImageVisible[3] = true;
    }
    s.Frame = 0;
    Splash3_Timer(s);
}

// Frame 1 shows the pair's second picture, frame 2 its first and resets to 0, so the pair swaps
// each tick.
void Splash3_Timer(Splash3Step& s) {
    ++s.Frame;
    if (s.Frame == 2) {
        if (s.Lost) {
            s.ImageVisible[0] = true;
            s.ImageVisible[1] = false;
        } else if (s.Won) {
            s.ImageVisible[2] = true;
            s.ImageVisible[3] = false;
        }
        s.Frame = 0;
    } else if (s.Lost) {
        s.ImageVisible[1] = true;
        s.ImageVisible[0] = false;
    } else if (s.Won) {
        s.Raised = 3;
        s.ImageVisible[3] = true;
        s.ImageVisible[2] = false;
    }
}

void Splash3_LabelClick(Splash3Step& s) {
    if (s.ButtonCaption == "New Game") {
        s.Closed = true;
    } else if (s.ButtonCaption == "Continue") {
        s.Closed = true;
        s.OpenHallOfFame = true;
    }
}

} // namespace korvanta
