#pragma once
// The step logic of the opening screen and the game-over screen: what each shows after its
// load, each timer tick and each click of its label button. The windows draw these states.
#include <array>
#include <string>

#include "shared/seam.h"

namespace korvanta {

// The opening screen while it stands. Pictures: 1 before the Beginner table in Mission mode,
// 2 the Beginner table, 3 the VIP table, 4 the intro; tops in twips.
struct Splash1Step {
    OpeningScreen Screen;
    int ScrollStep = 0;
    bool TimerOn = false;
    bool Hourglass = false;
    std::array<bool, 5> ImageVisible{};            // used 1..4
    std::array<int, 5> ImageTop{0, 0, 0, 0, 4440}; // design places
    bool StakesVisible = false;                    // the four stakes and the money
    bool ButtonVisible = false;
    std::string ButtonCaption = "Start Game";
    bool Closed = false;
};

constexpr int kSplash1ScrollMs = 100;

void Splash1_Load(Splash1Step& s, const OpeningScreen& screen);
void Splash1_Timer(Splash1Step& s);
void Splash1_LabelClick(Splash1Step& s);

// The game-over screen while it stands. Pictures 0 and 1 are the lost game's pair, 2 and 3 the
// won game's.
struct Splash3Step {
    bool Won = false;
    bool Lost = false;
    int Frame = 0;
    std::array<bool, 4> ImageVisible{};
    int Raised = -1; // the picture last brought to the front
    std::string ButtonCaption = "New Game";
    bool Closed = false;
    bool OpenHallOfFame = false;
};

constexpr int kSplash3FrameMs = 300;

void Splash3_Load(Splash3Step& s, bool won, bool lost);
void Splash3_Timer(Splash3Step& s);
void Splash3_LabelClick(Splash3Step& s);

} // namespace korvanta
