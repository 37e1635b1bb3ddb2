#pragma once
// A headless game for one test: a fresh engine with its own data directory, the fresh profile and run state,
// the device as the machine reports it, English term tables, and ad timings short enough to step through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "game/core/GameManager.h"
#include "game/core/MenuController.h"
#include "game/core/TestGame.h"
#include "platform/Device.h"
#include "platform/ServiceSettings.h"

class GameFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  GameFixture() : dataDir_(NewDataDir()), engine_(Config(dataDir_)) {
    GameManager::ResetProfile();
    GameManager::ResetRun();
    Device::Get().Reset();
    MenuController::directStage = -1;
    TestGame::EnableTestAids(false);
    // The shipped tables, whatever an earlier case put in the shared localisation.
    eng::Localization::Global().LoadDirectory(eng::Assets::ContentDir() / "lang");
    eng::Localization::Global().SetLanguage("English");
    eng::Time::SetTimeScale(1);
    ServiceSettings s;
    s.rewardedReadySeconds = 0.5f;
    s.videoSeconds = 1;
    s.interstitialLoadSeconds = 0.2f;
    ServiceSettings::Override(s);
  }
  ~GameFixture() override {
    ServiceSettings::Reload();
    eng::Localization::Global().SetLanguage("English");
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  // A directory of its own for each test, so no profile leaks from one case into the next.
  static std::filesystem::path NewDataDir() {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           ("dh-flow-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  }
  static eng::EngineConfig Config(const std::filesystem::path& dataDir) {
    eng::EngineConfig c;
    c.headless = true;
    c.fixedFrameDt = kFrame;
    c.seed = 11;
    c.dataDir = dataDir;
    return c;
  }

  // Active objects of this name in the loaded scenes.
  static int CountActive(const std::string& name) {
    int n = 0;
    for (eng::Scene* s : eng::Engine::Get().LoadedScenes())
      for (size_t i = 0; i < s->ObjectCount(); ++i)
        if (eng::GameObject* o = s->ObjectAt(i); o && !o->IsDestroyed() && o->ActiveInHierarchy() && o->Name() == name)
          ++n;
    return n;
  }

  std::filesystem::path dataDir_;
  eng::Engine engine_;
};
