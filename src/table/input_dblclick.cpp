// The user's double-click on a card face: a lay-off in lay-down mode, the discard (with its two
// warnings) in discard mode, and the take from the pile before the draw. A double-click that
// none of them handles opens the play menu.
#include <algorithm>
#include <string>
#include <vector>

#include "rules/discard.h"
#include "rules/melds.h"
#include "rules/moves.h"
#include "shared/cards.h"
#include "table/input.h"
#include "table/input_detail.h"
#include "table/input_texts.h"
#include "table/layout.h"

namespace korvanta {

using namespace input_detail;
namespace txt = input_text;

namespace {

// The other cards of the speto combinations a card belongs to; any card not listed has none.
struct SpetoRow {
    int card;
    std::vector<int> partners;
};
const std::vector<SpetoRow>& SpetoPartnerTable() {
    static const std::vector<SpetoRow> table = {
        {1, {2, 3, 14, 27, 40}}, {2, {1, 3}},        {3, {1, 2}},
        {14, {1, 27, 40}},       {27, {1, 14, 40}},  {40, {1, 14, 27}},
        {11, {24, 37, 50}},      {24, {11, 37, 50}}, {37, {11, 24, 50}},
        {48, {49, 50}},          {49, {48, 50, 51}}, {50, {11, 24, 37, 48, 49, 51, 52}},
        {51, {49, 50, 52}},      {52, {50, 51}},
    };
    return table;
}

bool Contains(const std::vector<int>& list, int card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

void OneCardLeft(Game& g) {
    g.view().setMenuCaption(Menu::PlayDiscard, 0, txt::kKnockCaption);
    g.view().setMenuEnabled(Menu::PlayDiscard, 0, true);
    Status(g, txt::kLastCard);
}

void LayOff(Game& g, int card, int pos) {
    const std::string name = CardName(card);
    g.screens().popupMenu(Menu::DummyKind);
    if (g.TookFromPile) {
        // The meld with the taken card comes first: a lay-off could use up a card that meld
        // needs, and the discard item only comes back with that meld.
        g.screens().messageBox(std::string(txt::kTakenMeldFirst) + CardName(g.TakenPileCard) +
                                   txt::kTakenMeldFirstEnd,
                               MsgButtons::Ok, MsgIcon::Critical, txt::kErrorTitle);
        RelayoutUserHand(g);
    } else {
        std::string kind;
        bool hit = false;
        if (g.ShowSetLayOffs) {
            kind = txt::kSetWord;
            if (Contains(g.SetLayOffCards, card)) {
                hit = true;
                g.LayOffHandPos = pos;
                g.LayOffIsRun = false;
            }
        } else if (g.ShowRunLayOffs) {
            kind = txt::kRunWord;
            if (Contains(g.RunLayOffCards, card)) {
                hit = true;
                g.LayOffHandPos = pos;
                g.LayOffCard = card;
                g.LayOffIsRun = true;
            }
        }
        if (hit) {
            LayOffDummy(g, kUser);
            RelayoutUserHand(g);
        } else {
            g.screens().messageBox(txt::kNotDummyA + name + txt::kNotDummyB + kind +
                                       txt::kNotDummyC,
                                   MsgButtons::Ok, MsgIcon::Critical, txt::kErrorTitle);
            RelayoutUserHand(g);
        }
    }
    g.MeldPickCount = 0;
    if (g.Players[kUser].HandCount == 1) OneCardLeft(g);
}

void KeepLastCard(Game& g) {
    g.screens().messageBox(txt::kKeepLastCard, MsgButtons::Ok, MsgIcon::Critical, txt::kErrorTitle);
    OneCardLeft(g);
    g.view().setMenuEnabled(Menu::PlayArrange, 0, false);
    g.view().setMenuEnabled(Menu::PlayShow, 0, false);
}

// The discard; false when the user cancelled a warning and chooses another card.
bool Discard(Game& g, int card, int pos) {
    g.DiscardHandPos = pos;
    const std::string name = CardName(card);
    const bool several = g.Players[kUser].HandCount >= 2;
    const bool dummy = Contains(g.SetLayOffCards, card) || Contains(g.RunLayOffCards, card);
    if (dummy && several) {
        if (g.screens().messageBox(txt::kCardWord + name + txt::kDummyWarn, MsgButtons::OkCancel,
                                   MsgIcon::Question, txt::kWarnTitle) == MsgResult::Cancel) {
            Status(g, txt::kChooseAgain);
            return false;
        }
    } else {
        if (IsSpetoPartnerInPile(g, card) && several &&
            g.screens().messageBox(txt::kCardWord + name + txt::kSpetoWarn, MsgButtons::OkCancel,
                                   MsgIcon::Question, txt::kWarnTitle) == MsgResult::Cancel) {
            Status(g, txt::kChooseAgain);
            return false;
        }
        EnableAllFaces(g, false);
    }
    // A discard that is no knock lets a dark knock offered this turn lapse.
    if (several) g.Players[kUser].KnockedDark = false;
    DiscardCard(g, kUser);
    EnableAllFaces(g, false);
    if (!g.RoundOver) RelayoutUserHand(g);
    return true;
}

void Take(Game& g, int card, int pos) {
    g.TakePilePos = pos;
    const std::string name = CardName(card);
    g.TakenPileCard = card;
    if (!CanHumanTakeFromPile(g, g.TakePilePos)) {
        Status(g, txt::kTakeNoFit);
        g.screens().messageBox(txt::kCardWord + name + txt::kTakeRefused, MsgButtons::Ok,
                               MsgIcon::Critical, txt::kErrorTitle);
        Status(g, txt::kTakeAgain);
        // Nothing was taken: a knock later in this turn is no take from the pile.
        g.TakePilePos = 0;
        return;
    }
    const PlayerRec& stock = g.Players[kTable];
    if (stock.HandCount >= 1 && stock.HandCount <= kHandMax)
        g.view().setEnabled(Ctl::CardBack, stock.Hand[stock.HandCount], false);
    g.TookFromPile = true;
    TakeFromPile(g, kUser);
    LayoutTable(g);
    RelayoutUserHand(g);
    EnableAllFaces(g, false);
    EnableAllBacks(g, false);
    EnableUserHandFaces(g);
    g.view().setTimer(TimerId::Blink, false);
    g.CanTakePile = false;
    g.PlayMenuEnabled = true;
    g.MeldMode = true;
    g.view().setMenuEnabled(Menu::PlayShow, 0, true);
    g.view().setMenuEnabled(Menu::PlayDiscard, 0, false);
    Status(g, txt::kAfterTake);
    g.Players[kUser].PlayedFromPile = true;
}

} // namespace

bool IsSpetoPartnerInPile(const Game& g, int d) {
    for (const SpetoRow& row : SpetoPartnerTable())
        if (row.card == d)
            for (int partner : row.partners)
                if (PilePos(g, partner) > 0) return true;
    return false;
}

void imgCard_DblClick(Game& g, int card) {
    // The branches exclude one another: each is chosen by the state the double-click found,
    // so a lay-off that leaves one card is not also taken for a double-click on the last card.
    const int handCount = g.Players[kUser].HandCount;
    const int handPos = UserHandPos(g, card);
    const bool layOff = g.MeldMode && handCount >= 2 && handPos > 0;
    const bool lastCard = g.MeldMode && handCount == 1;
    const bool discard = g.DiscardMode && handPos > 0;
    const bool take = g.CanTakePile;
    bool handled = false;

    if (layOff) {
        LayOff(g, card, handPos);
        handled = true;
    }
    if (lastCard) KeepLastCard(g);
    if (discard) {
        handled = true;
        if (!Discard(g, card, handPos)) return;
    }
    if (take) {
        handled = true;
        if (const int pos = PilePos(g, card)) Take(g, card, pos);
    }
    if (!handled) g.screens().popupMenu(Menu::PlayMenu);
}

} // namespace korvanta
