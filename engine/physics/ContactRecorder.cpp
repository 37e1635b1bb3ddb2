#include "engine/physics/ContactRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
// How far under a one-way platform's top the lowest point of a falling thing may already be and still land:
// a little for Box2D's contact skin, plus one step of its fall.
constexpr float kOneWaySlack = 0.05f;
constexpr float kStepSeconds = 0.02f;

// Extent of a fixture's polygon along a world direction: the smallest and largest projection.
void Project(const b2Fixture* f, b2Vec2 dir, float& lo, float& hi) {
  lo = 1e30f;
  hi = -1e30f;
  const b2Transform& xf = f->GetBody()->GetTransform();
  const b2Shape* shape = f->GetShape();
  if (shape->GetType() != b2Shape::e_polygon) {
    float c = b2Dot(xf.p, dir);
    lo = c - shape->m_radius;
    hi = c + shape->m_radius;
    return;
  }
  const auto* poly = static_cast<const b2PolygonShape*>(shape);
  for (int32 i = 0; i < poly->m_count; ++i) {
    float d = b2Dot(b2Mul(xf, poly->m_vertices[i]), dir);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  lo -= poly->m_radius;
  hi += poly->m_radius;
}
}  // namespace

BoxCollider* ContactRecorder::ColliderOf(const b2Fixture* f) {
  // Box2D offers the user data only through a non-const fixture; reading it changes nothing.
  return f ? reinterpret_cast<BoxCollider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

std::vector<ContactNote> ContactRecorder::TakeNotes() {
  std::vector<ContactNote> out;
  out.swap(notes_);
  return out;
}

void ContactRecorder::Clear() {
  notes_.clear();
  waitingOneWay_.clear();
}

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  BoxCollider* ca = ColliderOf(a);
  BoxCollider* cb = ColliderOf(b);
  if (!ca || !cb) return true;
  return !world_.IsLayerCollisionIgnored(ca->gameObject().Layer(), cb->gameObject().Layer());
}

void ContactRecorder::Note(b2Fixture* a, b2Fixture* b, bool trigger) {
  notes_.push_back({Ref<BoxCollider>(ColliderOf(a)), Ref<BoxCollider>(ColliderOf(b)), trigger});
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  bool trigger = a->IsSensor() || b->IsSensor();
  if (!trigger) {
    BoxCollider* ca = ColliderOf(a);
    BoxCollider* cb = ColliderOf(b);
    if ((ca && ca->oneWay_) || (cb && cb->oneWay_)) {
      waitingOneWay_.insert(contact);  // PreSolve of this same step decides whether it is a landing
      return;
    }
  }
  Note(a, b, trigger);
}

void ContactRecorder::EndContact(b2Contact* contact) { waitingOneWay_.erase(contact); }

bool ContactRecorder::OneWayAllows(b2Fixture* platform, b2Fixture* other) {
  const BoxCollider* pc = ColliderOf(platform);
  float angle = platform->GetBody()->GetAngle() + (pc ? pc->builtAngle_ * kDeg2Rad : 0.f);
  b2Vec2 up(-std::sin(angle), std::cos(angle));
  float pLo, pHi, oLo, oHi;
  Project(platform, up, pLo, pHi);
  Project(other, up, oLo, oHi);
  float relSpeed = b2Dot(other->GetBody()->GetLinearVelocity() - platform->GetBody()->GetLinearVelocity(), up);
  float slack = kOneWaySlack + std::max(0.f, -relSpeed) * kStepSeconds;
  return oLo >= pHi - slack;
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  BoxCollider* ca = ColliderOf(a);
  BoxCollider* cb = ColliderOf(b);
  bool aOneWay = ca && ca->oneWay_;
  bool bOneWay = cb && cb->oneWay_;
  if (!aOneWay && !bOneWay) return;
  bool solid = (!aOneWay || OneWayAllows(a, b)) && (!bOneWay || OneWayAllows(b, a));
  if (!solid) {
    contact->SetEnabled(false);  // Box2D re-enables it before the next PreSolve
    return;
  }
  if (waitingOneWay_.erase(contact) > 0) Note(a, b, false);
}

void ContactRecorder::SayGoodbye(b2Fixture* fixture) {
  if (BoxCollider* c = ColliderOf(fixture)) {
    c->fixture_ = nullptr;
    c->attachedTo_.Reset();
    c->shapeDirty_ = true;
  }
  world_.MarkDirty();
}

}  // namespace eng
