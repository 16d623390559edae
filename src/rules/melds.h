#pragma once
// The rule primitives: sets and runs (with the computer players' own refusals), the search of a
// hand for a meld, the arrangement of a hand, the user's two legality tests, the lay-off lists
// and the search of a hand for a card to lay off. Whose rules apply is decided by
// CurrentPlayer: seat 4 plays by the user's rules, any other value by the computer's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "rules/game.h"

namespace korvanta {

bool IsSet(const Game& g, int c1, int c2, int c3);
bool IsRun(const Game& g, int c1, int c2, int c3);
bool IsMeld(const Game& g, int c1, int c2, int c3); // IsRun or IsSet

// The same tests with whose rules apply read once, for the searches that try many triples.
struct MeldRules {
    bool computer = false;   // the computer players' refusals apply
    bool lowRunsOut = false; // so does their refusal of the runs from card 2, 3, 46 or 47,
                             // while the stock holds three cards or more
};
MeldRules RulesOf(const Game& g);

inline void Sort3(int& a, int& b, int& c) {
    if (a > b) std::swap(a, b);
    if (b > c) std::swap(b, c);
    if (a > b) std::swap(a, b);
}

inline bool IsSet(MeldRules r, int c1, int c2, int c3) {
    int a = c1, b = c2, c = c3;
    Sort3(a, b, c);
    bool result = a % 13 == b % 13 && b % 13 == c % 13;
    // The computer players never lay the 2s without the 2 of clubs nor the queens without the
    // queen of spades.
    if (r.computer && (a == 14 || c == 37)) result = false;
    if (a == b || b == c) result = false;
    return result;
}

inline bool IsRun(MeldRules r, int c1, int c2, int c3) {
    int a = c1, b = c2, c = c3;
    Sort3(a, b, c);
    bool result = b == a + 1 && c == b + 1;
    if (r.lowRunsOut && (a == 2 || a == 3 || a == 46 || a == 47)) result = false;
    // Within one suit, the ace high only.
    if (a == 12 || a == 13 || a == 25 || a == 26 || a == 38 || a == 39 || a == 51 || a == 52)
        result = false;
    return result;
}

inline bool IsMeld(MeldRules r, int c1, int c2, int c3) {
    return IsRun(r, c1, c2, c3) || IsSet(r, c1, c2, c3);
}

// Two cards can be in one meld only when they share a rank or lie within two ids of each other:
// a search skips every third card for a pair that fails this.
constexpr bool CouldPairByIds(int a, int b) {
    return a % 13 == b % 13 || (a - b <= 2 && b - a <= 2);
}

// Bit b of entry a: CouldPairByIds(a, b), for the ids 0 to 52.
constexpr std::array<std::uint64_t, 53> MakePairMasks() {
    std::array<std::uint64_t, 53> masks{};
    for (int a = 0; a <= 52; ++a)
        for (int b = 0; b <= 52; ++b)
            if (CouldPairByIds(a, b)) masks[static_cast<std::size_t>(a)] |= std::uint64_t{1} << b;
    return masks;
}
inline constexpr std::array<std::uint64_t, 53> kPairMasks = MakePairMasks();

inline bool CouldPair(int a, int b) {
    if (a >= 0 && a <= 52 && b >= 0 && b <= 52)
        return (kPairMasks[static_cast<std::size_t>(a)] >> b & 1) != 0;
    return CouldPairByIds(a, b);
}

// The third cards that could make a meld with a and b, as bits of the ids 0 to 52 (a meld
// holds three different cards); every bit when a or b is no such id, so that each third card is
// then put to the full test.
inline std::uint64_t ThirdCards(int a, int b) {
    if (a >= 0 && a <= 52 && b >= 0 && b <= 52)
        return kPairMasks[static_cast<std::size_t>(a)] & kPairMasks[static_cast<std::size_t>(b)] &
               ~(std::uint64_t{1} << a | std::uint64_t{1} << b);
    return ~std::uint64_t{0};
}

inline bool MayComplete(std::uint64_t thirds, int c) {
    return c < 0 || c > 52 || (thirds >> c & 1) != 0;
}

// IsMeld, asked only of triples whose every pair could be in one meld.
inline bool Melds(MeldRules r, int a, int b, int c) {
    return CouldPair(a, b) && CouldPair(a, c) && CouldPair(b, c) && IsMeld(r, a, b, c);
}

bool FindMeldInHand(Game& g, int seat);
void SortFoundMeld(Game& g);
void ArrangeHand(Game& g, int seat);

bool IsLegalHumanMeld(const Game& g, int c1, int c2, int c3);
bool CanHumanTakeFromPile(const Game& g, int pos);

void AddLayOffCards(Game& g);
bool HasSetLayOff(Game& g, int seat);
bool HasRunLayOff(Game& g, int seat);
bool HasLayOff(Game& g, int seat);

} // namespace korvanta
