#pragma once
// The state of one card table: the table's record (stock and discard pile), the four seats,
// the deck, the lay-off lists, the meld about to be laid, the speto flags, the meld log and the
// turn and mode variables. Plain data; a move takes the seat and reads the rest from here.
#include <array>
#include <string>
#include <vector>

#include "shared/globals.h"

namespace korvanta {

constexpr int kTable = 0; // the table's record: stock and discard pile
constexpr int kLeft = 1;  // computer players
constexpr int kTop = 2;
constexpr int kRight = 3;
constexpr int kUser = 4; // the user at the bottom
constexpr int kHandMax = 30;
constexpr int kMeldLines = 12;

// A seat that plays: the three computer players and the user, never the table's record.
constexpr bool ValidSeat(int seat) {
    return seat >= kLeft && seat <= kUser;
}

struct PlayerRec {
    // Table: cards in the discard pile. Seat: cards laid face up this round.
    int FaceUpCount = 0;
    // Table: cards left in the stock. Seat: cards in the hand.
    int HandCount = 0;
    // Table: the stock, Hand[HandCount] on top. Seat: the hand in display order. Used from 1.
    std::array<int, kHandMax + 1> Hand{};
    // Table: the discard pile, FaceUp[1] the oldest. Seat: laid cards in laying order.
    std::array<int, kHandMax + 1> FaceUp{};
    bool StillDark = false;
    std::vector<int> KByRound; // K units of round r
    std::string Name;
    Baht Money = 0;
    bool PlayedFromPile = false;
    std::vector<Baht> PointsByRound;
    bool Knocked = false;
    bool HandPacked = false;
    bool KnockedDark = false;
    std::vector<bool> WonFoolByRound;
    std::vector<bool> LostFoolByRound;
    int ThreeOnTopCount = 0;
    int DummyDiscardCount = 0;
    Baht TotalPoints = 0;
    int MeldCount = 0;
    // MeldEnd[g]: FaceUpCount just after group g was laid out; grows as groups come.
    std::vector<int> MeldEnd = std::vector<int>(21, 0);
};

struct SeatMeldLog {
    int Count = 0; // goes on counting past the twelve stored lines
    std::array<std::string, kMeldLines + 1> Lines{};
};

// The six speto combinations, each a flag per seat (1..4).
using SeatFlags = std::array<bool, 5>;

struct RoundState {
    std::array<PlayerRec, 5> Players{};
    std::array<SeatMeldLog, 5> MeldLog{};
    std::array<int, 53> Deck{};

    // Lay-off ("dummy") cards on the sets and on the runs, in the order they were added;
    // duplicates kept. Emptied at each deal.
    std::vector<int> SetLayOffCards;
    std::vector<int> RunLayOffCards;
    int SetLayOffCount() const { return static_cast<int>(SetLayOffCards.size()); }
    int RunLayOffCount() const { return static_cast<int>(RunLayOffCards.size()); }

    std::array<int, 4> FoundMeld{}; // used 1..3

    SeatFlags SpetoRun234{};
    SeatFlags SpetoSet2{};
    SeatFlags SpetoSetQ{};
    SeatFlags SpetoRun10JQ{};
    SeatFlags SpetoRunJQK{};
    SeatFlags SpetoRunQKA{};

    // Turn state.
    int CurrentPlayer = 0;
    bool TookFromPile = false;
    int TakePilePos = 0;
    int TakenPileCard = 0;
    int PileCountAtTurnStart = 0;
    int DiscardHandPos = 0;
    int LayOffHandPos = 0;
    int LayOffCard = 0;
    bool LayOffIsRun = false;
    bool MeldDone = false;
    bool CanKnock = false;
    bool DarkKnockReady = false;

    // The user's modes.
    bool CanDrawStock = false;
    bool CanTakePile = false;
    bool ArrangeMode = false;
    bool DiscardMode = false;
    bool MeldMode = false;
    bool SwapPending = false;
    int SwapFromPos = 0;
    int MeldPickCount = 0;
    bool PlayMenuEnabled = false;
    bool ShowSetLayOffs = false;
    bool ShowRunLayOffs = false;

    // Table handicaps and the stacked hand.
    int StackedRunLength = 0;
    int DrawHandicap = 0;
    bool SwapStackedHand = false;
};

// Appends a card to a seat's hand (or the stock); refused when the hand is full.
bool PushHand(PlayerRec& rec, int card);
// Appends a card to a seat's laid cards (or the discard pile); refused when full.
bool PushFaceUp(PlayerRec& rec, int card);

} // namespace korvanta
