/*
 * Runs the per-frame enemy box query, timing it and tracking the smallest and largest catch over
 * the run.
 */
#include "app/bench/CrowdHitScan.h"

#include <algorithm>
#include <chrono>

#include "app/bench/CrowdLayout.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

void CrowdHitScan::Update() {
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  auto found = eng::Physics::OverlapBoxAll(CrowdLayout::kQueryCentre, CrowdLayout::kQuerySize, 0,
                                           eng::Layers::MaskOf(eng::Layers::Enemy));
  // The first frame sets the minimum; starting from the initial 0 would hold it at 0 forever.
  fewest_ = frames_ == 0 ? found.size() : std::min(fewest_, found.size());
  most_ = std::max(most_, found.size());
  ++frames_;
  querySeconds_ += std::chrono::duration<double>(Clock::now() - start).count();
}
