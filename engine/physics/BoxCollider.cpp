/*
 * Holds a box's settings and reports changes to the physics world without touching Box2D itself.
 * Setters store the value and call Changed, which marks the shape stale and asks the world for a
 * sync; enabling and disabling add and remove the collider.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

BoxCollider::~BoxCollider() {
  // Only a collider that still owns world state needs removing, and the engine may already be gone
  // by now.
  if ((fixture_ || ownBody_) && Engine::Exists())
    if (auto* w = Engine::Get().FindService<PhysicsWorld>()) w->Unregister(*this);
}

void BoxCollider::OnEnable() { PhysicsWorld::Get().Register(*this); }
void BoxCollider::OnDisable() {
  if (auto* w = Engine::Get().FindService<PhysicsWorld>()) w->Unregister(*this);
}
void BoxCollider::OnDestroy() {
  if (auto* w = Engine::Get().FindService<PhysicsWorld>()) w->Unregister(*this);
}

void BoxCollider::Changed() {
  shapeDirty_ = true;
  if (!Engine::Exists()) return;
  if (auto* w = Engine::Get().FindService<PhysicsWorld>()) w->MarkDirty();
}

void BoxCollider::SetSize(Vec2 size) {
  if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
  size_ = size;
  Changed();
}

void BoxCollider::SetOffset(Vec2 offset) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
  offset_ = offset;
  Changed();
}

void BoxCollider::SetTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  Changed();
}

void BoxCollider::SetOneWay(bool oneWay) {
  if (oneWay_ == oneWay) return;
  oneWay_ = oneWay;
  Changed();
}

void BoxCollider::SetFriction(float friction) {
  // Written as a negation so that NaN, which fails every comparison, is rejected along with
  // negative values.
  if (!(friction >= 0)) return;
  friction_ = friction;
  Changed();
}

void BoxCollider::SetBounciness(float restitution) {
  if (!(restitution >= 0)) return;
  bounciness_ = restitution;
  Changed();
}

Body* BoxCollider::AttachedBody() const { return gameObject().GetComponentInParent<Body>(); }

Vec2 BoxCollider::WorldCenter() const { return transform().TransformPoint(offset_); }

// Mirroring makes a scale negative; a width of 1 scaled by -2 still measures 2.
Vec2 BoxCollider::WorldSize() const {
  Vec2 s = transform().LossyScale();
  return {std::fabs(size_.x * s.x), std::fabs(size_.y * s.y)};
}

float BoxCollider::WorldAngle() const { return transform().Rotation(); }

}  // namespace eng
