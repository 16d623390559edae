#pragma once
// State of the table window kept for the user's input. The modes themselves (CanDrawStock,
// MeldMode, SwapPending, ...) are round state; here is only what the clicks need to remember
// about the cards they moved, since the game never reads a position back from the screen.
#include <array>
#include <vector>

namespace korvanta {

struct InputState {
    // Top of a hand card's face that a pick raised (0: it lies in the hand row). Only good while
    // the hand is still RaisedHand: every change of the hand lays the row out again.
    std::array<int, 53> RaisedTop{};
    std::vector<int> RaisedHand;
    // The first card of a pending swap and the hand it was picked from; a swap whose hand has
    // changed since (a meld, a lay-off, a new deal) is dropped rather than swapping other cards.
    int SwapFromCard = 0;
    std::vector<int> SwapHand;
};

} // namespace korvanta
