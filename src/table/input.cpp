// The user's draw, his single clicks on card faces (meld picks and swaps), the play menu and the
// two kinds of dummy card.
#include "table/input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "rules/announce.h"
#include "rules/darkknock.h"
#include "rules/melds.h"
#include "rules/moves.h"
#include "shared/cards.h"
#include "table/input_detail.h"
#include "table/input_texts.h"
#include "table/layout.h"

namespace korvanta {

namespace input_detail {

void Status(Game& g, const std::string& text) {
    g.view().setText(Ctl::StatusLine, 0, text);
}

std::vector<int> UserHand(const Game& g) {
    const PlayerRec& user = g.Players[kUser];
    const int n = std::clamp(user.HandCount, 0, kHandMax);
    return {user.Hand.begin() + 1, user.Hand.begin() + 1 + n};
}

void RelayoutUserHand(Game& g) {
    LayoutHand(g, kUser);
    g.RaisedTop.fill(0);
    g.RaisedHand.clear();
}

int FaceTop(Game& g, int card) {
    // Any change of the hand has laid the row out again since the raise.
    if (g.RaisedHand != UserHand(g)) {
        g.RaisedTop.fill(0);
        g.RaisedHand = UserHand(g);
    }
    if (!IsCard(card) || g.RaisedTop[card] == 0) return kUserHandTop;
    return g.RaisedTop[card];
}

void SetFaceTop(Game& g, int card, int top) {
    if (!IsCard(card)) return;
    FaceTop(g, card); // forgets raises of an older hand
    g.view().setTop(Ctl::CardFace, card, top);
    g.RaisedTop[card] = top;
}

void EnableUserHandFaces(Game& g) {
    for (int c : UserHand(g))
        if (IsCard(c)) g.view().setEnabled(Ctl::CardFace, c, true);
}

void EnablePileFaces(Game& g, bool on) {
    const PlayerRec& pile = g.Players[kTable];
    const int n = std::clamp(pile.FaceUpCount, 0, kHandMax);
    for (int i = 1; i <= n; ++i)
        if (IsCard(pile.FaceUp[i])) g.view().setEnabled(Ctl::CardFace, pile.FaceUp[i], on);
}

void EnableAllFaces(Game& g, bool on) {
    for (int c = 1; c <= kCards; ++c)
        g.view().setEnabled(Ctl::CardFace, c, on);
}

void EnableAllBacks(Game& g, bool on) {
    for (int c = 1; c <= kCards; ++c)
        g.view().setEnabled(Ctl::CardBack, c, on);
}

void LayUserMeld(Game& g) {
    g.MeldDone = false;
    // The announcement finishes in one call; the bound only keeps a broken one from hanging.
    for (int tries = 0; !g.MeldDone && tries < 100; ++tries)
        AnnounceMeld(g);
    LayMeld(g, kUser);
    AddLayOffCards(g);
}

} // namespace input_detail

using namespace input_detail;
namespace txt = input_text;

namespace {

// Where a card lies in a 1-based list of `count` cards; 0 when it is not there.
int PosIn(const std::array<int, kHandMax + 1>& list, int count, int card) {
    const int n = std::clamp(count, 0, kHandMax);
    if (!IsCard(card)) return 0;
    for (int i = 1; i <= n; ++i)
        if (list[i] == card) return i;
    return 0;
}

} // namespace

int UserHandPos(const Game& g, int card) {
    return PosIn(g.Players[kUser].Hand, g.Players[kUser].HandCount, card);
}

int PilePos(const Game& g, int card) {
    return PosIn(g.Players[kTable].FaceUp, g.Players[kTable].FaceUpCount, card);
}

void DeckCard_DblClick(Game& g, int /*index*/) {
    if (!g.CanDrawStock) return;
    g.CanTakePile = false;
    g.CanDrawStock = false;
    g.PlayMenuEnabled = true;
    g.view().setTimer(TimerId::Blink, false);
    DrawFromStock(g, kUser);
    EnablePileFaces(g, false);
    EnableUserHandFaces(g);
    EnableAllBacks(g, false);
    Status(g, txt::kAfterDraw);
}

namespace {

// The dark-knock offer: with eight cards and nothing taken from the pile yet.
bool OfferDarkKnock(Game& g) {
    const PlayerRec& user = g.Players[kUser];
    if (user.HandCount != 8 || !user.StillDark) return false;
    CheckDarkKnock(g, kUser);
    return g.DarkKnockReady;
}

void MeldPick(Game& g, int card, int y0) {
    g.MeldPickCount = std::clamp(g.MeldPickCount, 0, 2) + 1;
    SetFaceTop(g, card, y0 - kPickRise);
    g.FoundMeld[g.MeldPickCount] = card;
    if (g.MeldPickCount < 3) return;

    for (int c : UserHand(g))
        SetFaceTop(g, c, y0);
    if (IsLegalHumanMeld(g, g.FoundMeld[1], g.FoundMeld[2], g.FoundMeld[3])) {
        LayUserMeld(g);
        RelayoutUserHand(g);
        g.view().setMenuEnabled(Menu::PlayDiscard, 0, true);
        if (g.Players[kUser].HandCount == 1) {
            g.view().setMenuCaption(Menu::PlayDiscard, 0, txt::kKnockCaption);
            Status(g, txt::kAfterMeldLastCard);
        } else {
            Status(g, txt::kAfterMeld);
        }
        // Laying a meld opens the hand like a take: he is no longer dark after this turn.
        g.Players[kUser].PlayedFromPile = true;
        g.TookFromPile = false;
        g.MeldPickCount = 0;
    } else {
        g.screens().messageBox(txt::kBadMeld, MsgButtons::Ok, MsgIcon::Critical, txt::kErrorTitle);
        RelayoutUserHand(g);
        g.MeldPickCount = 0;
    }
}

void ArrangePick(Game& g, int card, int pos, int y0) {
    // A first card picked from a hand that has changed since is forgotten.
    if (g.SwapPending) {
        const bool stillThere = g.SwapHand == UserHand(g) && g.SwapFromPos >= 1 &&
                                g.SwapFromPos <= g.Players[kUser].HandCount &&
                                g.Players[kUser].Hand[g.SwapFromPos] == g.SwapFromCard;
        if (!stillThere) g.SwapPending = false;
    }
    if (!g.SwapPending) {
        SetFaceTop(g, card, y0 - kPickRise);
        g.SwapFromPos = pos;
        g.SwapFromCard = card;
        Status(g, txt::kPickSwap);
    } else {
        std::swap(g.Players[kUser].Hand[g.SwapFromPos], g.Players[kUser].Hand[pos]);
        RelayoutUserHand(g);
    }
    g.SwapPending = !g.SwapPending;

    const bool offered = OfferDarkKnock(g);
    if (offered) {
        Status(g, txt::kClickOffer);
        g.Players[kUser].KnockedDark = true;
        // The offer must be one he can take: the dark-knock item and the discard item.
        g.view().setMenuCaption(Menu::PlayShow, 0, txt::kDarkKnockCaption);
        g.view().setMenuEnabled(Menu::PlayShow, 0, true);
        g.view().setMenuEnabled(Menu::PlayDiscard, 0, true);
    }
    // The test may have exchanged the last two cards: follow the picked card.
    if (g.SwapPending) {
        if (const int at = UserHandPos(g, g.SwapFromCard)) g.SwapFromPos = at;
        g.SwapHand = UserHand(g);
    }
    if (offered) g.screens().popupMenu(Menu::PlayMenu);
}

} // namespace

void imgCard_MouseUp(Game& g, int card, int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (button == kRightButton && g.PlayMenuEnabled) {
        g.screens().popupMenu(Menu::PlayMenu);
        return;
    }
    // Picks and swaps take only the user's own hand cards: a mode left over from a game that
    // was interrupted never picks a card of the pile.
    const bool inHand = UserHandPos(g, card) > 0;
    if (g.MeldMode && inHand) MeldPick(g, card, FaceTop(g, card));
    if (g.ArrangeMode && UserHandPos(g, card) > 0)
        ArrangePick(g, card, UserHandPos(g, card), FaceTop(g, card));
    if ((!g.ArrangeMode && !g.MeldMode) || !inHand) Status(g, txt::kNoMode);
}

void mnuPlayDrawnCard_Click(Game& g) {
    g.DiscardMode = true;
    g.MeldMode = false;
    g.ArrangeMode = false;
    g.CanTakePile = false;
    // The item reads "คว่ำไพ่" exactly while one card is left.
    Status(g, g.Players[kUser].HandCount == 1 ? txt::kDiscardKnock : txt::kDiscardPick);
    EnableUserHandFaces(g);
}

void mnuPlayArrangeCard_Click(Game& g) {
    Status(g, txt::kArrange);
    EnableUserHandFaces(g);
    g.ArrangeMode = true;
    g.CanTakePile = false;
    g.MeldMode = false;
    g.CanDrawStock = false;
    g.DiscardMode = false;
    if (g.Players[kUser].PlayedFromPile) return;
    ArrangeHand(g, kUser);
    RelayoutUserHand(g);
    if (OfferDarkKnock(g)) {
        Status(g, txt::kItemOffer);
        g.view().setMenuCaption(Menu::PlayShow, 0, txt::kDarkKnockCaption);
        g.view().setMenuEnabled(Menu::PlayShow, 0, true);
        g.view().setMenuEnabled(Menu::PlayDiscard, 0, true);
        g.Players[kUser].KnockedDark = true;
    }
}

void mnuPlayShowCard_Click(Game& g) {
    g.MeldPickCount = 0;
    Status(g, txt::kLayDown);
    EnablePileFaces(g, false);
    EnableUserHandFaces(g);
    // Having accepted a dark knock he lays his melds first; the first one brings the discard
    // item back.
    if (g.Players[kUser].KnockedDark) g.view().setMenuEnabled(Menu::PlayDiscard, 0, false);
    g.MeldMode = true;
    g.CanDrawStock = false;
    g.CanTakePile = false;
    g.ArrangeMode = false;
    g.DiscardMode = false;
}

void showdummyTongItem_Click(Game& g) {
    g.view().setMenuChecked(Menu::DummySets, 0, true);
    g.view().setMenuChecked(Menu::DummyRuns, 0, false);
    g.ShowSetLayOffs = true;
    g.ShowRunLayOffs = false;
}

void showDummyStateItem_Click(Game& g) {
    g.view().setMenuChecked(Menu::DummyRuns, 0, true);
    g.view().setMenuChecked(Menu::DummySets, 0, false);
    g.ShowRunLayOffs = true;
    g.ShowSetLayOffs = false;
}

void EnablePileCards(Game& g) {
    EnablePileFaces(g, true);
    g.ArrangeMode = false;
    g.DiscardMode = false;
    g.MeldMode = false;
    g.CanTakePile = true;
    g.CanDrawStock = false;
}

} // namespace korvanta
