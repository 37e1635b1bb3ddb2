#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Layers.h"

namespace eng {
namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kPoseEpsilon = 1e-5f;   // a transform this close to the synced pose was not moved by code
constexpr float kShapeEpsilon = 1e-4f;  // geometry changes below this keep the fixture
constexpr float kMinHalfExtent = 1e-3f; // Box2D cannot make a box thinner than this
constexpr float kMaxCastLength = 1e4f;  // stands in for an unbounded cast
// Within this distance of the origin a float position rounds by under 2e-5, far below kShapeEpsilon, so a
// collider whose own settings did not change still fits its fixture wherever its body went.
constexpr float kQuickSyncReach = 256;

using Clock = std::chrono::steady_clock;

b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
Vec2 V(b2Vec2 v) { return {v.x, v.y}; }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Near(Vec2 a, Vec2 b, float eps) { return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps; }
bool Near(float a, float b, float eps) { return std::fabs(a - b) <= eps; }
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

b2BodyType ToBox2D(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

bool LiveObject(const GameObject& o) { return !o.IsDestroyed() && o.ActiveInHierarchy(); }

bool LiveCollider(const BoxCollider* c) {
  return c && c->IsInWorld() && !c->IsDestroyed() && c->Enabled() && LiveObject(c->gameObject());
}

// Checks a cast's direction and length; returns false (logged) for input no cast can use.
bool CastInput(const char* what, Vec2 origin, Vec2 direction, float& distance, Vec2& unitDir) {
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) {
    Log::Once(std::string("cast-nan:") + what, LogLevel::Warning, what,
              ": origin, direction or distance is not a number");
    return false;
  }
  unitDir = direction.Normalized();
  if (unitDir.x == 0 && unitDir.y == 0) {
    Log::Once(std::string("cast-dir:") + what, LogLevel::Warning, what, ": direction has no length; nothing is hit");
    return false;
  }
  if (!(distance > 0)) return false;
  distance = std::min(distance, kMaxCastLength);
  return true;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& /*engine*/)
    : world_(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))), recorder_(std::make_unique<ContactRecorder>(*this)) {
  world_->SetContactListener(recorder_.get());
  world_->SetContactFilter(recorder_.get());
  world_->SetDestructionListener(recorder_.get());
}

PhysicsWorld::~PhysicsWorld() {
  // Scenes are torn down before services, so normally nothing is left; whatever is must not keep pointers
  // into the world that is going away.
  for (auto& r : bodies_)
    if (Body* b = r.Get()) {
      b->body_ = nullptr;
      b->registered_ = false;
    }
  for (auto& r : colliders_)
    if (BoxCollider* c = r.Get()) {
      c->fixture_ = nullptr;
      c->ownBody_ = nullptr;
      c->attachedTo_.Reset();
      c->registered_ = false;
    }
  world_->SetDestructionListener(nullptr);
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
  world_.reset();
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().Service<PhysicsWorld>(); }

// ---- registration ----

void PhysicsWorld::Register(Body& body) {
  if (!body.registered_) {
    bodies_.emplace_back(&body);
    body.registered_ = true;
  }
  body.typeDirty_ = body.massDirty_ = true;
  dirty_ = true;
}

void PhysicsWorld::Unregister(Body& body) {
  DestroyBody(body);
  if (body.registered_) {
    std::erase_if(bodies_, [&body](const Ref<Body>& r) { return r.Get() == &body || !r; });
    body.registered_ = false;
  }
}

void PhysicsWorld::Register(BoxCollider& collider) {
  if (!collider.registered_) {
    colliders_.emplace_back(&collider);
    collider.registered_ = true;
    ++collidersVersion_;
  }
  collider.shapeDirty_ = true;
  dirty_ = true;
}

void PhysicsWorld::Unregister(BoxCollider& collider) {
  DestroyFixture(collider);
  if (collider.registered_) {
    std::erase_if(colliders_, [&collider](const Ref<BoxCollider>& r) { return r.Get() == &collider || !r; });
    collider.registered_ = false;
    ++collidersVersion_;
  }
}

void PhysicsWorld::DestroyBody(Body& body) {
  if (!body.body_) return;
  // Keep the motion, so a body switched off and on again carries on as it was.
  body.velocity_ = V(body.body_->GetLinearVelocity());
  body.angularVelocity_ = body.body_->GetAngularVelocity() / kDeg2Rad;
  world_->DestroyBody(body.body_);  // its fixtures go too; ContactRecorder::SayGoodbye detaches their colliders
  body.body_ = nullptr;
  dirty_ = true;
}

void PhysicsWorld::DestroyFixture(BoxCollider& collider) {
  if (collider.fixture_) {
    b2Body* host = collider.fixture_->GetBody();
    host->DestroyFixture(collider.fixture_);
    collider.fixture_ = nullptr;
    if (Body* b = collider.attachedTo_.Get()) b->massDirty_ = b->typeDirty_ = true;
  }
  if (collider.ownBody_) {
    world_->DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
  }
  collider.attachedTo_.Reset();
  collider.shapeDirty_ = true;
  dirty_ = true;
}

// ---- sync ----

void PhysicsWorld::SyncAll(bool placeMoved) {
  if (refilter_) {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    refilter_ = false;
  }
  // Bodies first: colliders hang their fixtures on them. Index loops: nothing here adds to the lists, but a
  // stale Ref (component freed without its hooks) is skipped and pruned.
  bool stale = false;
  for (auto& r : bodies_) {
    if (Body* b = r.Get()) SyncBody(*b, placeMoved);
    else stale = true;
  }
  for (auto& r : colliders_) {
    if (BoxCollider* c = r.Get()) SyncCollider(*c, placeMoved);
    else stale = true;
  }
  for (auto& r : bodies_) {
    Body* b = r.Get();
    if (!b || !b->body_) continue;
    if (b->typeDirty_) ApplyType(*b);
    if (b->massDirty_) ApplyMass(*b);
  }
  if (stale) {
    std::erase_if(bodies_, [](const Ref<Body>& r) { return !r; });
    std::erase_if(colliders_, [](const Ref<BoxCollider>& r) { return !r; });
  }
  dirty_ = false;
}

void PhysicsWorld::SyncBody(Body& body, bool placeMoved) {
  Transform& t = body.transform();
  Vec2 pos = t.Position();
  float rot = t.Rotation();
  if (!body.body_) {
    if (!Finite(pos) || !std::isfinite(rot)) {
      Log::Once("body-pose:" + body.gameObject().Name(), LogLevel::Warning, "Body '", body.gameObject().Name(),
                "': position is not a number; it stays out of the world");
      return;
    }
    b2BodyDef def;
    def.type = ToBox2D(body.type_);
    def.position = B(pos);
    def.angle = rot * kDeg2Rad;
    if (body.type_ != BodyType::Static) {
      def.linearVelocity = B(body.velocity_);
      def.angularVelocity = body.angularVelocity_ * kDeg2Rad;
    }
    def.gravityScale = body.gravityScale_;
    def.linearDamping = body.drag_;
    def.fixedRotation = body.fixedRotation_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.body_ = world_->CreateBody(&def);
    body.syncedPos_ = pos;
    body.syncedRot_ = rot;
    body.typeDirty_ = body.massDirty_ = true;
    return;
  }
  if (!placeMoved) return;
  if (Near(pos, body.syncedPos_, kPoseEpsilon) && Near(rot, body.syncedRot_, kPoseEpsilon)) return;
  if (!Finite(pos) || !std::isfinite(rot)) return;
  body.body_->SetTransform(B(pos), rot * kDeg2Rad);  // velocity is kept: a clamp or a tween only places it
  body.body_->SetAwake(true);
  body.syncedPos_ = pos;
  body.syncedRot_ = rot;
}

bool PhysicsWorld::FitsAsSynced(const BoxCollider& c) const {
  if (c.quickHierarchy_ != GameObject::HierarchyVersion() || !c.fixture_ || c.shapeDirty_) return false;
  const GameObject& obj = c.gameObject();
  const Transform& t = obj.transform;
  const Body* host = c.attachedTo_.Get();
  if (!host || host != c.quickHost_ || !host->body_ || obj.Layer() != c.builtLayer_) return false;
  if (!(t.LocalRotation() == c.quickRot_) || !(t.LocalScale() == c.quickScale_)) return false;
  // Far from the origin the box's place relative to its body carries the rounding of its world centre;
  // there the full path weighs it.
  const Vec2 p = t.LocalPosition();
  const float reach = std::max(std::fabs(p.x), std::fabs(p.y)) + std::fabs(c.builtCenter_.x) +
                      std::fabs(c.builtCenter_.y);
  return reach < kQuickSyncReach;
}

void PhysicsWorld::SyncCollider(BoxCollider& c, bool placeMoved) {
  // Nothing that shapes the fixture moved since the last full sync: the full path would find it fitting.
  if (FitsAsSynced(c)) return;
  c.quickHierarchy_ = BoxCollider::kNoQuickSync;
  GameObject& obj = c.gameObject();
  Body* target = obj.GetComponentInParent<Body>();
  if (target && (!target->body_ || !target->IsActiveAndEnabled())) {
    DestroyFixture(c);  // its body is out of the world, so it is too
    return;
  }
  // A change of host (a Body added, removed or reparented) rebuilds the fixture on the new one.
  if (target && (c.ownBody_ || (c.fixture_ && c.attachedTo_.Get() != target))) DestroyFixture(c);
  if (!target && c.fixture_ && !c.ownBody_) DestroyFixture(c);

  Vec2 hostPos;
  float hostRot;
  b2Body* host;
  if (target) {
    host = target->body_;
    hostPos = target->transform().Position();
    hostRot = target->transform().Rotation();
  } else {
    hostPos = obj.transform.Position();
    hostRot = obj.transform.Rotation();
    if (!Finite(hostPos) || !std::isfinite(hostRot)) return;
    if (!c.ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = B(hostPos);
      def.angle = hostRot * kDeg2Rad;
      c.ownBody_ = world_->CreateBody(&def);
      c.ownPos_ = hostPos;
      c.ownRot_ = hostRot;
    } else if (placeMoved && !(Near(hostPos, c.ownPos_, kPoseEpsilon) && Near(hostRot, c.ownRot_, kPoseEpsilon))) {
      c.ownBody_->SetTransform(B(hostPos), hostRot * kDeg2Rad);
      c.ownPos_ = hostPos;
      c.ownRot_ = hostRot;
    }
    host = c.ownBody_;
  }

  // The box relative to its host, from the transforms (the host's Box2D pose may lag by one sync).
  Vec2 center = Rotated(c.WorldCenter() - hostPos, -hostRot);
  Vec2 half = c.WorldSize() * 0.5f;
  float angle = obj.transform.Rotation() - hostRot;
  int layer = obj.Layer();
  if (c.fixture_ && !c.shapeDirty_ && Near(center, c.builtCenter_, kShapeEpsilon) &&
      Near(half, c.builtHalf_, kShapeEpsilon) && Near(angle, c.builtAngle_, kShapeEpsilon)) {
    if (layer != c.builtLayer_) {
      c.fixture_->Refilter();  // the layer matrix is consulted again for its contacts
      c.builtLayer_ = layer;
    }
    NoteQuickSync(c, target);
    return;
  }
  if (c.fixture_) {
    host->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
  }
  c.shapeDirty_ = false;
  if (!Finite(center) || !(half.x >= kMinHalfExtent) || !(half.y >= kMinHalfExtent)) {
    Log::Once("collider-size:" + obj.Name(), LogLevel::Warning, "BoxCollider on '", obj.Name(),
              "': size is too small or not a number; it collides with nothing");
    return;
  }
  b2PolygonShape shape;
  shape.SetAsBox(half.x, half.y, B(center), angle * kDeg2Rad);
  b2FixtureDef def;
  def.shape = &shape;
  def.density = c.trigger_ ? 0.f : 1.f;  // the real mass comes from Body::Mass in ApplyMass
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.isSensor = c.trigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.fixture_ = host->CreateFixture(&def);
  c.attachedTo_ = target;
  c.builtCenter_ = center;
  c.builtHalf_ = half;
  c.builtAngle_ = angle;
  c.builtLayer_ = layer;
  if (target) target->massDirty_ = target->typeDirty_ = true;
  NoteQuickSync(c, target);
}

void PhysicsWorld::NoteQuickSync(BoxCollider& c, const Body* target) {
  const GameObject& obj = c.gameObject();
  // Only a collider on its own root object's body: then its box relative to the body depends on nothing but
  // that object's turn and scale and the collider's own settings.
  if (!target || &target->gameObject() != &obj || obj.Parent() || !c.fixture_) return;
  c.quickHierarchy_ = GameObject::HierarchyVersion();
  c.quickHost_ = target;
  c.quickRot_ = obj.transform.LocalRotation();
  c.quickScale_ = obj.transform.LocalScale();
}

void PhysicsWorld::ApplyType(Body& body) {
  body.typeDirty_ = false;
  b2Body* b = body.body_;
  b2BodyType type = ToBox2D(body.type_);
  float gravity = body.gravityScale_, drag = body.drag_;
  if (body.type_ == BodyType::Kinematic) {
    // Box2D never pairs a kinematic body with a static one, but a moving trigger must see platforms. A
    // kinematic body made only of triggers behaves the same as a weightless dynamic one (triggers are never
    // pushed), so it is simulated as that.
    bool solid = false, sensor = false;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) (f->IsSensor() ? sensor : solid) = true;
    if (sensor && !solid) type = b2_dynamicBody;
    gravity = 0;
    drag = 0;
  }
  if (body.type_ == BodyType::Static) gravity = drag = 0;
  if (b->GetType() != type) {
    b->SetType(type);
    body.massDirty_ = true;
  }
  b->SetGravityScale(gravity);
  b->SetLinearDamping(drag);
}

void PhysicsWorld::ApplyMass(Body& body) {
  body.massDirty_ = false;
  b2Body* b = body.body_;
  if (b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();  // centre of mass and inertia from the fixtures (density 1 each)
  bool solid = false;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) solid = solid || !f->IsSensor();
  b2MassData md;
  b->GetMassData(&md);
  b2MassData out;
  out.mass = body.mass_;
  out.center = solid ? md.center : b2Vec2(0, 0);
  out.I = (solid && md.mass > 0) ? md.I * (body.mass_ / md.mass) : 0.f;
  b->SetMassData(&out);
}

// ---- stepping ----

void PhysicsWorld::OnFixedStep(float dt) {
  auto start = Clock::now();
  SyncAll(true);
  for (auto& r : bodies_) {
    Body* b = r.Get();
    if (!b || !b->body_) continue;
    if (b->pendingImpulse_.x != 0 || b->pendingImpulse_.y != 0) {
      // Added before the body existed; applied now that its mass is known.
      if (b->type_ == BodyType::Dynamic) b->body_->ApplyLinearImpulseToCenter(B(b->pendingImpulse_), true);
      b->pendingImpulse_ = {};
    }
    if (b->pendingForce_.x != 0 || b->pendingForce_.y != 0) {
      // Box2D clears applied forces after each step, so this acts for exactly one step.
      if (b->type_ == BodyType::Dynamic) b->body_->ApplyForceToCenter(B(b->pendingForce_), true);
      b->pendingForce_ = {};
    }
  }
  auto solveStart = Clock::now();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  stats_.solverSeconds += Seconds(Clock::now() - solveStart);
  WriteBack();
  Dispatch();
  ++stats_.steps;
  stats_.stepSeconds += Seconds(Clock::now() - start);
}

void PhysicsWorld::WriteBack() {
  for (auto& r : bodies_) {
    Body* b = r.Get();
    if (!b || !b->body_ || b->type_ == BodyType::Static || !b->body_->IsAwake()) continue;
    Vec2 pos = V(b->body_->GetPosition());
    float rot = b->body_->GetAngle() / kDeg2Rad;
    bool turned = !Near(rot, b->syncedRot_, kPoseEpsilon);
    if (Near(pos, b->syncedPos_, kPoseEpsilon) && !turned) continue;
    Transform& t = b->transform();
    t.SetPosition(pos);
    if (turned) t.SetRotation(rot);
    // What the transform reads back is the reference: only a later change by code counts as a move.
    b->syncedPos_ = t.Position();
    b->syncedRot_ = t.Rotation();
  }
}

namespace {
// Who hears one side of a contact, and what they are told the other side is.
struct ContactSide {
  Ref<GameObject> receivers[2];  // the collider's object, and its body's object when that is another one
  Ref<GameObject> shownAs;       // what the other side is told it touched
};

ContactSide SideOf(BoxCollider& c, bool trigger) {
  ContactSide s;
  GameObject& own = c.gameObject();
  Body* body = c.AttachedBody();
  s.receivers[0] = Ref<GameObject>(&own);
  if (body && &body->gameObject() != &own) s.receivers[1] = Ref<GameObject>(&body->gameObject());
  // A trigger notice names the other collider's own object; a collision names the other body's object.
  s.shownAs = Ref<GameObject>(trigger || !body ? &own : &body->gameObject());
  return s;
}

void Deliver(const ContactSide& side, const Ref<GameObject>& other, bool trigger) {
  for (const auto& recv : side.receivers) {
    if (!recv) continue;
    std::vector<Ref<Component>> comps;
    for (auto& c : recv->Components()) comps.emplace_back(c.get());
    for (auto& rc : comps) {
      GameObject* me = recv.Get();
      GameObject* them = other.Get();
      if (!me || !LiveObject(*me) || !them) return;  // this side went away in an earlier handler
      Component* c = rc.Get();
      if (!c || c->IsDestroyed() || !c->Enabled()) continue;
      if (trigger) c->OnTriggerEnter(*them);
      else c->OnCollisionEnter(*them);
    }
  }
}
}  // namespace

void PhysicsWorld::Dispatch() {
  // A contact whose colliders are both live when its turn comes reaches both sides (the other side may be
  // removed by the first side's handler, yet it did touch); a later contact of a collider switched off or
  // removed meanwhile is dropped, so a shot that removes itself on impact hits one target only.
  std::vector<ContactNote> notes = recorder_->TakeNotes();
  for (auto& n : notes) {
    if (!LiveCollider(n.a.Get()) || !LiveCollider(n.b.Get())) continue;
    ContactSide a = SideOf(*n.a, n.trigger);
    ContactSide b = SideOf(*n.b, n.trigger);
    Deliver(a, b.shownAs, n.trigger);
    Deliver(b, a.shownAs, n.trigger);
  }
}

void PhysicsWorld::OnSceneUnload() { recorder_->Clear(); }

// ---- queries ----

void PhysicsWorld::FlushForQuery() {
  if (dirty_) SyncAll(false);
}

bool PhysicsWorld::Queryable(const b2Fixture* f, int layerMask) const {
  const BoxCollider* c = ContactRecorder::ColliderOf(f);
  if (!c || c->IsDestroyed() || !c->Enabled()) return false;
  if (f->IsSensor() && !queriesHitTriggers) return false;
  const GameObject& o = c->gameObject();
  return !o.IsDestroyed() && Layers::InMask(o.Layer(), layerMask);
}

namespace {
RaycastHit MakeHit(b2Fixture* f, Vec2 point, Vec2 normal, float fraction, float length) {
  BoxCollider* c = ContactRecorder::ColliderOf(f);
  RaycastHit hit;
  hit.object = Ref<GameObject>(&c->gameObject());
  hit.collider = Ref<BoxCollider>(c);
  hit.body = c->AttachedBody();
  hit.point = point;
  hit.normal = normal;
  hit.fraction = fraction;
  hit.distance = fraction * length;
  return hit;
}

class NearestRay : public b2RayCastCallback {
 public:
  explicit NearestRay(std::function<bool(const b2Fixture*)> accept) : accept_(std::move(accept)) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!accept_(f)) return -1;  // not this one; go on as if it were not there
    if (!best || fraction < bestFraction) {
      best = f;
      bestPoint = point;
      bestNormal = normal;
      bestFraction = fraction;
    }
    return fraction;  // nothing farther than this can be the nearest
  }
  b2Fixture* best = nullptr;
  b2Vec2 bestPoint{0, 0}, bestNormal{0, 0};
  float bestFraction = 1;

 private:
  std::function<bool(const b2Fixture*)> accept_;
};

class CollectAabb : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
  std::vector<b2Fixture*> found;
};

// Box2D's exact overlap test (b2TestOverlap: a GJK distance between the shapes, less their skins, under
// 10 b2_epsilon) read off two upright boxes directly: the probe's box `probe` and the fixture's, when its
// polygon and its body are unturned, as nearly all are. 1: they overlap, 0: they do not, -1: not decided here
// (a turned box, or a gap within a hair of the threshold, where rounding could tip it); the caller then asks
// Box2D, so the answer is always the one Box2D gives.
int UprightOverlap(const b2Fixture* f, const b2AABB& probe) {
  const b2Shape* shape = f->GetShape();
  if (shape->GetType() != b2Shape::e_polygon) return -1;
  const auto* poly = static_cast<const b2PolygonShape*>(shape);
  const b2Transform& xf = f->GetBody()->GetTransform();
  if (poly->m_count != 4 || xf.q.s != 0 || xf.q.c != 1) return -1;
  b2Vec2 lo = poly->m_vertices[0], hi = lo;
  for (int32 i = 0; i < 4; ++i) {
    const b2Vec2& n = poly->m_normals[i];
    if (n.x != 0 && n.y != 0) return -1;
    lo = b2Min(lo, poly->m_vertices[i]);
    hi = b2Max(hi, poly->m_vertices[i]);
  }
  lo += xf.p;
  hi += xf.p;
  // How far apart the boxes are along each axis (negative: they overlap along it).
  float gx = std::max(probe.lowerBound.x - hi.x, lo.x - probe.upperBound.x);
  float gy = std::max(probe.lowerBound.y - hi.y, lo.y - probe.upperBound.y);
  if (!std::isfinite(gx) || !std::isfinite(gy)) return -1;
  gx = std::max(gx, 0.f);
  gy = std::max(gy, 0.f);
  const float gap2 = gx * gx + gy * gy;
  constexpr float kHair = 1e-3f;
  const float touch = poly->m_radius + 10 * b2_epsilon;
  if (gap2 < (touch - kHair) * (touch - kHair) || (gx == 0 && gy == 0)) return 1;
  if (gap2 > (touch + kHair) * (touch + kHair)) return 0;
  return -1;
}

// A sort key for a hit: the distance's bits above (non-negative floats sort as their bits do), the hit's
// place in the tree's order below, so a plain sort keeps equal distances in that order. A distance that is
// not a number sorts last.
uint64_t DistanceKey(float distance, size_t index) {
  uint32_t bits;
  std::memcpy(&bits, &distance, sizeof bits);
  if (std::isnan(distance)) bits = 0xffffffffu;
  return (uint64_t{bits} << 32) | static_cast<uint32_t>(index);
}

// The probe box of a box cast or overlap; false when the size cannot make a box.
bool MakeProbe(Vec2 size, float angleDeg, b2PolygonShape& box) {
  if (!(size.x >= 2 * kMinHalfExtent && size.y >= 2 * kMinHalfExtent) || !std::isfinite(size.x) ||
      !std::isfinite(size.y) || !std::isfinite(angleDeg))
    return false;
  box.SetAsBox(size.x / 2, size.y / 2);
  box.m_radius = 0;  // an exact box: no contact skin on the probe
  return true;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  Vec2 dir;
  if (!CastInput("Raycast", origin, direction, distance, dir)) return std::nullopt;
  FlushForQuery();
  NearestRay cb([this, layerMask](const b2Fixture* f) { return Queryable(f, layerMask); });
  // Box2D's ray test skips a box that contains the origin, which is what keeps a cast off its caster.
  world_->RayCast(&cb, B(origin), B(origin + dir * distance));
  if (!cb.best) return std::nullopt;
  return MakeHit(cb.best, V(cb.bestPoint), V(cb.bestNormal), cb.bestFraction, distance);
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction,
                                                float distance, int layerMask) {
  Vec2 dir;
  if (!CastInput("BoxCast", origin, direction, distance, dir)) return std::nullopt;
  b2PolygonShape box;
  if (!MakeProbe(size, angleDeg, box)) {
    Log::Once("boxcast-size", LogLevel::Warning, "BoxCast: box size must be positive; nothing is hit");
    return std::nullopt;
  }
  FlushForQuery();
  b2Transform start(B(origin), b2Rot(angleDeg * kDeg2Rad));
  b2Vec2 travel = B(dir * distance);
  b2AABB from, to, swept;
  box.ComputeAABB(&from, start, 0);
  to.lowerBound = from.lowerBound + travel;
  to.upperBound = from.upperBound + travel;
  swept.Combine(from, to);
  CollectAabb candidates;
  world_->QueryAABB(&candidates, swept);

  b2Fixture* best = nullptr;
  b2ShapeCastOutput bestOut;
  bestOut.point.SetZero();  // b2Vec2 does not initialise itself
  bestOut.normal.SetZero();
  bestOut.lambda = 1;
  bestOut.iterations = 0;
  for (b2Fixture* f : candidates.found) {
    if (!Queryable(f, layerMask)) continue;
    const b2Transform& xf = f->GetBody()->GetTransform();
    if (b2TestOverlap(f->GetShape(), 0, &box, 0, xf, start)) continue;  // already touching at the start
    b2ShapeCastInput in;
    in.proxyA.Set(f->GetShape(), 0);
    in.proxyB.Set(&box, 0);
    in.transformA = xf;
    in.transformB = start;
    in.translationB = travel;
    b2ShapeCastOutput out;
    if (!b2ShapeCast(&out, &in)) continue;
    if (!best || out.lambda < bestOut.lambda) {
      best = f;
      bestOut = out;
    }
  }
  if (!best) return std::nullopt;
  Vec2 normal = V(bestOut.normal);
  if (normal.x * dir.x + normal.y * dir.y > 0) normal = -normal;  // out of the hit box, against the cast
  return MakeHit(best, V(bestOut.point), normal, bestOut.lambda, distance);
}

std::vector<Ref<BoxCollider>> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDeg, int layerMask) {
  std::vector<Ref<BoxCollider>> out;
  b2PolygonShape box;
  if (!MakeProbe(size, angleDeg, box) || !Finite(center)) {
    Log::Once("overlapbox-size", LogLevel::Warning, "OverlapBox: box size must be positive; nothing is found");
    return out;
  }
  FlushForQuery();
  b2Transform xf(B(center), b2Rot(angleDeg * kDeg2Rad));
  b2AABB aabb;
  box.ComputeAABB(&aabb, xf, 0);
  // The scratch lists are borrowed for the call, so they keep their room from one query to the next.
  CollectAabb candidates;
  candidates.found.swap(queryFixtures_);
  candidates.found.clear();
  world_->QueryAABB(&candidates, aabb);
  std::vector<uint64_t> keys;
  keys.swap(queryKeys_);
  keys.clear();
  std::vector<BoxCollider*> hits;
  hits.swap(queryHits_);
  hits.clear();
  const bool upright = angleDeg == 0;
  for (b2Fixture* f : candidates.found) {
    if (!Queryable(f, layerMask)) continue;
    int quick = upright ? UprightOverlap(f, aabb) : -1;
    if (quick == 0) continue;
    if (quick < 0 && !b2TestOverlap(f->GetShape(), 0, &box, 0, f->GetBody()->GetTransform(), xf)) continue;
    BoxCollider* c = ContactRecorder::ColliderOf(f);
    hits.push_back(c);
    keys.push_back(DistanceKey((c->WorldCenter() - center).Length(), hits.size() - 1));
  }
  // Nearest first, so a caller taking the first one gets a stable answer; equal distances keep the order
  // the tree gave them.
  std::sort(keys.begin(), keys.end());
  out.reserve(keys.size());
  for (uint64_t k : keys) out.emplace_back(hits[static_cast<uint32_t>(k)]);
  queryFixtures_.swap(candidates.found);
  queryKeys_.swap(keys);
  queryHits_.swap(hits);
  return out;
}

// ---- settings ----

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) {
    Log::Warn("IgnoreLayerCollision: layers must be 0..31 (got ", a, ", ", b, ")");
    return;
  }
  uint32_t bitB = 1u << b, bitA = 1u << a;
  if (ignore) {
    ignored_[a] |= bitB;
    ignored_[b] |= bitA;
  } else {
    ignored_[a] &= ~bitB;
    ignored_[b] &= ~bitA;
  }
  refilter_ = true;
  dirty_ = true;
}

bool PhysicsWorld::IsLayerCollisionIgnored(int a, int b) const {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return false;
  return (ignored_[a] >> b) & 1u;
}

Vec2 PhysicsWorld::Gravity() const { return V(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 g) {
  if (!Finite(g)) return;
  world_->SetGravity(B(g));
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

int PhysicsWorld::SimulatedBodyCount() const { return world_->GetBodyCount(); }

}  // namespace eng
