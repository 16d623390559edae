/*
 * Checks the moves of a turn (drawing from the stock, taking from the pile, laying a meld, laying
 * off, the dark-knock lay-down) and DiscardCard, on a Game wired to a recording view and a pause
 * that does not wait. Each move is tested three ways: on a normal hand, on hands whose counts or
 * contents are impossible, where it must refuse and change nothing, and in a long random game that
 * checks every card stays in exactly one list. Snapshot and the full-record copies are how
 * "changed nothing" is shown, and EachCardOnce is how "one place" is shown. Chance enters only
 * through g.setRandom, so FixedRandom and SeededRandom make the runs repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "rules/announce.h"
#include "rules/discard.h"
#include "rules/melds.h"
#include "rules/moves.h"
#include "support/fake_seam.h"

namespace korvanta {
namespace {

using testing::NoPause;
using testing::RecordingView;

// The view's log holds the effect on a control ("hide", "show", ...).
bool Logged(const RecordingView& view, const std::string& what, Ctl c, int index) {
    // Builds the "what N[i]" form that RecordingView logs, with N the control's number, and looks
    // for an entry equal to it.
    const std::string line =
        what + ' ' + std::to_string(static_cast<int>(c)) + '[' + std::to_string(index) + ']';
    return std::find(view.log.begin(), view.log.end(), line) != view.log.end();
}

// A game whose moves are watched: the status line, the pictures and the pauses.
struct Table {
    Game g;
    RecordingView view;
    NoPause pause;
    // Wires the view and the pause into the game and names the seats P1 to P4, so that status
    // lines can be matched as "P3 ...".
    Table() {
        g.setView(view);
        g.setPause(pause);
        for (int s = 1; s <= 4; ++s)
            g.Players[s].Name = "P" + std::to_string(s);
    }
};

// Chance that always answers the same.
class FixedRandom : public Random {
  public:
    // Every call to next() returns u, and draws counts the calls.
    explicit FixedRandom(double u) : u_(u) {}
    double next() override {
        ++draws;
        return u_;
    }
    int draws = 0;

  private:
    double u_;
};

void SetHand(Game& g, int seat, std::initializer_list<int> cards) {
    PlayerRec& p = g.Players[seat];
    p.HandCount = 0;
    for (int c : cards)
        p.Hand[++p.HandCount] = c;
}
// The stock is the table record's hand, and its last position is the top, the card drawn next.
void SetStock(Game& g, std::initializer_list<int> bottomToTop) {
    SetHand(g, kTable, bottomToTop);
}
// The pile is the table record's FaceUp list, with position 1 holding the oldest discard.
void SetPile(Game& g, std::initializer_list<int> oldestFirst) {
    PlayerRec& p = g.Players[kTable];
    p.FaceUpCount = 0;
    for (int c : oldestFirst)
        p.FaceUp[++p.FaceUpCount] = c;
}
// The counted cards of a list; a count outside the list reads only what the list holds.
std::vector<int> Counted(const std::array<int, kHandMax + 1>& list, int count) {
    // Clamps the count to 0..kHandMax, so a count of -1 reads nothing and a count past the list
    // reads the whole array without running off its end.
    return {list.begin() + 1, list.begin() + 1 + std::clamp(count, 0, kHandMax)};
}
std::vector<int> HandOf(const Game& g, int seat) {
    return Counted(g.Players[seat].Hand, g.Players[seat].HandCount);
}
std::vector<int> FaceUpOf(const Game& g, int seat) {
    return Counted(g.Players[seat].FaceUp, g.Players[seat].FaceUpCount);
}
using Cards = std::vector<int>;

// Every list the moves touch, to show that a refused move changed none of them.
struct Snapshot {
    // Seats 0 to 4, so the table's stock and pile are included; the defaulted == compares every
    // member.
    std::array<Cards, 5> hands, faceUps;
    std::array<int, 5> meldCounts{}, logCounts{};
    Cards setList, runList;
    bool roundOver = false;
    explicit Snapshot(const Game& g) {
        for (int s = 0; s <= 4; ++s) {
            hands[s] = HandOf(g, s);
            faceUps[s] = FaceUpOf(g, s);
            meldCounts[s] = g.Players[s].MeldCount;
            logCounts[s] = g.MeldLog[s].Count;
        }
        setList = g.SetLayOffCards;
        runList = g.RunLayOffCards;
        roundOver = g.RoundOver;
    }
    bool operator==(const Snapshot&) const = default;
};

// ---- Drawing from the stock ----

struct DrawCase {
    const char* what;
    int seat;
    int handicap;
    // Worked values: u = 0.5 gives r = 1 + 4 = 5, u = 0.999 gives r = 9, and u = 0.0 gives r = 1.
    double u;    // the one random draw: r = 1 + int(9u)
    Cards hand;  // the drawing seat's hand
    Cards stock; // bottom to top
    int drawn;   // the card the seat receives
    int newTop;  // the stock's top afterwards
};

// Read against the rows, the user's draw is tested only when r is at most the handicap: handicap 5
// with r 5 is tested, while handicap 4 with r 5 is not. A tested draw that melds with the top card
// hands over the card below it instead, so 20 is drawn and 31 stays on top.
TEST(DrawFromStock, HandicapTestsTheUsersDrawOnly) {
    // The top card 31 (6 of hearts) makes a set with the 6s 5 and 18 in hand.
    const DrawCase cases[] = {
        {"handicap 0 never tests", 4, 0, 0.0, {5, 18, 40}, {1, 7, 20, 31}, 31, 20},
        {"handicap 9 always tests", 4, 9, 0.999, {5, 18, 40}, {1, 7, 20, 31}, 20, 31},
        {"r above the handicap", 4, 4, 0.5, {5, 18, 40}, {1, 7, 20, 31}, 31, 20},
        {"r at the handicap", 4, 5, 0.5, {5, 18, 40}, {1, 7, 20, 31}, 20, 31},
        {"no meld with the top card", 4, 9, 0.999, {5, 40, 45}, {1, 7, 20, 31}, 31, 20},
        {"a computer seat is never tested", 2, 9, 0.999, {5, 18, 40}, {1, 7, 20, 31}, 31, 20},
        {"a stock of 3 gives the top card", 4, 9, 0.999, {5, 18, 40}, {1, 20, 31}, 31, 20},
        // 5, 18 meld with 31: the user gets 20 (8 of diamonds); then 18, 19 (6 and 7 of
        // diamonds) meld with 20 and the two change back.
        {"a second pair swaps back", 4, 9, 0.999, {5, 18, 19, 21}, {1, 7, 20, 31}, 31, 20},
    };
    for (const auto& c : cases) {
        Table t;
        FixedRandom random(c.u);
        t.g.setRandom(random);
        t.g.CurrentPlayer = c.seat;
        t.g.DrawHandicap = c.handicap;
        PlayerRec& p = t.g.Players[c.seat];
        p.HandCount = 0;
        for (int card : c.hand)
            p.Hand[++p.HandCount] = card;
        PlayerRec& stock = t.g.Players[kTable];
        stock.HandCount = 0;
        for (int card : c.stock)
            stock.Hand[++stock.HandCount] = card;
        const int before = stock.HandCount;

        DrawFromStock(t.g, c.seat);

        Cards expectedHand = c.hand;
        expectedHand.push_back(c.drawn);
        EXPECT_EQ(HandOf(t.g, c.seat), expectedHand) << c.what;
        EXPECT_EQ(stock.HandCount, before - 1) << c.what;
        // The stock's last counted position is its new top.
        EXPECT_EQ(stock.Hand[stock.HandCount], c.newTop) << c.what;
        // The back leaves the stock; a computer seat's hand then shows it again.
        EXPECT_TRUE(Logged(t.view, "hide", Ctl::CardBack, c.drawn)) << c.what;
        // After the draw, the back is shown again only for a computer seat's hand.
        EXPECT_EQ(t.view.at(Ctl::CardBack, c.drawn).visible, c.seat != kUser) << c.what;
        EXPECT_EQ(t.view.statusLines.back(), "P" + std::to_string(c.seat) + " จั่วไพ่") << c.what;
    }
}

TEST(DrawFromStock, EmptyStockGivesNothing) {
    Table t;
    SetHand(t.g, 1, {5, 6});
    SetStock(t.g, {});
    const Snapshot before(t.g);
    // With no stock, nothing is drawn and no list changes.
    DrawFromStock(t.g, 1);
    EXPECT_EQ(Snapshot(t.g), before);
}

// ---- Taking from the pile ----

TEST(TakeFromPile, TakesFromThePositionToTheTopOldestFirst) {
    // pos counts from the oldest pile card; every card from pos to the top joins the end of the
    // hand, oldest first.
    struct Case {
        int pos;
        Cards hand, pile;
    } const cases[] = {
        {3, {5, 6, 7, 12}, {10, 11}},   // the newest discard only
        {1, {5, 6, 7, 10, 11, 12}, {}}, // the whole pile
        {2, {5, 6, 7, 11, 12}, {10}},
    };
    for (const auto& c : cases) {
        Table t;
        SetHand(t.g, 3, {5, 6, 7});
        SetPile(t.g, {10, 11, 12});
        t.g.TakePilePos = c.pos;
        TakeFromPile(t.g, 3);
        EXPECT_EQ(HandOf(t.g, 3), c.hand) << c.pos;
        EXPECT_EQ(FaceUpOf(t.g, kTable), c.pile) << c.pos;
        // The pile card at position i is 9 + i here (10, 11, 12), so this checks that each taken
        // card's face is hidden.
        for (int i = c.pos; i <= 3; ++i)
            EXPECT_FALSE(t.view.at(Ctl::CardFace, 9 + i).visible) << c.pos;
        EXPECT_EQ(t.view.statusLines.back(), "P3 เล่นไพ่ในวง");
    }
}

TEST(TakeFromPile, PositionOutsideThePileIsRefused) {
    // Zero, negative and past-the-pile positions are all refused, with no status line.
    for (int pos : {0, -1, 4, 31}) {
        Table t;
        SetHand(t.g, 4, {5, 6, 7});
        SetPile(t.g, {10, 11, 12});
        t.g.TakePilePos = pos;
        const Snapshot before(t.g);
        TakeFromPile(t.g, 4);
        EXPECT_EQ(Snapshot(t.g), before) << pos;
        EXPECT_TRUE(t.view.statusLines.empty()) << pos;
    }
}

// ---- Laying a meld ----

TEST(LayMeld, MovesTheMeldAscendingAndClosesTheHand) {
    // FoundMeld is unsorted here. The hand closes its gaps keeping the other cards' order, and the
    // laid cards and FoundMeld itself both come out ascending.
    Table t;
    SetHand(t.g, 2, {9, 30, 31, 5, 32, 20});
    t.g.FoundMeld = {0, 32, 30, 31};
    LayMeld(t.g, 2);
    EXPECT_EQ(HandOf(t.g, 2), (Cards{9, 5, 20}));
    EXPECT_EQ(FaceUpOf(t.g, 2), (Cards{30, 31, 32}));
    EXPECT_EQ(t.g.Players[2].MeldCount, 1);
    EXPECT_EQ(t.g.MeldLog[2].Count, 1);
    EXPECT_EQ(t.g.MeldLog[2].Lines[1], "5 โพแดง ,6 โพแดง,7 โพแดง");
    EXPECT_EQ(t.g.FoundMeld[1], 30);
}

TEST(LayMeld, TheThirteenthLineIsCountedButNotKept) {
    Table t;
    SetHand(t.g, 1, {1, 14, 27, 40, 8});
    t.g.MeldLog[1].Count = 12;
    t.g.MeldLog[1].Lines[12] = "twelfth";
    t.g.FoundMeld = {0, 1, 14, 27};
    LayMeld(t.g, 1);
    EXPECT_EQ(t.g.MeldLog[1].Count, 13);
    EXPECT_EQ(t.g.MeldLog[1].Lines[12], "twelfth");
    EXPECT_EQ(FaceUpOf(t.g, 1), (Cards{1, 14, 27}));
    EXPECT_EQ(HandOf(t.g, 1), (Cards{40, 8}));
}

TEST(LayMeld, CardsNotAllInTheHandAreRefused) {
    const std::array<int, 4> melds[] = {
        {0, 30, 31, 33}, // 33 is not held
        {0, 30, 30, 31}, // a card twice
        {0, 0, 30, 31},  // no card
    };
    for (const auto& m : melds) {
        Table t;
        SetHand(t.g, 4, {9, 30, 31, 5, 32, 20});
        t.g.FoundMeld = m;
        const Snapshot before(t.g);
        LayMeld(t.g, 4);
        EXPECT_EQ(Snapshot(t.g), before) << m[1] << "," << m[2] << "," << m[3];
    }
}

// ---- Laying off ----

TEST(LayOffDummy, LaysTheCardAndExtendsTheRunList) {
    // runList is what the lay-off should append to the run list: the neighbours 29 and 31 for a 30
    // laid on a run, nothing for an ace or a 2, and nothing when the card goes on a set. The line
    // is the MeldLog entry expected.
    struct Case {
        int card;
        bool onRun;
        Cards runList; // appended to the run list
        const char* line;
    } const cases[] = {
        {30, true, {29, 31}, "5 โพแดง (ดัมมี่ไพ่เรียง)"}, // 5 of hearts on 6-7-8 of hearts
        {28, true, {27, 29}, "3 โพแดง (ดัมมี่ไพ่เรียง)"}, // the 3 below a run 4-5-6
        {52, true, {}, "A โพดำ (ดัมมี่ไพ่เรียง)"},        // an ace
        {40, true, {}, "2 โพดำ (ดัมมี่ไพ่เรียง)"},        // a 2
        {30, false, {}, "5 โพแดง (ดัมมี่ไพ่ตอง)"},       // on a set
    };
    for (const auto& c : cases) {
        // Both seats are tried, because the hand cards of the user and of a computer seat are
        // shown differently.
        for (int seat : {3, 4}) {
            Table t;
            SetHand(t.g, seat, {7, c.card, 9, 10});
            t.g.LayOffHandPos = 2;
            t.g.LayOffIsRun = c.onRun;
            t.g.LayOffCard = c.card;
            t.g.RunLayOffCards = {5};
            LayOffDummy(t.g, seat);
            // The card at position 2 leaves the hand and the last card, 10, fills the gap: {7,
            // card, 9, 10} becomes {7, 10, 9}.
            EXPECT_EQ(HandOf(t.g, seat), (Cards{7, 10, 9})) << c.card;
            EXPECT_EQ(FaceUpOf(t.g, seat), Cards{c.card}) << c.card;
            Cards run{5};
            run.insert(run.end(), c.runList.begin(), c.runList.end());
            EXPECT_EQ(t.g.RunLayOffCards, run) << c.card;
            EXPECT_EQ(t.g.MeldLog[seat].Lines[1], c.line);
            EXPECT_EQ(t.g.Players[seat].MeldCount, 1);
            EXPECT_EQ(t.view.statusLines.back(), "P" + std::to_string(seat) + " หงายไพ่ดัมมี่");
            // The user's cards show their faces, a computer's their backs.
            const Ctl hidden = seat == kUser ? Ctl::CardFace : Ctl::CardBack;
            EXPECT_TRUE(Logged(t.view, "hide", hidden, c.card));
            // Laid off, the card lies face up among the seat's laid cards.
            EXPECT_TRUE(t.view.at(Ctl::CardFace, c.card).visible);
            if (seat != kUser) {
                EXPECT_FALSE(t.view.at(Ctl::CardBack, c.card).visible);
            }
        }
    }
}

TEST(LayOffDummy, HandPositionOutsideTheHandIsRefused) {
    // Every position outside 1..4 is refused and no list changes.
    for (int pos : {0, -3, 5, 30}) {
        Table t;
        SetHand(t.g, 1, {7, 8, 9, 10});
        t.g.LayOffHandPos = pos;
        t.g.LayOffIsRun = true;
        t.g.LayOffCard = 8;
        const Snapshot before(t.g);
        LayOffDummy(t.g, 1);
        EXPECT_EQ(Snapshot(t.g), before) << pos;
    }
}

// ---- Dark-knock lay-down ----

TEST(LayDownDarkKnock, LaysSevenAndKeepsTheEighth) {
    // An eight-card hand with nothing laid: the first seven cards are laid face up and the eighth
    // is kept. KnockedDark replaces Knocked and the round ends, while MeldCount, MeldLog and the
    // status line are left alone.
    Table t;
    SetHand(t.g, 2, {1, 2, 3, 20, 21, 22, 30, 45});
    t.g.Players[2].Knocked = true;
    LayDownDarkKnock(t.g, 2);
    EXPECT_EQ(HandOf(t.g, 2), Cards{45});
    EXPECT_EQ(FaceUpOf(t.g, 2), (Cards{1, 2, 3, 20, 21, 22, 30}));
    EXPECT_TRUE(t.g.Players[2].KnockedDark);
    EXPECT_FALSE(t.g.Players[2].Knocked);
    EXPECT_TRUE(t.g.RoundOver);
    EXPECT_EQ(t.g.Players[2].MeldCount, 0);
    EXPECT_EQ(t.g.MeldLog[2].Count, 0);
    EXPECT_TRUE(t.view.statusLines.empty());
}

// Seven cards, or eight with a card already laid, leave the game exactly as it was.
TEST(LayDownDarkKnock, OnlyAnEightCardHandWithNothingLaid) {
    Table t;
    SetHand(t.g, 2, {1, 2, 3, 20, 21, 22, 30});
    Snapshot before(t.g);
    LayDownDarkKnock(t.g, 2);
    EXPECT_EQ(Snapshot(t.g), before);

    SetHand(t.g, 2, {1, 2, 3, 20, 21, 22, 30, 45});
    t.g.Players[2].FaceUp[1] = 5;
    t.g.Players[2].FaceUpCount = 1;
    before = Snapshot(t.g);
    LayDownDarkKnock(t.g, 2);
    EXPECT_EQ(Snapshot(t.g), before);
}

// ---- Hands that do not hold what they count ----

// A seat with laid cards and a stock and a pile to draw and take from; each case then breaks
// one list.
void SetUpTable(Game& g) {
    // A table on which each move has what it needs for seat 3: the meld 30-31-32 is held, position
    // 2 holds 30 for the lay-off and the discard, the pile has three cards and the stock four.
    SetHand(g, 3, {9, 30, 31, 5, 32, 20});
    g.Players[3].FaceUp[1] = 45;
    g.Players[3].FaceUpCount = 1;
    SetStock(g, {1, 7, 20, 31});
    SetPile(g, {10, 11, 12});
    g.CurrentPlayer = 3;
    g.FoundMeld = {0, 30, 31, 32};
    g.TakePilePos = 1;
    g.LayOffHandPos = 2;
    g.LayOffIsRun = true;
    g.LayOffCard = 30;
    g.DiscardHandPos = 2;
}

// A count past its list: the positions beyond the thirty a list holds.
void CountPastTheList(int& count) {
    // Just past the last position a list has.
    count = kHandMax + 1;
}

// Each row breaks one count or list of the table that SetUpTable builds, runs one move for seat 3,
// and expects that move to refuse. FixedRandom at 0.999 gives r = 9, so the draw's handicap test
// is never the reason a draw is skipped.
TEST(ImpossibleHands, EveryMoveRefusesAndLeavesEveryListAsItWas) {
    using Move = void (*)(Game&, int);
    struct Case {
        const char* what;
        Move move;
        void (*breakIt)(Game&);
    } const cases[] = {
        {"meld: a meld card held twice", LayMeld,
         [](Game& g) {
             SetHand(g, 3, {9, 30, 31, 30, 32, 20});
         }},
        // Taking every copy out would leave fewer cards than the count says remain.
        {"meld: the whole meld and a card again", LayMeld,
         [](Game& g) {
             SetHand(g, 3, {30, 31, 32, 31});
         }},
        {"meld: hand count past the list", LayMeld,
         [](Game& g) { CountPastTheList(g.Players[3].HandCount); }},
        {"meld: hand count below zero", LayMeld, [](Game& g) { g.Players[3].HandCount = -1; }},
        {"meld: no room among the laid cards", LayMeld,
         [](Game& g) { g.Players[3].FaceUpCount = kHandMax - 2; }},
        {"meld: laid count below zero", LayMeld, [](Game& g) { g.Players[3].FaceUpCount = -1; }},
        {"draw: hand count past the list", DrawFromStock,
         [](Game& g) { CountPastTheList(g.Players[3].HandCount); }},
        {"draw: a full hand", DrawFromStock, [](Game& g) { g.Players[3].HandCount = kHandMax; }},
        {"draw: hand count below zero", DrawFromStock,
         [](Game& g) { g.Players[3].HandCount = -1; }},
        {"draw: stock count past the list", DrawFromStock,
         [](Game& g) { CountPastTheList(g.Players[kTable].HandCount); }},
        {"draw: stock count below zero", DrawFromStock,
         [](Game& g) { g.Players[kTable].HandCount = -1; }},
        {"take: pile count past the list", TakeFromPile,
         [](Game& g) { CountPastTheList(g.Players[kTable].FaceUpCount); }},
        {"take: pile count below zero", TakeFromPile,
         [](Game& g) { g.Players[kTable].FaceUpCount = -1; }},
        {"take: hand count past the list", TakeFromPile,
         [](Game& g) { CountPastTheList(g.Players[3].HandCount); }},
        {"take: no room in the hand for the pile", TakeFromPile,
         [](Game& g) { g.Players[3].HandCount = kHandMax - 2; }},
        {"take: hand count below zero", TakeFromPile, [](Game& g) { g.Players[3].HandCount = -1; }},
        {"lay off: hand count past the list", LayOffDummy,
         [](Game& g) { CountPastTheList(g.Players[3].HandCount); }},
        {"lay off: hand count below zero", LayOffDummy,
         [](Game& g) { g.Players[3].HandCount = -1; }},
        {"lay off: no room among the laid cards", LayOffDummy,
         [](Game& g) { g.Players[3].FaceUpCount = kHandMax; }},
        {"lay off: laid count below zero", LayOffDummy,
         [](Game& g) { g.Players[3].FaceUpCount = -1; }},
        {"dark knock: hand count past the list", LayDownDarkKnock,
         [](Game& g) {
             SetHand(g, 3, {1, 2, 3, 20, 21, 22, 30, 45});
             g.Players[3].FaceUpCount = 0;
             CountPastTheList(g.Players[3].HandCount);
         }},
        {"dark knock: laid count below zero", LayDownDarkKnock,
         [](Game& g) {
             SetHand(g, 3, {1, 2, 3, 20, 21, 22, 30, 45});
             g.Players[3].FaceUpCount = -1;
         }},
        // The discard moves no card, yet the turn still ends, so play never stalls.
        {"discard: hand count past the list", DiscardCard,
         [](Game& g) { CountPastTheList(g.Players[3].HandCount); }},
        {"discard: hand count below zero", DiscardCard,
         [](Game& g) { g.Players[3].HandCount = -1; }},
        {"discard: a full pile", DiscardCard,
         [](Game& g) { g.Players[kTable].FaceUpCount = kHandMax; }},
        {"discard: pile count past the list", DiscardCard,
         [](Game& g) { CountPastTheList(g.Players[kTable].FaceUpCount); }},
        {"discard: pile count below zero", DiscardCard,
         [](Game& g) { g.Players[kTable].FaceUpCount = -1; }},
    };
    for (const auto& c : cases) {
        Table t;
        FixedRandom random(0.999);
        t.g.setRandom(random);
        SetUpTable(t.g);
        c.breakIt(t.g);
        const Snapshot before(t.g);
        // Whole-record copies, so the checks below also compare array entries past the counts,
        // which the Snapshot never reads.
        const PlayerRec seatBefore = t.g.Players[3];
        const PlayerRec tableBefore = t.g.Players[kTable];

        c.move(t.g, 3);

        EXPECT_EQ(Snapshot(t.g), before) << c.what;
        // The counts themselves, which the snapshot reads only up to the list's end.
        EXPECT_EQ(t.g.Players[3].HandCount, seatBefore.HandCount) << c.what;
        EXPECT_EQ(t.g.Players[3].FaceUpCount, seatBefore.FaceUpCount) << c.what;
        EXPECT_EQ(t.g.Players[3].Hand, seatBefore.Hand) << c.what;
        EXPECT_EQ(t.g.Players[3].FaceUp, seatBefore.FaceUp) << c.what;
        EXPECT_EQ(t.g.Players[kTable].HandCount, tableBefore.HandCount) << c.what;
        EXPECT_EQ(t.g.Players[kTable].FaceUpCount, tableBefore.FaceUpCount) << c.what;
        EXPECT_EQ(t.g.Players[kTable].Hand, tableBefore.Hand) << c.what;
        EXPECT_EQ(t.g.Players[kTable].FaceUp, tableBefore.FaceUp) << c.what;
        EXPECT_EQ(t.g.Players[3].MeldCount, 0) << c.what;
        EXPECT_EQ(t.g.MeldLog[3].Count, 0) << c.what;
        EXPECT_FALSE(t.g.Players[3].KnockedDark) << c.what;
        EXPECT_EQ(t.g.FoundMeld, (std::array<int, 4>{0, 30, 31, 32})) << c.what;
        // A refused move announces nothing.
        EXPECT_TRUE(t.view.statusLines.empty()) << c.what;
    }
}

// Every card in every list, sorted: what a move must keep.
Cards AllCards(const Game& g) {
    Cards all;
    for (int s = 0; s <= 4; ++s) {
        const Cards hand = HandOf(g, s), laid = FaceUpOf(g, s);
        all.insert(all.end(), hand.begin(), hand.end());
        all.insert(all.end(), laid.begin(), laid.end());
    }
    std::sort(all.begin(), all.end());
    return all;
}

// The hand holds 30 twice. Each move here works by position, and must move exactly the number of
// cards its row gives while keeping the sorted list of all cards the same. Take moves +3 and -3
// because TakePilePos 1 takes the whole three-card pile.
TEST(ImpossibleHands, AMoveByPositionMovesOnlyTheOneCopyOfACardHeldTwice) {
    using Move = void (*)(Game&, int);
    struct Case {
        const char* what;
        Move move;
        int handChange, laidChange, stockChange, pileChange;
    } const cases[] = {
        {"draw", DrawFromStock, +1, 0, -1, 0},
        {"take", TakeFromPile, +3, 0, 0, -3},
        {"lay off", LayOffDummy, -1, +1, 0, 0},
        {"discard", DiscardCard, -1, 0, 0, +1},
    };
    for (const auto& c : cases) {
        Table t;
        FixedRandom random(0.999);
        t.g.setRandom(random);
        SetUpTable(t.g);
        SetHand(t.g, 3, {9, 30, 31, 30, 32, 20}); // 30 twice; position 2 holds one copy
        const Cards before = AllCards(t.g);
        const PlayerRec seat = t.g.Players[3], table = t.g.Players[kTable];

        c.move(t.g, 3);

        EXPECT_EQ(AllCards(t.g), before) << c.what;
        EXPECT_EQ(t.g.Players[3].HandCount, seat.HandCount + c.handChange) << c.what;
        EXPECT_EQ(t.g.Players[3].FaceUpCount, seat.FaceUpCount + c.laidChange) << c.what;
        EXPECT_EQ(t.g.Players[kTable].HandCount, table.HandCount + c.stockChange) << c.what;
        EXPECT_EQ(t.g.Players[kTable].FaceUpCount, table.FaceUpCount + c.pileChange) << c.what;
    }

    // The dark-knock lay-down lays the first seven cards and keeps the eighth, copies and all.
    Table t;
    // 20 appears three times; the lay-down splits the hand by position, so the first seven are
    // laid and the third 20 stays in the hand.
    SetHand(t.g, 3, {1, 2, 3, 20, 20, 22, 30, 20});
    LayDownDarkKnock(t.g, 3);
    EXPECT_EQ(FaceUpOf(t.g, 3), (Cards{1, 2, 3, 20, 20, 22, 30}));
    EXPECT_EQ(HandOf(t.g, 3), Cards{20});
}

// ---- Every card in exactly one place ----

// Where each card lies: 0 stock, 5 pile, seat s hand s, seat s laid 10 + s. Fails on a card
// missing or held twice.
::testing::AssertionResult EachCardOnce(const Game& g) {
    // seen counts each card id from 1 to 52. A value outside 1..52 in any counted slot fails
    // first, and then every id must have been counted exactly once.
    std::array<int, 53> seen{};
    auto count = [&](const PlayerRec& p, bool hand) {
        const int n = hand ? p.HandCount : p.FaceUpCount;
        for (int i = 1; i <= n; ++i) {
            const int c = hand ? p.Hand[i] : p.FaceUp[i];
            if (c < 1 || c > 52) return false;
            ++seen[c];
        }
        return true;
    };
    for (int s = 0; s <= 4; ++s)
        if (!count(g.Players[s], true) || !count(g.Players[s], false))
            return ::testing::AssertionFailure() << "a list holds a non-card";
    for (int c = 1; c <= 52; ++c)
        if (seen[c] != 1) return ::testing::AssertionFailure() << "card " << c << " x" << seen[c];
    return ::testing::AssertionSuccess();
}

// Seats 1 to 4 get seven cards each (28), the pile gets one card face up, and the other 23 become
// the stock. Each seat record is reset and starts StillDark, and both lay-off lists are emptied.
void Deal(Game& g, std::mt19937& rng) {
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i)
        deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), rng);
    int k = 0;
    for (int s = 1; s <= 4; ++s) {
        g.Players[s] = PlayerRec{};
        g.Players[s].Name = "P" + std::to_string(s);
        g.Players[s].StillDark = true;
        for (int i = 0; i < 7; ++i)
            PushHand(g.Players[s], deck[k++]);
        g.MeldLog[s].Count = 0;
    }
    g.Players[kTable] = PlayerRec{};
    PushFaceUp(g.Players[kTable], deck[k++]);
    while (k < 52)
        PushHand(g.Players[kTable], deck[k++]);
    g.SetLayOffCards.clear();
    g.RunLayOffCards.clear();
}

// The first meld in the hand, or false.
bool PickMeld(Game& g, int seat) {
    // Tries triples in index order and returns the first one IsMeld accepts, storing it in
    // FoundMeld[1..3] with slot 0 set to 0.
    const PlayerRec& p = g.Players[seat];
    for (int i = 1; i <= p.HandCount - 2; ++i)
        for (int j = i + 1; j <= p.HandCount - 1; ++j)
            for (int k = j + 1; k <= p.HandCount; ++k)
                if (IsMeld(g, p.Hand[i], p.Hand[j], p.Hand[k])) {
                    g.FoundMeld = {0, p.Hand[i], p.Hand[j], p.Hand[k]};
                    return true;
                }
    return false;
}

// 200 seeded games of 300 random steps each. The seed also sets the draw handicap to seed % 10,
// and log recording is turned off. A broken step reports its seed, step and move.
TEST(MoveProperty, RandomLegalMovesKeepEveryCardInOnePlace) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        Table t;
        SeededRandom chance(seed);
        t.g.setRandom(chance);
        t.view.recordLog = false;
        std::mt19937 rng(seed);
        Deal(t.g, rng);
        t.g.DrawHandicap = static_cast<int>(seed % 10);
        ASSERT_TRUE(EachCardOnce(t.g));
        for (int step = 0; step < 300; ++step) {
            const int seat = 1 + static_cast<int>(rng() % 4);
            t.g.CurrentPlayer = seat;
            PlayerRec& p = t.g.Players[seat];
            PlayerRec& table = t.g.Players[kTable];
            std::string move;
            switch (rng() % 7) {
            case 0:
                move = "draw";
                DrawFromStock(t.g, seat);
                break;
            case 1:
                move = "take";
                // The value runs from 0 to FaceUpCount + 1, so both positions just outside the
                // pile are tried as well as every valid one.
                t.g.TakePilePos = 1 + static_cast<int>(rng() % (table.FaceUpCount + 2)) - 1;
                TakeFromPile(t.g, seat);
                break;
            case 2:
                move = "meld";
                if (PickMeld(t.g, seat)) {
                    t.g.TookFromPile = rng() % 2;
                    t.g.MeldDone = false;
                    // AnnounceMeld is called until it sets MeldDone, and only then is the meld
                    // laid and the lay-off lists extended, in that order.
                    while (!t.g.MeldDone)
                        AnnounceMeld(t.g);
                    LayMeld(t.g, seat);
                    AddLayOffCards(t.g);
                }
                break;
            case 3:
                move = "lay off";
                if (HasLayOff(t.g, seat)) LayOffDummy(t.g, seat);
                break;
            case 4:
                move = "bad lay off";
                // Positions run from -5 to 34, well past both ends of any hand, with a random card
                // and list, so LayOffDummy must reject whatever it cannot carry out.
                t.g.LayOffHandPos = static_cast<int>(rng() % 40) - 5;
                t.g.LayOffIsRun = rng() % 2;
                t.g.LayOffCard = 1 + static_cast<int>(rng() % 52);
                LayOffDummy(t.g, seat);
                break;
            case 5:
                move = "bad meld";
                // Three random cards, possibly repeated or not held by the seat.
                t.g.FoundMeld = {0, 1 + static_cast<int>(rng() % 52),
                                 1 + static_cast<int>(rng() % 52),
                                 1 + static_cast<int>(rng() % 52)};
                LayMeld(t.g, seat);
                break;
            case 6:
                // A discard, so the pile is fed; discarding is not a move of this family.
                move = "discard";
                // The discard moves a random hand card onto the pile and fills its slot with the
                // last hand card. The guard keeps the pile from growing past kHandMax.
                if (p.HandCount > 0 && table.FaceUpCount < kHandMax) {
                    const int pos = 1 + static_cast<int>(rng() % p.HandCount);
                    PushFaceUp(table, p.Hand[pos]);
                    p.Hand[pos] = p.Hand[p.HandCount];
                    --p.HandCount;
                }
                // The lay-down is tried, one time in four, only when its preconditions hold: eight
                // cards in hand and nothing laid.
                if (p.HandCount == 8 && p.FaceUpCount == 0 && rng() % 4 == 0) {
                    move = "dark";
                    LayDownDarkKnock(t.g, seat);
                }
                break;
            }
            ASSERT_TRUE(EachCardOnce(t.g)) << "seed " << seed << " step " << step << " " << move;
            // No move may push either of the seat's counts past the list.
            ASSERT_LE(p.HandCount, kHandMax);
            ASSERT_LE(p.FaceUpCount, kHandMax);
        }
    }
}

} // namespace
} // namespace korvanta
