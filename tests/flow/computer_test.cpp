/*
 * Tests how the computer seats decide whether to take from the pile, whether they can knock, and
 * which card to discard. Each test builds a Game by hand: the hand and the pile, the stock count
 * stored in the table seat's HandCount, the lay-off lists and the level flags. It then calls
 * DecideTakeFromPile, CheckKnock5, CheckKnock4 or ChooseDiscard and reads back TookFromPile,
 * TakePilePos, FoundMeld, CanKnock or DiscardHandPos. Random draws come either from
 * ScriptedRandom, for exact traces, or from SeededRandom, where Picks gathers every discard
 * position a table can produce over 300 seeds. Hands and the pile are 1-based, with slot 0 unused.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "flow/computer.h"
#include "rules/melds.h"

namespace korvanta {
namespace {

// Card ids used below: clubs 1 (2) to 13 (A), diamonds 14 to 26, hearts 27 to 39, spades 40
// to 52. So 5, 6, 7 are the 6, 7, 8 of clubs; 20, 33, 46 the 8 of diamonds, hearts, spades.

void SetHand(Game& g, int seat, std::initializer_list<int> cards) {
    // Filling starts at position 1 through the pre-increment, so slot 0 stays untouched and
    // HandCount ends as the number of cards given, the layout every decision reads.
    PlayerRec& p = g.Players[seat];
    p.HandCount = 0;
    for (int c : cards)
        p.Hand[++p.HandCount] = c;
}

// The last card given becomes the top of the pile: the cases expect a top-card take at a
// TakePilePos equal to the pile's length.
void SetPile(Game& g, std::initializer_list<int> cards) {
    PlayerRec& t = g.Players[kTable];
    t.FaceUpCount = 0;
    for (int c : cards)
        t.FaceUp[++t.FaceUpCount] = c;
}

// Random values given in order; then 0.5.
class ScriptedRandom : public Random {
  public:
    // Tests fill this queue and later check that it is empty, which proves how many draws a call
    // used.
    std::deque<double> values;
    double next() override {
        // Once the script runs out, every draw returns 0.5, so an extra draw yields a fixed value
        // instead of failing.
        if (values.empty()) return 0.5;
        const double v = values.front();
        values.pop_front();
        return v;
    }
};

// ---------------------------------------------------------------------------------------------

struct TakeCase {
    const char* what;
    int seat;
    bool easy, hard;
    bool opened; // PlayedFromPile
    // Stored in the table seat's HandCount, which the decisions read as the cards left in the
    // stock; 8 or fewer counts as late in the round.
    int stock;
    std::vector<int> hand, pile;
    // The expected TookFromPile and TakePilePos after the call; pos is 0 whenever the take is
    // refused.
    bool took;
    int pos;
    // Compared element by element in the order the search found the cards, so the same three cards
    // reached through a different hand or pile pair would fail.
    std::array<int, 3> meld; // as found, unsorted
};

// First case traced: the 6, 7 and 8 of clubs already meld at positions 1 to 3 and the seat has not
// opened, so only pairs of hand cards with the top card (id 8, the 9 of clubs) are tried. Ids 6
// and 7 with it make the 7-8-9 run, giving TakePilePos 3 and meld 6, 7, 8.
TEST(DecideTakeFromPile, SearchOrdersAndRules) {
    const TakeCase cases[] = {
        {"meld at 1-3, not opened: only the top card is looked at",
         3,
         false,
         false,
         false,
         15,
         {5, 6, 7, 20},
         {33, 46, 8},
         true,
         3,
         {6, 7, 8}},
        {"same hand opened: one hand card with two pile cards, first hit",
         3,
         false,
         false,
         true,
         15,
         {5, 6, 7, 20},
         {33, 46, 8},
         true,
         1,
         {7, 33, 46}},
        {"three cards, none related: first hit of the pair search",
         3,
         false,
         false,
         false,
         15,
         {2, 20, 37},
         {33, 46, 24, 50},
         true,
         1,
         {20, 33, 46}},
        {"a hit of the plain pair search ends all searching, also late in the round",
         3,
         false,
         false,
         false,
         8,
         {20, 21},
         {33, 46, 22},
         true,
         1,
         {20, 33, 46}},
        {"three cards with a related pair: the card under the top",
         3,
         false,
         false,
         false,
         15,
         {5, 6, 30},
         {7, 40},
         true,
         1,
         {5, 6, 7}},
        {"three cards with a related pair: a pile of one card",
         3,
         false,
         false,
         false,
         15,
         {5, 6, 30},
         {7},
         true,
         1,
         {5, 6, 7}},
        {"three cards with a related pair: deeper than the two top cards is not seen",
         3,
         false,
         false,
         false,
         15,
         {5, 6, 30},
         {7, 40, 41},
         false,
         0,
         {0, 0, 0}},
        {"one card with the two top pile cards: refused, nothing left to discard",
         3,
         false,
         false,
         false,
         15,
         {20},
         {2, 33, 46},
         false,
         0,
         {0, 0, 0}},
        {"one card with a deeper pair: taken",
         3,
         false,
         false,
         false,
         15,
         {20},
         {33, 46, 2},
         true,
         1,
         {20, 33, 46}},
        {"two cards with the top card, late in the round: refused even with a deeper hit",
         3,
         false,
         false,
         false,
         8,
         {20, 21},
         {19, 5, 22},
         false,
         0,
         {0, 0, 0}},
        {"two cards, stock above 8: no deeper search, no take",
         3,
         false,
         false,
         false,
         9,
         {20, 21},
         {19, 5, 22},
         false,
         0,
         {0, 0, 0}},
        {"late in the round the top-card take is replaced by the last single-card hit",
         3,
         false,
         false,
         false,
         8,
         {5, 6, 7, 33},
         {18, 31, 46, 8},
         true,
         3,
         {7, 33, 46}},
        {"the same with 9 cards in the stock keeps the top-card take",
         3,
         false,
         false,
         false,
         9,
         {5, 6, 7, 33},
         {18, 31, 46, 8},
         true,
         4,
         {6, 7, 8}},
        {"late in the round an opened seat does not look deeper",
         3,
         false,
         false,
         true,
         8,
         {20, 21},
         {19, 5, 22},
         false,
         0,
         {0, 0, 0}},
        {"Beginner table: the top seat searches from the oldest card",
         2,
         true,
         false,
         true,
         15,
         {5, 6, 30, 44},
         {7, 40, 2},
         true,
         1,
         {5, 6, 7}},
        {"Beginner table: the left seat does not", //
         1,
         true,
         false,
         true,
         15,
         {5, 6, 30, 44},
         {7, 40, 2},
         false,
         0,
         {0, 0, 0}},
        {"VIP table: the left seat searches", //
         1,
         false,
         true,
         true,
         15,
         {5, 6, 30, 44},
         {7, 40, 2},
         true,
         1,
         {5, 6, 7}},
        {"VIP table: the top seat does not", //
         2,
         false,
         true,
         true,
         15,
         {5, 6, 30, 44},
         {7, 40, 2},
         false,
         0,
         {0, 0, 0}},
        {"the right seat never searches", //
         3,
         true,
         true,
         true,
         15,
         {5, 6, 30, 44},
         {7, 40, 2},
         false,
         0,
         {0, 0, 0}},
        {"level search with a take chosen: a hit on the oldest card takes the whole pile",
         1,
         false,
         true,
         false,
         15,
         {5, 6, 7, 20},
         {33, 40, 46, 8},
         true,
         1,
         {7, 20, 33}},
        {"without the level search that hand takes the top card",
         3,
         false,
         true,
         false,
         15,
         {5, 6, 7, 20},
         {33, 40, 46, 8},
         true,
         4,
         {6, 7, 8}},
    };
    for (const auto& c : cases) {
        Game g;
        // The current player is set to the seat as well, since some melds are refused only while a
        // computer seat is on turn.
        g.CurrentPlayer = c.seat;
        g.EasyLevel = c.easy;
        g.HardLevel = c.hard;
        g.Players[kTable].HandCount = c.stock;
        g.Players[c.seat].PlayedFromPile = c.opened;
        g.Players[c.seat].HandCount = 0;
        for (int card : c.hand)
            g.Players[c.seat].Hand[++g.Players[c.seat].HandCount] = card;
        g.Players[kTable].FaceUpCount = 0;
        for (int card : c.pile)
            g.Players[kTable].FaceUp[++g.Players[kTable].FaceUpCount] = card;
        // Both results are cleared first, so a value left from setup cannot pass as this call's
        // answer; the level search also reads TookFromPile to narrow its search.
        g.TookFromPile = false;
        g.TakePilePos = 0;

        DecideTakeFromPile(g, c.seat);

        EXPECT_EQ(g.TookFromPile, c.took) << c.what;
        EXPECT_EQ(g.TakePilePos, c.pos) << c.what;
        // FoundMeld is only checked on a take, since a refused take may leave behind the meld it
        // rejected.
        if (c.took) {
            EXPECT_EQ((std::array<int, 3>{g.FoundMeld[1], g.FoundMeld[2], g.FoundMeld[3]}), c.meld)
                << c.what;
        }
    }
}

// The hand holds the 5, 6 and 7 of hearts (ids 30, 31, 32) at positions 2, 3 and 5, and the single
// pile card is no help; the decision still moves that run to the front.
TEST(DecideTakeFromPile, ArrangesTheHandEvenWithoutATake) {
    Game g;
    g.CurrentPlayer = 1;
    // Stock 15 is above 8, so no late-round search runs and the take is refused.
    g.Players[kTable].HandCount = 15;
    SetHand(g, 1, {9, 30, 31, 5, 32, 20});
    SetPile(g, {40});
    DecideTakeFromPile(g, 1);
    EXPECT_FALSE(g.TookFromPile);
    const PlayerRec& p = g.Players[1];
    EXPECT_EQ((std::vector<int>{p.Hand[1], p.Hand[2], p.Hand[3]}), (std::vector<int>{30, 31, 32}));
}

TEST(DecideTakeFromPile, TheChosenMeldAlwaysUsesTheCardAtTheTakePosition) {
    // Over many random tables: a take names a pile card that is in the meld, every meld card is
    // in the hand or at the take position or above, and the meld leaves a card to discard.
    SeededRandom rnd(11);
    for (int trial = 0; trial < 4000; ++trial) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[i] = i + 1;
        // Fisher-Yates shuffle; DrawOneTo(rnd, k) is used as a draw from 1 to k, hence the minus
        // one for the index.
        for (int i = 51; i > 0; --i)
            std::swap(deck[i], deck[DrawOneTo(rnd, i + 1) - 1]);
        Game g;
        // Only seats 1 to 3 are drawn; the stock runs from 0 to 22, so both sides of the
        // late-round limit of 8 come up.
        const int seat = DrawOneTo(rnd, 3);
        g.CurrentPlayer = seat;
        g.EasyLevel = rnd.next() < 0.5;
        g.HardLevel = !g.EasyLevel;
        g.Players[seat].PlayedFromPile = rnd.next() < 0.5;
        g.Players[kTable].HandCount = DrawOneTo(rnd, 23) - 1;
        const int n = DrawOneTo(rnd, 12);
        const int pc = DrawOneTo(rnd, 12);
        // d walks the shuffled deck once, so the hand and the pile never share a card.
        int d = 0;
        for (int i = 1; i <= n; ++i)
            g.Players[seat].Hand[i] = deck[d++];
        g.Players[seat].HandCount = n;
        for (int i = 1; i <= pc; ++i)
            g.Players[kTable].FaceUp[i] = deck[d++];
        g.Players[kTable].FaceUpCount = pc;

        DecideTakeFromPile(g, seat);
        if (!g.TookFromPile) {
            // A refusal must also leave the position at 0.
            EXPECT_EQ(g.TakePilePos, 0);
            continue;
        }
        const int p = g.TakePilePos;
        ASSERT_GE(p, 1);
        ASSERT_LE(p, pc);
        std::set<int> reach;
        for (int i = 1; i <= n; ++i)
            reach.insert(g.Players[seat].Hand[i]);
        // Taking at position p brings that card and every card above it, so those cards and the
        // hand are all the meld may use.
        for (int i = p; i <= pc; ++i)
            reach.insert(g.Players[kTable].FaceUp[i]);
        const int a = g.FoundMeld[1], b = g.FoundMeld[2], c = g.FoundMeld[3];
        EXPECT_TRUE(reach.count(a) && reach.count(b) && reach.count(c));
        EXPECT_TRUE(a == g.Players[kTable].FaceUp[p] || b == g.Players[kTable].FaceUp[p] ||
                    c == g.Players[kTable].FaceUp[p]);
        EXPECT_TRUE(IsMeld(g, a, b, c));
        // Cards left after the meld are the hand plus the taken cards minus three. With two hand
        // cards and p at the top this gives 2 + 1 - 3 = 0, which must never happen on a take.
        EXPECT_GT(n + (pc - p + 1) - 3, 0);
    }
}

// ---------------------------------------------------------------------------------------------

struct KnockCase {
    const char* what;
    int stock;
    std::vector<int> hand, setLayOffs, runLayOffs;
    bool canKnock;
};

// Every knock case is played by seat 2 on its own turn, so the computer-seat meld rules apply.
void RunKnockCases(const std::vector<KnockCase>& cases, void (*check)(Game&, int)) {
    for (const auto& c : cases) {
        Game g;
        g.CurrentPlayer = 2;
        g.Players[kTable].HandCount = c.stock;
        g.Players[2].HandCount = 0;
        for (int card : c.hand)
            g.Players[2].Hand[++g.Players[2].HandCount] = card;
        g.SetLayOffCards = c.setLayOffs;
        g.RunLayOffCards = c.runLayOffs;
        // CanKnock starts as the opposite of the expected answer, so a check that never writes it
        // fails.
        g.CanKnock = !c.canKnock;
        check(g, 2);
        EXPECT_EQ(g.CanKnock, c.canKnock) << c.what;
    }
}

// Worked case: hand 6, 19, 32, 45, 10 holds the four 7s. Three of them at positions 1 to 3 meld,
// and the fourth at position 4 knocks even though both lay-off lists are empty.
TEST(CheckKnock5, MeldOrLayOffsAtOneToThreeAndOneMoreLayOff) {
    RunKnockCases(
        {
            {"meld at 2-4, no lay-off cards", 10, {20, 5, 6, 7, 33}, {}, {}, false},
            {"meld at 3-5, no lay-off cards", 10, {20, 33, 5, 6, 7}, {}, {}, false},
            {"meld at 1-3, no lay-off card for 4 or 5", 10, {5, 6, 7, 20, 33}, {}, {}, false},
            {"three sevens and the fourth at 4", 10, {6, 19, 32, 45, 10}, {}, {}, true},
            {"three sevens and the fourth at 5", 10, {6, 19, 32, 10, 45}, {}, {}, true},
            {"run held 5, 4, 6 of hearts, the 3 at 5", 10, {30, 29, 31, 10, 28}, {}, {}, true},
            {"the same run, the 7 of hearts at 4", 10, {30, 29, 31, 32, 10}, {}, {}, true},
            {"run ending in an ace gives nothing above it",
             10,
             {11, 12, 13, 20, 14},
             {},
             {},
             false},
            {"meld at 1-3 and a set lay-off at 5", 10, {5, 6, 7, 20, 9}, {9}, {}, true},
            {"meld at 1-3 and a run lay-off at 4", 10, {5, 6, 7, 20, 9}, {}, {20}, true},
            {"three lay-offs at 1-3, none at 4 or 5", 10, {6, 19, 30, 10, 2}, {6, 19}, {30}, false},
            {"three lay-offs at 1-3 and one at 5", 10, {6, 19, 30, 10, 2}, {6, 19, 2}, {30}, true},
            {"the 8 of diamonds on a run makes the 9 a lay-off card",
             10,
             {6, 20, 21, 2, 45},
             {6, 45},
             {16, 20},
             true},
            {"but not the 10: the extension pass adds nothing",
             10,
             {6, 20, 22, 2, 45},
             {6, 45},
             {16, 20},
             false},
            {"the set of 2s without the 2 of clubs is no meld for a computer seat",
             10,
             {14, 27, 40, 1, 5},
             {},
             {},
             false},
            {"run from the 3 of clubs refused while 3 or more cards are in the stock",
             10,
             {2, 3, 4, 5, 20},
             {},
             {},
             false},
            {"the same run with 2 cards in the stock", 2, {2, 3, 4, 5, 20}, {}, {}, true},
        },
        CheckKnock5);
}

// Only the triples at positions 1-2-3, 2-3-4 and 1-2-4 are tried, for melds and for three lay-off
// cards alike, so the same cards at 1, 3 and 4 do not knock.
TEST(CheckKnock4, ThreeTriplesAndThreeLayOffCombinations) {
    RunKnockCases(
        {
            {"meld at 1, 2, 3", 10, {5, 6, 7, 40}, {}, {}, true},
            {"meld at 2, 3, 4", 10, {40, 5, 6, 7}, {}, {}, true},
            {"meld at 1, 2, 4", 10, {5, 6, 40, 7}, {}, {}, true},
            {"meld at 1, 3, 4 is not tried", 10, {5, 40, 6, 7}, {}, {}, false},
            {"lay-offs at 1, 2, 4", 10, {10, 20, 2, 30}, {10, 20, 30}, {}, true},
            {"lay-offs at 1, 3, 4 are not tried", 10, {10, 2, 20, 30}, {10, 20, 30}, {}, false},
            {"lay-offs at 2, 3, 4", 10, {2, 10, 20, 30}, {10}, {20, 30}, true},
            {"a run lay-off chains to its neighbour", 10, {20, 21, 2, 45}, {45}, {20}, true},
            {"nothing", 10, {2, 20, 35, 49}, {}, {}, false},
            {"queens without the queen of spades are no meld", 10, {11, 24, 37, 2}, {}, {}, false},
        },
        CheckKnock4);
}

TEST(CheckKnock4, TheQuickMeldFilterNeverChangesAnAnswer) {
    // The searches skip triples that can form no meld before asking the rules. A hand a, b, c, c
    // knocks exactly when a, b, c meld (the other two triples hold c twice), so every triple is
    // checked against the rules themselves: on a computer's and on the user's turn, with the
    // stock on both sides of the computer's run refusal.
    for (int player : {2, 4})
        for (int stock : {2, 3}) {
            // One Game serves all 140,608 triples; only the hand changes, so the player and stock
            // set by the outer loops hold throughout.
            Game g;
            g.CurrentPlayer = player;
            g.Players[kTable].HandCount = stock;
            g.Players[2].HandCount = 4;
            int mismatches = 0;
            for (int a = 1; a <= 52; ++a)
                for (int b = 1; b <= 52; ++b)
                    for (int c = 1; c <= 52; ++c) {
                        // The whole array is cleared each time, so no card from the previous
                        // triple is left beyond position 4.
                        g.Players[2].Hand = {};
                        g.Players[2].Hand[1] = a;
                        g.Players[2].Hand[2] = b;
                        g.Players[2].Hand[3] = c;
                        g.Players[2].Hand[4] = c;
                        CheckKnock4(g, 2);
                        // IsMeld reads the same g, so the player and stock rules are the same on
                        // both sides of the comparison.
                        if (g.CanKnock != IsMeld(g, a, b, c)) ++mismatches;
                    }
            EXPECT_EQ(mismatches, 0) << "player " << player << ", stock " << stock;
        }
}

// ---------------------------------------------------------------------------------------------

struct DiscardTable {
    // Only the level, stock and hand are required; the pile, the user's hand and both lay-off
    // lists default to empty.
    DiscardTable(bool easy_, int stock_, std::vector<int> hand_, std::vector<int> pile_ = {},
                 std::vector<int> user_ = {}, std::vector<int> set_ = {},
                 std::vector<int> run_ = {})
        : easy(easy_), stock(stock_), hand(std::move(hand_)), pile(std::move(pile_)),
          user(std::move(user_)), setLayOffs(std::move(set_)), runLayOffs(std::move(run_)) {}
    bool easy;
    int stock;
    std::vector<int> hand, pile, user, setLayOffs, runLayOffs;
};

Game& Prepare(Game& g, const DiscardTable& t) {
    // Seat 1 always decides, and HardLevel is set to the opposite of EasyLevel, so every table is
    // either Beginner or VIP.
    g.CurrentPlayer = 1;
    g.EasyLevel = t.easy;
    g.HardLevel = !t.easy;
    g.Players[kTable].HandCount = t.stock;
    g.Players[1].HandCount = 0;
    for (int c : t.hand)
        g.Players[1].Hand[++g.Players[1].HandCount] = c;
    g.Players[kTable].FaceUpCount = 0;
    for (int c : t.pile)
        g.Players[kTable].FaceUp[++g.Players[kTable].FaceUpCount] = c;
    // The user's hand matters only at the VIP table, where a useless card that would meld with two
    // of the user's cards is avoided.
    g.Players[kUser].HandCount = 0;
    for (int c : t.user)
        g.Players[kUser].Hand[++g.Players[kUser].HandCount] = c;
    g.SetLayOffCards = t.setLayOffs;
    g.RunLayOffCards = t.runLayOffs;
    return g;
}

// Every position the choice ever makes over many draws.
std::set<int> Picks(const DiscardTable& t) {
    std::set<int> picks;
    // 300 seeds turn a random choice into the set of every position it can reach, so a position
    // missing from the expected set must never come up.
    for (int seed = 1; seed <= 300; ++seed) {
        Game g;
        SeededRandom rnd(static_cast<std::uint64_t>(seed));
        g.setRandom(rnd);
        Prepare(g, t);
        ChooseDiscard(g, 1);
        picks.insert(g.DiscardHandPos);
    }
    return picks;
}

struct DiscardCase {
    const char* what;
    DiscardTable table;
    std::set<int> picks;
};

// Worked case: hand 2, 3, 14, 27, 40, 20 with the 2 of clubs (id 1) on the pile. The 3 and 4 of
// clubs and the other three 2s all pair with it, so only id 20 at position 6 stays safe and is
// always discarded.
TEST(ChooseDiscard, CandidatesByTableAndStock) {
    const DiscardCase cases[] = {
        {"the queen of clubs in the pile guards the other queens, not the jack or king of "
         "spades",
         {true, 20, {24, 49, 37, 51, 50}, {11}},
         {2, 4}},
        {"the 2 of clubs in the pile guards the 3 and 4 of clubs and the other 2s",
         {true, 20, {2, 3, 14, 27, 40, 20}, {1}},
         {6}},
        {"lay-off cards are not safe", {true, 20, {5, 20, 35}, {}, {}, {5}, {35}}, {2}},
        {"a card that melds with two hand cards or two pile cards is not useless",
         {true, 20, {5, 6, 7, 35, 45}, {22, 48}},
         {5}},
        {"no useless card: a safe one", {true, 20, {5, 6, 7}, {}, {}, {}, {}}, {1, 2, 3}},
        {"nothing safe: any position, the last included",
         {true, 20, {5, 20, 35}, {}, {}, {5, 20}, {35}},
         {1, 2, 3}},
        {"VIP: a useless card that would give the user a meld is avoided",
         {false, 20, {5, 20, 35}, {}, {18, 31, 48, 22}},
         {2}},
        {"VIP: when every useless card would, any useless one",
         {false, 20, {5, 20, 35}, {}, {18, 31, 48, 22, 33, 46}},
         {1, 2, 3}},
        {"Beginner: the user's hand is not looked at",
         {true, 20, {5, 20, 35}, {}, {18, 31, 48, 22}},
         {1, 2, 3}},
        {"VIP: no useless card, a safe one", {false, 20, {5, 6, 7}, {}, {}, {}, {}}, {1, 2, 3}},
        {"VIP: nothing safe, any position", {false, 20, {5, 6}, {}, {}, {5, 6}, {}}, {1, 2}},
        {"stock 20: speto cards get no special treatment", {true, 20, {50, 20, 5}}, {1, 2, 3}},
        {"stock 19: a useless queen of spades goes", {true, 19, {50, 20, 5}}, {1}},
        {"stock 6: a useless 2 of clubs goes", {true, 6, {20, 1, 5}}, {2}},
        {"stock 6 with both useless: the later one in the list goes", {true, 6, {50, 1, 20}}, {2}},
        {"stock 10: a queen of spades that is a lay-off card is not pushed out",
         {true, 10, {50, 20, 5}, {}, {}, {50}, {}},
         {2, 3}},
        {"stock 5: the 2 of clubs goes even as a lay-off card",
         {true, 5, {20, 1, 5}, {}, {}, {1}, {}},
         {2}},
        {"stock 5: of both speto cards the one at the higher position",
         {true, 5, {50, 20, 1}, {}, {}, {}, {}},
         {3}},
        {"stock 0, VIP: the queen of spades goes", {false, 0, {50, 6, 7, 8}}, {1}},
        {"one card", {true, 20, {30}}, {1}},
        {"one card, VIP, a lay-off card", {false, 20, {30}, {}, {}, {30}}, {1}},
    };
    // The whole set is compared, so each case rules positions both in and out.
    for (const auto& c : cases)
        EXPECT_EQ(Picks(c.table), c.picks) << c.what;
}

TEST(ChooseDiscard, BeginnerDrawsOneInTwentyUntilItNamesAnEntry) {
    // Two useless cards at positions 1 and 3: 20 r = 3 and 0 are drawn again, 1 names the first.
    Game g;
    ScriptedRandom rnd;
    g.setRandom(rnd);
    // Id 50 is a set lay-off card, which makes position 2 unsafe; ids 5 and 35 meld with nothing,
    // so the useless list is positions 1 and 3.
    Prepare(g, {true, 20, {5, 50, 35}, {}, {}, {50}, {}});
    rnd.values = {0.15, 0.01, 0.07};
    ChooseDiscard(g, 1);
    EXPECT_EQ(g.DiscardHandPos, 1);
    // All three scripted values were used: the rejected draws were thrown away and drawn again,
    // not clamped into range.
    EXPECT_TRUE(rnd.values.empty());
    // 0.99 gives 19, beyond the two entries, so it is drawn again; 0.10 gives 2, the second entry,
    // which is position 3.
    rnd.values = {0.99, 0.10};
    ChooseDiscard(g, 1);
    EXPECT_EQ(g.DiscardHandPos, 3);
}

TEST(ChooseDiscard, VipUsefulCardsAreDrawnUniformly) {
    // Every useless card would help the user: integer part of 2 r + 1 over the useless list.
    Game g;
    ScriptedRandom rnd;
    g.setRandom(rnd);
    // Id 5 melds with the user's 18 and 31 (the 6s), and id 20 with 33 and 46 (the 8s). No useless
    // card is therefore safe from the user, and the fallback draw over the useless list runs.
    Prepare(g, {false, 20, {5, 50, 20}, {}, {18, 31, 33, 46}, {50}, {}});
    rnd.values = {0.49};
    ChooseDiscard(g, 1);
    // 0.49 gives the integer part of 1.98, which is 1, the first entry; 0.5 gives 2, the entry at
    // position 3.
    EXPECT_EQ(g.DiscardHandPos, 1);
    rnd.values = {0.5};
    ChooseDiscard(g, 1);
    EXPECT_EQ(g.DiscardHandPos, 3);
}

// With useless positions 1 and 3, 4000 seeded draws should split near 2000 each, and a spread of
// up to 200 is allowed.
TEST(ChooseDiscard, TwoUselessCardsComeUpEquallyOften) {
    int first = 0;
    const int draws = 4000;
    for (int seed = 1; seed <= draws; ++seed) {
        Game g;
        // Seeds are spread out by the factor 7919, so neighbouring trials do not start from
        // adjacent seeds.
        SeededRandom rnd(static_cast<std::uint64_t>(seed) * 7919);
        g.setRandom(rnd);
        Prepare(g, {true, 20, {5, 50, 35}, {}, {}, {50}, {}});
        ChooseDiscard(g, 1);
        if (g.DiscardHandPos == 1) ++first;
    }
    EXPECT_NEAR(first, draws / 2, draws / 20);
}

TEST(ChooseDiscard, OnlyTheFirstTwentySafeCardsAreCandidates) {
    // 22 cards, none of them melding with anything: positions 21 and 22 are never chosen.
    DiscardTable t{true, 20, {}};
    t.hand = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 28, 30, 32, 34, 36, 38, 41, 43, 45};
    // At stock 20 the speto step does not apply, so only the 20-entry cap on the safe list can
    // keep positions 21 and 22 out.
    const std::set<int> picks = Picks(t);
    EXPECT_EQ(picks.count(21) + picks.count(22), 0u);
}

} // namespace
} // namespace korvanta
