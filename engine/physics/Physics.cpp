/*
 * Stateless forwarding layer: each call looks up the current engine's PhysicsWorld afresh,
 * directly or through a sibling call, so an engine must exist first.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return PhysicsWorld::Get().Raycast(origin, direction, distance, layerMask);
}

std::optional<RaycastHit> Physics::BoxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                           int layerMask) {
  return PhysicsWorld::Get().BoxCast(origin, size, angleDeg, direction, distance, layerMask);
}

std::vector<Ref<BoxCollider>> Physics::OverlapBoxAll(Vec2 center, Vec2 size, float angleDeg, int layerMask) {
  return PhysicsWorld::Get().OverlapBox(center, size, angleDeg, layerMask);
}

// Gathers and sorts the full list even though only its front, the nearest centre, is kept.
Ref<BoxCollider> Physics::OverlapBox(Vec2 center, Vec2 size, float angleDeg, int layerMask) {
  auto all = OverlapBoxAll(center, size, angleDeg, layerMask);
  return all.empty() ? Ref<BoxCollider>() : all.front();
}

// Stored for both orders of the pair; existing contacts are filtered again at the next sync,
// whether a step or a query triggers it.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().IsLayerCollisionIgnored(a, b); }

// Shared by all callers and read during each query, so a temporary change must be put back.
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }
bool Physics::QueriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }

Vec2 Physics::Gravity() { return PhysicsWorld::Get().Gravity(); }
// A non-finite vector is ignored; otherwise every body is woken, since sleeping ones would not
// feel the change.
void Physics::SetGravity(Vec2 gravity) { PhysicsWorld::Get().SetGravity(gravity); }

}  // namespace eng
