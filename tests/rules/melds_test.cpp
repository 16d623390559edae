/*
 * Checks the meld rules: the set and run tests, whose answers depend on whose turn it is and on
 * the stock size, the search of a hand for a meld, the reordering of a hand, the user's meld and
 * pile-take checks, and the lay-off lists and their lookups. Each test builds a fresh Game, fills
 * the 1-based Hand array, calls one function and reads the Game fields that function writes, such
 * as FoundMeld, LayOffHandPos, LayOffIsRun, LayOffCard and the two lay-off lists. Because the
 * rules read g.CurrentPlayer and the table's HandCount (the stock), every case sets them itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>

#include "rules/melds.h"

namespace korvanta {
namespace {

// Fills positions 1 onward and leaves slot 0 alone; HandCount ends as the number of cards given.
void SetHand(Game& g, int seat, std::initializer_list<int> cards) {
    PlayerRec& p = g.Players[seat];
    p.HandCount = 0;
    for (int c : cards)
        p.Hand[++p.HandCount] = c;
}

// Copies positions 1 to HandCount, the cards the seat actually holds.
std::vector<int> HandOf(const Game& g, int seat) {
    const PlayerRec& p = g.Players[seat];
    return {p.Hand.begin() + 1, p.Hand.begin() + 1 + p.HandCount};
}

struct TripleCase {
    int player; // CurrentPlayer
    int stock;  // cards in the stock
    int a, b, c;
    bool set, run;
};

// A new Game per row, so that one row's CurrentPlayer or stock count cannot affect the next. Per
// the row notes, seat 4 is judged by the user's rules and the other seats by the computer's. The
// three 1-2-3 rows for seat 1 show the stock threshold: a stock of 20 or 3 refuses the run, and a
// stock of 2 allows it.
TEST(MeldTests, SetsAndRunsByWhoseTurnItIs) {
    const TripleCase cases[] = {
        {4, 20, 14, 27, 40, true, false},  // three 2s without the 2 of clubs: user yes
        {1, 20, 14, 27, 40, false, false}, // computer no
        {1, 20, 1, 27, 40, true, false},
        {4, 20, 1, 27, 40, true, false},
        {2, 20, 11, 24, 37, false, false}, // queens without the queen of spades
        {2, 20, 24, 37, 50, true, false},
        {4, 20, 5, 18, 5, false, false},   // an id twice
        {4, 20, 13, 11, 12, false, true},  // Q-K-A of clubs, any order
        {1, 20, 12, 13, 14, false, false}, // K-A-2 is no run
        {4, 20, 13, 14, 15, false, false}, // A-2-3 is no run
        {4, 20, 2, 3, 4, false, true},
        {1, 20, 2, 3, 4, false, false}, // computer refuses while the stock holds 3+
        {1, 3, 2, 3, 4, false, false},
        {1, 2, 2, 3, 4, false, true},
        {3, 20, 3, 4, 5, false, false},
        {3, 20, 46, 47, 48, false, false},
        {3, 20, 47, 48, 49, false, false},
        {3, 20, 48, 49, 50, false, true},
        {3, 20, 1, 2, 3, false, true},
        {4, 20, 50, 51, 52, false, true},
        {4, 20, 51, 52, 53, false, false},
        {4, 20, 5, 7, 6, false, true},
        {0, 20, 14, 27, 40, false, false}, // any seat but the user plays by the computer's rules
    };
    for (const auto& c : cases) {
        Game g;
        g.CurrentPlayer = c.player;
        g.Players[kTable].HandCount = c.stock;
        EXPECT_EQ(IsSet(g, c.a, c.b, c.c), c.set)
            << c.player << ": " << c.a << "," << c.b << "," << c.c;
        EXPECT_EQ(IsRun(g, c.a, c.b, c.c), c.run)
            << c.player << ": " << c.a << "," << c.b << "," << c.c;
    }
}

// Both 1-2-3 and 20-21-22 meld here; FoundMeld keeps 20-21-22, the triple found later in the
// search.
TEST(FindMeldInHand, LastTripleInSearchOrderWins) {
    Game g;
    g.CurrentPlayer = 1;
    g.Players[kTable].HandCount = 1;
    SetHand(g, 1, {1, 2, 3, 20, 21, 22});
    ASSERT_TRUE(FindMeldInHand(g, 1));
    EXPECT_EQ(g.FoundMeld[1], 20);
    EXPECT_EQ(g.FoundMeld[2], 21);
    EXPECT_EQ(g.FoundMeld[3], 22);
}

// The first hand is exactly three cards that would run, and no meld is reported; the second hand
// holds no meld at all.
TEST(FindMeldInHand, ThreeCardsNeverMeld) {
    Game g;
    g.CurrentPlayer = 1;
    SetHand(g, 1, {20, 21, 22});
    EXPECT_FALSE(FindMeldInHand(g, 1));
    SetHand(g, 1, {20, 21, 30, 40});
    EXPECT_FALSE(FindMeldInHand(g, 1));
}

// Only slots 1 to 3 are sorted; slot 0 stays where it is.
TEST(SortFoundMeld, Ascending) {
    Game g;
    g.FoundMeld = {0, 30, 4, 17};
    SortFoundMeld(g);
    EXPECT_EQ(g.FoundMeld, (std::array<int, 4>{0, 4, 17, 30}));
}

struct ArrangeCase {
    int player;
    std::vector<int> hand, expected;
};

// The found melds move to the front of the hand and the other cards follow in the order each row
// lists. A hand with no meld, or a hand that is exactly one meld, keeps its order.
TEST(ArrangeHand, MeldsToTheFront) {
    const ArrangeCase cases[] = {
        {4, {9, 30, 31, 5, 32, 20}, {30, 31, 32, 5, 9, 20}},
        // Four 9s, a 3 and the run 3-4-5 of hearts: three hits in the second pass.
        {4, {8, 21, 34, 47, 2, 28, 29, 30}, {28, 29, 30, 8, 34, 21, 2, 47}},
        {4, {5, 40, 22}, {5, 40, 22}}, // no meld: nothing moves
        {4, {22, 23, 24}, {22, 23, 24}},
        {4, {1, 2, 3, 4, 5}, {3, 4, 5, 2, 1}}, // the last run found, 3-4-5
    };
    for (const auto& c : cases) {
        Game g;
        g.CurrentPlayer = c.player;
        g.Players[kUser].HandCount = 0;
        for (int card : c.hand)
            g.Players[kUser].Hand[++g.Players[kUser].HandCount] = card;
        ArrangeHand(g, kUser);
        EXPECT_EQ(HandOf(g, kUser), c.expected);
    }
}

// Property check over 3000 random hands of 1 to 26 distinct cards, with a random current seat and
// stock size. Whatever ArrangeHand moves, the hand must hold the same cards, so both lists are
// sorted before they are compared.
TEST(ArrangeHand, KeepsExactlyTheSameCardsOnRandomHands) {
    std::mt19937 rng(7);
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[i] = i + 1;
        std::shuffle(deck.begin(), deck.end(), rng);
        const int n = 1 + static_cast<int>(rng() % 26);
        Game g;
        g.CurrentPlayer = 1 + static_cast<int>(rng() % 4);
        g.Players[kTable].HandCount = static_cast<int>(rng() % 24);
        const int seat = g.CurrentPlayer;
        g.Players[seat].HandCount = n;
        for (int i = 1; i <= n; ++i)
            g.Players[seat].Hand[i] = deck[i - 1];
        std::vector<int> before = HandOf(g, seat);
        ArrangeHand(g, seat);
        std::vector<int> after = HandOf(g, seat);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        ASSERT_EQ(before, after) << "trial " << trial;
    }
}

// All three cards must be in the hand and the hand must hold more than three cards. Once
// TookFromPile is set, the meld must also contain TakenPileCard: 23 is not among 20, 21 and 22, so
// that meld is refused.
TEST(IsLegalHumanMeld, NeedsTheTakenCardAndMoreThanThreeInHand) {
    Game g;
    g.CurrentPlayer = kUser;
    SetHand(g, kUser, {20, 21, 22, 40});
    EXPECT_TRUE(IsLegalHumanMeld(g, 20, 21, 22));
    EXPECT_FALSE(IsLegalHumanMeld(g, 20, 21, 40));
    g.TookFromPile = true;
    g.TakenPileCard = 23;
    EXPECT_FALSE(IsLegalHumanMeld(g, 20, 21, 22));
    g.TakenPileCard = 21;
    EXPECT_TRUE(IsLegalHumanMeld(g, 20, 21, 22));
    SetHand(g, kUser, {20, 21, 22});
    EXPECT_FALSE(IsLegalHumanMeld(g, 20, 21, 22));
}

// Worked case: the pile holds 40, 5 and 6, and pos 2 takes 5 and 6. With the hand {7} the user
// would hold 5, 6 and 7, three cards, and the take is refused. With {7, 30} the user would hold
// four and the take is allowed.
TEST(CanHumanTakeFromPile, RefusesATakeThatLeavesThreeCards) {
    Game g;
    g.CurrentPlayer = kUser;
    PlayerRec& pile = g.Players[kTable];
    pile.FaceUpCount = 3;
    pile.FaceUp[1] = 40;
    pile.FaceUp[2] = 5;
    pile.FaceUp[3] = 6;
    SetHand(g, kUser, {7});
    EXPECT_FALSE(CanHumanTakeFromPile(g, 2)); // 5, 6 and 7 would run, but 3 cards remain
    SetHand(g, kUser, {7, 30});
    EXPECT_TRUE(CanHumanTakeFromPile(g, 2));
    // A meld of pile cards alone does not count: the card at pos must be in it.
    pile.FaceUp[1] = 4;
    SetHand(g, kUser, {30, 44});
    EXPECT_FALSE(CanHumanTakeFromPile(g, 1));
    EXPECT_FALSE(CanHumanTakeFromPile(g, 2));
    EXPECT_FALSE(CanHumanTakeFromPile(g, 3));
    // Positions 0 and 4 lie outside the three-card pile and are refused.
    EXPECT_FALSE(CanHumanTakeFromPile(g, 0));
    EXPECT_FALSE(CanHumanTakeFromPile(g, 4));
    // Two hand cards with the pile card.
    SetHand(g, kUser, {19, 32, 44});
    EXPECT_TRUE(CanHumanTakeFromPile(g, 3));
    // The newest card with two cards in hand leaves three: refused.
    SetHand(g, kUser, {19, 32});
    EXPECT_FALSE(CanHumanTakeFromPile(g, 3));
}

struct LayOffListCase {
    std::array<int, 4> meld;
    std::vector<int> sets, runs;
};

// The lists are added to, not replaced: the 7 already in the set list stays first. A set adds its
// missing suit card, while a run adds the card at each open end. Examples: 30-31-32 adds 29 and
// 33, 1-2-3 adds only 4, and 50-51-52 adds only 49. FoundMeld is also left sorted, e.g. {32, 6,
// 19} becomes 6, 19, 32.
TEST(AddLayOffCards, AppendsTheCardsThatExtendTheMeld) {
    const LayOffListCase cases[] = {
        {{0, 32, 6, 19}, {45}, {}},  {{0, 13, 39, 52}, {26}, {}},     {{0, 1, 2, 3}, {}, {4}},
        {{0, 50, 51, 52}, {}, {49}}, {{0, 30, 31, 32}, {}, {29, 33}}, {{0, 11, 12, 13}, {}, {10}},
        {{0, 40, 41, 42}, {}, {43}},
    };
    for (const auto& c : cases) {
        Game g;
        g.SetLayOffCards = {7};
        g.FoundMeld = c.meld;
        AddLayOffCards(g);
        std::vector<int> sets = {7};
        sets.insert(sets.end(), c.sets.begin(), c.sets.end());
        EXPECT_EQ(g.SetLayOffCards, sets);
        EXPECT_EQ(g.RunLayOffCards, c.runs);
        EXPECT_LT(g.FoundMeld[1], g.FoundMeld[2]);
    }
}

// Eighty runs of 30-31-32 add two cards each, 160 in all, with no cap at 52; the last card added
// is 33.
TEST(AddLayOffCards, ListsGrowPastFiftyTwoEntries) {
    Game g;
    for (int i = 0; i < 80; ++i) {
        g.FoundMeld = {0, 30, 31, 32};
        AddLayOffCards(g);
    }
    EXPECT_EQ(g.RunLayOffCount(), 160);
    EXPECT_EQ(g.RunLayOffCards.back(), 33);
}

// The hand is scanned to the end, and the last matching position is kept: 45 at position 5 matches
// the set list. LayOffCard is written only by a run match, so it still holds the 20 from position
// 2.
TEST(HasLayOff, SetMatchWinsAndLastPositionWins) {
    Game g;
    SetHand(g, 2, {40, 20, 9, 30, 45, 12});
    g.RunLayOffCards = {20, 33};
    g.SetLayOffCards = {45};
    ASSERT_TRUE(HasLayOff(g, 2));
    EXPECT_EQ(g.LayOffHandPos, 5);
    EXPECT_FALSE(g.LayOffIsRun);
    EXPECT_EQ(g.LayOffCard, 20); // left from the run match at position 2

    // Both lists name the same card: the set wins at that position.
    g.SetLayOffCards = {20};
    g.RunLayOffCards = {20};
    ASSERT_TRUE(HasLayOff(g, 2));
    EXPECT_EQ(g.LayOffHandPos, 2);
    EXPECT_FALSE(g.LayOffIsRun);

    // One card in hand: never.
    SetHand(g, 2, {20});
    EXPECT_FALSE(HasLayOff(g, 2));
}

// HasSetLayOff leaves LayOffCard as it was (99), while HasRunLayOff writes the matched card. The
// last call shows that HasSetLayOff does not check the hand size.
TEST(HasSetAndRunLayOff, ReportTheirOwnListOnly) {
    Game g;
    SetHand(g, 3, {5, 33, 45});
    g.SetLayOffCards = {45};
    g.RunLayOffCards = {33};
    g.LayOffCard = 99;
    ASSERT_TRUE(HasSetLayOff(g, 3));
    EXPECT_EQ(g.LayOffHandPos, 3);
    EXPECT_FALSE(g.LayOffIsRun);
    EXPECT_EQ(g.LayOffCard, 99);
    ASSERT_TRUE(HasRunLayOff(g, 3));
    EXPECT_EQ(g.LayOffHandPos, 2);
    EXPECT_EQ(g.LayOffCard, 33);
    EXPECT_TRUE(g.LayOffIsRun);
    SetHand(g, 3, {45});
    EXPECT_TRUE(HasSetLayOff(g, 3)); // no hand-size test here
}

} // namespace
} // namespace korvanta
