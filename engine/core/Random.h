#pragma once
// Seeded random source. Integer ranges exclude the upper bound; float ranges include it. The engine owns one,
// seeded from the command line, so a run is reproducible.
#include <cstdint>

namespace eng {

class Rng {
 public:
  explicit Rng(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  int Range(int minInclusive, int maxExclusive);         // min when max <= min
  float Range(float minInclusive, float maxInclusive);
  float Value() { return Range(0.f, 1.f); }

 private:
  uint64_t s_[4];
};

// The engine's random source.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();
};

}  // namespace eng
