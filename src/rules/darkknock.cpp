#include "rules/darkknock.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "rules/melds.h"

namespace korvanta {

namespace {

constexpr std::size_t kOwnListMax = 52;

bool IsTwo(int card) {
    return card == 1 || card == 14 || card == 27 || card == 40;
}
bool IsAce(int card) {
    return card == 13 || card == 26 || card == 39 || card == 52;
}
bool InsideSuit(int card) {
    return (card >= 2 && card <= 12) || (card >= 15 && card <= 25) || (card >= 28 && card <= 38) ||
           (card >= 41 && card <= 51);
}

// The seat's own lay-off cards, as the seven cards laid dark would make them.
struct OwnLists {
    std::vector<int> sets;
    std::vector<int> runs;

    static void Append(std::vector<int>& list, int card) {
        if (list.size() < kOwnListMax) list.push_back(card);
    }
};

// Tests three cards as a set and as a run; each success adds its lay-off cards.
bool TestGroup(const Game& g, OwnLists& own, int c1, int c2, int c3) {
    bool ok = false;
    if (IsSet(g, c1, c2, c3)) {
        ok = true;
        for (int card = 1; card <= 52; ++card)
            if (card % 13 == c1 % 13 && card != c1 && card != c2 && card != c3)
                OwnLists::Append(own.sets, card);
    }
    if (IsRun(g, c1, c2, c3)) {
        ok = true;
        const int low = std::min({c1, c2, c3});
        const int high = std::max({c1, c2, c3});
        if (IsTwo(low)) {
            OwnLists::Append(own.runs, high + 1);
        } else if (IsAce(high)) {
            OwnLists::Append(own.runs, low - 1);
        } else {
            OwnLists::Append(own.runs, low - 1);
            OwnLists::Append(own.runs, high + 1);
        }
    }
    return ok;
}

} // namespace

void CheckDarkKnock(Game& g, int seat) {
    g.DarkKnockReady = false;
    if (!ValidSeat(seat)) return;
    PlayerRec& p = g.Players[seat];
    // Only an eight-card hand is tested: positions 7 and 8 must both be cards the seat holds.
    if (p.HandCount != 8) return;

    std::array<int, 9> w{};
    for (int i = 1; i <= 8; ++i)
        w[i] = p.Hand[i];
    OwnLists own;

    const bool firstGroup = TestGroup(g, own, w[1], w[2], w[3]);
    bool secondGroup = TestGroup(g, own, w[4], w[5], w[6]);

    // Or cards 4, 5 and 6 laid off one by one; a card laid on a run makes its neighbours
    // lay-off cards for what follows.
    std::array<bool, 3> found{};
    auto match = [&](int entry, bool onRun) {
        for (int k = 0; k < 3; ++k)
            if (entry == w[4 + k]) {
                found[k] = true;
                if (onRun && InsideSuit(w[4 + k])) {
                    OwnLists::Append(own.runs, w[4 + k] - 1);
                    OwnLists::Append(own.runs, w[4 + k] + 1);
                }
            }
    };
    for (int entry : g.SetLayOffCards)
        match(entry, false);
    for (std::size_t e = 0, n = own.sets.size(); e < n; ++e)
        match(own.sets[e], false);
    for (int entry : g.RunLayOffCards)
        match(entry, true);
    // Only the entries present when the pass begins; its own appends wait for the last card.
    for (std::size_t e = 0, n = own.runs.size(); e < n; ++e)
        match(own.runs[e], true);
    if (found[0] && found[1] && found[2]) secondGroup = true;

    // The last card: every match of the card at position 8 moves it to position 7, so the one
    // matched last stays there and the other is the discard.
    bool lastCard = false;
    auto last = [&](int entry) {
        if (entry == w[7]) lastCard = true;
        if (entry == w[8]) {
            lastCard = true;
            std::swap(w[7], w[8]);
        }
    };
    for (std::size_t e = 0, n = own.runs.size(); e < n; ++e)
        last(own.runs[e]);
    for (std::size_t e = 0, n = own.sets.size(); e < n; ++e)
        last(own.sets[e]);
    for (int entry : g.RunLayOffCards)
        last(entry);
    for (int entry : g.SetLayOffCards)
        last(entry);

    g.DarkKnockReady = firstGroup && secondGroup && lastCard;
    for (int i = 1; i <= 8; ++i)
        p.Hand[i] = w[i];
}

} // namespace korvanta
