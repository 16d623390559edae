/*
 * Finds and checks three-card melds in a seat's hand, and keeps the lists of cards that may later
 * be laid off onto melds already on the table. Every test goes through RulesOf, which reads
 * CurrentPlayer and the stock count, so the same triple can pass for the user and fail for a
 * computer seat. LastMeld drives both FindMeldInHand and the first step of ArrangeHand.
 * FindMeldInHand leaves its triple in FoundMeld, which AddLayOffCards sorts before it derives
 * entries for SetLayOffCards and RunLayOffCards. The Has*LayOff searches read those lists and
 * report through LayOffHandPos, LayOffCard and LayOffIsRun.
 */
#include "rules/melds.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace korvanta {

namespace {

// Each suit spans thirteen consecutive ids, with these as its lowest card and IsAce's ids as its
// highest, so they bound the runs in AddLayOffCards.
bool IsTwo(int card) {
    return card == 1 || card == 14 || card == 27 || card == 40;
}
bool IsAce(int card) {
    return card == 13 || card == 26 || card == 39 || card == 52;
}

// Every card of a hand as bits of the ids 0 to 52; every bit when it holds another value, so
// that no pair is then skipped for want of a third card.
std::uint64_t HeldIds(const std::array<int, kHandMax + 1>& w, int n) {
    std::uint64_t held = 0;
    for (int i = 1; i <= n; ++i) {
        if (w[i] < 0 || w[i] > 52) return ~std::uint64_t{0};
        held |= std::uint64_t{1} << w[i];
    }
    return held;
}

// The last meld in the search order of positions i < j < k, looked for from the end.
bool LastMeld(MeldRules rules, const std::array<int, kHandMax + 1>& w, int n,
              std::array<int, 3>& meld) {
    const std::uint64_t held = HeldIds(w, n);
    // Every loop runs from the end, so the first hit here is the triple a forward i<j<k search
    // would meet last. A hand of fewer than three cards skips the loops and finds nothing.
    for (int i = n - 2; i >= 1; --i)
        for (int j = n - 1; j >= i + 1; --j) {
            if (!CouldPair(w[i], w[j])) continue;
            const std::uint64_t thirds = ThirdCards(w[i], w[j]);
            // No card that could complete this pair is in the hand, so the k loop is skipped for
            // it.
            if ((thirds & held) == 0) continue;
            for (int k = n; k >= j + 1; --k)
                if (MayComplete(thirds, w[k]) && IsMeld(rules, w[i], w[j], w[k])) {
                    meld = {w[i], w[j], w[k]};
                    return true;
                }
        }
    return false;
}

} // namespace

MeldRules RulesOf(const Game& g) {
    MeldRules r;
    r.computer = g.CurrentPlayer != kUser;
    // The low-run refusal binds the computer only while the stock holds three cards or more; with
    // fewer left, those runs are allowed.
    r.lowRunsOut = r.computer && g.Players[kTable].HandCount >= 3;
    return r;
}

bool IsSet(const Game& g, int c1, int c2, int c3) {
    return IsSet(RulesOf(g), c1, c2, c3);
}

bool IsRun(const Game& g, int c1, int c2, int c3) {
    return IsRun(RulesOf(g), c1, c2, c3);
}

bool IsMeld(const Game& g, int c1, int c2, int c3) {
    return IsMeld(RulesOf(g), c1, c2, c3);
}

bool FindMeldInHand(Game& g, int seat) {
    if (!ValidSeat(seat)) return false;
    const PlayerRec& p = g.Players[seat];
    const int n = std::min(p.HandCount, kHandMax);
    // The last meld in this order is the one laid.
    std::array<int, 3> meld{};
    bool found = LastMeld(RulesOf(g), p.Hand, n, meld);
    // FoundMeld[0] is set to 0, and the three cards stay in hand order until SortFoundMeld runs.
    if (found) g.FoundMeld = {0, meld[0], meld[1], meld[2]};
    // A three-card hand reports no meld, since laying it would leave nothing to discard, but
    // FoundMeld has already been overwritten with that triple.
    if (n == 3) found = false;
    return found;
}

void SortFoundMeld(Game& g) {
    for (int i = 1; i <= 2; ++i)
        for (int j = i + 1; j <= 3; ++j)
            if (g.FoundMeld[i] > g.FoundMeld[j]) std::swap(g.FoundMeld[i], g.FoundMeld[j]);
}

void ArrangeHand(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    PlayerRec& p = g.Players[seat];
    const int n = std::min(p.HandCount, kHandMax);
    std::array<int, kHandMax + 1> w = p.Hand;

    const MeldRules rules = RulesOf(g);

    // First pass: note the last meld in search order.
    std::array<int, 3> noted{};
    const bool any = LastMeld(rules, w, n, noted);

    // Bring it to the front in its hand order.
    if (any) {
        // noted is in hand order, so one forward scan meets its cards in turn, and each is swapped
        // to position m+1, which never lies past i. Example: a meld at positions 2, 5 and 7 ends
        // at positions 1, 2 and 3.
        int m = 0;
        for (int i = 1; i <= n && m < 3; ++i)
            if (w[i] == noted[m]) {
                std::swap(w[m + 1], w[i]);
                ++m;
            }
    }

    // Second pass over positions 4..n: every hit moves its cards to positions 4 to 6.
    if (n >= 6) {
        const std::uint64_t held = HeldIds(w, n);
        auto moveTo = [&](int card, int pos) {
            for (int q = 1; q <= n; ++q)
                if (w[q] == card) {
                    std::swap(w[q], w[pos]);
                    return;
                }
        };
        // This pass starts at position 4, so the meld brought to the front never moves. Each hit
        // overwrites the one before, so positions 4 to 6 end with the last triple found.
        for (int i = 4; i <= n - 2; ++i) {
            const int a = w[i];
            for (int j = i + 1; j <= n - 1; ++j) {
                const int b = w[j];
                // No third card melds with this pair, so nothing moves. The moves only
                // exchange positions: the cards held stay the same.
                if (!CouldPair(a, b)) continue;
                const std::uint64_t thirds = ThirdCards(a, b);
                if ((thirds & held) == 0) continue;
                for (int k = j + 1; k <= n; ++k) {
                    const int c = w[k];
                    if (MayComplete(thirds, c) && IsMeld(rules, a, b, c)) {
                        moveTo(a, 4);
                        moveTo(b, 5);
                        moveTo(c, 6);
                    }
                }
            }
        }
    }

    for (int i = 1; i <= n; ++i)
        p.Hand[i] = w[i];
}

bool IsLegalHumanMeld(const Game& g, int c1, int c2, int c3) {
    bool result;
    // After a pile take, the meld must contain the taken card.
    if (g.TookFromPile) {
        const bool hasTaken =
            g.TakenPileCard == c1 || g.TakenPileCard == c2 || g.TakenPileCard == c3;
        result = hasTaken && IsMeld(g, c1, c2, c3);
    } else {
        result = IsMeld(g, c1, c2, c3);
    }
    // A meld may never leave the user with nothing to discard.
    if (g.Players[kUser].HandCount == 3) result = false;
    return result;
}

bool CanHumanTakeFromPile(const Game& g, int pos) {
    const PlayerRec& pile = g.Players[kTable];
    const PlayerRec& user = g.Players[kUser];
    const int pc = std::min(pile.FaceUpCount, kHandMax);
    const int hn = std::min(user.HandCount, kHandMax);
    if (pos < 1 || pos > pc) return false;
    const int card = pile.FaceUp[pos];
    bool result = false;
    // The chosen card qualifies if it melds with a card above it in the pile plus one hand card,
    // or with two hand cards.
    for (int j = pos + 1; j <= pc && !result; ++j)
        for (int k = 1; k <= hn; ++k)
            if (IsMeld(g, card, pile.FaceUp[j], user.Hand[k])) {
                result = true;
                break;
            }
    for (int j = 1; j <= hn - 1 && !result; ++j)
        for (int k = j + 1; k <= hn; ++k)
            if (IsMeld(g, card, user.Hand[j], user.Hand[k])) {
                result = true;
                break;
            }
    // A take that would leave exactly three cards in hand is refused.
    if ((hn == 1 && pos == pc - 1) || (hn == 2 && pos == pc)) result = false;
    return result;
}

void AddLayOffCards(Game& g) {
    SortFoundMeld(g);
    const int m1 = g.FoundMeld[1], m2 = g.FoundMeld[2], m3 = g.FoundMeld[3];
    // A set is recognised by its lowest and highest card only. Its lay-off card is the first of
    // the rank's four ids not in the meld; for example, 2, 15, 28 gives 41. Remainder 0 is the
    // rank of IsAce's ids.
    if (m3 % 13 == m1 % 13) {
        const int r = m1 % 13;
        const std::array<int, 4> rank = r == 0 ? std::array<int, 4>{13, 26, 39, 52}
                                               : std::array<int, 4>{r, r + 13, r + 26, r + 39};
        for (int card : rank)
            if (card != m1 && card != m2 && card != m3) {
                g.SetLayOffCards.push_back(card);
                break;
            }
    } else if (m3 - m2 == 1) {
        if (IsTwo(m1)) {
            g.RunLayOffCards.push_back(m3 + 1);
        } else if (IsAce(m3)) {
            g.RunLayOffCards.push_back(m1 - 1);
        } else if ((2 <= m1 && m3 <= 12) || (15 <= m1 && m3 <= 25) || (28 <= m1 && m3 <= 38) ||
                   (41 <= m1 && m3 <= 51)) {
            g.RunLayOffCards.push_back(m1 - 1);
            g.RunLayOffCards.push_back(m3 + 1);
        }
    }
}

bool HasSetLayOff(Game& g, int seat) {
    if (!ValidSeat(seat)) return false;
    const PlayerRec& p = g.Players[seat];
    const int n = std::min(p.HandCount, kHandMax);
    bool result = false;
    // Every match overwrites the one before, so the highest matching position is reported, and
    // LayOffCard is left as it was.
    for (int i = 1; i <= n; ++i)
        for (int card : g.SetLayOffCards)
            if (card == p.Hand[i]) {
                result = true;
                g.LayOffHandPos = i;
                g.LayOffIsRun = false;
            }
    return result;
}

bool HasRunLayOff(Game& g, int seat) {
    if (!ValidSeat(seat)) return false;
    const PlayerRec& p = g.Players[seat];
    const int n = std::min(p.HandCount, kHandMax);
    bool result = false;
    for (int i = 1; i <= n; ++i)
        for (int card : g.RunLayOffCards)
            if (card == p.Hand[i]) {
                result = true;
                g.LayOffHandPos = i;
                // Unlike the set search, this also records the card, which LayOffDummy reads to
                // extend the run's lay-off cards.
                g.LayOffCard = p.Hand[i];
                g.LayOffIsRun = true;
            }
    return result;
}

bool HasLayOff(Game& g, int seat) {
    if (!ValidSeat(seat)) return false;
    const PlayerRec& p = g.Players[seat];
    const int n = std::min(p.HandCount, kHandMax);
    bool result = false;
    // Later positions override earlier ones. A set match leaves LayOffCard unchanged, which
    // LayOffDummy reads only when LayOffIsRun is true.
    for (int i = 1; i <= n; ++i) {
        for (int card : g.RunLayOffCards)
            if (card == p.Hand[i]) {
                result = true;
                g.LayOffHandPos = i;
                g.LayOffCard = p.Hand[i];
                g.LayOffIsRun = true;
            }
        // At one position a set match wins over a run match.
        for (int card : g.SetLayOffCards)
            if (card == p.Hand[i]) {
                result = true;
                g.LayOffHandPos = i;
                g.LayOffIsRun = false;
            }
    }
    // A last single card is never laid off, since the seat would then have nothing to discard,
    // though the position and kind have already been written.
    if (p.HandCount == 1) result = false;
    return result;
}

} // namespace korvanta
