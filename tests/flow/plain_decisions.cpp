#include "flow/plain_decisions.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "shared/cards.h"
#include "shared/random.h"

namespace korvanta::plain {

namespace {

std::array<int, 3> Sorted(int c1, int c2, int c3) {
    std::array<int, 3> w{c1, c2, c3};
    std::sort(w.begin(), w.end());
    return w;
}

bool ComputerRules(const Game& g) {
    return g.CurrentPlayer != kUser;
}

bool ValidSeat(int seat) {
    return seat >= 1 && seat <= 4;
}

} // namespace

bool IsSet(const Game& g, int c1, int c2, int c3) {
    const auto [a, b, c] = Sorted(c1, c2, c3);
    bool result = a % 13 == b % 13 && b % 13 == c % 13;
    // The computer players never lay the 2s without the 2 of clubs nor the queens without the
    // queen of spades.
    if (ComputerRules(g) && (a == 14 || c == 37)) result = false;
    if (a == b || b == c) result = false;
    return result;
}

bool IsRun(const Game& g, int c1, int c2, int c3) {
    const auto [a, b, c] = Sorted(c1, c2, c3);
    bool result = b == a + 1 && c == b + 1;
    if (ComputerRules(g) && g.Players[kTable].HandCount >= 3 &&
        (a == 2 || a == 3 || a == 46 || a == 47))
        result = false;
    // Within one suit, the ace high only.
    if (a == 12 || a == 13 || a == 25 || a == 26 || a == 38 || a == 39 || a == 51 || a == 52)
        result = false;
    return result;
}

bool IsMeld(const Game& g, int c1, int c2, int c3) {
    return IsRun(g, c1, c2, c3) || IsSet(g, c1, c2, c3);
}

bool FindMeldInHand(Game& g, int seat) {
    if (!ValidSeat(seat)) return false;
    const PlayerRec& p = g.Players[seat];
    const int n = std::min(p.HandCount, kHandMax);
    bool found = false;
    // No early exit: the last meld in this order is the one laid.
    for (int i = 1; i <= n - 2; ++i)
        for (int j = i + 1; j <= n - 1; ++j)
            for (int k = j + 1; k <= n; ++k)
                if (IsMeld(g, p.Hand[i], p.Hand[j], p.Hand[k])) {
                    found = true;
                    g.FoundMeld = {0, p.Hand[i], p.Hand[j], p.Hand[k]};
                }
    if (n == 3) found = false;
    return found;
}

void ArrangeHand(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    PlayerRec& p = g.Players[seat];
    const int n = std::min(p.HandCount, kHandMax);
    std::array<int, kHandMax + 1> w = p.Hand;

    // First pass: note the last meld in search order.
    std::array<int, 3> noted{};
    bool any = false;
    for (int i = 1; i <= n - 2; ++i)
        for (int j = i + 1; j <= n - 1; ++j)
            for (int k = j + 1; k <= n; ++k)
                if (IsMeld(g, w[i], w[j], w[k])) {
                    noted = {w[i], w[j], w[k]};
                    any = true;
                }

    // Bring it to the front in its hand order.
    if (any) {
        int m = 0;
        for (int i = 1; i <= n && m < 3; ++i)
            if (w[i] == noted[m]) {
                std::swap(w[m + 1], w[i]);
                ++m;
            }
    }

    // Second pass over positions 4..n: every hit moves its cards to positions 4 to 6.
    if (n >= 6) {
        auto moveTo = [&](int card, int pos) {
            for (int q = 1; q <= n; ++q)
                if (w[q] == card) {
                    std::swap(w[q], w[pos]);
                    return;
                }
        };
        for (int i = 4; i <= n - 2; ++i) {
            const int a = w[i];
            for (int j = i + 1; j <= n - 1; ++j) {
                const int b = w[j];
                for (int k = j + 1; k <= n; ++k) {
                    const int c = w[k];
                    if (IsMeld(g, a, b, c)) {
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

namespace {

int HandSize(const PlayerRec& p) {
    return std::clamp(p.HandCount, 0, kHandMax);
}

int PileSize(const Game& g) {
    return std::clamp(g.Players[kTable].FaceUpCount, 0, kHandMax);
}

// Three cards can meld only when they share a rank or lie within two ids of each other; the
// rules' own tests decide the rest. The searches below try thousands of triples a turn.
bool CouldMeld(int a, int b, int c) {
    if (a % 13 == b % 13 && b % 13 == c % 13) return true;
    return std::abs(a - b) <= 2 && std::abs(a - c) <= 2 && std::abs(b - c) <= 2;
}

bool Melds(const Game& g, int a, int b, int c) {
    return CouldMeld(a, b, c) && IsMeld(g, a, b, c);
}

// ---------------------------------------------------------------------------------------------
// Taking from the pile.

// The searches of one decision: each hit names the pile position and the meld to lay.
class PileSearch {
  public:
    PileSearch(Game& g, int seat)
        : g_(g), hand_(g.Players[seat]), pile_(g.Players[kTable]), n_(HandSize(hand_)),
          pc_(PileSize(g)) {}

    int n() const { return n_; }
    int pc() const { return pc_; }

    void Hit(int pos, int a, int b, int c) {
        g_.TookFromPile = true;
        g_.TakePilePos = pos;
        g_.FoundMeld = {0, a, b, c};
    }

    // Hand(i), Hand(j) and the top pile card; every hit replaces the one before.
    void TopCard() {
        if (pc_ < 1) return;
        for (int i = 1; i <= n_ - 1; ++i)
            for (int j = i + 1; j <= n_; ++j)
                if (Melds(g_, H(i), H(j), P(pc_))) Hit(pc_, H(i), H(j), P(pc_));
    }

    // Hand(m) with two pile cards i < j; true when one was found. With firstOnly the first hit
    // in search order stands, otherwise the last.
    bool Pair(int m, bool firstOnly) {
        bool found = false;
        for (int i = 1; i <= pc_ - 1; ++i)
            for (int j = i + 1; j <= pc_; ++j)
                if (Melds(g_, H(m), P(i), P(j))) {
                    Hit(i, H(m), P(i), P(j));
                    if (firstOnly) return true;
                    found = true;
                }
        return found;
    }

    // Two hand cards with the pile card at k; the last hit stands.
    bool Single(int k) {
        if (k < 1 || k > pc_) return false;
        bool found = false;
        for (int i = 1; i <= n_ - 1; ++i)
            for (int j = i + 1; j <= n_; ++j)
                if (Melds(g_, H(i), H(j), P(k))) {
                    Hit(k, H(i), H(j), P(k));
                    found = true;
                }
        return found;
    }

    // One hand card with two pile cards, hand positions in order; the first hit ends it.
    bool FirstPair() {
        for (int m = 1; m <= n_; ++m)
            if (Pair(m, true)) return true;
        return false;
    }

    // The pair search by hand card: all pairs for one card, the first card with a hit stops it.
    // When a take is already chosen only hand card 1 is tried.
    void PairsByHandCard() {
        const int last = g_.TookFromPile ? std::min(1, n_) : n_;
        for (int m = 1; m <= last; ++m)
            if (Pair(m, false)) return;
    }

    // Every hand pair against every pile card, the pile innermost; the last hit stands.
    void AllSingles() {
        for (int i = 1; i <= n_ - 1; ++i)
            for (int j = i + 1; j <= n_; ++j)
                for (int k = 1; k <= pc_; ++k)
                    if (Melds(g_, H(i), H(j), P(k))) Hit(k, H(i), H(j), P(k));
    }

    // The pile from the oldest card up, all pairs for one position; the first position with a
    // hit stops it. When a take is already chosen only the oldest card is tried.
    void SinglesFromOldest() {
        const int last = g_.TookFromPile ? std::min(1, pc_) : pc_;
        for (int k = 1; k <= last; ++k)
            if (Single(k)) return;
    }

    int H(int i) const { return hand_.Hand[i]; }
    int P(int i) const { return pile_.FaceUp[i]; }

  private:
    Game& g_;
    const PlayerRec& hand_;
    const PlayerRec& pile_;
    int n_;
    int pc_;
};

bool Related(int a, int b) {
    return a % 13 == b % 13 || a - b == 1 || b - a == 1;
}

// ---------------------------------------------------------------------------------------------
// Choice of the discard.

constexpr int kListMax = 20;

// Does a pile card give a speto combination away together with this hand card?
bool IsSpetoPartner(int pileCard, int handCard) {
    auto in = [handCard](std::initializer_list<int> cards) {
        return std::find(cards.begin(), cards.end(), handCard) != cards.end();
    };
    switch (pileCard) {
    case 1:
        return in({2, 3, 14, 27, 40});
    case 2:
        return in({1, 3});
    case 3:
        return in({1, 2});
    case 14:
        return in({1, 27, 40});
    case 27:
        return in({1, 14, 40});
    case 40:
        return in({1, 14, 27});
    case 11:
        return in({24, 37, 50});
    case 24:
        return in({11, 37, 50});
    case 37:
        return in({11, 24, 50});
    case 48:
        return in({49, 50});
    case 49:
        return in({48, 50, 51});
    case 50:
        return in({11, 24, 37, 48, 49, 51, 52});
    case 51:
        return in({49, 50, 52});
    case 52:
        return in({50, 51});
    default:
        return false;
    }
}

bool InList(const std::vector<int>& list, int card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

// Does the card make a meld with two cards at positions a < b of the list?
bool MeldsWithTwo(const Game& g, int card, const std::array<int, kHandMax + 1>& cards, int count) {
    for (int a = 1; a <= count - 1; ++a)
        for (int b = a + 1; b <= count; ++b)
            if (Melds(g, card, cards[a], cards[b])) return true;
    return false;
}

// Integer part of 20 r, drawn again until it names an entry: uniform over the list.
int DrawOfTwenty(Random& random, int count) {
    for (;;) {
        const int k = static_cast<int>(20 * random.next());
        if (k >= 1 && k <= count) return k;
    }
}

} // namespace

void DecideTakeFromPile(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    PlayerRec& p = g.Players[seat];
    PileSearch s(g, seat);
    const int n = s.n();

    // Steps 1 and 2: a miss of the plain pair search goes on with the later steps.
    bool decided = false;
    if (n != 3) {
        ArrangeHand(g, seat);
        if (n >= 4 && Melds(g, s.H(1), s.H(2), s.H(3)) && !p.PlayedFromPile)
            s.TopCard();
        else
            decided = s.FirstPair();
    } else {
        const bool related =
            Related(s.H(1), s.H(2)) || Related(s.H(1), s.H(3)) || Related(s.H(2), s.H(3));
        if (related) {
            for (int i = 1; i <= 2; ++i)
                for (int j = i + 1; j <= 3; ++j)
                    for (int k = s.pc() - 1; k <= s.pc(); ++k)
                        if (k >= 1 && Melds(g, s.H(i), s.H(j), s.P(k)))
                            s.Hit(k, s.H(i), s.H(j), s.P(k));
        } else {
            decided = s.FirstPair();
        }
    }

    if (!decided) {
        // Step 3: late in the round an unopened seat looks deeper into the pile.
        if (!p.PlayedFromPile && g.Players[kTable].HandCount <= 8) {
            s.PairsByHandCard();
            s.AllSingles();
        }
        // Step 4: one seat at each table searches the pile more widely.
        const bool levelSeat = (seat == kTop && g.EasyLevel) || (seat == kLeft && g.HardLevel);
        if (levelSeat) {
            s.PairsByHandCard();
            s.SinglesFromOldest();
        }
    }

    // Step 5: a take whose meld would use up the whole hand leaves nothing to discard.
    if (g.TookFromPile &&
        ((n == 1 && g.TakePilePos == s.pc() - 1) || (n == 2 && g.TakePilePos == s.pc()))) {
        g.TookFromPile = false;
        g.TakePilePos = 0;
    }
}

void ChooseDiscard(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    const PlayerRec& p = g.Players[seat];
    const PlayerRec& table = g.Players[kTable];
    const PlayerRec& user = g.Players[kUser];
    const int n = HandSize(p);
    const int pc = PileSize(g);
    Random& random = g.random();

    // Cards that others could lay off or that complete a speto combination with the pile.
    std::vector<int> safe;
    for (int i = 1; i <= n && static_cast<int>(safe.size()) < kListMax; ++i) {
        const int card = p.Hand[i];
        bool unsafe = InList(g.SetLayOffCards, card) || InList(g.RunLayOffCards, card);
        for (int k = 1; k <= pc && !unsafe; ++k)
            unsafe = IsSpetoPartner(table.FaceUp[k], card);
        if (!unsafe) safe.push_back(i);
    }

    // Of those, the cards that are of no use to the seat itself.
    std::vector<int> useless;
    for (int pos : safe) {
        const int card = p.Hand[pos];
        if (!MeldsWithTwo(g, card, table.FaceUp, pc) && !MeldsWithTwo(g, card, p.Hand, n))
            useless.push_back(pos);
    }

    int pick = 0;
    if (g.EasyLevel) {
        if (!useless.empty())
            pick = useless[DrawOfTwenty(random, static_cast<int>(useless.size())) - 1];
        else if (!safe.empty())
            pick = safe[DrawOfTwenty(random, static_cast<int>(safe.size())) - 1];
        else
            pick = DrawOneTo(random, n);
    } else {
        if (!useless.empty()) {
            // At the VIP table the seat also keeps an eye on the user's hand.
            std::vector<int> userSafe;
            const int un = HandSize(user);
            for (int pos : useless)
                if (!MeldsWithTwo(g, p.Hand[pos], user.Hand, un)) userSafe.push_back(pos);
            if (!userSafe.empty())
                pick = userSafe[DrawOfTwenty(random, static_cast<int>(userSafe.size())) - 1];
            else
                pick = useless[DrawOneTo(random, static_cast<int>(useless.size())) - 1];
        } else if (!safe.empty()) {
            pick = safe[DrawOneTo(random, static_cast<int>(safe.size())) - 1];
        } else {
            pick = DrawOneTo(random, n);
        }
    }

    // The speto cards: kept while the stock is high, pushed out as it runs low.
    int sp = 0;
    for (int i = 1; i <= n; ++i)
        if (IsSpeto(p.Hand[i])) sp = i;
    if (sp > 0) {
        const int stock = table.HandCount;
        if (stock >= 6 && stock <= 19) {
            for (int pos : useless)
                if (IsSpeto(p.Hand[pos])) pick = pos;
        } else if (stock <= 5) {
            pick = sp;
        }
    }

    g.DiscardHandPos = std::max(pick, 1);
}

} // namespace korvanta::plain
