#pragma once
// The calls of the hub, the stage map and the upgrade screens into the tutorial overlay ("Tutorial"), whose
// component belongs to the tutorial: hand it the screen that opened it, and run its step machine when the
// pointed button is pressed.
// Kept per running engine; a link left empty does nothing, and the pointed button then simply works as usual.
#include <functional>

#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"

namespace eng {
class Component;
class Engine;
}
class MainController;
class SelectMapController;
class WindowStage;

class MetaLinks : public eng::EngineService {
 public:
  explicit MetaLinks(eng::Engine&) {}
  // The running engine's links.
  static MetaLinks& Get();

  std::function<void(eng::GameObject& overlay, MainController& hub)> tutorialMain;              // MainControllerTut
  std::function<void(eng::GameObject& overlay, SelectMapController& map)> tutorialSelectMap;     // SelectMapTut
  std::function<void(eng::GameObject& overlay, WindowStage& window)> tutorialWindowStage;       // WindowStageTut
  std::function<void(eng::GameObject& overlay, eng::Component& screen)> tutorialSystemWeapon;   // SystemWeaponTut
  std::function<void(eng::GameObject& overlay, eng::Component& screen)> tutorialSystemSkill;    // SystemSkillTut
  std::function<void(eng::GameObject& overlay)> tutorialPress;                                   // OnclickHandTutorial
  std::function<void(eng::GameObject& overlay, eng::Component& screen)> tutorialSystemHero;     // SystemHeroTut
};
