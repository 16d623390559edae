// The round-end display and the two other reveals of the table.
#include "table/roundend.h"

#include <gtest/gtest.h>

#include "support/table_fixture.h"
#include "table/scorebook.h"

namespace korvanta {
namespace {

using testing::SetHand;
using testing::SetLaid;

// The pile ends with knock card 9; the seats vary the hand and laid counts, with seat 2's hand
// empty and seat 3 having laid nothing.
class RoundEndTest : public ::testing::Test, public testing::TableFixture {
  protected:
    RoundEndTest() {
        SetHand(g.Players[kTable], {20, 21, 22});
        SetLaid(g.Players[kTable], {30, 31, 32, 9}); // 9 the knock card
        SetHand(g.Players[1], {1, 2});
        SetLaid(g.Players[1], {40, 41, 42});
        SetHand(g.Players[2], {});
        SetLaid(g.Players[2], {14, 15, 16});
        SetHand(g.Players[3], {50});
        SetLaid(g.Players[3], {});
        SetHand(g.Players[4], {5, 6, 7});
        SetLaid(g.Players[4], {24, 37, 11});
    }
    // Shortcut to a card's face control, the only array the round-end display lays out.
    testing::ControlState& Face(int c) { return view.at(Ctl::CardFace, c); }
};

TEST_F(RoundEndTest, LaysEveryCardFaceUpInItsColumn) {
    ShowRoundEnd(g);
    EXPECT_EQ(view.statusLines.back(), "คลิ๊กเมาส์  เพื่อเล่นต่อไป ");
    EXPECT_EQ(view.at(Ctl::StatusLine, 0).text, "คลิ๊กเมาส์  เพื่อเล่นต่อไป ");
    // The knock card lies apart; the pile column holds the cards under it.
    EXPECT_EQ(Face(9).left, 500);
    EXPECT_EQ(Face(9).top, 1600);
    EXPECT_TRUE(Face(9).visible);
    EXPECT_EQ(Face(30).left, 3050);
    // The pile column starts at top 1040 with cards 250 apart; card 32 is the third.
    EXPECT_EQ(Face(32).top, 1040 + 2 * 250);
    EXPECT_EQ(g.Players[kTable].FaceUpCount, 4); // the card set apart is still the pile's
    EXPECT_EQ(Face(20).left, 2050);
    EXPECT_EQ(Face(22).top, 1540);
    EXPECT_EQ(Face(2).left, 4100);
    EXPECT_EQ(Face(2).top, 1290);
    EXPECT_EQ(Face(50).left, 5960);
    EXPECT_EQ(Face(7).left, 6890);
    EXPECT_EQ(Face(40).left, 7800);
    EXPECT_EQ(Face(15).left, 8730);
    EXPECT_EQ(Face(11).left, 10590);
    EXPECT_EQ(Face(11).top, 1540);
    EXPECT_TRUE(Face(11).visible);
    // Later columns are raised after earlier ones, so the rightmost column's card lies above the
    // card to its left.
    EXPECT_GT(Face(11).raisedAt, Face(40).raisedAt);
    // Nothing else is on the table: every other card's face and every back are hidden.
    EXPECT_FALSE(Face(52).visible);
    EXPECT_TRUE(view.at(Ctl::CardBack, 52).visibleSet);
    EXPECT_FALSE(view.at(Ctl::CardBack, 1).visible);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(view.at(Ctl::LaidHeading, i).visible);
        EXPECT_TRUE(view.at(Ctl::SummaryLine, i).visible);
        EXPECT_FALSE(view.at(Ctl::NameTag, i).visible);
        EXPECT_FALSE(view.at(Ctl::TotalsK, i).visible);
    }
}

TEST_F(RoundEndTest, ALongColumnPacksItsCardsCloser) {
    // Each case sets how many cards the table pile and the user's hand hold, and the tops expected
    // for the last card in each column.
    struct Case {
        int pile; // cards in the pile, the newest set apart
        int hand;
        int lastPileTop;
        int lastHandTop;
    };
    // With 19 column cards the step drops to 200, giving 1040 + 18 * 200 = 4640, while 18 cards
    // keep 250, giving 1040 + 17 * 250 = 5290.
    const Case cases[] = {{20, 18, 4640, 5290}, {19, 19, 1040 + 17 * 250, 4640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pile);
        PlayerRec& table = g.Players[kTable];
        table.FaceUpCount = c.pile;
        for (int i = 1; i <= c.pile; ++i)
            table.FaceUp[static_cast<std::size_t>(i)] = i;
        PlayerRec& user = g.Players[kUser];
        user.HandCount = c.hand;
        for (int i = 1; i <= c.hand; ++i)
            user.Hand[static_cast<std::size_t>(i)] = 30 + i;
        // Empties the table's hand and the user's laid cards, so only the pile column and the
        // user's hand column are checked.
        SetHand(table, {});
        SetLaid(user, {});
        ShowRoundEnd(g);
        EXPECT_EQ(Face(c.pile - 1).top, c.lastPileTop);
        // The newest pile card is the one set apart at top 1600, outside the column.
        EXPECT_EQ(Face(c.pile).top, 1600);
        EXPECT_EQ(Face(30 + c.hand).top, c.lastHandTop);
    }
}

TEST_F(RoundEndTest, OpensThePanelsAndDisablesTheGameMenus) {
    ScoreBrdItem_Click(g); // the book was open already
    ShowRoundEnd(g);
    EXPECT_TRUE(view.at(Ctl::ScoreBook, 0).visible);
    EXPECT_TRUE(view.menu(Menu::ScoreBook).checked);
    EXPECT_TRUE(view.at(Ctl::SummaryPanel, 0).visible);
    EXPECT_FALSE(view.menu(Menu::Game).enabled);
    EXPECT_FALSE(view.menu(Menu::Help).enabled);
    EXPECT_FALSE(view.menu(Menu::Play).enabled);
    EXPECT_FALSE(view.at(Ctl::StockCounter, 0).visible);
    EXPECT_FALSE(view.at(Ctl::EndScoreLine, 0).visible);
    // The picture name gets ProgramFolder and a slash in front once a folder is set.
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "endround1.bmp");
    g.ProgramFolder = "/opt/korvanta";
    ShowRoundEnd(g);
    EXPECT_EQ(view.at(Ctl::Window, 0).picture, "/opt/korvanta/endround1.bmp");

    ScoreBrdItem_Click(g); // closed before this round's end
    ShowRoundEnd(g);
    // The book is shown and checked at the round end whatever its state before.
    EXPECT_TRUE(view.at(Ctl::ScoreBook, 0).visible);
    EXPECT_TRUE(view.menu(Menu::ScoreBook).checked);
}

TEST_F(RoundEndTest, HidesTheDecorationOnlyForTheLaterSkins) {
    g.CurrentSkin = 5;
    ShowRoundEnd(g);
    // With skin 5 the decoration's visibility is never written; skin 6 hides it.
    EXPECT_FALSE(view.at(Ctl::Decoration, 0).visibleSet);
    g.CurrentSkin = 6;
    ShowRoundEnd(g);
    EXPECT_TRUE(view.at(Ctl::Decoration, 0).visibleSet);
    EXPECT_FALSE(view.at(Ctl::Decoration, 0).visible);
}

TEST_F(RoundEndTest, RevealAllHandsShowsOnlyTheCardsStillInTheStock) {
    PlayerRec& table = g.Players[kTable];
    table.Hand[4] = 45; // drawn earlier: no longer in the stock
    RevealAllHands(g);
    // visibleSet false shows card 45 was not touched at all.
    EXPECT_FALSE(Face(45).visibleSet);
    EXPECT_EQ(Face(22).top, 6000);
    EXPECT_EQ(Face(22).left, 1600);
    EXPECT_EQ(Face(30).left, 6000); // the first pile card
    EXPECT_EQ(Face(30).top, 2000);
    EXPECT_EQ(Face(6).left, 1900);
    EXPECT_EQ(Face(6).top, 4400);
}

TEST_F(RoundEndTest, FanLaidCardsPausesForEverySeat) {
    FanLaidCards(g, 2);
    EXPECT_EQ(Face(16).left, 3000);
    EXPECT_EQ(Face(16).top, 1440);
    FanLaidCards(g, 4);
    // Each call pauses once for 2000, so two calls give two pauses.
    EXPECT_EQ(pause.pauses, (std::vector<int>{2000, 2000}));
}

} // namespace
} // namespace korvanta
