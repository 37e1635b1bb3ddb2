// Frame cost of a busy scene: 1,000 objects, each with one component that moves it a little in Update and
// one tween looping forever, per Engine::Step(1/60). The tweens=0 run is the same scene without tweens, so the
// difference is what the tween phase costs.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace {

class Drifter : public eng::Component {
 public:
  void Update() override {
    eng::Vec2 p = transform().LocalPosition();
    transform().SetLocalPosition({p.x + 0.001f, p.y});
  }
};

void BM_FrameWith1000UpdatingAndTweenedObjects(benchmark::State& state) {
  const bool withTweens = state.range(0) != 0;
  eng::Log::SetMinLevel(eng::LogLevel::Warning);
  eng::EngineConfig cfg;
  cfg.headless = true;
  eng::Engine engine(cfg);
  for (int i = 0; i < 1000; ++i) {
    eng::GameObject& o = eng::GameObject::Create("obj" + std::to_string(i));
    o.transform.SetLocalPosition({i * 0.01f, 0});
    o.AddComponent<Drifter>();
    if (withTweens)
      eng::Tweens::Scale(o, 1.2f, 0.5f + i * 0.001f).SetEase(eng::Ease::OutSine).SetLoops(-1, eng::LoopType::Yoyo);
  }
  engine.StepFrames(2);  // past the start phase
  for (auto _ : state) engine.Step(1.f / 60.f);
  state.counters["objects"] = 1000;
}
BENCHMARK(BM_FrameWith1000UpdatingAndTweenedObjects)->ArgName("tweens")->Arg(1)->Arg(0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
