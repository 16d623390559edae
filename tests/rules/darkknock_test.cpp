#include <gtest/gtest.h>

#include <vector>

#include "rules/darkknock.h"

namespace korvanta {
namespace {

using Cards = std::vector<int>;

struct DarkCase {
    const char* what;
    int seat;  // CurrentPlayer and the tested seat
    int stock; // cards in the stock (the computer's run refusals need 3 or more)
    Cards setList, runList;
    Cards hand;  // eight cards
    bool ready;  // DarkKnockReady
    Cards after; // the hand afterwards
};

TEST(CheckDarkKnock, GroupsAndTheLastCard) {
    // clang-format off
    const DarkCase cases[] = {
        {"run, set, run lay-off", 4, 20, {}, {},
         {5, 6, 7, 18, 31, 44, 8, 50}, true, {5, 6, 7, 18, 31, 44, 8, 50}},
        {"the same for a computer seat", 1, 20, {}, {},
         {5, 6, 7, 18, 31, 44, 8, 50}, true, {5, 6, 7, 18, 31, 44, 8, 50}},
        {"first group no meld", 4, 20, {}, {},
         {5, 6, 9, 18, 31, 44, 8, 50}, false, {5, 6, 9, 18, 31, 44, 8, 50}},
        {"run in any order, lay-off card moved to 7", 4, 20, {}, {},
         {7, 5, 6, 18, 31, 44, 50, 8}, true, {7, 5, 6, 18, 31, 44, 8, 50}},
        {"last card fits nowhere", 4, 20, {}, {},
         {5, 6, 7, 18, 31, 44, 10, 50}, false, {5, 6, 7, 18, 31, 44, 10, 50}},
        // Three 7s; the fourth 7 from the own set list, 10 from the table's set list, 23 from
        // the table's run list, whose neighbour 22 is the last card.
        {"second group laid off", 4, 20, {10}, {23},
         {6, 19, 32, 45, 10, 23, 22, 51}, true, {6, 19, 32, 45, 10, 23, 22, 51}},
        {"second group one card short", 4, 20, {10}, {},
         {6, 19, 32, 45, 10, 23, 22, 51}, false, {6, 19, 32, 45, 10, 23, 22, 51}},
        // Run 5-7 of spades on the table: 8 is a lay-off, 9 follows from it in the same pass,
        // 10 only after it. The computer may not lay 8-9-10 while the stock holds 3 or more.
        {"chain of lay-offs stops at the 10", 1, 20, {}, {43, 47},
         {1, 14, 27, 47, 48, 49, 40, 10}, false, {1, 14, 27, 47, 48, 49, 40, 10}},
        {"the same run once the stock is low", 1, 2, {}, {43, 47},
         {1, 14, 27, 47, 48, 49, 40, 10}, true, {1, 14, 27, 47, 48, 49, 40, 10}},
        {"the same run for the user", 4, 20, {}, {43, 47},
         {1, 14, 27, 47, 48, 49, 40, 10}, true, {1, 14, 27, 47, 48, 49, 40, 10}},
        {"2s without the 2 of clubs: user", 4, 20, {}, {},
         {14, 27, 40, 5, 6, 7, 8, 50}, true, {14, 27, 40, 5, 6, 7, 8, 50}},
        {"2s without the 2 of clubs: computer", 2, 20, {}, {},
         {14, 27, 40, 5, 6, 7, 8, 50}, false, {14, 27, 40, 5, 6, 7, 8, 50}},
        {"run from a 2 gives the card above", 4, 20, {}, {},
         {1, 2, 3, 18, 31, 44, 4, 50}, true, {1, 2, 3, 18, 31, 44, 4, 50}},
        {"run to an ace gives the card below", 4, 20, {}, {},
         {11, 12, 13, 18, 31, 44, 10, 50}, true, {11, 12, 13, 18, 31, 44, 10, 50}},
        {"run to an ace gives nothing above", 4, 20, {}, {},
         {11, 12, 13, 18, 31, 44, 14, 50}, false, {11, 12, 13, 18, 31, 44, 14, 50}},
        {"only 8 fits: exchanged although the test fails", 4, 20, {45}, {},
         {5, 6, 9, 18, 31, 44, 50, 45}, false, {5, 6, 9, 18, 31, 44, 45, 50}},
        // 8 (own run list) moves to 7 first; 30 (table's set list, searched last) moves back.
        {"both fit: the one matched last stays at 7", 4, 20, {30}, {},
         {5, 6, 7, 18, 31, 44, 30, 8}, true, {5, 6, 7, 18, 31, 44, 30, 8}},
    };
    // clang-format on
    for (const auto& c : cases) {
        Game g;
        g.CurrentPlayer = c.seat;
        g.Players[kTable].HandCount = c.stock;
        g.SetLayOffCards = c.setList;
        g.RunLayOffCards = c.runList;
        PlayerRec& p = g.Players[c.seat];
        p.HandCount = 8;
        for (int i = 1; i <= 8; ++i)
            p.Hand[i] = c.hand[i - 1];
        g.DarkKnockReady = !c.ready;
        CheckDarkKnock(g, c.seat);
        EXPECT_EQ(g.DarkKnockReady, c.ready) << c.what;
        EXPECT_EQ(Cards(p.Hand.begin() + 1, p.Hand.begin() + 9), c.after) << c.what;
    }
}

TEST(CheckDarkKnock, OnlyAnEightCardHandIsTested) {
    Game g;
    g.CurrentPlayer = 4;
    g.Players[kTable].HandCount = 20;
    PlayerRec& p = g.Players[4];
    // Seven cards that would pass, with a stale card past the end that a lay-off list names.
    const Cards hand{5, 6, 7, 18, 31, 44, 50, 8};
    for (int i = 1; i <= 8; ++i)
        p.Hand[i] = hand[i - 1];
    p.HandCount = 7;
    g.DarkKnockReady = true;
    CheckDarkKnock(g, 4);
    EXPECT_FALSE(g.DarkKnockReady);
    EXPECT_EQ(Cards(p.Hand.begin() + 1, p.Hand.begin() + 9), hand);
}

} // namespace
} // namespace korvanta
