#include "flow/computer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "rules/melds.h"
#include "shared/cards.h"
#include "shared/random.h"

namespace korvanta {

namespace {

int HandSize(const PlayerRec& p) {
    return std::clamp(p.HandCount, 0, kHandMax);
}

int PileSize(const Game& g) {
    return std::clamp(g.Players[kTable].FaceUpCount, 0, kHandMax);
}

bool IsTwo(int card) {
    return card == 1 || card == 14 || card == 27 || card == 40;
}

bool IsAce(int card) {
    return card == 13 || card == 26 || card == 39 || card == 52;
}

// ---------------------------------------------------------------------------------------------
// Taking from the pile.

// The pairs of positions i < j of a list, in search order, whose cards could be in one meld
// together: a search for a third card needs no other pair.
class MeldPairs {
  public:
    MeldPairs(const std::array<int, kHandMax + 1>& cards, int count) {
        for (int i = 1; i <= count - 1; ++i)
            for (int j = i + 1; j <= count; ++j)
                if (CouldPair(cards[i], cards[j])) pairs_[count_++] = {i, j};
    }
    const std::array<int, 2>* begin() const { return pairs_.data(); }
    const std::array<int, 2>* end() const { return pairs_.data() + count_; }

  private:
    std::array<std::array<int, 2>, kHandMax*(kHandMax - 1) / 2> pairs_;
    std::size_t count_ = 0;
};

// The searches of one decision, on the hand as arranged: each hit names the pile position and
// the meld to lay.
class PileSearch {
  public:
    PileSearch(Game& g, int seat)
        : g_(g), rules_(RulesOf(g)), hand_(g.Players[seat]), pile_(g.Players[kTable]),
          n_(HandSize(hand_)), pc_(PileSize(g)), handPairs_(hand_.Hand, n_),
          pilePairs_(pile_.FaceUp, pc_) {}

    int n() const { return n_; }
    int pc() const { return pc_; }
    MeldRules rules() const { return rules_; }

    void Hit(int pos, int a, int b, int c) {
        g_.TookFromPile = true;
        g_.TakePilePos = pos;
        g_.FoundMeld = {0, a, b, c};
    }

    // Hand(i), Hand(j) and the top pile card; every hit replaces the one before.
    void TopCard() {
        if (pc_ < 1) return;
        for (const auto& [i, j] : handPairs_)
            if (Melds(rules_, H(i), H(j), P(pc_))) Hit(pc_, H(i), H(j), P(pc_));
    }

    // Hand(m) with two pile cards i < j; true when one was found. With firstOnly the first hit
    // in search order stands, otherwise the last.
    bool Pair(int m, bool firstOnly) {
        bool found = false;
        for (const auto& [i, j] : pilePairs_)
            if (Melds(rules_, H(m), P(i), P(j))) {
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
        for (const auto& [i, j] : handPairs_)
            if (Melds(rules_, H(i), H(j), P(k))) {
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
        for (const auto& [i, j] : handPairs_)
            for (int k = 1; k <= pc_; ++k)
                if (Melds(rules_, H(i), H(j), P(k))) Hit(k, H(i), H(j), P(k));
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
    MeldRules rules_;
    const PlayerRec& hand_;
    const PlayerRec& pile_;
    int n_;
    int pc_;
    MeldPairs handPairs_;
    MeldPairs pilePairs_;
};

bool Related(int a, int b) {
    return a % 13 == b % 13 || a - b == 1 || b - a == 1;
}

// ---------------------------------------------------------------------------------------------
// Knock checks.

// The cards that become lay-off cards as the turn goes on; the hand has at most 52 of them.
class Extensions {
  public:
    void Add(int card) {
        if (cards_.size() < 52) cards_.push_back(card);
    }
    const std::vector<int>& cards() const { return cards_; }

  private:
    std::vector<int> cards_;
};

// The three passes over the lay-off lists; found[i] is set for every matched hand card.
template <std::size_t N>
void LookUpLayOffs(const Game& g, const std::array<int, N>& h, std::array<bool, N>& found,
                   Extensions& ext) {
    for (int entry : g.SetLayOffCards)
        for (std::size_t i = 0; i < N; ++i)
            if (entry == h[i]) found[i] = true;
    for (int entry : g.RunLayOffCards)
        for (std::size_t i = 0; i < N; ++i)
            if (entry == h[i]) {
                found[i] = true;
                // Laying it off on its run makes its neighbours lay-off cards too.
                if (!IsTwo(h[i]) && !IsAce(h[i])) {
                    ext.Add(h[i] - 1);
                    ext.Add(h[i] + 1);
                }
            }
    const std::vector<int> present = ext.cards();
    for (int entry : present)
        for (std::size_t i = 0; i < N; ++i)
            if (entry == h[i]) found[i] = true;
}

// The fourth card of a set's rank.
int FourthOfRank(int a, int b, int c) {
    const int r = a % 13;
    const std::array<int, 4> rank =
        r == 0 ? std::array<int, 4>{13, 26, 39, 52} : std::array<int, 4>{r, r + 13, r + 26, r + 39};
    for (int card : rank)
        if (card != a && card != b && card != c) return card;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Choice of the discard.

constexpr int kListMax = 20;

std::uint64_t Bits(std::initializer_list<int> cards) {
    std::uint64_t bits = 0;
    for (int card : cards)
        bits |= std::uint64_t{1} << card;
    return bits;
}

// The hand cards that give a speto combination away together with this pile card.
std::uint64_t SpetoPartners(int pileCard) {
    switch (pileCard) {
    case 1:
        return Bits({2, 3, 14, 27, 40});
    case 2:
        return Bits({1, 3});
    case 3:
        return Bits({1, 2});
    case 14:
        return Bits({1, 27, 40});
    case 27:
        return Bits({1, 14, 40});
    case 40:
        return Bits({1, 14, 27});
    case 11:
        return Bits({24, 37, 50});
    case 24:
        return Bits({11, 37, 50});
    case 37:
        return Bits({11, 24, 50});
    case 48:
        return Bits({49, 50});
    case 49:
        return Bits({48, 50, 51});
    case 50:
        return Bits({11, 24, 37, 48, 49, 51, 52});
    case 51:
        return Bits({49, 50, 52});
    case 52:
        return Bits({50, 51});
    default:
        return 0;
    }
}

bool InList(const std::vector<int>& list, int card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

// The cards of a list (the pile or a hand), asked whether a card makes a meld with two of them
// at positions a < b. A meld holds three different cards, so only the cards of its rank and its
// neighbours need asking about; a list holding anything but cards is searched pair by pair.
class HeldCards {
  public:
    HeldCards(const std::array<int, kHandMax + 1>& cards, int count)
        : cards_(cards), count_(count) {
        for (int i = 1; i <= count; ++i) {
            if (!IsCard(cards[i])) {
                byCard_ = false;
                return;
            }
            bits_ |= std::uint64_t{1} << cards[i];
        }
    }

    bool MeldsWithTwo(MeldRules r, int card) const {
        if (!byCard_ || !IsCard(card)) return MeldsWithTwoPairs(r, card);
        // Sets: two of the other three cards of its rank.
        const int lowest = (card - 1) % 13 + 1;
        std::array<int, 3> others{};
        int m = 0;
        for (int c = lowest; c <= 52; c += 13)
            if (c != card) others[m++] = c;
        for (int x = 0; x < 2; ++x)
            for (int y = x + 1; y < 3; ++y)
                if (Has(others[x]) && Has(others[y]) && IsMeld(r, card, others[x], others[y]))
                    return true;
        // Runs: the card at the top, in the middle or at the bottom.
        return (Has(card - 2) && Has(card - 1) && IsMeld(r, card, card - 2, card - 1)) ||
               (Has(card - 1) && Has(card + 1) && IsMeld(r, card, card - 1, card + 1)) ||
               (Has(card + 1) && Has(card + 2) && IsMeld(r, card, card + 1, card + 2));
    }

  private:
    bool Has(int card) const { return IsCard(card) && (bits_ >> card & 1) != 0; }

    bool MeldsWithTwoPairs(MeldRules r, int card) const {
        for (int a = 1; a <= count_ - 1; ++a)
            for (int b = a + 1; b <= count_; ++b)
                if (Melds(r, card, cards_[a], cards_[b])) return true;
        return false;
    }

    const std::array<int, kHandMax + 1>& cards_;
    int count_;
    std::uint64_t bits_ = 0;
    bool byCard_ = true;
};

// Hand positions in ascending order; the lists of the discard choice hold at most 20.
struct Positions {
    std::array<int, kListMax> pos{};
    int count = 0;

    void Add(int p) { pos[static_cast<std::size_t>(count++)] = p; }
    bool empty() const { return count == 0; }
    int operator[](int k) const { return pos[static_cast<std::size_t>(k)]; }
    const int* begin() const { return pos.data(); }
    const int* end() const { return pos.data() + count; }
};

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
    const int n = HandSize(p);
    if (n != 3) ArrangeHand(g, seat);
    PileSearch s(g, seat);

    // Steps 1 and 2: a miss of the plain pair search goes on with the later steps.
    bool decided = false;
    if (n != 3) {
        if (n >= 4 && Melds(s.rules(), s.H(1), s.H(2), s.H(3)) && !p.PlayedFromPile)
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
                        if (k >= 1 && Melds(s.rules(), s.H(i), s.H(j), s.P(k)))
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

void CheckKnock5(Game& g, int seat) {
    g.CanKnock = false;
    if (!ValidSeat(seat) || g.Players[seat].HandCount != 5) return;
    const PlayerRec& p = g.Players[seat];
    const std::array<int, 5> h{p.Hand[1], p.Hand[2], p.Hand[3], p.Hand[4], p.Hand[5]};
    Extensions ext;

    bool meld = false;
    if (IsSet(g, h[0], h[1], h[2])) {
        meld = true;
        ext.Add(FourthOfRank(h[0], h[1], h[2]));
    }
    if (IsRun(g, h[0], h[1], h[2])) {
        meld = true;
        const int lowest = std::min({h[0], h[1], h[2]});
        const int highest = std::max({h[0], h[1], h[2]});
        if (!IsTwo(lowest)) ext.Add(lowest - 1);
        if (!IsAce(highest)) ext.Add(highest + 1);
    }

    std::array<bool, 5> found{};
    LookUpLayOffs(g, h, found, ext);
    if (found[0] && found[1] && found[2]) meld = true;
    const bool lastTwo = found[3] || found[4];
    g.CanKnock = meld && lastTwo;
}

void CheckKnock4(Game& g, int seat) {
    g.CanKnock = false;
    if (!ValidSeat(seat) || g.Players[seat].HandCount != 4) return;
    const PlayerRec& p = g.Players[seat];
    const std::array<int, 4> h{p.Hand[1], p.Hand[2], p.Hand[3], p.Hand[4]};
    Extensions ext;

    // Cards 1, 3 and 4 together are never tried.
    const MeldRules rules = RulesOf(g);
    const bool meld = Melds(rules, h[0], h[1], h[2]) || Melds(rules, h[0], h[1], h[3]) ||
                      Melds(rules, h[1], h[2], h[3]);

    std::array<bool, 4> found{};
    LookUpLayOffs(g, h, found, ext);
    const bool layOffs = (found[0] && found[1] && found[2]) || (found[1] && found[2] && found[3]) ||
                         (found[0] && found[1] && found[3]);
    g.CanKnock = meld || layOffs;
}

void ChooseDiscard(Game& g, int seat) {
    if (!ValidSeat(seat)) return;
    const PlayerRec& p = g.Players[seat];
    const PlayerRec& table = g.Players[kTable];
    const PlayerRec& user = g.Players[kUser];
    const int n = HandSize(p);
    const int pc = PileSize(g);
    Random& random = g.random();

    const MeldRules rules = RulesOf(g);

    // Cards that others could lay off or that complete a speto combination with the pile.
    std::uint64_t partners = 0;
    for (int k = 1; k <= pc; ++k)
        partners |= SpetoPartners(table.FaceUp[k]);
    Positions safe;
    for (int i = 1; i <= n && safe.count < kListMax; ++i) {
        const int card = p.Hand[i];
        const bool unsafe = InList(g.SetLayOffCards, card) || InList(g.RunLayOffCards, card) ||
                            (IsCard(card) && (partners >> card & 1) != 0);
        if (!unsafe) safe.Add(i);
    }

    // Of those, the cards that are of no use to the seat itself.
    const HeldCards pile(table.FaceUp, pc);
    const HeldCards hand(p.Hand, n);
    Positions useless;
    for (int pos : safe) {
        const int card = p.Hand[pos];
        if (!pile.MeldsWithTwo(rules, card) && !hand.MeldsWithTwo(rules, card)) useless.Add(pos);
    }

    int pick = 0;
    if (g.EasyLevel) {
        if (!useless.empty())
            pick = useless[DrawOfTwenty(random, useless.count) - 1];
        else if (!safe.empty())
            pick = safe[DrawOfTwenty(random, safe.count) - 1];
        else
            pick = DrawOneTo(random, n);
    } else {
        if (!useless.empty()) {
            // At the VIP table the seat also keeps an eye on the user's hand.
            const HeldCards userHand(user.Hand, HandSize(user));
            Positions userSafe;
            for (int pos : useless)
                if (!userHand.MeldsWithTwo(rules, p.Hand[pos])) userSafe.Add(pos);
            if (!userSafe.empty())
                pick = userSafe[DrawOfTwenty(random, userSafe.count) - 1];
            else
                pick = useless[DrawOneTo(random, useless.count) - 1];
        } else if (!safe.empty()) {
            pick = safe[DrawOneTo(random, safe.count) - 1];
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

} // namespace korvanta
