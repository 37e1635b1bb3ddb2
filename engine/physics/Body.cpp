#include "engine/physics/Body.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

Body::~Body() {
  // A component torn down without its hooks (never woke) has no Box2D body; one that woke released it in
  // OnDisable/OnDestroy. This is the last guard against a body outliving its component.
  if (body_ && Engine::Exists())
    if (auto* w = Engine::Get().FindService<PhysicsWorld>()) w->Unregister(*this);
}

void Body::OnEnable() { PhysicsWorld::Get().Register(*this); }
void Body::OnDisable() {
  if (auto* w = Engine::Get().FindService<PhysicsWorld>()) w->Unregister(*this);
}
void Body::OnDestroy() {
  if (auto* w = Engine::Get().FindService<PhysicsWorld>()) w->Unregister(*this);
}

void Body::SetType(BodyType type) {
  if (type_ == type) return;
  type_ = type;
  typeDirty_ = true;
  massDirty_ = true;
  if (type_ != BodyType::Dynamic) pendingForce_ = pendingImpulse_ = {};
  if (auto* w = Engine::Get().FindService<PhysicsWorld>()) w->MarkDirty();
}

Vec2 Body::Velocity() const {
  if (body_) {
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
  }
  return velocity_;
}

void Body::SetVelocity(Vec2 v) {
  if (!Finite(v)) {
    Log::Once("body-velocity:" + gameObject().Name(), LogLevel::Warning, "Body '", gameObject().Name(),
              "': velocity is not a finite number; ignored");
    return;
  }
  if (type_ == BodyType::Static) return;  // static bodies never move by velocity
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Body::AngularVelocity() const {
  if (body_) return body_->GetAngularVelocity() / kDeg2Rad;
  return angularVelocity_;
}

void Body::SetAngularVelocity(float degPerSecond) {
  if (!std::isfinite(degPerSecond) || type_ == BodyType::Static) return;
  angularVelocity_ = degPerSecond;
  if (body_) body_->SetAngularVelocity(degPerSecond * kDeg2Rad);
}

void Body::AddForce(Vec2 force, ForceMode mode) {
  if (!Finite(force)) {
    Log::Once("body-force:" + gameObject().Name(), LogLevel::Warning, "Body '", gameObject().Name(),
              "': force is not a finite number; ignored");
    return;
  }
  if (type_ != BodyType::Dynamic) return;
  if (mode == ForceMode::Force) {
    pendingForce_ += force;  // PhysicsWorld applies it over the next step
  } else if (body_) {
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    pendingImpulse_ += force;
  }
}

void Body::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) return;
  gravityScale_ = scale;
  if (body_ && type_ == BodyType::Dynamic) {
    body_->SetGravityScale(scale);
    body_->SetAwake(true);  // a sleeping body would not notice its new weight
  }
}

void Body::SetMass(float mass) {
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log::Warn("Body '", gameObject().Name(), "': mass must be positive; kept ", mass_);
    return;
  }
  mass_ = mass;
  massDirty_ = true;
  if (auto* w = Engine::Get().FindService<PhysicsWorld>()) w->MarkDirty();
}

void Body::SetLinearDrag(float drag) {
  if (!(drag >= 0) || !std::isfinite(drag)) return;
  drag_ = drag;
  if (body_ && type_ == BodyType::Dynamic) body_->SetLinearDamping(drag);
}

void Body::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (body_) body_->SetFixedRotation(fixed);
  massDirty_ = true;  // Box2D resets the mass data when the rotation lock changes
  if (auto* w = Engine::Get().FindService<PhysicsWorld>()) w->MarkDirty();
}

}  // namespace eng
