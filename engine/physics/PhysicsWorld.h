#pragma once
// The physics service: owns the Box2D world (1 unit = 1 metre, gravity (0, -9.81)) and steps it once per fixed
// step of game time. Around each step it
//   1. syncs: makes Box2D bodies and fixtures for new or changed components, places bodies whose transform was
//      moved by code, and applies the force-mode forces added since the last step;
//   2. steps Box2D;
//   3. writes the moved bodies' poses back to their transforms;
//   4. hands out the contact-begin notices (OnCollisionEnter / OnTriggerEnter on both objects).
// Queries (ray and box casts, overlaps) see the world as of the last step plus any collider made or reshaped
// since; they never report a collider that already holds the cast's start, so a fighter casting from inside
// its own box does not find itself.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

class b2World;
class b2Body;
class b2Fixture;

namespace eng {

class Engine;
class Body;
class BoxCollider;
class ContactRecorder;

class PhysicsWorld : public EngineService {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  // The current engine's physics world (created on first use).
  static PhysicsWorld& Get();

  void OnFixedStep(float dt) override;
  void OnSceneUnload() override;

  // ---- queries ----
  std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask);
  std::optional<RaycastHit> BoxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                    int layerMask);
  std::vector<Ref<BoxCollider>> OverlapBox(Vec2 center, Vec2 size, float angleDeg, int layerMask);
  bool queriesHitTriggers = true;

  // ---- layer collision matrix ----
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool IsLayerCollisionIgnored(int a, int b) const;

  Vec2 Gravity() const;
  void SetGravity(Vec2 g);

  // ---- measurement (benchmarks) ----
  struct Stats {
    int64_t steps = 0;
    double solverSeconds = 0;  // wall time inside Box2D's step
    double stepSeconds = 0;    // wall time of whole fixed steps (sync, Box2D, write-back, notices)
  };
  const Stats& GetStats() const { return stats_; }
  void ResetStats() { stats_ = {}; }
  int SimulatedBodyCount() const;
  // Every collider taking part (enabled on a live object), and a number that moves on when one joins or leaves,
  // so a list drawn from them (the static platforms under the shadows) is made again only then.
  const std::vector<Ref<BoxCollider>>& Colliders() const { return colliders_; }
  uint64_t CollidersVersion() const { return collidersVersion_; }

  // ---- used by Body and BoxCollider ----
  void Register(Body& body);
  void Unregister(Body& body);
  void Register(BoxCollider& collider);
  void Unregister(BoxCollider& collider);
  void MarkDirty() { dirty_ = true; }
  // Brings Box2D up to date with the components now (done before every step; queries do it when needed).
  void Sync() { SyncAll(true); }

 private:
  friend class ContactRecorder;

  void SyncAll(bool placeMoved);
  void SyncBody(Body& body, bool placeMoved);
  void SyncCollider(BoxCollider& collider, bool placeMoved);
  bool FitsAsSynced(const BoxCollider& collider) const;
  void NoteQuickSync(BoxCollider& collider, const Body* target);
  void DestroyBody(Body& body);
  void DestroyFixture(BoxCollider& collider);
  void ApplyMass(Body& body);
  void ApplyType(Body& body);
  void WriteBack();
  void Dispatch();
  void FlushForQuery();
  bool Queryable(const b2Fixture* f, int layerMask) const;

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::vector<Ref<Body>> bodies_;
  std::vector<Ref<BoxCollider>> colliders_;
  uint64_t collidersVersion_ = 0;
  std::array<uint32_t, 32> ignored_{};  // bit b of row a: layers a and b do not collide
  // Room kept between overlap queries: the candidates, the hits and their sort keys.
  std::vector<b2Fixture*> queryFixtures_;
  std::vector<BoxCollider*> queryHits_;
  std::vector<uint64_t> queryKeys_;
  bool dirty_ = true;
  bool refilter_ = false;
  Stats stats_;
};

}  // namespace eng
