#pragma once
// What the tutorial's step machine asks of the hub and its screens, which live above this folder (game/meta):
// each screen that takes part implements its interface beside its component base and hands itself to the
// overlay (TutorialOverlay), so the machine calls it without including it:
//   class SystemHero : public eng::Component, public TutorialUpgradeScreen { ... };
//
// A pointed button still does its own job when pressed (the upgrade, the unlock, the pick, the close); the
// machine then only moves the steps on and asks the screen for the next pointer through these calls.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The hub.
class TutorialHubScreen {
 public:
  virtual ~TutorialHubScreen() = default;
  // The hub button of upgrade screen id (0 hero, 1 weapon, 2 skill) goes back to its row, without the
  // tutorial's listeners; another id does nothing.
  virtual void btnComeBack(int id) = 0;
};

// The stage map.
class TutorialMapScreen {
 public:
  virtual ~TutorialMapScreen() = default;
  // The stage buttons the tutorial may lift; each goes back to the map after its step (the stage window may
  // be closed again).
  virtual std::vector<eng::Ref<eng::GameObject>> TutorialStageButtons() const = 0;
};

// Hero, weapon and skill screens.
class TutorialUpgradeScreen {
 public:
  virtual ~TutorialUpgradeScreen() = default;
  // The upgrade step is done: point at the screen's close button.
  virtual void AfterTutorialUpgrade() = 0;
  // The close step: the screen closes (if its own close is already under way, it only makes sure that) and,
  // once gone, calls the hub's ProgressTutorial so the hub points at its next button.
  virtual void OnclickCloseTut() = 0;
};

// The weapon screen also runs the weapon-unlock tour (steps 11 and 12).
class TutorialWeaponScreen : public TutorialUpgradeScreen {
 public:
  // The tab step: show the tab holding `weaponId`, select that weapon and point at the unlock button.
  // (The tour's weapon is TutorialController::kTourWeapon; while Tutorial is 11 the screen's own
  // ProgressTutorial points at the tab button of that weapon's kind.)
  virtual void TutorialShowWeapon(int weaponId) = 0;
  // The unlock worked: put the unlock button back home, drop the tutorial's listeners, point at the pick
  // button.
  virtual void AfterTutorialUnlock() = 0;
};
