#pragma once
// The physics world's Box2D callbacks. During a step Box2D may not be changed and game code must not run, so
// this only decides (layer matrix, one-way platforms) and writes down which colliders began touching; the
// world hands the notices out after the step.
#include <box2d/box2d.h>

#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class BoxCollider;
class PhysicsWorld;

struct ContactNote {
  Ref<BoxCollider> a;
  Ref<BoxCollider> b;
  bool trigger = false;
};

class ContactRecorder : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  explicit ContactRecorder(PhysicsWorld& world) : world_(world) {}

  // Notices collected since the last call, in the order Box2D reported them.
  std::vector<ContactNote> TakeNotes();
  void Clear();

  // b2ContactFilter
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  // b2ContactListener
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  // b2DestructionListener: fixtures that go with their body.
  void SayGoodbye(b2Joint*) override {}
  void SayGoodbye(b2Fixture* fixture) override;

  static BoxCollider* ColliderOf(const b2Fixture* f);

 private:
  void Note(b2Fixture* a, b2Fixture* b, bool trigger);
  // Solid only from above: the other fixture's lowest point must be at (or just under) the platform's top.
  static bool OneWayAllows(b2Fixture* platform, b2Fixture* other);

  PhysicsWorld& world_;
  std::vector<ContactNote> notes_;
  // One-way contacts that are touching but have not yet been solid: their begin notice waits for the first
  // step where they hold the other up, so passing up through a platform reports nothing.
  std::unordered_set<b2Contact*> waitingOneWay_;
};

}  // namespace eng
