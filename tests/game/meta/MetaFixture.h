#pragma once
// A headless game for the hub, map and quest tests: a fresh engine with its own data directory, the fresh
// profile and run state with full quest lists, the quest tracker running, the device clock pinned, English
// terms, and ad timings short enough to step through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/App.h"
#include "game/core/DataController.h"
#include "game/core/GameManager.h"
#include "game/core/MenuController.h"
#include "game/meta/AllMissionManager.h"
#include "platform/AdNetwork.h"
#include "platform/Device.h"
#include "platform/ServiceSettings.h"
#include "tests/support/GameTestBase.h"

class MetaFixture : public EngineTestBase {
 protected:
  using G = GameManager;
  static constexpr float kFrame = 1.f / 60.f;

  MetaFixture() : EngineTestBase(kFrame, 7) {
    Device::Get().PinClock({2026, 2, 9, 10, 0, 0});  // day 40 of the year
    MenuController::EnsureTermTables();
    eng::Localization::Global().SetLanguage("English");
    UseAdTimings();
    DataController::LoadDataMission();
    AllMissionManager::Instance();
  }

  // The ad, purchase, rating and social services, as the title screen starts them.
  void StartServices(const AdScript& script = {}) {
    AdNetwork::Get().SetScript(script);
    if (App* app = App::Instance()) app->Init();
  }
  // Loads a scene and runs its first frame (creation and OnStart).
  void Enter(const std::string& scene) {
    eng::SceneManager::LoadScene(scene);
    engine_.StepFrames(2);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), scene);
  }
  template <class T> static T* Find() { return eng::FindObjectOfType<T>(); }
  static eng::GameObject* Obj(const std::string& name) { return eng::GameObject::Find(name); }
  static eng::GameObject* Any(const std::string& name) { return eng::GameObject::FindAny(name); }
  static bool Shown(const std::string& name) {
    eng::GameObject* o = Any(name);
    return o && o->ActiveInHierarchy();
  }
  // Presses the active button of that name; false when there is none (or it ignores presses).
  static bool Click(const std::string& name, eng::GameObject* under = nullptr) {
    eng::GameObject* o = under ? under->FindDeep(name) : Obj(name);
    if (!o || !o->ActiveInHierarchy()) return false;
    auto* b = o->GetComponent<eng::Button>();
    return b && b->Click();
  }
  static std::string TextOf(const eng::Ref<eng::Text>& t) { return t ? t->DisplayedText() : "<none>"; }
  // A placeholder for an overlay this build does not have yet, so the opener's placement can be seen.
  static void StandIn(const std::string& path) {
    if (!eng::Assets::HasTemplate(path)) eng::Assets::RegisterTemplate(path, [](eng::GameObject& root) { root.SetUi(true); });
  }
  // A swipe by the finger from one screen point to another, over a few frames.
  void Swipe(eng::Vec2 from, eng::Vec2 to) {
    eng::Input& input = engine_.Service<eng::Input>();
    input.InjectFingerDown(0, from);
    engine_.StepFrames(1);
    for (int i = 1; i <= 4; ++i) {
      input.InjectFingerMove(0, from + (to - from) * (static_cast<float>(i) / 4.f));
      engine_.StepFrames(1);
    }
    input.InjectFingerUp(0, to);
    engine_.StepFrames(1);
  }
  static QuestMain& System(int id) { return *DataController::GetQuestSystemByID(id); }
  static QuestMain& Daily(int id) { return *DataController::GetQuestDailyByID(id); }

};
