#include "app/bench/CrowdBox2dBench.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/bench/CrowdLayout.h"
#include "app/bench/WalkerBrain.h"
#include "engine/core/Random.h"

namespace {
// The engine's step settings, so the two variants ask Box2D for the same work.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr uint16 kFloorBit = 0x0001;
constexpr uint16 kWalkerBit = 0x0002;

struct Walker {
  b2Body* body = nullptr;
  WalkerBrain brain;
  float hopIn = 0;  // counts down like the engine's repeating timer
  long hops = 0;
};

// Collects the walkers' fixtures of one query, as the engine's overlap does before its own filtering.
class WalkerQuery : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    if (f->GetFilterData().categoryBits & kWalkerBit) found.push_back(f->GetBody());
    return true;
  }
  std::vector<b2Body*> found;
};
}  // namespace

CrowdRun RunCrowdBox2dBench(int count, int frames, uint64_t seed) {
  eng::Rng rng(seed);  // seeded as the engine seeds its own, so the drops and hop rolls are the same
  b2World world(b2Vec2(0, -9.81f));

  for (const CrowdBox& box : CrowdLayout::Boxes()) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(box.centre.x, box.centre.y);
    b2Body* b = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(box.size.x / 2, box.size.y / 2);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.friction = CrowdLayout::kFriction;
    fd.filter.categoryBits = kFloorBit;
    b->CreateFixture(&fd);
  }

  std::vector<WalkerDrop> drops = CrowdLayout::Drops(rng, count);
  std::vector<Walker> walkers(drops.size());
  const eng::Vec2 size = CrowdLayout::kWalkerSize;
  for (size_t i = 0; i < drops.size(); ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(drops[i].position.x, drops[i].position.y);
    def.gravityScale = CrowdLayout::kGravityScale;
    def.fixedRotation = true;
    b2Body* b = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(size.x / 2, size.y / 2);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = CrowdLayout::kWalkerMass / (size.x * size.y);
    fd.friction = CrowdLayout::kFriction;
    fd.filter.categoryBits = kWalkerBit;
    fd.filter.maskBits = kFloorBit;  // walkers pass through each other
    b->CreateFixture(&fd);
    walkers[i].body = b;
    walkers[i].brain.targetX = drops[i].targetX;
    walkers[i].hopIn = drops[i].firstHop;
  }

  b2AABB area;
  area.lowerBound.Set(CrowdLayout::kQueryCentre.x - CrowdLayout::kQuerySize.x / 2,
                      CrowdLayout::kQueryCentre.y - CrowdLayout::kQuerySize.y / 2);
  area.upperBound.Set(CrowdLayout::kQueryCentre.x + CrowdLayout::kQuerySize.x / 2,
                      CrowdLayout::kQueryCentre.y + CrowdLayout::kQuerySize.y / 2);
  WalkerQuery query;
  query.found.reserve(walkers.size());
  size_t fewest = walkers.size(), most = 0;
  const float dt = CrowdLayout::kFrameDt;

  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  // The engine's frame order: step, steer, query, then the hop timers (their force acts at the next step).
  for (int f = 0; f < frames; ++f) {
    world.Step(dt, kVelocityIterations, kPositionIterations);
    for (Walker& w : walkers) {
      float vx = w.brain.Think(w.body->GetPosition().x, dt);
      w.body->SetLinearVelocity(b2Vec2(vx, w.body->GetLinearVelocity().y));
    }
    query.found.clear();
    world.QueryAABB(&query, area);
    fewest = std::min(fewest, query.found.size());
    most = std::max(most, query.found.size());
    for (Walker& w : walkers) {
      w.hopIn -= dt;
      if (w.hopIn > 1e-6f) continue;
      w.hopIn += CrowdLayout::kHopEvery;
      if (rng.Value() >= CrowdLayout::kHopChance) continue;
      w.body->ApplyForceToCenter(b2Vec2(0, CrowdLayout::kHopForce), true);
      ++w.hops;
    }
  }
  auto end = Clock::now();

  CrowdRun run;
  run.count = count;
  run.frames = frames;
  run.wallSeconds = std::chrono::duration<double>(end - start).count();
  run.physicsSteps = frames;
  run.fewestFound = frames > 0 ? fewest : 0;
  run.mostFound = most;
  for (const Walker& w : walkers) {
    run.hops += w.hops;
    run.attacks += w.brain.Attacks();
  }
  return run;
}
