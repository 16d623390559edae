#pragma once
// The game-wide state every window shares: table settings, game state, clock, the user's data
// and the records. Plain data; the game owns one and hands it to the procedures that need it.
#include <array>
#include <cstdint>
#include <string>

namespace korvanta {

// Money, points and seconds.
using Baht = std::int32_t;

struct Globals {
    // Table settings (written by the four table set-ups).
    bool MissionMode = true;
    bool EasyLevel = false;
    bool HardLevel = false;
    Baht EndScore = 0;
    Baht PointValue = 0;
    Baht KValue = 0;
    Baht FoolValue = 0;
    Baht DummyDiscardFine = 500;
    Baht ThreeOnTopFine = 500;

    // Game state.
    int CurRound = 0;
    bool GameOver = false;
    bool RoundOver = false;
    bool PlayClockwise = true;
    bool GameLost = false;
    bool GameWon = false;

    // Game clock.
    int ClockHours = 0;
    int ClockMinutes = 0;
    int ClockSeconds = 0;
    Baht GameSeconds = 0;
    std::string GameTimeText;

    // The user.
    std::string PlayerName;
    Baht PlayerMoney = 0;

    // Records: the 15 lines of the records file (1..15) and the three places of each list (1..3).
    std::array<std::string, 16> ScoreData{};
    std::array<Baht, 4> BestMoney{};
    std::array<Baht, 4> BestTime{0, 10000, 10000, 10000};

    // Timing.
    int ThinkDelayMs = 1000;
    int AnimStep = 100;
};

// 10000 seconds marks an empty place of the best-time list.
constexpr Baht kEmptyTime = 10000;

} // namespace korvanta
