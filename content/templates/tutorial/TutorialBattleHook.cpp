// Until the tutorial is finished, every battle carries the tutorial's companion on its driver: it points at
// the special attack and the second skill in the battles after the first (the driver itself only points in
// the first battle).
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/battle/TutorialBattle.h"
#include "game/battle/TutorialController.h"
#include "game/battle/UIGamePlay.h"
#include "game/core/GameManager.h"

namespace tutorial_battle_hook {
namespace {

struct BattleHook {
  BattleHook() {
    eng::SceneManager::OnSceneLoaded().Add([](const std::string& scene) {
      if (scene != "GamePlay" || GameManager::Tutorial >= TutorialController::kFinished) return;
      if (UIGamePlay* driver = eng::FindObjectOfType<UIGamePlay>()) TutorialBattle::Of(*driver);
    });
  }
};
const BattleHook hook;

}  // namespace
}  // namespace tutorial_battle_hook
