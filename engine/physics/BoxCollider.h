#pragma once
// A box-shaped collider. It joins the nearest Body on its object or up the parent chain (several colliders
// then form one compound body); with no Body anywhere above it is a static box. Its layer is its own object's
// layer. Disabling the component (or deactivating the object) takes it out of the world: no contacts, not hit
// by casts.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace eng {

class Body;

class BoxCollider : public Component {
 public:
  ~BoxCollider() override;

  // Size and offset are in the object's local units (scaled by its world scale; mirrored with it).
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  // A trigger reports OnTriggerEnter but does not push or block anything.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // A one-way platform: solid only for things coming down onto its top (its local +y side); anything
  // moving up or sideways through it passes, so fighters can jump up onto it.
  bool IsOneWay() const { return oneWay_; }
  void SetOneWay(bool oneWay);
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float restitution);

  // The body this collider is part of, or nullptr when it is a static box of its own.
  Body* AttachedBody() const;
  // True while it takes part in the simulation (has a Box2D fixture).
  bool IsInWorld() const { return fixture_ != nullptr; }
  // The world-space box, from the transform (valid with or without a fixture).
  Vec2 WorldCenter() const;
  Vec2 WorldSize() const;
  float WorldAngle() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class ContactRecorder;

  void Changed();

  Vec2 size_{1, 1};
  Vec2 offset_{};
  bool trigger_ = false;
  bool oneWay_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;

  // ---- world state, owned by PhysicsWorld ----
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;   // the static body of a collider that has no Body above it
  Ref<Body> attachedTo_;        // the Body whose b2Body carries fixture_
  bool registered_ = false;
  bool shapeDirty_ = true;
  // Geometry the fixture was built with, relative to its Box2D body.
  Vec2 builtCenter_{};
  Vec2 builtHalf_{};
  float builtAngle_ = 0;
  int builtLayer_ = 0;
  Vec2 ownPos_{};   // pose of ownBody_ last placed
  float ownRot_ = 0;
  // What the last full sync saw of a collider on its own object's Body (a root object): while the hierarchy,
  // the object's turn and scale and the collider itself are as they were, the fixture is known to fit, so the
  // sync skips it. kNoQuickSync: take the full path.
  static constexpr uint64_t kNoQuickSync = ~uint64_t{0};
  uint64_t quickHierarchy_ = kNoQuickSync;
  const Body* quickHost_ = nullptr;
  float quickRot_ = 0;
  Vec2 quickScale_{};
};

}  // namespace eng
