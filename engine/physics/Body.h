#pragma once
// A rigid body: gives its object (and the colliders on it and on children without a body of their own) mass,
// velocity and gravity in the physics world. The Box2D body is made at the world's next sync, so a template
// builder may set type, mass and velocity first. A transform moved by code (a tween, a routine, SetPosition)
// is followed: the body is placed there before the next step, keeping its velocity.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

enum class BodyType { Dynamic, Kinematic, Static };

enum class ForceMode {
  Force,    // acts for one fixed step: delta-v = force x 0.02 / mass at the next step
  Impulse,  // immediate change of momentum: delta-v = impulse / mass
};

class Body : public Component {
 public:
  ~Body() override;

  BodyType Type() const { return type_; }
  void SetType(BodyType type);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise; only turns the body when fixed rotation is off.
  float AngularVelocity() const;
  void SetAngularVelocity(float degPerSecond);

  // Forces on kinematic and static bodies do nothing (they are moved by velocity or by code only).
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Mass in kilograms, 1 unless a template says otherwise; independent of the colliders' sizes.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  // Linear drag: the velocity decays by 1 / (1 + drag x dt) each step.
  float LinearDrag() const { return drag_; }
  void SetLinearDrag(float drag);
  // Side-view fighters must not tip over, so bodies keep their rotation unless told otherwise.
  bool FixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);

  // True while the body is part of the simulation (live object, enabled component, synced once).
  bool IsSimulated() const { return body_ != nullptr; }
  // Force added since the last step that the next step will apply (for inspection and tests).
  Vec2 PendingForce() const { return pendingForce_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  b2Body* body_ = nullptr;
  BodyType type_ = BodyType::Dynamic;
  Vec2 velocity_{};            // kept while there is no Box2D body
  float angularVelocity_ = 0;  // degrees per second
  Vec2 pendingForce_{};        // force mode: applied over the next step, then cleared
  Vec2 pendingImpulse_{};      // impulses added before the body exists
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  bool fixedRotation_ = true;
  bool registered_ = false;
  bool massDirty_ = true;
  bool typeDirty_ = true;
  // The pose last written to (or read from) the transform: a different transform pose means code moved it.
  Vec2 syncedPos_{};
  float syncedRot_ = 0;
};

}  // namespace eng
