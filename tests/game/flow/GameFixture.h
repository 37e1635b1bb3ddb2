#pragma once
// A headless game for one test: the shared base's engine, data directory and fresh profile, English term
// tables, and ad timings short enough to step through.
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
#include "tests/support/GameTestBase.h"

class GameFixture : public EngineTestBase {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  GameFixture() : EngineTestBase(kFrame, 11) {
    UseShippedTerms();
    UseAdTimings();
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
};
