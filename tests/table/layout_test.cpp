/*
 * Checks where LayoutHand, LayoutTable and LayoutMelds put each card, using a RecordingView that
 * keeps every control's left, top, visibility, enabled state and raise order, plus a log of
 * writes. Each test fills a seat's PlayerRec in the Game, calls one layout function and compares
 * the recorded state with expected twip coordinates. The fixture binds the view in SetUp, so every
 * layout call writes into it. Table-driven cases run one after another on the same view, and
 * SCOPED_TRACE names the failing row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_seam.h"
#include "table/layout.h"

namespace korvanta {
namespace {

using testing::RecordingView;

class LayoutTest : public ::testing::Test {
  protected:
    Game g;
    RecordingView view;

    // Binds the recording view before each test body, so every layout write lands in it.
    void SetUp() override { g.setView(view); }

    // Cards 1..n into a seat's hand.
    void Deal(int seat, int n, int first = 1) {
        // Hand slots are used from index 1, so with n 5 and first 20 the hand holds Hand[1..5] =
        // 20..24; slots beyond n keep whatever an earlier Deal left.
        g.Players[seat].HandCount = n;
        for (int i = 1; i <= n; ++i)
            g.Players[seat].Hand[i] = first + i - 1;
    }
    // Packs the recorded left and top into one pair, so a single EXPECT_EQ reports both
    // coordinates.
    std::pair<int, int> At(Ctl c, int card) {
        return {view.at(c, card).left, view.at(c, card).top};
    }
};

TEST_F(LayoutTest, HandsSpreadByTheirSizeAndSeat) {
    // Each row gives the seat, its hand size, the packed flag, the control array expected (faces
    // for the user, backs for the others), the first card's position and the step added per card.
    struct {
        int seat, n;
        bool packed;
        Ctl image;
        int left, top, stepX, stepY;
    } const cases[] = {
        {kUser, 7, false, Ctl::CardFace, 4000, 6700, 450, 0},
        {kUser, 8, false, Ctl::CardFace, 4000, 6700, 450, 0},
        {kUser, 12, false, Ctl::CardFace, 3100, 6700, 450, 0},
        {kUser, 13, false, Ctl::CardFace, 3350, 6700, 350, 0},
        {kUser, 16, false, Ctl::CardFace, 3000, 6700, 350, 0},
        {kUser, 17, false, Ctl::CardFace, 4000, 6700, 200, 0},
        {kUser, 7, true, Ctl::CardFace, 4000, 6700, 450, 0}, // the user is never packed
        {kTop, 7, false, Ctl::CardBack, 4000, 150, 450, 0},
        {kTop, 7, true, Ctl::CardBack, 5200, 150, 150, 0},
        {kTop, 8, false, Ctl::CardBack, 4000, 150, 450, 0},
        {kLeft, 7, false, Ctl::CardBack, 200, 3500, 0, 250},
        {kLeft, 13, false, Ctl::CardBack, 200, 3500, 0, 150},
        {kLeft, 7, true, Ctl::CardBack, 200, 3500, 0, 150},
        {kRight, 12, false, Ctl::CardBack, 10880, 3500, 0, 250},
        {kRight, 13, false, Ctl::CardBack, 10880, 3500, 0, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seat " << c.seat << " n " << c.n);
        // Cases share one view, so the records are cleared first; otherwise the check on the other
        // array would see writes left by an earlier case.
        view.controls.clear();
        Deal(c.seat, c.n);
        g.Players[c.seat].HandPacked = c.packed;
        LayoutHand(g, c.seat);
        for (int i = 1; i <= c.n; ++i) {
            // Card i is expected at left + (i - 1) * step; for the user with 13 cards, card 13
            // lands at 3350 + 12 * 350 = 7550.
            EXPECT_EQ(At(c.image, i),
                      std::make_pair(c.left + (i - 1) * c.stepX, c.top + (i - 1) * c.stepY));
            EXPECT_TRUE(view.at(c.image, i).visible);
            if (i > 1) {
                // Each later card is raised above the one before, so an overlapping spread stacks
                // in dealing order.
                EXPECT_GT(view.at(c.image, i).raisedAt, view.at(c.image, i - 1).raisedAt);
            }
        }
        const Ctl other = c.image == Ctl::CardFace ? Ctl::CardBack : Ctl::CardFace;
        // visibleSet stays false only if the layout never touched the visibility of the other
        // array's card 1.
        EXPECT_FALSE(view.at(other, 1).visibleSet);
    }
    // The left seat with 13 cards reaches Top 5300.
    Deal(kLeft, 13);
    g.Players[kLeft].HandPacked = false;
    LayoutHand(g, kLeft);
    // 3500 + 12 * 150 = 5300 with the 150 step of a 13-card side hand.
    EXPECT_EQ(At(Ctl::CardBack, 13), std::make_pair(200, 5300));
}

// Covers an empty user hand, seat numbers 0 and 5 for hands, and 0 and 7 for melds; an empty log
// shows that none of these calls writes to the view.
TEST_F(LayoutTest, NothingIsPlacedForAnEmptyHandOrAnUnknownSeat) {
    Deal(kUser, 0);
    LayoutHand(g, kUser);
    LayoutHand(g, 0);
    LayoutHand(g, 5);
    LayoutMelds(g, 0);
    LayoutMelds(g, 7);
    EXPECT_TRUE(view.log.empty());
}

// The gap shrinks as the stock grows: 70 from 17 cards up, 100 for 11 to 16, 150 for 8 to 10, 220
// for 6 and 7; 5 or fewer start at 250 with a gap of 300.
TEST_F(LayoutTest, TheStockSpreadsByItsSize) {
    struct {
        int n, start, gap;
    } const cases[] = {{23, 180, 70}, {17, 180, 70}, {16, 180, 100}, {11, 180, 100}, {10, 180, 150},
                       {8, 180, 150}, {7, 180, 220}, {6, 180, 220},  {5, 250, 300},  {1, 250, 300}};
    for (const auto& c : cases) {
        // The stock cards are numbered from 20, so stock card i is back number 19 + i.
        Deal(kTable, c.n, 20);
        LayoutTable(g);
        for (int i = 1; i <= c.n; ++i)
            EXPECT_EQ(view.at(Ctl::CardBack, 19 + i).left, c.start + (i - 1) * c.gap)
                << c.n << " cards, card " << i;
    }
    Deal(kTable, 23, 20);
    LayoutTable(g);
    // The 23rd card is back 42, at 180 + 22 * 70 = 1720.
    EXPECT_EQ(At(Ctl::CardBack, 42).first, 1720);
    EXPECT_EQ(view.at(Ctl::StockCounter, 0).text, "เหลือ  23 ใบ");
    // A count of zero still rewrites the counter text, showing 0.
    Deal(kTable, 0);
    LayoutTable(g);
    EXPECT_EQ(view.at(Ctl::StockCounter, 0).text, "เหลือ  0 ใบ");
}

TEST_F(LayoutTest, TheStockSpreadWritesOnlyEachBacksLeft) {
    // The deal leaves the backs at its own Top, some shown and stacked; one back lies lower
    // and hidden, as if it had been moved there.
    Deal(kTable, 5, 20);
    for (int c = 20; c <= 24; ++c) {
        view.move(Ctl::CardBack, c, 1560, 1440);
        view.setVisible(Ctl::CardBack, c, c != 22);
        view.raise(Ctl::CardBack, c);
    }
    view.move(Ctl::CardBack, 22, 1560, 3600);
    // Snapshot of every control before the layout, for comparing top, visibility and raise order
    // afterwards.
    const auto before = view.controls;
    // Only writes made by LayoutTable are counted from here on.
    view.log.clear();

    LayoutTable(g);

    for (int i = 1; i <= 5; ++i) {
        const int card = 19 + i;
        const auto& now = view.at(Ctl::CardBack, card);
        const auto& was = before.at({Ctl::CardBack, card});
        // Five cards use start 250 and gap 300, so card 24 sits at 250 + 4 * 300 = 1450, whatever
        // its earlier left.
        EXPECT_EQ(now.left, 250 + (i - 1) * 300) << card;
        EXPECT_EQ(now.top, was.top) << card;
        EXPECT_EQ(now.visible, was.visible) << card;
        EXPECT_EQ(now.raisedAt, was.raisedAt) << card;
    }
    // Nothing but the counter and the five Lefts was written.
    ASSERT_EQ(view.log.size(), 6u);
    // rfind at position 0 returning 0 means the entry begins with the counter's text prefix.
    EXPECT_EQ(view.log[0].rfind("text " + std::to_string(static_cast<int>(Ctl::StockCounter)), 0),
              0u);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(view.log[static_cast<std::size_t>(i)],
                  "left " + std::to_string(static_cast<int>(Ctl::CardBack)) + "[" +
                      std::to_string(19 + i) + "] " + std::to_string(250 + (i - 1) * 300));
}

// Pile slots 1 to 12 run from left 3000 at 450 apart on top 3000, so slot 12 is at 3000 + 11 * 450
// = 7950; slots 13 to 24 repeat the columns on top 3550.
TEST_F(LayoutTest, PileCardsFillTwoRowsOfTwelve) {
    struct {
        int p, left, top;
    } const cases[] = {
        {1, 3000, 3000}, {2, 3450, 3000}, {12, 7950, 3000}, {13, 3000, 3550}, {24, 7950, 3550}};
    for (const auto& c : cases) {
        PlayerRec& pile = g.Players[kTable];
        pile.FaceUpCount = c.p;
        // 30 + p % 20 gives cards 31, 32, 42, 33 and 34 for the listed slots, so no two cases
        // share a card.
        pile.FaceUp[c.p] = 30 + c.p % 20;
        LayoutTable(g);
        const int card = pile.FaceUp[c.p];
        EXPECT_EQ(At(Ctl::CardFace, card), std::make_pair(c.left, c.top)) << c.p;
        EXPECT_TRUE(view.at(Ctl::CardFace, card).visible);
        // Equal to the view's raise counter means the newest pile card was the last control
        // raised.
        EXPECT_EQ(view.at(Ctl::CardFace, card).raisedAt, view.raiseCounter);
    }
}

// With RoundOver set, LayoutTable writes nothing, even with ten stock cards and a pile card to
// place.
TEST_F(LayoutTest, TheTableStaysAsItIsWhileTheRoundIsOver) {
    Deal(kTable, 10);
    g.Players[kTable].FaceUpCount = 1;
    g.Players[kTable].FaceUp[1] = 40;
    g.RoundOver = true;
    LayoutTable(g);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(LayoutTest, SideSeatsLayEachGroupInARowOfItsOwn) {
    PlayerRec& p = g.Players[kLeft];
    // Appends the cards as one new group, counts it and lays the seat out again, the way a meld or
    // lay-off arrives during play.
    auto lay = [&](std::initializer_list<int> cards) {
        for (int c : cards)
            p.FaceUp[++p.FaceUpCount] = c;
        ++p.MeldCount;
        LayoutMelds(g, kLeft);
    };
    lay({1, 2, 3});
    // A left-seat row starts at 1250 with cards 200 apart, and rows lie 350 apart downward from
    // 3500.
    EXPECT_EQ(At(Ctl::CardFace, 1), std::make_pair(1250, 3500));
    EXPECT_EQ(At(Ctl::CardFace, 2), std::make_pair(1450, 3500));
    EXPECT_EQ(At(Ctl::CardFace, 3), std::make_pair(1650, 3500));
    lay({4}); // a lay-off: a row of its own
    EXPECT_EQ(At(Ctl::CardFace, 4), std::make_pair(1250, 3850));
    lay({20, 21, 22});
    EXPECT_EQ(At(Ctl::CardFace, 20), std::make_pair(1250, 4200));
    // MeldEnd[k] holds the FaceUp index of group k's last card; index 0 is never written.
    EXPECT_EQ(p.MeldEnd[1], 3);
    EXPECT_EQ(p.MeldEnd[2], 4);
    EXPECT_EQ(p.MeldEnd[3], 7);
    EXPECT_EQ(p.MeldEnd[0], 0);
    EXPECT_TRUE(view.at(Ctl::CardFace, 22).visible);

    PlayerRec& r = g.Players[kRight];
    r.FaceUpCount = 3;
    r.FaceUp[1] = 30, r.FaceUp[2] = 31, r.FaceUp[3] = 32;
    r.MeldCount = 1;
    LayoutMelds(g, kRight);
    // The right seat's rows start at 9400, so its second card, 31, is at 9600.
    EXPECT_EQ(At(Ctl::CardFace, 31), std::make_pair(9600, 3500));
}

TEST_F(LayoutTest, TopAndUserLayARowCentredAgainAtEveryCall) {
    PlayerRec& top = g.Players[kTop];
    top.FaceUpCount = 3;
    for (int k = 1; k <= 3; ++k)
        top.FaceUp[k] = k;
    top.MeldCount = 1;
    LayoutMelds(g, kTop);
    // The top seat's three cards run from 5100 to 5800 at 350 apart on top 1440, and stay enabled.
    EXPECT_EQ(At(Ctl::CardFace, 1), std::make_pair(5100, 1440));
    EXPECT_EQ(At(Ctl::CardFace, 3), std::make_pair(5800, 1440));
    EXPECT_TRUE(view.at(Ctl::CardFace, 1).enabled);

    PlayerRec& user = g.Players[kUser];
    user.FaceUpCount = 17;
    for (int k = 1; k <= 17; ++k)
        user.FaceUp[k] = 20 + k;
    user.MeldCount = 6;
    LayoutMelds(g, kUser);
    for (int k = 1; k <= 17; ++k) {
        // Seventeen user cards run from 3730 at 230 apart on top 5420; unlike the top seat's, they
        // are disabled.
        EXPECT_EQ(At(Ctl::CardFace, 20 + k), std::make_pair(3730 + (k - 1) * 230, 5420));
        EXPECT_FALSE(view.at(Ctl::CardFace, 20 + k).enabled);
        EXPECT_TRUE(view.at(Ctl::CardFace, 20 + k).visible);
    }
    EXPECT_EQ(user.MeldEnd[6], 17);
}

// Twenty-five one-card groups on the right seat need MeldEnd to hold at least 26 slots, since
// index 0 is unused.
TEST_F(LayoutTest, GroupsBeyondTwentyAreStillRecorded) {
    PlayerRec& p = g.Players[kRight];
    for (int k = 1; k <= 25; ++k) {
        p.FaceUp[++p.FaceUpCount] = k;
        ++p.MeldCount;
        LayoutMelds(g, kRight);
    }
    ASSERT_GE(p.MeldEnd.size(), 26u);
    EXPECT_EQ(p.MeldEnd[25], 25);
    // Group 25 is the 25th row: top 3500 + 24 * 350 = 11900 at the row's left of 9400.
    EXPECT_EQ(At(Ctl::CardFace, 25), std::make_pair(9400, 3500 + 24 * 350));
}

} // namespace
} // namespace korvanta
