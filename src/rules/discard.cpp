#include "rules/discard.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "flow/settlement.h"
#include "rules/melds.h"
#include "rules/scoring.h"
#include "shared/cards.h"
#include "shared/lists.h"
#include "table/layout.h"
#include "table/roundend.h"

namespace korvanta {

namespace {

// Where the knock card is shown face down before the round-end display.
constexpr int kKnockCardLeft = 5600;
constexpr int kKnockCardTop = 3600;
constexpr int kKnockCardMs = 200;

bool Contains(std::initializer_list<int> cards, int card) {
    for (int c : cards)
        if (c == card) return true;
    return false;
}

// The six speto combinations with the flag list each keeps.
struct SpetoCombo {
    SeatFlags RoundState::*flags;
    std::initializer_list<int> cards;
};

const std::array<SpetoCombo, 6>& SpetoCombos() {
    static const std::array<SpetoCombo, 6> combos{{
        {&RoundState::SpetoRun234, {1, 2, 3}},
        {&RoundState::SpetoSet2, {1, 14, 27, 40}},
        {&RoundState::SpetoSetQ, {11, 24, 37, 50}},
        {&RoundState::SpetoRun10JQ, {48, 49, 50}},
        {&RoundState::SpetoRunJQK, {49, 50, 51}},
        {&RoundState::SpetoRunQKA, {50, 51, 52}},
    }};
    return combos;
}

// A discard next to a partner card of a speto combination gives that combination away: its
// flag moves to the discarding seat.
void MoveSpetoFlags(Game& g, int seat, int card) {
    for (const SpetoCombo& combo : SpetoCombos())
        (g.*combo.flags)[seat] = false;
    const PlayerRec& pile = g.Players[kTable];
    for (int i = 1; i <= pile.FaceUpCount - 1 && i <= kHandMax; ++i) {
        const int under = pile.FaceUp[i];
        for (const SpetoCombo& combo : SpetoCombos()) {
            if (under == card || !Contains(combo.cards, card) || !Contains(combo.cards, under))
                continue;
            SeatFlags& flags = g.*combo.flags;
            for (int s = 1; s <= 4; ++s)
                flags[s] = false;
            flags[seat] = true;
        }
    }
}

bool FormsMeldWithTwoBelow(const Game& g, int card) {
    const PlayerRec& pile = g.Players[kTable];
    const int below = std::min(pile.FaceUpCount - 1, kHandMax);
    for (int i = 1; i <= below - 1; ++i)
        for (int j = i + 1; j <= below; ++j)
            if (IsSet(g, pile.FaceUp[i], pile.FaceUp[j], card) ||
                IsRun(g, pile.FaceUp[i], pile.FaceUp[j], card))
                return true;
    return false;
}

bool IsLayOffCard(const Game& g, int card) {
    for (int c : g.SetLayOffCards)
        if (c == card) return true;
    for (int c : g.RunLayOffCards)
        if (c == card) return true;
    return false;
}

void ApplyKnockRules(Game& g, int seat, int card) {
    PlayerRec& p = g.Players[seat];
    const auto r = static_cast<std::size_t>(std::max(g.CurRound, 0));
    if (IsSpeto(card)) Grow(p.KByRound, r) += 1;
    if (p.StillDark) {
        p.KnockedDark = true;
        p.Knocked = false;
    } else {
        p.Knocked = true;
        p.KnockedDark = false;
    }
    // Taking the whole pile from its first card is worth a K.
    if (g.TakePilePos == 1) Grow(p.KByRound, r) += 1;
    // Knocking with the previous player's fresh discard wins a fool off him and turns the
    // direction of play.
    if (g.TakePilePos == g.PileCountAtTurnStart) {
        const int previous =
            g.PlayClockwise ? (seat == 1 ? 4 : seat - 1) : (seat == 4 ? 1 : seat + 1);
        Grow(g.Players[previous].LostFoolByRound, r) = true;
        Grow(p.WonFoolByRound, r) = true;
        g.PlayClockwise = !g.PlayClockwise;
    }
}

// The knock card lies face down in the middle for a moment before everything is revealed.
void ShowKnockCard(Game& g, int seat, int card) {
    g.view().setNamedText(Ctl::StatusLine, 0, g.Players[seat].Name, " คว่ำไพ่ ");
    if (!IsCard(card)) return;
    if (seat == kUser) g.view().setVisible(Ctl::CardFace, card, false);
    g.view().raise(Ctl::CardBack, card);
    g.view().setVisible(Ctl::CardBack, card, true);
    g.view().move(Ctl::CardBack, card, kKnockCardLeft, kKnockCardTop);
    g.pause().pauseMs(kKnockCardMs);
}

} // namespace

void DiscardCard(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    PlayerRec& p = g.Players[seat];
    PlayerRec& table = g.Players[kTable];

    g.RoundOver = false;

    // The discard. A position outside the hand moves no card; the turn still ends.
    int card = 0;
    const int pos = g.DiscardHandPos;
    if (pos >= 1 && pos <= p.HandCount && p.HandCount <= kHandMax &&
        PushFaceUp(table, p.Hand[pos])) {
        card = p.Hand[pos];
        for (int i = pos; i < p.HandCount; ++i)
            p.Hand[i] = p.Hand[i + 1];
        p.HandCount -= 1;
        p.HandPacked = true;

        if (table.FaceUpCount >= 3 && FormsMeldWithTwoBelow(g, card)) p.ThreeOnTopCount += 1;
        if (IsLayOffCard(g, card)) p.DummyDiscardCount += 1;
    }

    // Turn marker: the turn loop's next step lands on the next seat.
    if (g.PlayClockwise && seat == 4) g.CurrentPlayer = 0;
    if (!g.PlayClockwise && seat == 1) g.CurrentPlayer = 5;

    if (p.HandCount == 0) {
        g.RoundOver = true;
        ApplyKnockRules(g, seat, card);
    } else if (table.HandCount <= 0) {
        g.RoundOver = true;
    } else if (card != 0) {
        MoveSpetoFlags(g, seat, card);
    }

    if (seat != kUser && IsCard(card)) g.view().setVisible(Ctl::CardBack, card, false);

    if (g.RoundOver) {
        if (p.Knocked || p.KnockedDark) ShowKnockCard(g, seat, card);
        g.view().setTimer(TimerId::Turn, false);
        g.view().setTimer(TimerId::Clock, false);
        ShowRoundEnd(g);
        FinishRound(g);
        AddScoreBoardRow(g);
        g.ScoreBoardRows = g.CurRound;
        if (g.CurRound >= 4) g.view().setEnabled(Ctl::ScoreScroll, 1, true);
    } else {
        LayoutTable(g);
        LayoutHand(g, seat);
        g.view().setTimer(TimerId::Turn, true);
    }

    if (p.PlayedFromPile) p.StillDark = false;
}

} // namespace korvanta
