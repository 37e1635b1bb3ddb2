// The start of a run and one profile save, in process:
//  - boot to the first "Menu" frame: a fresh engine, the boot scene and its loading step, until the title
//    screen has run one frame (what a player waits through at launch, headless so the GPU is not measured);
//  - one SaveGame: the whole profile (32 entries, the quest lists as JSON) written in one commit, after a
//    battle-like change to it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/core/DataController.h"
#include "game/core/GameManager.h"
#include "game/core/MenuController.h"
#include "game/core/SaveGameController.h"

namespace {

std::filesystem::path FreshDir(const char* tag) {
  static int n = 0;
  auto p = std::filesystem::temp_directory_path() /
           (std::string("bench-") + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

eng::EngineConfig Headless(const std::filesystem::path& dir) {
  eng::EngineConfig cfg;
  cfg.headless = true;
  cfg.seed = 1;
  cfg.dataDir = dir;
  return cfg;
}

void BM_BootToFirstMenuFrame(benchmark::State& state) {
  eng::Log::SetMinLevel(eng::LogLevel::Warning);
  int64_t frames = 0;
  double sim = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto dir = FreshDir("boot");  // a first launch: no profile yet
    GameManager::ResetProfile();
    GameManager::ResetRun();
    MenuController::directStage = -1;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    {
      eng::Engine engine(Headless(dir));
      engine.Service<eng::Renderer>();
      eng::SceneManager::LoadScene(eng::SceneManager::FirstScene());
      bool inMenu = false;
      while (!inMenu && engine.Clock().frameCount < 60 * 60) {
        inMenu = eng::SceneManager::ActiveSceneName() == "Menu";  // active since the end of the last frame
        engine.Step(engine.Config().fixedFrameDt);
      }
      if (!inMenu) state.SkipWithError("the boot never reached the title screen");
      frames = engine.Clock().frameCount;
      sim = engine.Clock().time;
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      state.PauseTiming();  // the shutdown is not part of the boot
    }
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["sim_seconds"] = sim;
}
BENCHMARK(BM_BootToFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SaveGame(benchmark::State& state) {
  eng::Log::SetMinLevel(eng::LogLevel::Warning);
  const auto dir = FreshDir("save");
  {
    GameManager::ResetProfile();
    GameManager::ResetRun();
    eng::Engine engine(Headless(dir));
    DataController::LoadDataMission();  // both quest lists filled, as after the title screen
    int n = 0;
    for (auto _ : state) {
      state.PauseTiming();
      // What a won battle changes: gold, diamonds, the stage's stars and a quest's progress.
      ++n;
      GameManager::totalCoin += 500;
      GameManager::totalGem += 1;
      GameManager::key_star[static_cast<size_t>(n % 105)] = 1 + n % 3;
      if (!DataController::ListSystemQuest.empty()) DataController::ListSystemQuest[11].progress = n;
      state.ResumeTiming();
      if (!SaveGameController::SaveGame()) {
        state.SkipWithError("the save failed");
        break;
      }
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
