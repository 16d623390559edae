// A computer seat's thinking must be instant next to its pauses, and headless rounds must be
// cheap enough for the simulations to play thousands of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "flow/computer.h"
#include "flow/newgame.h"
#include "flow/setups.h"
#include "flow/turn.h"
#include "rules/deal.h"
#include "rules/discard.h"
#include "rules/moves.h"

namespace {

using namespace korvanta;

// A table with no screen: effects go nowhere, pauses return at once.
class NoView : public TableView {
  public:
    bool turnTimerOn = false;
    void setTimer(TimerId t, bool on) override {
        if (t == TimerId::Turn) turnTimerOn = on;
    }
};

struct Headless {
    Game g;
    NoView view;
    Screens screens;
    Pause pause;
    SeededRandom random{42};
    SeededRandom user{7};

    explicit Headless(bool vip) {
        g.setView(view);
        g.setScreens(screens);
        g.setPause(pause);
        g.setRandom(random);
        FillChatLines(g);
        if (vip)
            SetupMissionVip(g);
        else
            SetupMissionBeginner(g);
        NewGame(g);
    }

    // One round to its end; the user's seat draws and discards a random card.
    void PlayRound() {
        if (g.RoundOver) {
            if (g.GameOver)
                NewGame(g);
            else
                StartNewRound(g);
        }
        for (int tick = 0; tick < 2000 && !g.RoundOver; ++tick) {
            Timer1_Timer(g);
            if (!g.RoundOver && g.CurrentPlayer == kUser && g.CanDrawStock) {
                g.CanDrawStock = g.CanTakePile = false;
                DrawFromStock(g, kUser);
                g.DiscardHandPos = DrawOneTo(user, g.Players[kUser].HandCount);
                DiscardCard(g, kUser);
            }
        }
    }
};

void SetCards(std::array<int, kHandMax + 1>& list, int& count, std::initializer_list<int> cards) {
    count = 0;
    for (int c : cards)
        list[static_cast<std::size_t>(++count)] = c;
}

// Mid-round at the VIP table: eight cards in hand after the draw, ten on the pile, melds and
// lay-off cards on the table, the user holding seven.
void MidRound(Game& g, int seat) {
    g.CurrentPlayer = seat;
    g.EasyLevel = false;
    g.HardLevel = true;
    PlayerRec& table = g.Players[kTable];
    table.HandCount = 9;
    SetCards(table.FaceUp, table.FaceUpCount, {3, 17, 44, 8, 21, 35, 49, 12, 25, 38});
    SetCards(g.Players[seat].Hand, g.Players[seat].HandCount, {5, 6, 19, 32, 45, 30, 40, 11});
    SetCards(g.Players[kUser].Hand, g.Players[kUser].HandCount, {2, 15, 28, 41, 9, 22, 36});
    g.SetLayOffCards = {51, 14};
    g.RunLayOffCards = {26, 31, 7};
    g.TookFromPile = false;
    g.TakePilePos = 0;
}

void BM_DecideTakeFromPile(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        MidRound(g, kLeft);
        DecideTakeFromPile(g, kLeft);
        benchmark::DoNotOptimize(g.TakePilePos);
    }
}
BENCHMARK(BM_DecideTakeFromPile);

void BM_ChooseDiscard(benchmark::State& state) {
    Game g;
    MidRound(g, kLeft);
    for (auto _ : state) {
        ChooseDiscard(g, kLeft);
        benchmark::DoNotOptimize(g.DiscardHandPos);
    }
}
BENCHMARK(BM_ChooseDiscard);

void BM_CheckKnock5(benchmark::State& state) {
    Game g;
    MidRound(g, kLeft);
    g.Players[kLeft].HandCount = 5;
    for (auto _ : state) {
        CheckKnock5(g, kLeft);
        benchmark::DoNotOptimize(g.CanKnock);
    }
}
BENCHMARK(BM_CheckKnock5);

// Every decision of one turn on a hand of eight: the take decision, the knock checks the turn
// may ask, and the choice of the discard.
void BM_DecisionsOfOneTurn(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        MidRound(g, kLeft);
        DecideTakeFromPile(g, kLeft);
        ChooseDiscard(g, kLeft);
        g.Players[kLeft].HandCount = 5;
        CheckKnock5(g, kLeft);
        g.Players[kLeft].HandCount = 4;
        CheckKnock4(g, kLeft);
        benchmark::DoNotOptimize(g.DiscardHandPos);
    }
}
BENCHMARK(BM_DecisionsOfOneTurn);

// Tables dealt at random around a computer hand of n cards, late in the round so that every
// search runs: the stock holds five cards, the user seven, the pile up to twelve, and the seat
// is the one that also searches the pile more widely. Half are at each table.
// Crowded tables are the searches' worst case: the deck in order, dealt to random places, so
// that hand and pile are full of runs; the pile as large as the cards allow and two cards in
// the stock, where the computer's refusals of low runs end.
struct BigHandTable {
    bool easy = false;
    int seat = kLeft;
    int stock = 5;
    std::vector<int> hand, pile, user, setLayOffs, runLayOffs;
};

std::vector<BigHandTable> BigHandTables(int n, bool crowded = false) {
    SeededRandom rnd(static_cast<std::uint64_t>(1000 + n));
    std::vector<BigHandTable> tables;
    for (int t = 0; t < 64; ++t) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[static_cast<std::size_t>(i)] = i + 1;
        if (!crowded)
            for (int i = 51; i > 0; --i)
                std::swap(deck[static_cast<std::size_t>(i)],
                          deck[static_cast<std::size_t>(DrawOneTo(rnd, i + 1) - 1)]);
        BigHandTable b;
        b.easy = t % 2 == 0;
        b.seat = b.easy ? kTop : kLeft;
        const int users = 7;
        const int piles =
            crowded ? std::min(kHandMax, 52 - n - users - 3) : std::min(12, 52 - n - users - 5);
        if (crowded) {
            b.stock = 2;
            // Which card goes where: hand, user, pile, unseen.
            std::vector<int> dest(52, 3);
            std::fill_n(dest.begin(), n, 0);
            std::fill_n(dest.begin() + n, users, 1);
            std::fill_n(dest.begin() + n + users, piles, 2);
            for (int i = 51; i > 0; --i)
                std::swap(dest[static_cast<std::size_t>(i)],
                          dest[static_cast<std::size_t>(DrawOneTo(rnd, i + 1) - 1)]);
            std::vector<int> unseen;
            for (std::size_t i = 0; i < 52; ++i)
                (dest[i] == 0   ? b.hand
                 : dest[i] == 1 ? b.user
                 : dest[i] == 2 ? b.pile
                                : unseen)
                    .push_back(deck[i]);
            for (std::size_t i = 0; i < 3 && i < unseen.size(); ++i)
                (i % 2 == 0 ? b.setLayOffs : b.runLayOffs).push_back(unseen[i]);
            tables.push_back(std::move(b));
            continue;
        }
        std::size_t d = 0;
        auto take = [&](std::vector<int>& list, int count) {
            for (int i = 0; i < count; ++i)
                list.push_back(deck[d++]);
        };
        take(b.hand, n);
        take(b.user, users);
        take(b.pile, piles);
        // Lay-off cards come from the cards still unseen.
        for (int i = 0; i < 3 && d < 52; ++i)
            (i % 2 == 0 ? b.setLayOffs : b.runLayOffs).push_back(deck[d++]);
        tables.push_back(std::move(b));
    }
    return tables;
}

void SetTable(Game& g, const BigHandTable& b) {
    g.CurrentPlayer = b.seat;
    g.EasyLevel = b.easy;
    g.HardLevel = !b.easy;
    PlayerRec& table = g.Players[kTable];
    table.HandCount = b.stock;
    table.FaceUpCount = 0;
    for (int c : b.pile)
        table.FaceUp[static_cast<std::size_t>(++table.FaceUpCount)] = c;
    PlayerRec& p = g.Players[b.seat];
    p.PlayedFromPile = false;
    p.HandCount = 0;
    for (int c : b.hand)
        p.Hand[static_cast<std::size_t>(++p.HandCount)] = c;
    PlayerRec& user = g.Players[kUser];
    user.HandCount = 0;
    for (int c : b.user)
        user.Hand[static_cast<std::size_t>(++user.HandCount)] = c;
    g.SetLayOffCards = b.setLayOffs;
    g.RunLayOffCards = b.runLayOffs;
    g.TookFromPile = false;
    g.TakePilePos = 0;
}

// The two decisions whose cost grows with the hand, together or alone, over a round of tables
// of one hand size.
void RunOnTables(benchmark::State& state, bool crowded, bool take, bool discard) {
    const auto tables = BigHandTables(static_cast<int>(state.range(0)), crowded);
    Game g;
    std::size_t t = 0;
    for (auto _ : state) {
        const BigHandTable& b = tables[t++ % tables.size()];
        SetTable(g, b);
        if (take) DecideTakeFromPile(g, b.seat);
        if (discard) ChooseDiscard(g, b.seat);
        benchmark::DoNotOptimize(g.TakePilePos);
        benchmark::DoNotOptimize(g.DiscardHandPos);
    }
}

void BM_DecisionsByHandSize(benchmark::State& state) {
    RunOnTables(state, false, true, true);
}
BENCHMARK(BM_DecisionsByHandSize)->Arg(8)->Arg(20)->Arg(26)->Arg(30)->ArgName("cards");

void BM_DecisionsByHandSizeCrowded(benchmark::State& state) {
    RunOnTables(state, true, true, true);
}
BENCHMARK(BM_DecisionsByHandSizeCrowded)->Arg(8)->Arg(20)->Arg(26)->Arg(30)->ArgName("cards");

void BM_DecideTakeFromPileByHandSize(benchmark::State& state) {
    RunOnTables(state, false, true, false);
}
BENCHMARK(BM_DecideTakeFromPileByHandSize)->Arg(8)->Arg(20)->Arg(26)->Arg(30)->ArgName("cards");

void BM_ChooseDiscardByHandSize(benchmark::State& state) {
    RunOnTables(state, false, false, true);
}
BENCHMARK(BM_ChooseDiscardByHandSize)->Arg(8)->Arg(20)->Arg(26)->Arg(30)->ArgName("cards");

// The setting of a table alone, to take from the figures above.
void BM_SetTableOnly(benchmark::State& state) {
    const auto tables = BigHandTables(static_cast<int>(state.range(0)));
    Game g;
    std::size_t t = 0;
    for (auto _ : state) {
        const BigHandTable& b = tables[t++ % tables.size()];
        SetTable(g, b);
        benchmark::DoNotOptimize(g.Players);
    }
}
BENCHMARK(BM_SetTableOnly)->Arg(8)->Arg(30)->ArgName("cards");

// A whole computer turn (take or draw, melds, lay-offs, discard) with the pauses removed.
void BM_ComputerTurn(benchmark::State& state) {
    Headless h(true);
    Game& g = h.g;
    for (auto _ : state) {
        const int next = g.CurrentPlayer + (g.PlayClockwise ? 1 : -1);
        if (g.RoundOver || next == kUser || next == 0 || next == 5) {
            // Deals and the user's turns are not timed.
            state.PauseTiming();
            if (g.RoundOver) {
                if (g.GameOver)
                    NewGame(g);
                else
                    StartNewRound(g);
            } else {
                Timer1_Timer(g);
                if (!g.RoundOver && g.CanDrawStock) {
                    g.CanDrawStock = false;
                    DrawFromStock(g, kUser);
                    g.DiscardHandPos = 1;
                    DiscardCard(g, kUser);
                }
            }
            state.ResumeTiming();
            continue;
        }
        Timer1_Timer(g);
    }
}
BENCHMARK(BM_ComputerTurn);

void BM_HeadlessRounds(benchmark::State& state) {
    Headless h(state.range(0) == 1);
    for (auto _ : state)
        h.PlayRound();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessRounds)->Arg(0)->Arg(1)->ArgName("vip");

} // namespace

BENCHMARK_MAIN();
