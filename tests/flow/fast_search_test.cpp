#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "flow/computer.h"
#include "flow/plain_decisions.h"
#include "rules/melds.h"
#include "shared/random.h"

namespace korvanta {
namespace {

// The game's searches take short cuts; here they are held to the plain searches' answers, hand
// orders and random draws over many tables of every size.

// A seeded generator that keeps every number it gives out.
class RecordingRandom : public Random {
  public:
    explicit RecordingRandom(std::uint64_t seed) : inner_(seed) {}
    double next() override {
        draws.push_back(inner_.next());
        return draws.back();
    }
    std::vector<double> draws;

  private:
    SeededRandom inner_;
};

TEST(FastSearches, SetAndRunTestsAnswerAsThePlainOnes) {
    // Card ids just outside 1..52 too: a search never relies on being given good cards.
    for (int player : {1, 4})
        for (int stock : {0, 2, 3, 9}) {
            Game g;
            g.CurrentPlayer = player;
            g.Players[kTable].HandCount = stock;
            int mismatches = 0;
            for (int a = -1; a <= 54; ++a)
                for (int b = -1; b <= 54; ++b)
                    for (int c = -1; c <= 54; ++c) {
                        if (IsSet(g, a, b, c) != plain::IsSet(g, a, b, c)) ++mismatches;
                        if (IsRun(g, a, b, c) != plain::IsRun(g, a, b, c)) ++mismatches;
                        if (IsMeld(g, a, b, c) != plain::IsMeld(g, a, b, c)) ++mismatches;
                        // The quick pair test only ever skips triples that make no meld.
                        if (Melds(RulesOf(g), a, b, c) != plain::IsMeld(g, a, b, c)) ++mismatches;
                    }
            EXPECT_EQ(mismatches, 0) << "player " << player << ", stock " << stock;
        }
}

// One table as the decisions see it.
struct Table {
    int seat = 1, player = 1, stock = 0;
    bool easy = false, hard = false, opened = false;
    std::vector<int> hand, pile, user, setLayOffs, runLayOffs;

    std::string Describe() const {
        std::ostringstream out;
        auto list = [&out](const char* name, const std::vector<int>& cards) {
            out << ' ' << name << '{';
            for (int c : cards)
                out << c << ',';
            out << '}';
        };
        out << "seat " << seat << " player " << player << " stock " << stock << " easy " << easy
            << " hard " << hard << " opened " << opened;
        list("hand", hand);
        list("pile", pile);
        list("user", user);
        list("set", setLayOffs);
        list("run", runLayOffs);
        return out.str();
    }
};

void Load(Game& g, const Table& t) {
    g.CurrentPlayer = t.player;
    g.EasyLevel = t.easy;
    g.HardLevel = t.hard;
    g.Players[kTable].HandCount = t.stock;
    g.Players[t.seat].PlayedFromPile = t.opened;
    auto fill = [](std::array<int, kHandMax + 1>& list, int& count, const std::vector<int>& cards) {
        count = static_cast<int>(cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i)
            list[i + 1] = cards[i];
    };
    fill(g.Players[t.seat].Hand, g.Players[t.seat].HandCount, t.hand);
    fill(g.Players[kTable].FaceUp, g.Players[kTable].FaceUpCount, t.pile);
    if (t.seat != kUser) fill(g.Players[kUser].Hand, g.Players[kUser].HandCount, t.user);
    g.SetLayOffCards = t.setLayOffs;
    g.RunLayOffCards = t.runLayOffs;
}

// Deals a table around a hand of n cards. Some decks are left nearly in order, by id or by
// rank, so that the hand and the pile hold many runs or many sets; a few tables hold repeated
// or out-of-range cards.
Table Deal(SeededRandom& rnd, int n) {
    Table t;
    const int mode = DrawOneTo(rnd, 4);
    std::vector<int> deck;
    for (int i = 1; i <= 52; ++i)
        deck.push_back(mode == 3 ? (i - 1) % 4 * 13 + (i - 1) / 4 + 1 : i);
    if (mode == 1) {
        for (int i = 51; i > 0; --i)
            std::swap(deck[static_cast<std::size_t>(i)],
                      deck[static_cast<std::size_t>(DrawOneTo(rnd, i + 1) - 1)]);
    } else {
        for (int s = 0; s < 30; ++s) {
            const int i = DrawOneTo(rnd, 52) - 1;
            const int j = std::clamp(i + DrawOneTo(rnd, 9) - 5, 0, 51);
            std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(j)]);
        }
    }
    if (mode == 4) {
        // 53 and 66 share a rank with the 2s, -1 and 0 continue runs of the 2 of clubs.
        const int odd[] = {-1, 0, 53, 66};
        for (int s = 0; s < 8; ++s)
            deck[static_cast<std::size_t>(DrawOneTo(rnd, 52) - 1)] =
                DrawOneTo(rnd, 2) == 1 ? odd[DrawOneTo(rnd, 4) - 1] : DrawOneTo(rnd, 52);
    }

    const int rest = 52 - n;
    const int pc = std::min(kHandMax, DrawOneTo(rnd, rest + 1) - 1);
    const int un = std::min(kHandMax, DrawOneTo(rnd, rest - pc + 1) - 1);
    std::vector<char> dest(52, 'o');
    std::fill_n(dest.begin(), n, 'h');
    std::fill_n(dest.begin() + n, pc, 'p');
    std::fill_n(dest.begin() + n + pc, un, 'u');
    for (int i = 51; i > 0; --i)
        std::swap(dest[static_cast<std::size_t>(i)],
                  dest[static_cast<std::size_t>(DrawOneTo(rnd, i + 1) - 1)]);
    std::vector<int> others;
    for (std::size_t i = 0; i < 52; ++i) {
        auto& list = dest[i] == 'h'   ? t.hand
                     : dest[i] == 'p' ? t.pile
                     : dest[i] == 'u' ? t.user
                                      : others;
        list.push_back(deck[i]);
    }
    // Lay-off cards are mostly cards not in play, sometimes any card, repeats allowed.
    for (auto* list : {&t.setLayOffs, &t.runLayOffs}) {
        const int count = DrawOneTo(rnd, 9) - 1;
        for (int i = 0; i < count; ++i) {
            const bool any = others.empty() || rnd.next() < 0.3;
            list->push_back(any ? DrawOneTo(rnd, 52)
                                : others[static_cast<std::size_t>(
                                      DrawOneTo(rnd, static_cast<int>(others.size())) - 1)]);
        }
    }

    t.seat = DrawOneTo(rnd, 10) == 1 ? kUser : DrawOneTo(rnd, 3);
    t.player = DrawOneTo(rnd, 8) == 1 ? kUser : t.seat;
    t.stock = DrawOneTo(rnd, 25) - 1;
    const int level = DrawOneTo(rnd, 5);
    t.easy = level <= 2;
    t.hard = level == 3 || level == 4;
    if (level == 5) t.easy = t.hard = DrawOneTo(rnd, 2) == 1;
    t.opened = DrawOneTo(rnd, 2) == 1;
    return t;
}

std::vector<int> HandOf(const Game& g, int seat) {
    const PlayerRec& p = g.Players[seat];
    return {p.Hand.begin() + 1, p.Hand.begin() + 1 + p.HandCount};
}

TEST(FastSearches, DecisionsMatchThePlainOnesOnEveryHandSize) {
    SeededRandom rnd(2024);
    int takes = 0, trials = 0;
    for (int n = 1; n <= kHandMax; ++n)
        for (int trial = 0; trial < 500; ++trial, ++trials) {
            const Table t = Deal(rnd, n);
            const std::uint64_t seed = static_cast<std::uint64_t>(trials) + 1;
            Game fast, slow;
            RecordingRandom fastRandom(seed), slowRandom(seed);
            fast.setRandom(fastRandom);
            slow.setRandom(slowRandom);
            Load(fast, t);
            Load(slow, t);

            EXPECT_EQ(FindMeldInHand(fast, t.seat), plain::FindMeldInHand(slow, t.seat))
                << t.Describe();
            EXPECT_EQ(fast.FoundMeld, slow.FoundMeld) << t.Describe();

            DecideTakeFromPile(fast, t.seat);
            plain::DecideTakeFromPile(slow, t.seat);
            ASSERT_EQ(fast.TookFromPile, slow.TookFromPile) << t.Describe();
            ASSERT_EQ(fast.TakePilePos, slow.TakePilePos) << t.Describe();
            if (slow.TookFromPile) {
                ++takes;
                ASSERT_EQ(fast.FoundMeld, slow.FoundMeld) << t.Describe();
            }
            ASSERT_EQ(HandOf(fast, t.seat), HandOf(slow, t.seat)) << t.Describe();

            // The discard from the hand as the arrangement left it.
            ChooseDiscard(fast, t.seat);
            plain::ChooseDiscard(slow, t.seat);
            ASSERT_EQ(fast.DiscardHandPos, slow.DiscardHandPos) << t.Describe();
            ASSERT_EQ(fastRandom.draws, slowRandom.draws) << t.Describe();

            // And from the hand as dealt, on a fresh table.
            Game fast2, slow2;
            RecordingRandom fastRandom2(seed), slowRandom2(seed);
            fast2.setRandom(fastRandom2);
            slow2.setRandom(slowRandom2);
            Load(fast2, t);
            Load(slow2, t);
            ChooseDiscard(fast2, t.seat);
            plain::ChooseDiscard(slow2, t.seat);
            ASSERT_EQ(fast2.DiscardHandPos, slow2.DiscardHandPos) << t.Describe();
            ASSERT_EQ(fastRandom2.draws, slowRandom2.draws) << t.Describe();

            ArrangeHand(fast2, t.seat);
            plain::ArrangeHand(slow2, t.seat);
            ASSERT_EQ(HandOf(fast2, t.seat), HandOf(slow2, t.seat)) << t.Describe();
        }
    // The tables exercise the searches that find a take, not only the misses.
    EXPECT_GT(takes, trials / 4);
}

} // namespace
} // namespace korvanta
