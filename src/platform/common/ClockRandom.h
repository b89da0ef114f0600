// The random numbers behind Clock::rnd and Clock::randomize, the same for
// the real and the simulated clock.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace toka {

class ClockRandom {
 public:
  explicit ClockRandom(std::uint32_t seed) : rng_(seed) {}
  // A fraction in [0, 1).
  double next() { return static_cast<double>(rng_()) / 4294967296.0; }
  void seed(double seed) {
    rng_.seed(static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(seed, 4294967296.0))));
  }

 private:
  std::mt19937 rng_;
};

}  // namespace toka
