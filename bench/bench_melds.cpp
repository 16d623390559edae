// The meld searches run inside a turn with no pause: they must stay far below a frame.
#include <benchmark/benchmark.h>

#include "rules/melds.h"

namespace {

using namespace korvanta;

// Sets HandCount to n and fills Hand[1..n] from a fixed list of 26 distinct ids, leaving slot 0
// alone, so n must lie between 0 and 26.
void FillHand(Game& g, int seat, int n) {
    static const int kCards[26] = {3,  17, 30, 44, 8,  21, 35, 49, 12, 25, 38, 51, 1,
                                   15, 28, 42, 6,  19, 33, 46, 10, 23, 36, 50, 2,  16};
    g.Players[seat].HandCount = n;
    for (int i = 1; i <= n; ++i)
        g.Players[seat].Hand[i] = kCards[i - 1];
}

void BM_FindMeldInHand(benchmark::State& state) {
    Game g;
    g.CurrentPlayer = 1;
    g.Players[kTable].HandCount = 10;
    FillHand(g, 1, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FindMeldInHand(g, 1));
}
// 8 times a usual hand; 26 the most the card list can fill.
BENCHMARK(BM_FindMeldInHand)->Arg(8)->Arg(26);

void BM_ArrangeHand(benchmark::State& state) {
    Game g;
    g.CurrentPlayer = 1;
    g.Players[kTable].HandCount = 10;
    for (auto _ : state) {
        // Refilled each time because ArrangeHand works on the hand in place, so every iteration
        // starts from the same order.
        FillHand(g, 1, static_cast<int>(state.range(0)));
        ArrangeHand(g, 1);
        benchmark::DoNotOptimize(g.Players[1].Hand);
    }
}
BENCHMARK(BM_ArrangeHand)->Arg(8)->Arg(26);

} // namespace

BENCHMARK_MAIN();
