#pragma once
// A headless game for the tutorial tests: a fresh engine with its own data directory, a brand-new profile
// (Tutorial 0), English terms, and taps that go through the real finger input and hit test, so a tap reaches
// only what the overlay's shade leaves uncovered.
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
#include "game/battle/TutorialController.h"
#include "game/core/GameManager.h"
#include "game/core/MenuController.h"
#include "platform/Device.h"
#include "platform/ServiceSettings.h"
#include "tests/support/GameTestBase.h"

class TutorialFixture : public EngineTestBase {
 protected:
  using G = GameManager;
  static constexpr float kFrame = 1.f / 60.f;

  TutorialFixture() : EngineTestBase(kFrame, 3) {
    UseShippedTerms();
    UseAdTimings();
  }

  // Loads a scene and runs its first frame.
  void Enter(const std::string& scene) {
    eng::SceneManager::LoadScene(scene);
    engine_.StepFrames(2);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), scene);
  }
  // The battle of stage index `stage`, entered as the stage window does (through the loading scene).
  void EnterBattle(int stage) {
    G::stage = stage;
    G::indexLoading = 1;
    eng::SceneManager::LoadScene("Loading");
    StepUntil([] { return eng::SceneManager::ActiveSceneName() == "GamePlay"; }, 10);
    engine_.StepFrames(2);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");
  }

  // A finger down and up on the centre of the named active element, a frame each; false when it is not on
  // screen. The press goes to whatever the hit test finds there.
  bool Tap(const std::string& name) {
    eng::GameObject* o = eng::GameObject::Find(name);
    auto r = o ? eng::UiSystem::ScreenRect(*o) : std::nullopt;
    if (!r) return false;
    eng::Input& input = engine_.Service<eng::Input>();
    input.InjectFingerDown(0, r->Center());
    engine_.StepFrames(1);
    input.InjectFingerUp(0, r->Center());
    engine_.StepFrames(1);
    return true;
  }

  template <class Pred>
  bool StepUntil(Pred pred, float limitSeconds) {
    for (int i = 0; i < static_cast<int>(limitSeconds / kFrame) && !pred(); ++i) engine_.StepFrames(1);
    return pred();
  }

  // The live overlay holding the named button above its shade, or nullptr.
  static TutorialController* PointerOver(const std::string& button) {
    eng::GameObject* b = eng::GameObject::FindAny(button);
    eng::GameObject* parent = b ? b->Parent() : nullptr;
    auto* t = parent ? parent->GetComponent<TutorialController>() : nullptr;
    return t && !parent->IsDestroyed() ? t : nullptr;
  }
  // Live overlays in the scene.
  static int Overlays() {
    int n = 0;
    for (auto* t : eng::FindObjectsOfType<TutorialController>(true)) n += t->gameObject().IsDestroyed() ? 0 : 1;
    return n;
  }
  static std::string Hint(const TutorialController* t) {
    return t && t->textHint ? t->textHint->DisplayedText() : "<none>";
  }

};
