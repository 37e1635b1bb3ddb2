#pragma once
// The guided tutorial's overlay ("Tutorial") and its step machine. A screen that wants the player to press one
// of its buttons creates the overlay, lifts the button over the overlay's shade and hands itself over
// (SelectMapTut, MainControllerTut, ...); from then on a press of that button, besides the button's own job,
// runs OnclickHandTutorial, which moves the two step counters on (Tutorial, saved; TutorialNoSave, not saved)
// and asks the screens for the next pointer. The overlay shows the shade, a bobbing hand over the button and a
// hint for the step.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/UiRect.h"
#include "game/battle/TutorialOverlay.h"

namespace eng {
class Text;
}
class SystemWinController;
class UIGamePlay;

class TutorialController : public eng::Component, public TutorialOverlay {
 public:
  // The weapon the unlock tour (steps 11 and 12) unlocks: the second gun. The stage-5 win starts the tour only
  // while the player does not own it yet.
  static constexpr int kTourWeapon = 6;
  static bool TourWeaponOwned();
  // The tour teaches the unlock with pieces, and stage 5 drops none of the tour weapon's: the win that starts
  // the tour hands over the pieces still missing.
  static void GiveTourPieces();
  // The finished tutorial: no screen points any more.
  static constexpr int kFinished = 20;

  // ---- set with the asset ----
  eng::Ref<eng::GameObject> arrow;  // the bobbing pointer
  eng::Ref<eng::GameObject> shade;  // the dim layer under the pointed button
  eng::Ref<eng::GameObject> textBox;
  eng::Ref<eng::Text> textHint;

  // ---- handed over by the screen that shows the overlay (only that one is set) ----
  bool isStart = false;  // handed a screen: presses now count
  // The hub's screens live above this folder: they are kept by their components and called through the
  // interfaces of TutorialScreens.h that they implement.
  eng::Ref<eng::Component> _selectMap;     // TutorialMapScreen
  eng::Ref<eng::Component> _windowStage;
  eng::Ref<UIGamePlay> _UIGamePlay;
  eng::Ref<SystemWinController> _systemWin;
  eng::Ref<eng::Component> _main;          // TutorialHubScreen
  eng::Ref<eng::Component> _systemHero;    // TutorialUpgradeScreen
  eng::Ref<eng::Component> _systemSkill;   // TutorialUpgradeScreen
  eng::Ref<eng::Component> _systemWeapon;  // TutorialWeaponScreen

  void MainControllerTut(TutorialHubScreen& hub) override;
  void SelectMapTut(TutorialMapScreen& map) override;
  void WindowStageTut(eng::Component& window) override;
  void SystemHeroTut(TutorialUpgradeScreen& screen) override;
  void SystemSkillTut(TutorialUpgradeScreen& screen) override;
  void SystemWeaponTut(TutorialWeaponScreen& screen) override;
  void UIGamePlayTut(UIGamePlay& driver) override;
  void SystemWinControllerTut(SystemWinController& screen) override;

  void OnclickHandTutorial() override;

  // The hint term of a step pair, "" when the pair has none.
  static std::string HintTerm(int tutorial, int noSave);
  // The pointed button now held above the shade, or nullptr.
  eng::GameObject* PointedButton() const;

  void OnStart() override;
  void LateUpdate() override;

 private:
  struct Row;
  static const std::vector<Row>& Rows();

  // A button the overlay may take from its screen, and where it lived before.
  struct Home {
    eng::Ref<eng::GameObject> button;
    eng::Ref<eng::GameObject> parent;
    int sibling = 0;
    eng::UiRect rect;
    eng::Vec2 scale{1, 1};
  };
  void RememberHome(const eng::Ref<eng::GameObject>& button);
  void GiveBackButtons();
  void KeepOnScreen(const eng::Ref<eng::GameObject>& button);
  void HandedOver();
  void ShowHint();
  void Layout();
  void StaysVisible(std::vector<eng::Rect>& texts, std::vector<eng::Rect>& buttons) const;

  std::vector<Home> homes_;
  // A button to keep where it showed before it was lifted (a screen that lifts it without keeping its place).
  eng::Ref<eng::GameObject> keepButton_;
  eng::Rect keepRect_{};
  bool bobbing_ = false;
};
