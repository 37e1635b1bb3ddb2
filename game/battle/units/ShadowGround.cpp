/*
 * Finds the nearest platform under a box by keeping the smallest drop among the cached colliders.
 * Below goes to the engine's service instance, whose Find calls Gather first if the list is
 * unknown or either version has moved. When a comparison is too close or a box cannot be compared,
 * Find hands the whole question to Cast and drops its own result, so an answer comes wholly from
 * one method or the other.
 */
#include "game/battle/units/ShadowGround.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
// Box2D rounds every box by 1 cm and stops a cast 1.5 cm short; anything this close to a decision goes to it.
constexpr float kMargin = 0.05f;

eng::GameObject* Cast(eng::Vec2 from, eng::Vec2 size, float length) {
  auto hit = eng::Physics::BoxCast(from, size, 0, {0, -1}, length, eng::Layers::MaskOf(eng::Layers::Platform));
  return hit ? hit->object.Get() : nullptr;
}
}  // namespace

eng::GameObject* ShadowGround::Below(eng::Vec2 from, eng::Vec2 size, float length) {
  return eng::Engine::Get().Service<ShadowGround>().Find(from, size, length);
}

void ShadowGround::Gather() {
  auto& physics = eng::PhysicsWorld::Get();
  platforms_.clear();
  for (const auto& r : physics.Colliders())
    if (eng::BoxCollider* c = r.Get(); c && c->gameObject().Layer() == eng::Layers::Platform) platforms_.emplace_back(c);
  collidersVersion_ = physics.CollidersVersion();
  layerVersion_ = eng::GameObject::LayerVersion();
  known_ = true;
}

eng::GameObject* ShadowGround::Find(eng::Vec2 from, eng::Vec2 size, float length) {
  auto& physics = eng::PhysicsWorld::Get();
  if (!known_ || collidersVersion_ != physics.CollidersVersion() || layerVersion_ != eng::GameObject::LayerVersion())
    Gather();
  const float left = from.x - size.x / 2, right = from.x + size.x / 2;
  const float bottom = from.y - size.y / 2, top = from.y + size.y / 2;
  eng::GameObject* best = nullptr;
  float bestDrop = 0;
  bool nearTie = false;
  for (const auto& r : platforms_) {
    const eng::BoxCollider* c = r.Get();
    if (!c) return Cast(from, size, length);
    eng::GameObject& o = c->gameObject();
    // Gather filters by layer alone, so enabled and trigger state are read afresh on each query.
    if (c->IsDestroyed() || !c->Enabled() || o.IsDestroyed() || (c->IsTrigger() && !physics.queriesHitTriggers)) continue;
    if (c->WorldAngle() != 0 || !c->IsInWorld()) return Cast(from, size, length);  // turned, or not synced yet
    const eng::Vec2 centre = c->WorldCenter(), half = c->WorldSize() * 0.5f;
    const float pl = centre.x - half.x, pr = centre.x + half.x, pb = centre.y - half.y, pt = centre.y + half.y;
    // With left at 0 and a platform ending at 0.03, the numbers show an overlap, but 0.03 is under
    // kMargin, so the cast decides.
    const bool undecided = std::fabs(right - pl) < kMargin || std::fabs(pr - left) < kMargin ||
                           std::fabs(bottom - pt) < kMargin || std::fabs(top - pb) < kMargin;
    if (right < pl || left > pr) {
      if (undecided) return Cast(from, size, length);
      continue;  // beside it
    }
    if (undecided) return Cast(from, size, length);
    if (bottom < pt) continue;  // touching it already, or below it: the cast passes through
    const float drop = bottom - pt;
    if (std::fabs(drop - length) < kMargin) return Cast(from, size, length);
    if (drop > length) continue;
    // Drops of 2.00 and 1.97 are too close to tell which one the cast meets first. The flag stays
    // set even if a clearly nearer platform follows, which costs a cast but does not change the
    // answer.
    if (best && std::fabs(drop - bestDrop) < kMargin) nearTie = true;
    if (!best || drop < bestDrop) {
      if (best && bestDrop - drop < kMargin) nearTie = true;
      best = &o;
      bestDrop = drop;
    }
  }
  return nearTie ? Cast(from, size, length) : best;
}
