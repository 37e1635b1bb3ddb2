#include "app/GameApp.h"

#include <iostream>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"

int GameApp::Run() {
  eng::EngineConfig cfg;
  cfg.headless = cl_.headless;
  cfg.fixedFrameDt = cl_.fixedDt;
  cfg.seed = cl_.seed;
  cfg.dataDir = cl_.dataDir.empty() ? eng::SettingsStore::DefaultDataDir() : std::filesystem::path(cl_.dataDir);
  eng::Engine engine(cfg);

  std::string first = eng::SceneManager::FirstScene();
  if (first.empty()) {
    std::cerr << "game: no scene is registered\n";
    return 1;
  }
  eng::SceneManager::LoadScene(first);

  int64_t maxFrames = cl_.frames ? *cl_.frames : -1;
  double maxSeconds = cl_.seconds ? *cl_.seconds : -1;
  if (cl_.headless && maxFrames < 0 && maxSeconds < 0) maxFrames = 60 * 60 * 10;  // a headless run always ends
  while (!engine.QuitRequested()) {
    engine.Step(cfg.fixedFrameDt);
    if (maxFrames >= 0 && engine.Clock().frameCount >= maxFrames) break;
    if (maxSeconds >= 0 && engine.Clock().time >= maxSeconds - 1e-6) break;
  }
  engine.NotifyQuit();
  return 0;
}
