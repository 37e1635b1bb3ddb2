#pragma once
// What a screen that shows the tutorial's pointer asks of the overlay ("Tutorial") it created: take the screen
// that showed it (the hand-over, before the pointed button is lifted), and run the step when the pointed
// button is pressed. TutorialController implements it; a test may build the overlay with a stand-in instead.
//   if (TutorialOverlay* t = TutorialOverlay::On(overlay)) t->MainControllerTut(*this);
// An overlay without one (a build without the tutorial) is only a shade: the pointed button works as usual.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/TutorialScreens.h"

class SystemWinController;
class UIGamePlay;

class TutorialOverlay {
 public:
  virtual ~TutorialOverlay() = default;

  // The overlay's tutorial, or nullptr (also when the overlay is gone).
  static TutorialOverlay* On(eng::GameObject& overlay) { return overlay.GetComponent<TutorialOverlay>(); }
  static TutorialOverlay* On(const eng::Ref<eng::GameObject>& overlay) {
    eng::GameObject* o = overlay.Get();
    return o ? On(*o) : nullptr;
  }

  // ---- hand-over: the screen whose button is pointed at ----
  virtual void MainControllerTut(TutorialHubScreen& hub) = 0;
  virtual void SelectMapTut(TutorialMapScreen& map) = 0;
  virtual void WindowStageTut(eng::Component& window) = 0;  // the stage window answers no call
  virtual void SystemHeroTut(TutorialUpgradeScreen& screen) = 0;
  virtual void SystemSkillTut(TutorialUpgradeScreen& screen) = 0;
  virtual void SystemWeaponTut(TutorialWeaponScreen& screen) = 0;
  virtual void UIGamePlayTut(UIGamePlay& driver) = 0;
  virtual void SystemWinControllerTut(SystemWinController& screen) = 0;

  // The pointed button was pressed: advance the machine.
  virtual void OnclickHandTutorial() = 0;
};
