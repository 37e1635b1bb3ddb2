#pragma once
// What the tutorial's step machine asks of the hub's upgrade screens (hero, weapon, skill). Those screens show
// their own pointers (their ProgressTutorial / ShowTutorial) and hand themselves to the overlay with
// SystemHeroTut, SystemSkillTut or SystemWeaponTut; a screen takes part by implementing the interface beside
// its component base:
//   class SystemHero : public eng::Component, public TutorialUpgradeScreen { ... };
//
// A pointed button still does its own job when pressed (the upgrade, the unlock, the pick, the close); the
// machine then only moves the steps on and asks the screen for the next pointer through these calls.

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
