// The user's draw, clicks, play menu and double-click, on positions built by hand. These check
// what the input itself decides: modes, texts, boxes, menus and which cards answer clicks.
#include "table/input_fixture.h"

namespace korvanta {
namespace {

namespace txt = input_text;
using testing::MessageCall;

void ExpectBox(const MessageCall& m, const std::string& text, MsgButtons b, MsgIcon i,
               const std::string& title) {
    // Checks one recorded message box against its text, buttons, icon and title.
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.buttons, b);
    EXPECT_EQ(m.icon, i);
    EXPECT_EQ(m.title, title);
}

// --- The draw ---

TEST_F(UserTurn, DrawDoesNothingUnlessTheStockMayBeDrawn) {
    Hand({5, 9, 20});
    Stock({30, 31});
    // With only the take allowed, a stock double-click changes no flag, writes no status and
    // touches no timer.
    g.CanDrawStock = false;
    g.CanTakePile = true;
    DeckCard_DblClick(g, 31);
    EXPECT_TRUE(g.CanTakePile);
    EXPECT_FALSE(g.PlayMenuEnabled);
    EXPECT_TRUE(view.statusLines.empty());
    EXPECT_TRUE(view.timers.empty());
}

TEST_F(UserTurn, DrawOpensThePlayMenuAndFreezesTheTable) {
    Hand({5, 9, 20});
    Pile({40, 41});
    Stock({30, 31});
    OpenTurn();
    DeckCard_DblClick(g, 31);
    // The draw turns off the stock and the take, stops the Blink timer, and disables the pile
    // faces and all 52 backs. Every hand face stays enabled.
    EXPECT_FALSE(g.CanDrawStock);
    EXPECT_FALSE(g.CanTakePile);
    EXPECT_TRUE(g.PlayMenuEnabled);
    EXPECT_FALSE(view.timers[TimerId::Blink]);
    EXPECT_FALSE(view.at(Ctl::CardFace, 40).enabled);
    EXPECT_FALSE(view.at(Ctl::CardFace, 41).enabled);
    for (int c : HandNow())
        EXPECT_TRUE(view.at(Ctl::CardFace, c).enabled) << c;
    for (int c = 1; c <= 52; ++c)
        EXPECT_FALSE(view.at(Ctl::CardBack, c).enabled) << c;
    EXPECT_EQ(StatusNow(), txt::kAfterDraw);

    // A second double-click on the stock in the same turn is ignored.
    const auto lines = view.statusLines.size();
    DeckCard_DblClick(g, 30);
    EXPECT_EQ(view.statusLines.size(), lines);
}

// --- Single clicks ---

TEST_F(UserTurn, RightClickWithTheMenuOpenPopsItUpAndDoesNothingElse) {
    Hand({5, 9, 20});
    AfterDraw();
    g.MeldMode = true;
    // Even in meld mode the right button does not count as a pick.
    Click(9, kRightButton);
    ASSERT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.popups[0], Menu::PlayMenu);
    EXPECT_EQ(g.MeldPickCount, 0);
    EXPECT_TRUE(view.statusLines.empty());
}

TEST_F(UserTurn, ClickBeforeTheDrawOnlyTellsHowToOpenTheMenu) {
    Hand({5, 9, 20});
    Pile({40, 41});
    OpenTurn();
    // Before the draw both buttons only write the hint, and neither pops anything up.
    for (int button : {kLeftButton, kRightButton}) {
        view.statusLines.clear();
        Click(41, button);
        EXPECT_EQ(StatusNow(), txt::kNoMode);
        EXPECT_TRUE(screens.popups.empty());
    }
}

TEST_F(UserTurn, LeftoverMeldModeNeverPicksAPileCard) {
    Hand({5, 9, 20});
    Pile({40, 41});
    OpenTurn();
    // Meld mode set too early does not let a pile card be picked: the pick count stays 0 and the
    // card is never raised.
    g.MeldMode = true; // left from a game that was interrupted
    Click(41);
    EXPECT_EQ(g.MeldPickCount, 0);
    EXPECT_EQ(StatusNow(), txt::kNoMode);
    EXPECT_EQ(view.at(Ctl::CardFace, 41).top, 0);
}

TEST_F(UserTurn, MeldPicksRaiseTheCards) {
    Hand({5, 9, 20, 31});
    AfterDraw();
    g.MeldMode = true;
    // FoundMeld is filled from slot 1 in pick order. Each picked face rises kPickRise above the
    // hand row, and no box appears before the third pick.
    Click(9);
    Click(31);
    EXPECT_EQ(g.MeldPickCount, 2);
    EXPECT_EQ(g.FoundMeld[1], 9);
    EXPECT_EQ(g.FoundMeld[2], 31);
    EXPECT_EQ(view.at(Ctl::CardFace, 9).top, kUserHandTop - kPickRise);
    EXPECT_EQ(view.at(Ctl::CardFace, 31).top, kUserHandTop - kPickRise);
    EXPECT_TRUE(screens.messages.empty());
}

// One refused meld: the starting hand, the three picks, whether a pile card was taken, and which
// one.
struct RefusedMeld {
    const char* what;
    std::vector<int> hand;
    std::vector<int> picks;
    bool tookFromPile;
    int takenCard;
};

TEST_F(UserTurn, RefusedMeldsShowTheBoxAndStartTheCountAgain) {
    // Equal picks count as two picks of one card, and 32 makes neither a set nor a run with 5 and
    // 18. A meld without the taken 40 is refused while that card is still owed, and a three-card
    // hand cannot meld all its cards.
    const RefusedMeld cases[] = {
        {"two equal picks", {5, 18, 31, 9}, {5, 5, 18}, false, 0},
        {"no set and no run", {5, 18, 32, 9}, {5, 18, 32}, false, 0},
        {"without the card taken", {5, 18, 31, 40, 9}, {5, 18, 31}, true, 40},
        {"three cards in hand", {5, 18, 31}, {5, 18, 31}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screens.messages.clear();
        // The hand is refilled in place for each case, and AfterDraw then reopens the turn.
        g.Players[kUser].HandCount = 0;
        g.Players[kUser].Hand.fill(0);
        for (int card : c.hand)
            g.Players[kUser].Hand[++g.Players[kUser].HandCount] = card;
        AfterDraw();
        g.MeldMode = true;
        g.TookFromPile = c.tookFromPile;
        g.TakenPileCard = c.takenCard;
        for (int card : c.picks)
            Click(card);
        // Each refusal shows exactly one critical box and resets the pick count. It leaves the
        // hand, the opened flag and the take flag as they were.
        ASSERT_EQ(screens.messages.size(), 1u);
        ExpectBox(screens.messages[0], txt::kBadMeld, MsgButtons::Ok, MsgIcon::Critical,
                  txt::kErrorTitle);
        EXPECT_EQ(g.MeldPickCount, 0);
        EXPECT_EQ(HandNow(), c.hand);
        EXPECT_FALSE(g.Players[kUser].PlayedFromPile);
        EXPECT_EQ(g.TookFromPile, c.tookFromPile);
    }
}

TEST_F(UserTurn, FirstArrangePickRaisesTheCard) {
    Hand({5, 9, 20, 31});
    AfterDraw();
    g.ArrangeMode = true;
    // SwapFromPos is the hand position of the first pick: 20 is third in 5, 9, 20, 31.
    Click(20);
    EXPECT_TRUE(g.SwapPending);
    EXPECT_EQ(g.SwapFromPos, 3);
    EXPECT_EQ(view.at(Ctl::CardFace, 20).top, kUserHandTop - kPickRise);
    EXPECT_EQ(StatusNow(), txt::kPickSwap);
}

TEST_F(UserTurn, SecondArrangePickSwapsTheTwoCards) {
    Hand({5, 9, 20, 31});
    AfterDraw();
    g.ArrangeMode = true;
    Click(20);
    // The second pick swaps positions 3 and 1, giving 20, 9, 5, 31.
    Click(5);
    EXPECT_FALSE(g.SwapPending);
    EXPECT_EQ(HandNow(), (std::vector<int>{20, 9, 5, 31}));
    // The first card again just drops it back.
    Click(9);
    Click(9);
    EXPECT_FALSE(g.SwapPending);
    EXPECT_EQ(HandNow(), (std::vector<int>{20, 9, 5, 31}));
}

TEST_F(UserTurn, PendingSwapSurvivesOtherModesButNotAChangedHand) {
    Hand({5, 9, 20, 31});
    AfterDraw();
    mnuPlayArrangeCard_Click(g); // arranges: no meld in this hand, order stays
    ASSERT_EQ(HandNow(), (std::vector<int>{5, 9, 20, 31}));
    // 31 at position 4 is picked, then the lay-down item runs. After the modes are set back
    // directly, the pending pick still swaps with 5 at position 1.
    Click(31);
    mnuPlayShowCard_Click(g);
    g.ArrangeMode = true; // back to arranging, the hand unchanged
    g.MeldMode = false;
    Click(5);
    EXPECT_EQ(HandNow(), (std::vector<int>{31, 9, 20, 5}));

    // Now a first pick, then the hand changes under it (a card laid off from position 2).
    Click(20);
    ASSERT_TRUE(g.SwapPending);
    // The hand is replaced with three cards. 20 is still at position 3, yet the changed hand voids
    // the pending pick, and the click on 5 becomes a first pick at position 2.
    Hand({31, 5, 20});
    Click(5);
    EXPECT_EQ(HandNow(), (std::vector<int>{31, 5, 20})) << "no swap with a stale position";
    EXPECT_TRUE(g.SwapPending) << "the click is a first pick again";
    EXPECT_EQ(g.SwapFromPos, 2);
}

// --- The play menu ---

TEST_F(UserTurn, DiscardItem) {
    Hand({5, 9, 20});
    AfterDraw();
    g.MeldMode = true;
    // The discard item turns on discard mode alone and closes the take.
    mnuPlayDrawnCard_Click(g);
    EXPECT_TRUE(g.DiscardMode);
    EXPECT_FALSE(g.MeldMode);
    EXPECT_FALSE(g.ArrangeMode);
    EXPECT_FALSE(g.CanTakePile);
    EXPECT_EQ(StatusNow(), txt::kDiscardPick);
    EXPECT_TRUE(view.at(Ctl::CardFace, 20).enabled);

    Hand({20});
    // With one card left, the same item writes the knock hint instead.
    mnuPlayDrawnCard_Click(g);
    EXPECT_EQ(StatusNow(), txt::kDiscardKnock);
}

TEST_F(UserTurn, ArrangeItemPutsMeldsFirst) {
    Hand({9, 30, 31, 5, 32, 20});
    AfterDraw();
    g.DiscardMode = true;
    // 30, 31 and 32 form a meld and move to the front. The other cards follow as 5, 9, 20, in
    // ascending order from 9, 5, 20.
    mnuPlayArrangeCard_Click(g);
    EXPECT_TRUE(g.ArrangeMode);
    EXPECT_FALSE(g.DiscardMode);
    EXPECT_FALSE(g.MeldMode);
    EXPECT_FALSE(g.CanDrawStock);
    EXPECT_EQ(StatusNow(), txt::kArrange);
    EXPECT_EQ(HandNow(), (std::vector<int>{30, 31, 32, 5, 9, 20}));
}

TEST_F(UserTurn, ArrangeItemLeavesAnOpenedHandAlone) {
    Hand({9, 30, 31, 5, 32, 20});
    AfterDraw();
    g.Players[kUser].PlayedFromPile = true;
    // For an opened hand the arrange item only switches the mode: the hand is not reordered and no
    // dark knock is offered.
    mnuPlayArrangeCard_Click(g);
    EXPECT_TRUE(g.ArrangeMode);
    EXPECT_EQ(HandNow(), (std::vector<int>{9, 30, 31, 5, 32, 20}));
    EXPECT_FALSE(g.Players[kUser].KnockedDark);
}

TEST_F(UserTurn, LayDownItem) {
    Hand({5, 9, 20});
    Pile({40});
    AfterDraw();
    g.ArrangeMode = true;
    // A half-made pick count of 2 is dropped when lay-down mode starts. The pile faces are
    // disabled and the discard item enabled.
    g.MeldPickCount = 2;
    mnuPlayShowCard_Click(g);
    EXPECT_TRUE(g.MeldMode);
    EXPECT_FALSE(g.ArrangeMode);
    EXPECT_FALSE(g.DiscardMode);
    EXPECT_EQ(g.MeldPickCount, 0);
    EXPECT_EQ(StatusNow(), txt::kLayDown);
    EXPECT_FALSE(view.at(Ctl::CardFace, 40).enabled);
    EXPECT_TRUE(view.menu(Menu::PlayDiscard).enabled);

    // Having accepted a dark knock, the discard item waits for the first meld.
    g.Players[kUser].KnockedDark = true;
    mnuPlayShowCard_Click(g);
    EXPECT_FALSE(view.menu(Menu::PlayDiscard).enabled);
}

TEST_F(UserTurn, DummyKindItemsAreExclusive) {
    // Choosing sets clears runs and the reverse, and the menu ticks follow.
    showdummyTongItem_Click(g);
    EXPECT_TRUE(g.ShowSetLayOffs);
    EXPECT_FALSE(g.ShowRunLayOffs);
    EXPECT_TRUE(view.menu(Menu::DummySets).checked);
    EXPECT_FALSE(view.menu(Menu::DummyRuns).checked);
    showDummyStateItem_Click(g);
    EXPECT_FALSE(g.ShowSetLayOffs);
    EXPECT_TRUE(g.ShowRunLayOffs);
    EXPECT_FALSE(view.menu(Menu::DummySets).checked);
    EXPECT_TRUE(view.menu(Menu::DummyRuns).checked);
}

TEST_F(UserTurn, EnablePileCards) {
    Pile({40, 41});
    g.MeldMode = g.ArrangeMode = g.DiscardMode = g.CanDrawStock = true;
    view.at(Ctl::CardFace, 40).enabled = false;
    // EnablePileCards leaves only the take open: every mode and the stock draw are cleared and the
    // pile faces are enabled.
    EnablePileCards(g);
    EXPECT_TRUE(view.at(Ctl::CardFace, 40).enabled);
    EXPECT_FALSE(g.MeldMode || g.ArrangeMode || g.DiscardMode || g.CanDrawStock);
    EXPECT_TRUE(g.CanTakePile);
}

// --- The double-click: lay-off ---

TEST_F(UserTurn, LayOffWithNoKindChosenIsRefusedWithAnEmptyKindWord) {
    Hand({5, 9, 20});
    g.SetLayOffCards = {9};
    AfterDraw();
    g.MeldMode = true;
    g.MeldPickCount = 1;
    // With no kind chosen, the double-click first pops up the kind menu. No item is chosen there,
    // so the refusal has no kind word between its second and third parts, and the pick count of 1
    // is reset.
    imgCard_DblClick(g, 9);
    ASSERT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.popups[0], Menu::DummyKind);
    ASSERT_EQ(screens.messages.size(), 1u);
    ExpectBox(screens.messages[0],
              std::string(txt::kNotDummyA) + "10 ดอกจิก" + txt::kNotDummyB + txt::kNotDummyC,
              MsgButtons::Ok, MsgIcon::Critical, txt::kErrorTitle);
    EXPECT_EQ(HandNow(), (std::vector<int>{5, 9, 20}));
    EXPECT_EQ(g.MeldPickCount, 0);
}

TEST_F(UserTurn, LayOffOfTheWrongKindNamesTheKindChosen) {
    Hand({5, 9, 20});
    g.RunLayOffCards = {9};
    g.ShowSetLayOffs = true;
    AfterDraw();
    g.MeldMode = true;
    // 9 is a run lay-off, but sets are chosen, so the refusal names the chosen kind.
    imgCard_DblClick(g, 9);
    ASSERT_EQ(screens.messages.size(), 1u);
    EXPECT_EQ(screens.messages[0].text, std::string(txt::kNotDummyA) + "10 ดอกจิก" +
                                            txt::kNotDummyB + "ตอง" + txt::kNotDummyC);
}

TEST_F(UserTurn, TheKindChosenInThePopUpCountsForThisLayOff) {
    Hand({5, 9, 20});
    g.RunLayOffCards = {20};
    g.ShowSetLayOffs = true;
    // The hook chooses runs while the kind menu is open, and that choice applies to the same
    // double-click: 20 at position 3 is taken as a run lay-off.
    screens.onPopup = [&](Menu m) {
        if (m == Menu::DummyKind) showDummyStateItem_Click(g);
    };
    AfterDraw();
    g.MeldMode = true;
    imgCard_DblClick(g, 20);
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_EQ(g.LayOffHandPos, 3);
    EXPECT_EQ(g.LayOffCard, 20);
    EXPECT_TRUE(g.LayOffIsRun);
}

TEST_F(UserTurn, LayOffBeforeTheMeldWithTheTakenCardIsRefused) {
    Hand({5, 9, 20, 40, 41});
    g.SetLayOffCards = {9};
    g.ShowSetLayOffs = true;
    AfterDraw();
    g.MeldMode = true;
    g.TookFromPile = true;
    g.TakenPileCard = 40;
    g.LayOffHandPos = 0;
    // With 40 taken from the pile and not yet melded, the lay-off is refused with a box naming the
    // taken card. LayOffHandPos stays 0 and the hand is unchanged.
    imgCard_DblClick(g, 9);
    ASSERT_EQ(screens.messages.size(), 1u);
    ExpectBox(screens.messages[0],
              std::string(txt::kTakenMeldFirst) + "2 โพดำ" + txt::kTakenMeldFirstEnd,
              MsgButtons::Ok, MsgIcon::Critical, txt::kErrorTitle);
    EXPECT_EQ(g.LayOffHandPos, 0);
    EXPECT_EQ(HandNow(), (std::vector<int>{5, 9, 20, 40, 41}));
}

TEST_F(UserTurn, LastCardInLayDownModeIsKeptForTheKnock) {
    Hand({20});
    AfterDraw();
    g.MeldMode = true;
    // A lone card in lay-down mode is never laid off. A box explains why, the discard item becomes
    // the knock, arrange and lay-down are turned off, and the play menu pops up.
    imgCard_DblClick(g, 20);
    ASSERT_EQ(screens.messages.size(), 1u);
    ExpectBox(screens.messages[0], txt::kKeepLastCard, MsgButtons::Ok, MsgIcon::Critical,
              txt::kErrorTitle);
    EXPECT_EQ(view.menu(Menu::PlayDiscard).caption, txt::kKnockCaption);
    EXPECT_TRUE(view.menu(Menu::PlayDiscard).enabled);
    EXPECT_FALSE(view.menu(Menu::PlayArrange).enabled);
    EXPECT_FALSE(view.menu(Menu::PlayShow).enabled);
    EXPECT_EQ(StatusNow(), txt::kLastCard);
    ASSERT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.popups[0], Menu::PlayMenu);
    EXPECT_EQ(HandNow(), (std::vector<int>{20}));
}

TEST_F(UserTurn, UnhandledDoubleClickOpensThePlayMenu) {
    Hand({5, 9, 20});
    AfterDraw();
    // After the draw with no mode chosen, a double-click on a hand card just pops up the play
    // menu.
    imgCard_DblClick(g, 9);
    ASSERT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.popups[0], Menu::PlayMenu);
    EXPECT_TRUE(screens.messages.empty());
}

// --- The double-click: discard warnings ---

TEST(SpetoPartners, EveryComboPairWarnsAndNothingElse) {
    // The pairs of different cards that share a speto combination.
    const std::vector<std::vector<int>> combos = {{1, 2, 3},    {1, 14, 27, 40}, {11, 24, 37, 50},
                                                  {48, 49, 50}, {49, 50, 51},    {50, 51, 52}};
    // Tries every one of the 52 × 51 ordered pairs of different cards, with p alone on the pile. A
    // warning is expected only when d and p both appear in one combination.
    for (int d = 1; d <= 52; ++d)
        for (int p = 1; p <= 52; ++p) {
            if (p == d) continue;
            bool partners = false;
            for (const auto& c : combos)
                partners = partners ||
                           (std::count(c.begin(), c.end(), d) && std::count(c.begin(), c.end(), p));
            // A fresh Game for each pair, with one face-up card on the table.
            Game g;
            g.Players[kTable].FaceUpCount = 1;
            g.Players[kTable].FaceUp[1] = p;
            EXPECT_EQ(IsSpetoPartnerInPile(g, d), partners) << d << " over " << p;
        }
}

TEST_F(UserTurn, DummyDiscardWarnsAndCancelKeepsTheHand) {
    Hand({1, 9, 20});
    Pile({3}); // also a speto partner of the 2 of clubs: only the dummy warning is shown
    g.RunLayOffCards = {1};
    AfterDraw();
    g.DiscardMode = true;
    // The fake answers the box with Cancel, so the discard is dropped: the status asks again, the
    // hand and pile are unchanged, and discard mode is kept.
    screens.answers = {MsgResult::Cancel};
    imgCard_DblClick(g, 1);
    ASSERT_EQ(screens.messages.size(), 1u);
    ExpectBox(screens.messages[0], std::string(txt::kCardWord) + "2 ดอกจิก" + txt::kDummyWarn,
              MsgButtons::OkCancel, MsgIcon::Question, txt::kWarnTitle);
    EXPECT_EQ(StatusNow(), txt::kChooseAgain);
    EXPECT_EQ(HandNow(), (std::vector<int>{1, 9, 20}));
    EXPECT_EQ(PileNow(), (std::vector<int>{3}));
    EXPECT_TRUE(g.DiscardMode);
    EXPECT_TRUE(screens.popups.empty());
}

// One discard onto a single pile card, whether the speto box is expected, and the card name in its
// text.
struct SpetoWarning {
    int card;
    int pileCard;
    bool warned;
    const char* name;
};

TEST_F(UserTurn, SpetoDiscardWarning) {
    // 23 belongs to no combination, so it gets no box, while 14 onto 40 comes from the 1, 14, 27,
    // 40 combination.
    const SpetoWarning cases[] = {
        {1, 2, true, "2 ดอกจิก"},        // the 2 of clubs onto the 3 of clubs
        {50, 51, true, "Q โพดำ"},       // the queen of spades onto the king of spades
        {23, 24, false, "J ข้าวหลามตัด"}, // never a speto card
        {14, 40, true, "2 ข้าวหลามตัด"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        screens.messages.clear();
        view.statusLines.clear();
        Hand({c.card, 9});
        Pile({c.pileCard});
        AfterDraw();
        g.DiscardMode = true;
        screens.answers = {MsgResult::Cancel};
        imgCard_DblClick(g, c.card);
        // With no box the scripted Cancel is never used, so it is cleared before it could answer a
        // later case's box.
        if (!c.warned) {
            EXPECT_TRUE(screens.messages.empty());
            screens.answers.clear();
            continue;
        }
        ASSERT_EQ(screens.messages.size(), 1u);
        ExpectBox(screens.messages[0], std::string(txt::kCardWord) + c.name + txt::kSpetoWarn,
                  MsgButtons::OkCancel, MsgIcon::Question, txt::kWarnTitle);
        EXPECT_EQ(StatusNow(), txt::kChooseAgain);
        EXPECT_EQ(HandNow(), (std::vector<int>{c.card, 9}));
    }
}

TEST_F(UserTurn, TheKnockIsNeverWarned) {
    // Discarding the lone card is the knock. Neither the dummy nor the speto warning is shown
    // although 1 qualifies for both, KnockedDark stays set, and every card face is disabled.
    Hand({1});
    Pile({3});
    g.RunLayOffCards = {1};
    AfterDraw();
    g.DiscardMode = true;
    g.Players[kUser].KnockedDark = true;
    imgCard_DblClick(g, 1);
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_TRUE(g.Players[kUser].KnockedDark) << "a knock keeps the dark knock";
    for (int c = 1; c <= 52; ++c)
        EXPECT_FALSE(view.at(Ctl::CardFace, c).enabled) << c;
}

TEST_F(UserTurn, DiscardOfOneOfSeveralCardsLetsTheDarkKnockOfferLapse) {
    Hand({5, 9, 20});
    AfterDraw();
    g.DiscardMode = true;
    g.Players[kUser].KnockedDark = true;
    // Discarding 9 from position 2 with cards left records DiscardHandPos 2 and clears
    // KnockedDark, with no pop-up.
    imgCard_DblClick(g, 9);
    EXPECT_EQ(g.DiscardHandPos, 2);
    EXPECT_FALSE(g.Players[kUser].KnockedDark);
    EXPECT_TRUE(screens.popups.empty());
}

// --- The double-click: take from the pile ---

TEST_F(UserTurn, RefusedTakeStillAllowsTheDraw) {
    Hand({5, 9, 20});
    Pile({40, 44});
    Stock({30, 31});
    OpenTurn();
    // 44 makes no meld with the hand, so the take is refused. Two status lines are written, the
    // take and the draw both stay allowed, and the stock's top back, 31, stays enabled.
    imgCard_DblClick(g, 44);
    ASSERT_EQ(screens.messages.size(), 1u);
    ExpectBox(screens.messages[0], std::string(txt::kCardWord) + "6 โพดำ" + txt::kTakeRefused,
              MsgButtons::Ok, MsgIcon::Critical, txt::kErrorTitle);
    ASSERT_GE(view.statusLines.size(), 2u);
    EXPECT_EQ(view.statusLines[view.statusLines.size() - 2], txt::kTakeNoFit);
    EXPECT_EQ(StatusNow(), txt::kTakeAgain);
    EXPECT_EQ(g.TakePilePos, 0) << "a refused take is no take";
    EXPECT_TRUE(g.CanTakePile);
    EXPECT_TRUE(g.CanDrawStock);
    EXPECT_FALSE(g.TookFromPile);
    EXPECT_TRUE(view.at(Ctl::CardBack, 31).enabled);
    EXPECT_EQ(HandNow(), (std::vector<int>{5, 9, 20}));
    EXPECT_TRUE(screens.popups.empty());
}

TEST_F(UserTurn, AllowedTakeSwitchesToLayingDown) {
    Hand({5, 18, 20});
    Pile({40, 31});
    Stock({30, 33});
    OpenTurn();
    // 31 makes a set with 5 and 18, so the take at pile position 2 goes through and moves straight
    // into lay-down mode. The stock back and the Blink timer are switched off, and the discard
    // item stays off until the meld with 31 is laid.
    imgCard_DblClick(g, 31);
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_EQ(g.TakePilePos, 2);
    EXPECT_EQ(g.TakenPileCard, 31);
    EXPECT_TRUE(g.TookFromPile);
    EXPECT_FALSE(g.CanTakePile);
    EXPECT_TRUE(g.PlayMenuEnabled);
    EXPECT_TRUE(g.MeldMode);
    EXPECT_TRUE(g.Players[kUser].PlayedFromPile);
    EXPECT_FALSE(view.at(Ctl::CardBack, 33).enabled);
    EXPECT_FALSE(view.timers[TimerId::Blink]);
    EXPECT_TRUE(view.menu(Menu::PlayShow).enabled);
    EXPECT_FALSE(view.menu(Menu::PlayDiscard).enabled);
    EXPECT_EQ(StatusNow(), txt::kAfterTake);
}

} // namespace
} // namespace korvanta
