/*
 * Scores a finished round for each of the four seats and shows the result. FinishRound finds the
 * knocker, moves CurrentPlayer so the next round's leader comes up, and then, for each seat, calls
 * ScoreRound and adds that outcome's K units. ScoreRound sorts the laid cards first. It then adds
 * the flush K units and stores the round's points by round index. It can end the game.
 */
#include "rules/scoring.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shared/cards.h"
#include "shared/lists.h"
#include "shared/text.h"

namespace korvanta {

namespace {

// A negative CurRound is read as round 0, so the vectors indexed by round are never given a
// wrapped index.
std::size_t RoundIndex(const Game& g) {
    return static_cast<std::size_t>(std::max(g.CurRound, 0));
}

// What a card is worth in the round's score.
int CardValue(int card) {
    // Worked values: the two speto cards are worth 50, an ace (rank 12) 15, ranks 8 to 11 (10 to
    // K) 10, and ranks 0 to 7 (2 to 9) 5.
    if (IsSpeto(card)) return 50;
    const int rank = RankOf(card);
    if (rank == 12) return 15; // aces
    if (rank >= 8) return 10;  // 10, J, Q, K
    return 5;
}

int CountSpeto(const std::array<int, kHandMax + 1>& cards, int count) {
    // Counts over slots 1..min(count, 30); a zero or negative count gives 0.
    int n = 0;
    for (int i = 1; i <= std::min(count, kHandMax); ++i)
        if (IsSpeto(cards[i])) ++n;
    return n;
}

// Sorts cards[1..count] ascending by exchanging pairs, as the game always has.
void SortCards(std::array<int, kHandMax + 1>& cards, int count) {
    // With n of 0 or 1 the loops do not run; slot 0 is never touched.
    const int n = std::min(count, kHandMax);
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (cards[i] > cards[j]) std::swap(cards[i], cards[j]);
}

} // namespace

void SortFaceUp(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    SortCards(g.Players[seat].FaceUp, g.Players[seat].FaceUpCount);
}

void SortHand(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    SortCards(g.Players[seat].Hand, g.Players[seat].HandCount);
}

void ScoreRound(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    PlayerRec& p = g.Players[seat];
    const std::size_t r = RoundIndex(g);
    const int n = std::clamp(p.FaceUpCount, 0, kHandMax);
    // After sorting by id, all cards of a suit sit together, so the first and last laid cards
    // sharing a suit means every laid card does.
    SortFaceUp(g, seat);

    // A knock with every laid card of one suit is a flush.
    if ((p.Knocked || p.KnockedDark) && n > 0 && SuitOf(p.FaceUp[1]) == SuitOf(p.FaceUp[n]) &&
        IsCard(p.FaceUp[1]) && IsCard(p.FaceUp[n])) {
        // An open knock flush earns 1 K, a dark knock flush 3.
        if (p.Knocked)
            Grow(p.KByRound, r) += 1;
        else
            Grow(p.KByRound, r) += 3;
    }

    const Baht bonus = (p.Knocked && !p.KnockedDark) ? 50 : 0;
    const Baht penalty = ValueAt(p.LostFoolByRound, r) ? -50 : 0;
    // A seat that laid nothing, or knocked dark, has both its laid and held values doubled: m is
    // 2.
    const Baht m = (p.FaceUpCount == 0 || p.KnockedDark) ? 2 : 1;

    Baht laid = 0;
    for (int i = 1; i <= n; ++i)
        laid += CardValue(p.FaceUp[i]);
    Baht held = 0;
    for (int i = 1; i <= std::clamp(p.HandCount, 0, kHandMax); ++i)
        held += CardValue(p.Hand[i]);
    // Example: an open knock with laid 10, J and Q (30) and a held 5 gives 1*30 - 1*5 + 50 = 75.
    const Baht points = m * laid - m * held + bonus + penalty;

    Grow(p.PointsByRound, r) = points;
    p.TotalPoints += points;

    const Baht user = g.Players[kUser].TotalPoints;
    // The game ends when this seat's total reaches EndScore, or when the user's total reaches it
    // either way (its absolute value).
    if (p.TotalPoints >= g.EndScore || std::abs(static_cast<std::int64_t>(user)) >= g.EndScore) {
        g.GameOver = true;
        g.view().setTimer(TimerId::Clock, false);
    }
}

void FinishRound(Game& g) {
    const std::size_t r = RoundIndex(g);

    // When several seats knocked, the highest-numbered one counts; 0 means the stock ran out.
    int knocker = 0;
    for (int i = 1; i <= 4; ++i)
        if (g.Players[i].Knocked || g.Players[i].KnockedDark) knocker = i;

    // The caption over the set-apart last discard tells that the stock ran out.
    g.view().setVisible(Ctl::LastDiscardMark, 0, knocker == 0);

    // The turn loop steps before each turn, so the marker stands one step before the leader:
    // the knocker, or after a stock-out the seat after the last discarder.
    if (g.PlayClockwise) {
        // Clockwise, the turn loop adds one: knocker 3 sets 2 so seat 3 leads, and a last turn at
        // seat 4 sets 0 so seat 1 leads.
        if (knocker != 0)
            g.CurrentPlayer = knocker - 1;
        else if (g.CurrentPlayer == 4)
            g.CurrentPlayer = 0;
    } else {
        // Counter-clockwise the loop subtracts one: knocker 2 sets 3, and a last turn at seat 1
        // sets 5 so seat 4 leads.
        if (knocker != 0)
            g.CurrentPlayer = knocker + 1;
        else if (g.CurrentPlayer == 1)
            g.CurrentPlayer = 5;
    }

    for (int i = 1; i <= 4; ++i) {
        ScoreRound(g, i);
        PlayerRec& p = g.Players[i];

        std::string outcome;
        int k = 0;
        if (p.KnockedDark) {
            outcome = " น็อคมืด ";
            // A dark knock earns 1 K plus one per speto card laid; holding everything loses 1 plus
            // one per speto card in hand; plain play loses one per speto card held. An open knock
            // adds nothing here: its flush K came from ScoreRound.
            k = 1 + CountSpeto(p.FaceUp, p.FaceUpCount);
        } else if (p.Knocked) {
            outcome = " น็อค ";
        } else if (p.FaceUpCount == 0) {
            outcome = " มืดคามือ";
            k = -1 - CountSpeto(p.Hand, p.HandCount);
        } else {
            outcome = " เล่น";
            k = -CountSpeto(p.Hand, p.HandCount);
        }
        if (k != 0) Grow(p.KByRound, r) += k;

        const std::string lostFool = ValueAt(p.LostFoolByRound, r) ? "และ โง่ " : "";
        const std::string wonFool = ValueAt(p.WonFoolByRound, r) ? "และได้โง่" : "";
        g.view().setNamedText(Ctl::SummaryLine, i, p.Name,
                              outcome + lostFool + wonFool + "  ได้คะแนน " +
                                  SignedText(ValueAt(p.PointsByRound, r)) + "  คะแนน และได้  " +
                                  SignedText(ValueAt(p.KByRound, r)) + "  K");
    }
}

} // namespace korvanta
