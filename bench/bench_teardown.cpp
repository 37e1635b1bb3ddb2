// Cost of tearing a scene down: N objects (a tenth of them roots, each with nine children; every object with
// one component that has the usual hooks) are built, then a scene change destroys them all. Only the frame
// that does the change is timed; it should grow in step with N.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

class Ticker : public eng::Component {
 public:
  void Update() override { ++ticks; }
  void OnDestroy() override { ++ticks; }
  int ticks = 0;
};

void BuildScene(int objects) {
  for (int i = 0; i < objects / 10; ++i) {
    eng::GameObject& root = eng::GameObject::Create("root" + std::to_string(i));
    root.AddComponent<Ticker>();
    for (int j = 0; j < 9; ++j) eng::GameObject::Create("child", &root).AddComponent<Ticker>();
  }
}

void BM_TearDownSceneOfNObjects(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  eng::Log::SetMinLevel(eng::LogLevel::Warning);
  eng::SceneManager::Register("TeardownFull", [objects](eng::Scene&) { BuildScene(objects); });
  eng::SceneManager::Register("TeardownEmpty", [](eng::Scene&) {});
  eng::Engine engine;
  for (auto _ : state) {
    state.PauseTiming();
    eng::SceneManager::LoadScene("TeardownFull");
    engine.StepFrames(2);  // built and started
    eng::SceneManager::LoadScene("TeardownEmpty");
    state.ResumeTiming();
    engine.Step(1.f / 60.f);  // the frame that tears the full scene down
  }
  state.counters["objects"] = objects;
  state.SetComplexityN(objects);
}
BENCHMARK(BM_TearDownSceneOfNObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
