/*
 * Builds the crowd scene in a headless engine, times a fixed number of frames and gathers the
 * figures into a CrowdRun. The floor comes from CrowdLayout::Boxes and the walkers from
 * CrowdLayout::Drops; the hit scan is created after them. Setup is finished and the physics
 * counters are reset before the clock starts, and the results are read while the engine is still
 * alive.
 */
#include "app/bench/CrowdBench.h"

#include <chrono>
#include <string>
#include <vector>

#include "app/bench/CrowdHitScan.h"
#include "app/bench/CrowdLayout.h"
#include "app/bench/CrowdWalker.h"
#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using eng::GameObject;

CrowdRun RunCrowdBench(int count, int frames, uint64_t seed) {
  eng::EngineConfig cfg;
  cfg.headless = true;
  cfg.fixedFrameDt = CrowdLayout::kFrameDt;
  cfg.seed = seed;
  eng::Engine engine(cfg);

  std::vector<eng::Ref<CrowdWalker>> walkers;
  eng::Ref<CrowdHitScan> scan;
  {
    eng::ConstructionScope building;
    // Fighters pass through each other in battle; only the floor holds them.
    eng::Physics::IgnoreLayerCollision(eng::Layers::Enemy, eng::Layers::Enemy);
    int n = 0;
    for (const CrowdBox& box : CrowdLayout::Boxes()) {
      // The layout lists the ground first, so the boxes above it become platform1 to platform10.
      GameObject& o = GameObject::Create(n == 0 ? std::string("ground") : "platform" + std::to_string(n));
      ++n;
      o.SetTag("Platform");
      o.SetLayer(eng::Layers::Platform);
      o.transform.SetPosition(box.centre);
      o.AddComponent<eng::BoxCollider>().SetSize(box.size);
    }
    // Drawn from the engine's own generator, which is seeded through cfg, so the drops repeat for
    // a given seed.
    std::vector<WalkerDrop> drops = CrowdLayout::Drops(engine.Rng(), count);
    for (size_t i = 0; i < drops.size(); ++i) {
      GameObject& o = GameObject::Create("walker" + std::to_string(i));
      o.SetTag("Enemy");
      o.SetLayer(eng::Layers::Enemy);
      o.transform.SetPosition(drops[i].position);
      eng::Body& body = o.AddComponent<eng::Body>();
      body.SetMass(CrowdLayout::kWalkerMass);
      body.SetGravityScale(CrowdLayout::kGravityScale);
      eng::BoxCollider& box = o.AddComponent<eng::BoxCollider>();
      box.SetSize(CrowdLayout::kWalkerSize);
      box.SetFriction(CrowdLayout::kFriction);
      CrowdWalker& w = o.AddComponent<CrowdWalker>();
      w.brain.targetX = drops[i].targetX;
      w.firstHop = drops[i].firstHop;
      walkers.emplace_back(&w);
    }
    // Last, so its query sees the walkers after they have steered this frame.
    scan = &GameObject::Create("hitScan").AddComponent<CrowdHitScan>();
  }
  // Box2D bodies are made here, not in the first timed frame.
  eng::PhysicsWorld& physics = eng::PhysicsWorld::Get();
  physics.Sync();
  // Comes after Sync, so the counters start from zero together with the timed frames.
  physics.ResetStats();

  using Clock = std::chrono::steady_clock;
  // The clock encloses StepFrames alone, which keeps object creation out of wallSeconds.
  auto start = Clock::now();
  engine.StepFrames(frames);
  auto end = Clock::now();

  CrowdRun run;
  run.count = count;
  run.frames = frames;
  run.wallSeconds = std::chrono::duration<double>(end - start).count();
  run.physicsSteps = physics.GetStats().steps;
  run.box2dSeconds = physics.GetStats().solverSeconds;
  run.physicsSeconds = physics.GetStats().stepSeconds;
  // Without a scan object, querySeconds stays at -1, which CrowdRun uses for "not measured".
  if (CrowdHitScan* s = scan.Get()) {
    run.querySeconds = s->QuerySeconds();
    run.fewestFound = s->FewestFound();
    run.mostFound = s->MostFound();
  }
  // Totals are summed over the walkers whose references still resolve after the run.
  for (auto& r : walkers)
    if (CrowdWalker* w = r.Get()) {
      run.hops += w->Hops();
      run.attacks += w->brain.Attacks();
    }
  return run;
}
