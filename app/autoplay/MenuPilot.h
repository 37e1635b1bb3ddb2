#pragma once
// How the bot gets through the screens around a battle: it presses the next sensible button by name. It
// clears the notices and offers that open by themselves (an advert, an alert, the review prompt, a reward
// window), starts from the title screen, goes from the hub to the map, picks the furthest open stage and
// starts its battle, and on an outcome screen goes to the next stage or home. It waits a moment on every
// screen before pressing, as a player reads it first. It follows the guided tutorial's pointer wherever one
// is shown, and on the hub, once the tour no longer points there, it spends what it has won: one purchase
// after another (UpgradePlanner says what, UpgradeErrand presses it) until nothing useful is affordable.
// After every battle it goes home to shop; a stage that keeps beating it sends it back to earn gold on one it
// has won (StageChooser).
#include <string>

#include "app/autoplay/StageChooser.h"

#include "app/autoplay/UpgradeErrand.h"
#include "app/autoplay/UpgradePlanner.h"

class MenuPilot {
 public:
  static constexpr double kSettle = 1.0;      // seconds on a new scene before the first press
  static constexpr double kGap = 0.6;         // seconds between two presses
  static constexpr double kOutcomeDwell = 2;  // seconds an outcome screen is looked at before leaving it

  // The button to press now in the active scene (by object name), or "" to wait. `now` is unscaled time;
  // `sceneSince` when the scene became active. The battle itself is not the pilot's: in "GamePlay" it only
  // answers the pause and outcome screens.
  std::string Next(const std::string& scene, double now, double sceneSince);

  // The bot saw the active scene change to `scene` (before any of its frames were answered).
  void SceneStarted(const std::string& scene);

  // True while a screen the pilot answers covers the battle.
  static bool CoversBattle();

  // The map's button of the furthest open stage, and of stage index `stage`.
  static std::string FurthestStageButton();
  static std::string StageButton(int stage);

  // True while the guided tour points at the hub's buttons (or will, once a screen closes): no shopping then.
  static bool TourOnHub(int tutorial);

  // Purchases may be made on one visit of the hub; a run of errands this long means something goes round.
  static constexpr int kErrandsPerVisit = 40;

 private:
  // The hub: the errand under way, or the next purchase, or "" when there is nothing to buy.
  std::string Shop(double now, double sceneSince);

  double lastPress_ = -1e9;
  double outcomeSeen_ = -1;  // when an outcome screen was first seen

  StageChooser stages_;
  int battleStage_ = -1;     // the battle under way: its stage index ...
  int battleKeyStage_ = 0;   // ... and the furthest open stage when it began
  bool battleCounted_ = true;

  UpgradePlanner planner_{UpgradePrices::FromScreens()};
  UpgradeErrand errand_;
  UpgradeState before_;       // the profile when the errand began
  double visit_ = -1;         // sceneSince of the hub visit being shopped
  int errands_ = 0;           // errands on this visit
  bool doneShopping_ = false; // on this visit
};
