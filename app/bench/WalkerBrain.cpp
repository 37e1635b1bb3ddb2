#include "app/bench/WalkerBrain.h"

#include <cmath>

#include "app/bench/CrowdLayout.h"

float WalkerBrain::Think(float x, float dt) {
  float dx = targetX - x;
  if (std::fabs(dx) > CrowdLayout::kStandRange) {
    attackClock_ = 0;  // an attack is only landed after standing its whole clock
    return dx > 0 ? CrowdLayout::kWalkSpeed : -CrowdLayout::kWalkSpeed;
  }
  attackClock_ += dt;
  if (attackClock_ >= CrowdLayout::kAttackEvery) {
    attackClock_ -= CrowdLayout::kAttackEvery;
    ++attacks_;
  }
  return 0;
}
