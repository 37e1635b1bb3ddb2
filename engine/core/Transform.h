#pragma once
// Position, rotation and scale of a GameObject relative to its parent.
#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec2 LocalPosition() const { return localPos_; }
  void SetLocalPosition(Vec2 p) { localPos_ = p; }
  float LocalRotation() const { return localRot_; }  // degrees, counter-clockwise
  void SetLocalRotation(float deg) { localRot_ = deg; }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; }
  void SetLocalScale(float s) { localScale_ = {s, s}; }

  // World space, through the parent chain.
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  float Rotation() const;
  void SetRotation(float worldDeg);
  Vec2 LossyScale() const;

  Vec2 TransformPoint(Vec2 local) const;         // local -> world
  Vec2 InverseTransformPoint(Vec2 world) const;  // world -> local
  void Translate(Vec2 d) { SetPosition(Position() + d); }

  GameObject& gameObject() const { return *owner_; }

 private:
  GameObject* owner_;
  Vec2 localPos_{};
  float localRot_ = 0;
  Vec2 localScale_{1, 1};
};

}  // namespace eng
