// A computer seat's thinking must be instant next to its pauses, and headless rounds must be
// cheap enough for the simulations to play thousands of them.
#include <benchmark/benchmark.h>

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
