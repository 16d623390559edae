#pragma once
#include <cstdint>
#include <random>

#include "shared/seam.h"

namespace korvanta {

// A reproducible generator: the same seed gives the same game.
class SeededRandom : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override;

  private:
    std::mt19937_64 engine_;
};

// The game's generator, seeded once from the clock.
class ClockRandom : public SeededRandom {
  public:
    ClockRandom();
};

// Integer part of n * u + 1, drawn again while it falls outside 1..n.
int DrawOneTo(Random& random, int n);

// nearest(u * n), ties to even: the two end values come half as often as the others.
int DrawNearest(Random& random, int n);

} // namespace korvanta
