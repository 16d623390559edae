// The user's turn with the real moves: what the clicks leave in the hand, on the table and in
// the play menu.
#include "rules/darkknock.h"
#include "rules/deal.h"
#include "rules/melds.h"
#include "table/input_fixture.h"

namespace korvanta {
namespace {

namespace txt = input_text;

std::vector<int> LaidBy(const Game& g, int seat) {
    // A seat's laid cards are read from its FaceUp list, slots 1 to FaceUpCount.
    const PlayerRec& p = g.Players[seat];
    return {p.FaceUp.begin() + 1, p.FaceUp.begin() + 1 + p.FaceUpCount};
}

TEST_F(UserTurn, TheStockIsDrawnOnceATurn) {
    // The stock's top is its last entry. The first double-click moves 33 into the hand, and the
    // second, on 31, is ignored because the draw has been used.
    Hand({5, 9, 20});
    Stock({30, 31, 33});
    OpenTurn();
    DeckCard_DblClick(g, 33);
    DeckCard_DblClick(g, 31);
    EXPECT_EQ(HandNow(), (std::vector<int>{5, 9, 20, 33}));
    EXPECT_EQ(g.Players[kTable].HandCount, 2);
}

TEST_F(UserTurn, ThreePicksLayAMeldAndOpenTheHand) {
    // 5, 18 and 31 lie 13 apart, a set of one rank. Laying it leaves 44, 13 above 31, as the one
    // set lay-off, and the cards left in hand keep their order.
    Hand({9, 5, 20, 18, 31, 14});
    AfterDraw();
    g.MeldMode = true;
    Click(5);
    Click(18);
    Click(31);
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_EQ(HandNow(), (std::vector<int>{9, 20, 14}));
    EXPECT_EQ(LaidBy(g, kUser), (std::vector<int>{5, 18, 31}));
    EXPECT_EQ(g.SetLayOffCards, (std::vector<int>{44}));
    // PlayedFromPile marks the hand as opened once the meld is laid.
    EXPECT_TRUE(g.Players[kUser].PlayedFromPile);
    EXPECT_FALSE(g.TookFromPile);
    EXPECT_EQ(g.MeldPickCount, 0);
    EXPECT_TRUE(g.MeldMode) << "the next three picks lay the next meld";
    EXPECT_TRUE(view.menu(Menu::PlayDiscard).enabled);
    EXPECT_EQ(StatusNow(), txt::kAfterMeld);
}

TEST_F(UserTurn, AMeldThatLeavesOneCardTurnsTheDiscardIntoTheKnock) {
    // The picks may come in any order. With one card left after the meld, the discard item is
    // renamed to the knock and enabled even though it had been switched off.
    Hand({5, 18, 31, 9});
    AfterDraw();
    g.MeldMode = true;
    view.menu(Menu::PlayDiscard).enabled = false;
    Click(31);
    Click(5);
    Click(18);
    EXPECT_EQ(HandNow(), (std::vector<int>{9}));
    EXPECT_EQ(view.menu(Menu::PlayDiscard).caption, txt::kKnockCaption);
    EXPECT_TRUE(view.menu(Menu::PlayDiscard).enabled);
    EXPECT_EQ(StatusNow(), txt::kAfterMeldLastCard);
}

TEST_F(UserTurn, TheMeldWithTheTakenCardIsAccepted) {
    // The meld contains the card taken from the pile, so it is accepted and TookFromPile clears
    // once that card is laid.
    Hand({5, 18, 9, 20, 31});
    AfterDraw();
    g.MeldMode = true;
    g.TookFromPile = true;
    g.TakenPileCard = 31;
    Click(5);
    Click(31);
    Click(18);
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_EQ(HandNow(), (std::vector<int>{9, 20}));
    EXPECT_FALSE(g.TookFromPile);
}

TEST_F(UserTurn, ALayOffThatLeavesOneCardTurnsTheDiscardIntoTheKnock) {
    // Sets are already chosen and 9 is a set lay-off card. Laying it off leaves 20 alone, which
    // switches the discard item to the knock just as a meld does.
    Hand({9, 20});
    g.SetLayOffCards = {9};
    g.ShowSetLayOffs = true;
    AfterDraw();
    g.MeldMode = true;
    view.menu(Menu::PlayDiscard).enabled = false;
    imgCard_DblClick(g, 9);
    EXPECT_EQ(HandNow(), (std::vector<int>{20}));
    EXPECT_EQ(LaidBy(g, kUser), (std::vector<int>{9}));
    EXPECT_EQ(view.menu(Menu::PlayDiscard).caption, txt::kKnockCaption);
    EXPECT_TRUE(view.menu(Menu::PlayDiscard).enabled);
    EXPECT_EQ(StatusNow(), txt::kLastCard);
    // The same double-click is no double-click on the last card: no box, no pop-up.
    EXPECT_TRUE(screens.messages.empty());
    // The one pop-up recorded is the lay-off kind menu; the play menu is not popped up.
    EXPECT_EQ(screens.popups, (std::vector<Menu>{Menu::DummyKind}));
    EXPECT_TRUE(view.menu(Menu::PlayArrange).enabled);
}

TEST_F(UserTurn, ALayOffOnARunMakesItsNeighboursDummyCards) {
    Hand({9, 20, 33});
    g.RunLayOffCards = {20};
    g.ShowRunLayOffs = true;
    AfterDraw();
    g.MeldMode = true;
    imgCard_DblClick(g, 20);
    EXPECT_EQ(HandNow(), (std::vector<int>{9, 33}));
    EXPECT_EQ(g.RunLayOffCards, (std::vector<int>{20, 19, 21}));
    EXPECT_EQ(g.MeldLog[kUser].Lines[1], "8 ข้าวหลามตัด (ดัมมี่ไพ่เรียง)");
}

TEST_F(UserTurn, TheTakeMovesThePileFromTheCardUpIntoTheHand) {
    // Taking pile position 2 moves 31 and every card above it, here 44, to the end of the hand in
    // pile order, and 40 below stays on the pile.
    Hand({5, 18, 20});
    Pile({40, 31, 44});
    Stock({30, 33});
    OpenTurn();
    imgCard_DblClick(g, 31);
    EXPECT_EQ(HandNow(), (std::vector<int>{5, 18, 20, 31, 44}));
    EXPECT_EQ(PileNow(), (std::vector<int>{40}));
    EXPECT_EQ(g.TakePilePos, 2);
}

TEST_F(UserTurn, ARefusedTakeStillAllowsTheDraw) {
    // 44 makes no meld with 5, 9 and 20, so the take is refused with a box. The pile and
    // TakePilePos stay as they were, and the stock draw still works.
    Hand({5, 9, 20});
    Pile({40, 44});
    Stock({30, 33});
    OpenTurn();
    imgCard_DblClick(g, 44);
    ASSERT_EQ(screens.messages.size(), 1u);
    DeckCard_DblClick(g, 33);
    EXPECT_EQ(HandNow(), (std::vector<int>{5, 9, 20, 33}));
    EXPECT_EQ(PileNow(), (std::vector<int>{40, 44}));
    EXPECT_FALSE(g.TookFromPile);
    EXPECT_EQ(g.TakePilePos, 0);
}

TEST_F(UserTurn, TheLastCardRuleLastsUntilTheNextDeal) {
    // A double-click on the lone card in lay-down mode turns arrange off. Only StartNewRound turns
    // it back on and restores the discard caption.
    Hand({20});
    AfterDraw();
    g.MeldMode = true;
    imgCard_DblClick(g, 20);
    ASSERT_FALSE(view.menu(Menu::PlayArrange).enabled);
    g.EndScore = 300;
    g.StackedRunLength = 3;
    StartNewRound(g);
    EXPECT_TRUE(view.menu(Menu::PlayArrange).enabled);
    EXPECT_EQ(view.menu(Menu::PlayDiscard).caption, txt::kDiscardCaption);
}

// Cards 1-3 the run 2-3-4 of clubs, 4-6 the sixes, then the 5 of clubs (on the run) and one
// card to discard: the arrange item offers the dark knock.
class DarkKnockOffer : public UserTurn {
  protected:
    void SetUp() override {
        // Cards 1, 2 and 3 are the run; the ASSERT ends a test here if the arrange item did not
        // make the dark knock ready.
        Hand({1, 2, 3, 5, 18, 31, 4, 50});
        AfterDraw();
        mnuPlayArrangeCard_Click(g);
        ASSERT_TRUE(g.DarkKnockReady);
    }
};

TEST_F(DarkKnockOffer, TheArrangeItemOffersIt) {
    // The arrange item alone makes the offer: KnockedDark is already set, the lay-down item
    // carries the dark-knock caption, and nothing pops up.
    EXPECT_EQ(StatusNow(), txt::kItemOffer);
    EXPECT_EQ(view.menu(Menu::PlayShow).caption, txt::kDarkKnockCaption);
    EXPECT_TRUE(view.menu(Menu::PlayShow).enabled);
    EXPECT_TRUE(view.menu(Menu::PlayDiscard).enabled);
    EXPECT_TRUE(g.Players[kUser].KnockedDark);
    EXPECT_TRUE(screens.popups.empty());
}

TEST_F(DarkKnockOffer, EveryArrangeClickRepeatsTheOffer) {
    // Both items are switched off first so the click can be seen turning them back on. Each click
    // in arrange mode pops up the play menu again.
    view.menu(Menu::PlayShow).enabled = false;
    view.menu(Menu::PlayDiscard).enabled = false;
    const int first = g.Players[kUser].Hand[1];
    Click(first);
    EXPECT_EQ(screens.popups, (std::vector<Menu>{Menu::PlayMenu}));
    EXPECT_EQ(StatusNow(), txt::kClickOffer);
    EXPECT_TRUE(view.menu(Menu::PlayShow).enabled);
    EXPECT_TRUE(view.menu(Menu::PlayDiscard).enabled);
    Click(first);
    EXPECT_EQ(screens.popups.size(), 2u);
}

TEST_F(DarkKnockOffer, TakingItLaysTheMeldsBeforeTheDiscardComesBack) {
    // After the arrange, the first three cards form a meld. Laying it leaves five cards and brings
    // the discard item back, while StillDark holds until the turn ends.
    mnuPlayShowCard_Click(g);
    EXPECT_FALSE(view.menu(Menu::PlayDiscard).enabled);
    std::vector<int> hand = HandNow();
    Click(hand[0]);
    Click(hand[1]);
    Click(hand[2]);
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_EQ(g.Players[kUser].HandCount, 5);
    EXPECT_TRUE(view.menu(Menu::PlayDiscard).enabled);
    EXPECT_TRUE(g.Players[kUser].StillDark) << "still dark until the end of the turn";
}

TEST_F(DarkKnockOffer, ADiscardThatLeavesCardsLetsItLapse) {
    Pile({44});
    Stock({45, 46, 47});
    mnuPlayDrawnCard_Click(g);
    // Slot 8 is the last card after the arrange. Discarding it leaves seven cards and puts it on
    // top of the 44; the round goes on and KnockedDark clears.
    const int gone = g.Players[kUser].Hand[8];
    imgCard_DblClick(g, gone);
    EXPECT_EQ(g.Players[kUser].HandCount, 7);
    EXPECT_EQ(PileNow(), (std::vector<int>{44, gone}));
    EXPECT_FALSE(g.RoundOver);
    EXPECT_FALSE(g.Players[kUser].KnockedDark) << "the offer was not taken";
    EXPECT_TRUE(g.Players[kUser].StillDark) << "nothing was taken or laid";
}

TEST_F(DarkKnockOffer, AnOpenedHandIsNoLongerOffered) {
    // The flags are set as for a hand already opened. Arrange then makes no offer and shows the
    // plain arrange text.
    g.Players[kUser].PlayedFromPile = true;
    g.Players[kUser].KnockedDark = false;
    g.DarkKnockReady = false;
    mnuPlayArrangeCard_Click(g);
    EXPECT_FALSE(g.Players[kUser].KnockedDark);
    EXPECT_EQ(StatusNow(), txt::kArrange);
}

} // namespace
} // namespace korvanta
