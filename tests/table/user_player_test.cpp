// The test player of the user's seat on many random tables: whatever it tries through the
// input handlers, every card stays in exactly one place and the modes stay consistent.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "flow/turn.h"
#include "rules/melds.h"
#include "rules/moves.h"
#include "shared/cards.h"
#include "support/fake_seam.h"
#include "support/user_player.h"

namespace korvanta {
namespace {

using testing::NoPause;
using testing::RecordingView;
using testing::ScriptedScreens;
using testing::UserPlayer;

// Where every card lies, or a description of the first fault.
std::string CheckCards(const Game& g) {
    std::array<int, 53> seen{};
    auto count = [&](const std::array<int, kHandMax + 1>& list, int n, const char* where) {
        if (n < 0 || n > kHandMax) return std::string(where) + " count out of range";
        for (int i = 1; i <= n; ++i) {
            if (!IsCard(list[i])) return std::string(where) + " holds no card";
            ++seen[list[i]];
        }
        return std::string();
    };
    for (int s = 0; s <= 4; ++s) {
        if (auto e = count(g.Players[s].Hand, g.Players[s].HandCount, "hand"); !e.empty()) return e;
        if (auto e = count(g.Players[s].FaceUp, g.Players[s].FaceUpCount, "laid"); !e.empty())
            return e;
    }
    for (int c = 1; c <= 52; ++c)
        if (seen[c] != 1)
            return "card " + std::to_string(c) + " lies in " + std::to_string(seen[c]) + " places";
    return {};
}

// A table in mid-round: a shuffled pack, a pile, the user's hand, the computer seats' hands and
// some melds they laid (which fill the lay-off lists).
void DealRandomTable(Game& g, Random& r) {
    std::array<int, 53> deck{};
    for (int i = 1; i <= 52; ++i)
        deck[i] = i;
    for (int i = 52; i > 1; --i)
        std::swap(deck[i], deck[DrawOneTo(r, i)]);
    int next = 1;
    auto take = [&](PlayerRec& p, int n, bool laid) {
        for (int i = 0; i < n; ++i)
            laid ? PushFaceUp(p, deck[next++]) : PushHand(p, deck[next++]);
    };
    for (int s = 0; s <= 4; ++s)
        g.Players[s] = PlayerRec{};
    take(g.Players[kTable], DrawOneTo(r, 8), true);
    take(g.Players[kUser], 4 + DrawOneTo(r, 8), false);
    for (int s = 1; s <= 3; ++s)
        take(g.Players[s], 9, false);
    while (next <= 52)
        take(g.Players[kTable], 1, false);
    for (int s = 1; s <= 4; ++s) {
        g.Players[s].StillDark = true;
        g.Players[s].KByRound.assign(4, 0);
    }
    for (int s = 1; s <= 3; ++s) {
        g.CurrentPlayer = s;
        if (FindMeldInHand(g, s)) {
            LayMeld(g, s);
            AddLayOffCards(g);
        }
    }
    g.CurRound = 1;
    g.CurrentPlayer = kUser;
}

TEST(UserPlayerTest, AnyTurnKeepsEveryCardInOnePlace) {
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game g;
        RecordingView view;
        view.recordLog = false;
        ScriptedScreens screens;
        NoPause pause;
        SeededRandom random(seed);
        g.setView(view);
        g.setScreens(screens);
        g.setPause(pause);
        g.setRandom(random);
        DealRandomTable(g, random);
        // Now and then a lay-down mode left over from an interrupted game.
        g.MeldMode = random.next() < 0.2;
        OpenUserTurn(g);
        ASSERT_EQ(CheckCards(g), "");

        UserPlayer player(g, screens, random);
        std::string fault;
        player.afterEach = [&] {
            if (fault.empty()) fault = CheckCards(g);
            if (fault.empty() && g.MeldMode && g.ArrangeMode) fault = "two modes at once";
            if (fault.empty() && (g.MeldPickCount < 0 || g.MeldPickCount > 2))
                fault = "pick count " + std::to_string(g.MeldPickCount);
        };
        const int stock = g.Players[kTable].HandCount;
        const int actions = player.PlayTurn();
        EXPECT_EQ(fault, "");
        EXPECT_GT(actions, 1);
        // Drawn once or taken once (after a take the stock's cards no longer answer clicks).
        EXPECT_FALSE(g.CanTakePile);
        EXPECT_GE(g.Players[kTable].HandCount, stock - 1);
        EXPECT_TRUE(g.Players[kUser].PlayedFromPile || g.Players[kTable].HandCount == stock - 1);
        EXPECT_TRUE(g.DiscardMode || g.RoundOver);
    }
}

} // namespace
} // namespace korvanta
