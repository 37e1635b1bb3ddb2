/*
 * Converts between local and world space by recursing through the owner's parents. Only local
 * values are stored, so moving a parent shows in its children at the next read, and each
 * world-space call costs more the deeper the object sits.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {
Vec2 Transform::TransformPoint(Vec2 local) const {
  // The order is scale, turn, offset: with scale 2, rotation 90 and offset (5, 0), local (1, 0)
  // becomes (2, 0), then (0, 2), then (5, 2).
  Vec2 p = Rotated({local.x * localScale_.x, local.y * localScale_.y}, localRot_) + localPos_;
  GameObject* parent = owner_->Parent();
  return parent ? parent->transform.TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  GameObject* parent = owner_->Parent();
  Vec2 p = parent ? parent->transform.InverseTransformPoint(world) : world;
  // Undoes the steps of TransformPoint in reverse, after the parents' transforms have been undone.
  p = Rotated(p - localPos_, -localRot_);
  // A zero scale has no inverse, so that axis gives 0 instead of a division by zero.
  return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vec2 Transform::Position() const {
  GameObject* parent = owner_->Parent();
  return parent ? parent->transform.TransformPoint(localPos_) : localPos_;
}

void Transform::SetPosition(Vec2 world) {
  GameObject* parent = owner_->Parent();
  localPos_ = parent ? parent->transform.InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
  GameObject* parent = owner_->Parent();
  return localRot_ + (parent ? parent->transform.Rotation() : 0.f);
}

void Transform::SetRotation(float worldDeg) {
  GameObject* parent = owner_->Parent();
  // With the parent at 30 degrees, a world angle of 90 is stored as 60.
  localRot_ = worldDeg - (parent ? parent->transform.Rotation() : 0.f);
}

Vec2 Transform::LossyScale() const {
  GameObject* parent = owner_->Parent();
  Vec2 ps = parent ? parent->transform.LossyScale() : Vec2{1, 1};
  return {ps.x * localScale_.x, ps.y * localScale_.y};
}

}  // namespace eng
