/*
 * Produces pseudo-random numbers from four 64-bit words of state: Seed fills them from one number,
 * NextU32 advances them, and both Range overloads map a single draw onto an interval. The static
 * Random calls use the engine's own generator, so they share one sequence and an extra draw shifts
 * what later callers get.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace eng {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Rng::Seed(uint64_t seed) {
  // SplitMix advances the local seed on each pass, so the four words differ even for seed 0. An
  // all-zero state would yield zeros forever.
  for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**: fast, and the same sequence on every platform (std distributions are not).
uint32_t Rng::NextU32() {
  uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0]; s_[3] ^= s_[1]; s_[1] ^= s_[2]; s_[0] ^= s_[3];
  s_[2] ^= t; s_[3] = Rotl(s_[3], 45);
  return static_cast<uint32_t>(result >> 32);
}

int Rng::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply and shift scales the draw to 0..span-1 without a division: with span 10, a draw of
  // 0x80000000 gives 5.
  return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

float Rng::Range(float minInclusive, float maxInclusive) {
  // The divisor is the largest draw, so u can reach exactly 1 and the upper bound is included.
  double u = NextU32() / 4294967295.0;
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}

int Random::Range(int a, int b) { return Engine::Get().Rng().Range(a, b); }
float Random::Range(float a, float b) { return Engine::Get().Rng().Range(a, b); }
float Random::Value() { return Engine::Get().Rng().Value(); }

}  // namespace eng
