#include "app/bench/CrowdLayout.h"

const std::array<CrowdBox, 11>& CrowdLayout::Boxes() {
  // Three tiers over a 64 m ground whose top is y = 0; the tiers overlap in x, so walkers that walk off an
  // upper platform often land on a lower one.
  static const std::array<CrowdBox, 11> boxes{{
      {{0, -0.5f}, {64, 1}},                                                    // ground
      {{-24, 3}, {6, 0.5f}}, {{-12, 3}, {6, 0.5f}}, {{0, 3}, {6, 0.5f}},        // lower tier
      {{12, 3}, {6, 0.5f}}, {{24, 3}, {6, 0.5f}},
      {{-18, 6}, {6, 0.5f}}, {{-6, 6}, {6, 0.5f}}, {{6, 6}, {6, 0.5f}},         // middle tier
      {{18, 6}, {6, 0.5f}},
      {{0, 9}, {6, 0.5f}},                                                      // top
  }};
  return boxes;
}

std::vector<WalkerDrop> CrowdLayout::Drops(eng::Rng& rng, int count) {
  std::vector<WalkerDrop> drops;
  drops.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    WalkerDrop d;
    d.position.x = rng.Range(-kHalfSpan, kHalfSpan);
    d.position.y = rng.Range(1.5f, 12.f);
    d.targetX = rng.Range(-kHalfSpan, kHalfSpan);
    // Spread over one period so the crowd does not hop in step.
    d.firstHop = rng.Range(kFrameDt, kHopEvery);
    drops.push_back(d);
  }
  return drops;
}
