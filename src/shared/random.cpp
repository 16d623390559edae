#include "shared/random.h"

#include <chrono>

#include "shared/text.h"

namespace korvanta {

double SeededRandom::next() {
    // 53 random bits give every double in [0, 1) that a uniform draw can reach.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

ClockRandom::ClockRandom()
    : SeededRandom(
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
}

int DrawOneTo(Random& random, int n) {
    if (n < 1) return 1;
    for (;;) {
        const int v = static_cast<int>(n * random.next() + 1);
        if (v >= 1 && v <= n) return v;
    }
}

int DrawNearest(Random& random, int n) {
    return static_cast<int>(RoundEven(random.next() * n));
}

} // namespace korvanta
