// 300 dynamic bodies on 10 platforms for 60 s of game time, headless at 60 frames per second. Reports what one
// simulated second costs in wall time and the share of it spent inside Box2D's own step (the rest is our sync,
// write-back and contact notices, plus the engine's frame).
//   Pile:     everything collides; the bodies fall, stack up and come to rest (Box2D may let them sleep).
//   Fighters: fighters pass through each other (Enemy x Enemy ignored), run back and forth and hop now and
//             then, setting their velocity every frame as the game's fighters do, so nothing sleeps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
using namespace eng;

constexpr int kBodies = 300;
constexpr int kPlatforms = 10;
constexpr float kSimSeconds = 60;

// Counts landings, so contact notices are part of the cost.
int g_contacts = 0;
class LandingCounter : public Component {
 public:
  void OnCollisionEnter(GameObject&) override { ++g_contacts; }
};

// Runs left and right between turns, with a hop from time to time.
class Runner : public Component {
 public:
  float speed = 3;
  float turnEvery = 1.5f;
  float clock = 0;
  float hopIn = 2;
  void Update() override {
    Body* b = GetComponent<Body>();
    if (!b) return;
    clock += Time::DeltaTime();
    hopIn -= Time::DeltaTime();
    if (clock >= turnEvery) {
      clock -= turnEvery;
      speed = -speed;
    }
    b->SetVelocity({speed, b->Velocity().y});
    if (hopIn <= 0) {
      hopIn = 2.5f;
      b->AddForce({0, 480});
    }
  }
};

void Build(bool fighters) {
  Rng& rng = Engine::Get().Rng();
  for (int p = 0; p < kPlatforms; ++p) {
    GameObject& plat = GameObject::Create("platform" + std::to_string(p));
    plat.SetTag("Platform");
    plat.SetLayer(Layers::Platform);
    // Two columns of five shelves, 3 m apart.
    plat.transform.SetPosition({p % 2 == 0 ? -7.f : 7.f, 3.f * static_cast<float>(p / 2)});
    plat.AddComponent<BoxCollider>().SetSize({12, 0.5f});
  }
  if (fighters) Physics::IgnoreLayerCollision(Layers::Enemy, Layers::Enemy);
  for (int i = 0; i < kBodies; ++i) {
    GameObject& o = GameObject::Create("fighter" + std::to_string(i));
    o.SetTag("Enemy");
    o.SetLayer(Layers::Enemy);
    int shelf = i % kPlatforms;
    float x = (shelf % 2 == 0 ? -7.f : 7.f) + rng.Range(-5.5f, 5.5f);
    float y = 3.f * static_cast<float>(shelf / 2) + 1 + static_cast<float>(i / kPlatforms) * 1.3f;
    o.transform.SetPosition({x, y});
    Body& b = o.AddComponent<Body>();
    b.SetGravityScale(2);
    o.AddComponent<BoxCollider>().SetSize({0.6f, 1.2f});
    o.AddComponent<LandingCounter>();
    if (fighters) {
      Runner& r = o.AddComponent<Runner>();
      r.turnEvery = rng.Range(1.f, 2.f);
      r.hopIn = rng.Range(0.5f, 3.f);
    }
  }
}

void Run(benchmark::State& state, bool fighters) {
  using Clock = std::chrono::steady_clock;
  double wall = 0, solver = 0, physics = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EngineConfig cfg;
    cfg.headless = true;
    cfg.fixedFrameDt = 1.f / 60;
    cfg.seed = 11;
    Engine engine(cfg);
    Build(fighters);
    g_contacts = 0;
    engine.Step(0);  // creation and the first sync
    PhysicsWorld::Get().ResetStats();
    state.ResumeTiming();
    auto t0 = Clock::now();
    engine.StepSeconds(kSimSeconds);
    wall += std::chrono::duration<double>(Clock::now() - t0).count();
    state.PauseTiming();
    const auto& st = PhysicsWorld::Get().GetStats();
    solver += st.solverSeconds;
    physics += st.stepSeconds;
    steps += st.steps;
    state.ResumeTiming();
  }
  double n = static_cast<double>(state.iterations());
  state.counters["wall_ms_per_sim_s"] = wall / n / kSimSeconds * 1000;
  state.counters["box2d_share"] = solver / wall;
  state.counters["physics_share"] = physics / wall;
  state.counters["box2d_share_of_physics"] = solver / physics;
  state.counters["steps"] = static_cast<double>(steps) / n;
  state.counters["landings"] = g_contacts;
}

void BM_Pile(benchmark::State& state) { Run(state, false); }
void BM_Fighters(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_Pile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Fighters)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
