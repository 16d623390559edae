/*
 * Tests the deal: StartNewRound, ShuffleDeck, IsDeckValid and DealTestHands. The DealTest fixture
 * attaches a recording view with its log off, a seeded random source and the built-in skins, and
 * gives each seat a name and money. Hand and DeckPart turn the 1-based hand and deck arrays into
 * vectors, so a hand can be compared with a slice of the deck. The cases check that every card
 * lies in exactly one place and which deck slice each seat gets, plus the planted run, shuffle
 * passes per end score, the one-time swap, what a new round resets and keeps, and the controls the
 * deal writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "rules/deal.h"
#include "support/fake_seam.h"
#include "table/skin.h"

namespace korvanta {
namespace {

using testing::RecordingView;

// Always the same draw: every uniform draw gives u, so the shuffle's draws can be counted.
class FixedRandom : public Random {
  public:
    // Counts every draw; with u = 0.5 each draw lands in range, so the count is 1 + 52 times the
    // number of passes.
    explicit FixedRandom(double u) : u_(u) {}
    double next() override {
        ++draws;
        return u_;
    }
    int draws = 0;

  private:
    double u_;
};

class DealTest : public ::testing::Test {
  protected:
    Game g;
    RecordingView view;
    // A fixed seed makes every deal in a test reproducible.
    SeededRandom random{12345};

    void SetUp() override {
        // These tests read control state, not the call log.
        view.recordLog = false;
        g.setView(view);
        g.setRandom(random);
        // Skin pictures are then expected under "/skins", as the window checks below show.
        UseBuiltInSkins(g, "/skins");
        g.EndScore = 300;
        g.StackedRunLength = 3;
        for (int i = 1; i <= 4; ++i) {
            g.Players[i].Name = "Seat" + std::to_string(i);
            g.Players[i].Money = 1000 * i;
        }
    }

    // Slot 0 is unused; the hand is slots 1 to HandCount.
    std::vector<int> Hand(int seat) const {
        const PlayerRec& p = g.Players[seat];
        return {p.Hand.begin() + 1, p.Hand.begin() + 1 + p.HandCount};
    }
    // Both ends are inclusive: DeckPart(46, 52) is seven cards.
    std::vector<int> DeckPart(int from, int to) const {
        return {g.Deck.begin() + from, g.Deck.begin() + to + 1};
    }
};

// Across 40 seeds with varied end scores and run lengths: a 23-card stock, one pile card, seven
// cards per seat, and each of 52 cards seen once.
TEST_F(DealTest, EveryCardLiesInExactlyOnePlaceAfterTheDeal) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeededRandom r(seed);
        g.setRandom(r);
        g.EndScore = seed % 2 ? 500 : 2000;
        g.StackedRunLength = 3 + static_cast<int>(seed % 3);
        StartNewRound(g);
        ASSERT_TRUE(IsDeckValid(g));
        std::array<int, 53> seen{};
        const PlayerRec& table = g.Players[kTable];
        ASSERT_EQ(table.HandCount, 23);
        ASSERT_EQ(table.FaceUpCount, 1);
        for (int i = 1; i <= 23; ++i)
            ++seen[table.Hand[i]];
        ++seen[table.FaceUp[1]];
        for (int s = 1; s <= 4; ++s) {
            ASSERT_EQ(g.Players[s].HandCount, 7);
            ASSERT_EQ(g.Players[s].FaceUpCount, 0);
            for (int k = 1; k <= 7; ++k)
                ++seen[g.Players[s].Hand[k]];
        }
        for (int c = 1; c <= 52; ++c)
            ASSERT_EQ(seen[c], 1) << "card " << c << " seed " << seed;
        // The stock's top is the deck's 45th card, the pile the 22nd.
        EXPECT_EQ(table.Hand[23], g.Deck[45]);
        EXPECT_EQ(table.FaceUp[1], g.Deck[22]);
        EXPECT_EQ(DeckPart(23, 45),
                  std::vector<int>(table.Hand.begin() + 1, table.Hand.begin() + 24));
    }
}

// Deck 46 to 52 goes to whichever of top and right has more TotalPoints, with a tie going to
// right; e.g. {10, 5} gives top the slice, and the other seat then takes 8 to 14.
TEST_F(DealTest, TheStackedHandGoesToTheLeaderOfTopAndRightSeats) {
    struct {
        int top, right, stacked;
    } const cases[] = {{10, 5, kTop}, {5, 10, kRight}, {0, 0, kRight}, {-3, -4, kTop}};
    for (const auto& c : cases) {
        g.Players[kTop].TotalPoints = c.top;
        g.Players[kRight].TotalPoints = c.right;
        StartNewRound(g);
        EXPECT_EQ(Hand(c.stacked), DeckPart(46, 52));
        EXPECT_EQ(Hand(kLeft), DeckPart(1, 7));
        EXPECT_EQ(Hand(kUser), DeckPart(15, 21));
        EXPECT_EQ(Hand(c.stacked == kTop ? kRight : kTop), DeckPart(8, 14));
    }
}

// With all totals 0 the tie puts the stacked hand on the right seat, whose last n cards run up by
// one from a first card between 1 and 50 - n; for n = 3, hand[4] to hand[6] are first, first+1,
// first+2.
TEST_F(DealTest, TheStackedSeatHoldsThePlantedRunAtTheEndOfItsHand) {
    for (int n : {3, 4, 5}) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SeededRandom r(seed);
            g.setRandom(r);
            g.StackedRunLength = n;
            StartNewRound(g);
            const std::vector<int> hand = Hand(kRight);
            const int first = hand[7 - n];
            ASSERT_GE(first, 1);
            ASSERT_LE(first, 50 - n);
            for (int k = 0; k < n; ++k)
                ASSERT_EQ(hand[7 - n + k], first + k) << n << " " << seed;
        }
    }
}

TEST_F(DealTest, ShufflePassesFollowTheEndScore) {
    struct {
        Baht endScore;
        int passes;
    } const cases[] = {{300, 1}, {499, 1},  {500, 3},   {600, 1},
                       {700, 4}, {1000, 6}, {1001, 10}, {2000, 10}};
    for (const auto& c : cases) {
        // E.g. end score 1000 means 6 passes, so 1 + 312 = 313 draws.
        FixedRandom fixed(0.5); // every draw lands in range: one for the run, 52 per pass
        g.setRandom(fixed);
        g.EndScore = c.endScore;
        ShuffleDeck(g);
        EXPECT_EQ(fixed.draws, 1 + 52 * c.passes) << c.endScore;
        EXPECT_TRUE(IsDeckValid(g));
    }
}

// With length 60 only ten planted cards fit, Deck[43] to Deck[52], each one more than the last.
TEST_F(DealTest, ARunLongerThanTheDeckAllowsStillShuffles) {
    // The deck keeps room for at most ten planted cards; more never hangs the draw.
    g.StackedRunLength = 60;
    ShuffleDeck(g);
    EXPECT_TRUE(IsDeckValid(g));
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(g.Deck[43 + k], g.Deck[43] + k);
}

// The swap gives the user Deck 46 to 52 and the right seat the user's usual 15 to 21, then clears
// itself so the next round deals normally.
TEST_F(DealTest, TheArmedSwapGivesTheUserTheStackedHandOnce) {
    g.SwapStackedHand = true;
    StartNewRound(g);
    EXPECT_EQ(Hand(kUser), DeckPart(46, 52));
    EXPECT_EQ(Hand(kRight), DeckPart(15, 21));
    EXPECT_FALSE(g.SwapStackedHand);
    StartNewRound(g);
    EXPECT_EQ(Hand(kUser), DeckPart(15, 21));
}

// A reversed deck is valid; a duplicate or a 0 entry makes it invalid.
TEST_F(DealTest, IsDeckValidWantsFiftyTwoDifferentCards) {
    for (int i = 1; i <= 52; ++i)
        g.Deck[i] = 53 - i;
    EXPECT_TRUE(IsDeckValid(g));
    g.Deck[10] = g.Deck[11];
    EXPECT_FALSE(IsDeckValid(g));
    g.Deck[10] = 0;
    EXPECT_FALSE(IsDeckValid(g));
}

// Round state is cleared while TotalPoints and HandPacked survive; PlayerMoney matches the 4000
// that SetUp gives seat 4.
TEST_F(DealTest, TheDealClearsTheRoundAndKeepsTheGame) {
    PlayerRec& p = g.Players[kTop];
    p.FaceUpCount = 9;
    p.FaceUp[3] = 17;
    p.Knocked = p.KnockedDark = p.PlayedFromPile = true;
    p.StillDark = false;
    p.MeldCount = 4;
    p.MeldEnd[3] = 9;
    p.HandPacked = true;
    p.TotalPoints = 77;
    g.SpetoSetQ[2] = g.SpetoRun234[4] = true;
    g.MeldLog[2].Count = 5;
    g.SetLayOffCards = {4, 5};
    g.RunLayOffCards = {6};
    g.RoundOver = true;
    StartNewRound(g);
    EXPECT_EQ(p.FaceUpCount, 0);
    EXPECT_EQ(p.FaceUp[3], 0);
    EXPECT_FALSE(p.Knocked || p.KnockedDark || p.PlayedFromPile);
    EXPECT_TRUE(p.StillDark);
    EXPECT_EQ(p.MeldCount, 0);
    EXPECT_TRUE(std::all_of(p.MeldEnd.begin(), p.MeldEnd.end(), [](int v) { return v == 0; }));
    EXPECT_TRUE(p.HandPacked); // a packed hand stays packed until the seat's turn
    EXPECT_EQ(p.TotalPoints, 77);
    EXPECT_FALSE(g.SpetoSetQ[2] || g.SpetoRun234[4]);
    EXPECT_EQ(g.MeldLog[2].Count, 0);
    EXPECT_EQ(g.SetLayOffCount(), 0);
    EXPECT_EQ(g.RunLayOffCount(), 0);
    EXPECT_FALSE(g.RoundOver);
    EXPECT_EQ(g.PlayerMoney, 4000);
}

TEST_F(DealTest, TheDealWritesTheTableControls) {
    // The deal rewrites every name tag to the bare name, removing any charge text left in it.
    view.at(Ctl::NameTag, 3).text = "Seat3 -1K"; // a speto charge written into the tag
    // Counter-clockwise play shows the counter marker and hides the clockwise one.
    g.PlayClockwise = false;
    StartNewRound(g);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(view.at(Ctl::NameTag, i).text, "Seat" + std::to_string(i));
        EXPECT_TRUE(view.at(Ctl::NameTag, i).visible);
        EXPECT_FALSE(view.at(Ctl::SummaryLine, i).visible);
        EXPECT_TRUE(view.at(Ctl::TotalsPoints, i).visible);
    }
    EXPECT_EQ(view.at(Ctl::NameTag, 2).toolTip, "เหลือเงิน  2000 บาท");
    EXPECT_EQ(view.at(Ctl::MoneyText, 0).text, " 4000");
    EXPECT_EQ(view.at(Ctl::StatusLine, 0).text, " กำลังแจกไพ่ ,,,ให้ผู้เล่นแต่ละคน ");
    EXPECT_EQ(view.at(Ctl::StockCounter, 0).text, "เหลือ  23 ใบ");
    EXPECT_EQ(view.menu(Menu::PlayShow).caption, "หงายไพ่");
    EXPECT_EQ(view.menu(Menu::PlayDiscard).caption, "ทิ้งไพ่");
    EXPECT_FALSE(view.at(Ctl::MarkerClockwise, 0).visible);
    EXPECT_TRUE(view.at(Ctl::MarkerCounter, 0).visible);
    EXPECT_FALSE(view.at(Ctl::Decoration, 0).visible);
    EXPECT_TRUE(view.timers[TimerId::Turn]);
    EXPECT_TRUE(view.timers[TimerId::Clock]);
    // The default skin's background is a .bmp; the skin-7 case below expects a .jpg.
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "/skins/bkGrnd5.bmp");

    // Faces: only the user's seven and the pile card show; backs: all but those.
    const PlayerRec& user = g.Players[kUser];
    // Only the user's seven cards and the pile card show their faces, and no face is enabled.
    std::array<bool, 53> face{};
    for (int k = 1; k <= 7; ++k)
        face[user.Hand[k]] = true;
    face[g.Players[kTable].FaceUp[1]] = true;
    for (int c = 1; c <= 52; ++c) {
        EXPECT_EQ(view.at(Ctl::CardFace, c).visible, face[c]) << c;
        EXPECT_EQ(view.at(Ctl::CardBack, c).visible, !face[c]) << c;
        EXPECT_FALSE(view.at(Ctl::CardFace, c).enabled) << c;
    }
    // The stock's top card lies in front of the rest of the stock.
    const PlayerRec& table = g.Players[kTable];
    // raisedAt records raise order, so the stock's top must be raised after every other stock
    // card.
    for (int i = 1; i < 23; ++i)
        EXPECT_LT(view.at(Ctl::CardBack, table.Hand[i]).raisedAt,
                  view.at(Ctl::CardBack, table.Hand[23]).raisedAt);
}

TEST_F(DealTest, SkinSixAndUpShowTheDecoration) {
    g.CurrentSkin = 7;
    StartNewRound(g);
    EXPECT_TRUE(view.at(Ctl::Decoration, 0).visible);
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "/skins/bkGrnd6.jpg");
}

// Thirty seeds must each pick a skin between 1 and 7, showing the decoration from skin 6 up; with
// SkinCount 0 the list is refilled to 7 entries.
TEST_F(DealTest, RandomSkinsDrawFromTheListAndNeverHangWithoutOne) {
    g.RandomSkinEachRound = true;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SeededRandom r(seed);
        g.setRandom(r);
        StartNewRound(g);
        EXPECT_GE(g.CurrentSkin, 1);
        EXPECT_LE(g.CurrentSkin, 7);
        EXPECT_EQ(view.at(Ctl::Decoration, 0).visible, g.CurrentSkin >= 6);
    }
    SeededRandom r(31);
    g.setRandom(r);
    g.SkinCount = 0; // no skins at all: the built-in list stands in
    StartNewRound(g);
    EXPECT_EQ(g.SkinCount, 7);
    EXPECT_GE(g.CurrentSkin, 1);
    EXPECT_LE(g.CurrentSkin, 7);
    // Only the skin menu switches random skins off.
    EXPECT_TRUE(g.RandomSkinEachRound);
}

// The fixed test deal still places each card once; the stock's bottom is 21, the pile 29, and the
// user's hand is given exactly.
TEST_F(DealTest, TheTestDealHoldsEveryCardOnce) {
    DealTestHands(g);
    std::array<int, 53> seen{};
    const PlayerRec& table = g.Players[kTable];
    ASSERT_EQ(table.HandCount, 23);
    ASSERT_EQ(table.FaceUpCount, 1);
    EXPECT_EQ(table.Hand[1], 21);
    EXPECT_EQ(table.FaceUp[1], 29);
    for (int i = 1; i <= table.HandCount; ++i)
        ++seen[table.Hand[i]];
    ++seen[table.FaceUp[1]];
    for (int s = 1; s <= 4; ++s) {
        ASSERT_EQ(g.Players[s].HandCount, 7);
        for (int k = 1; k <= 7; ++k)
            ++seen[g.Players[s].Hand[k]];
    }
    for (int c = 1; c <= 52; ++c)
        EXPECT_EQ(seen[c], 1) << c;
    EXPECT_EQ(Hand(kUser), (std::vector<int>{14, 2, 40, 1, 15, 28, 27}));
}

} // namespace
} // namespace korvanta
