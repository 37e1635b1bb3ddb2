#pragma once
// How the bot gets through the screens around a battle: it presses the next sensible button by name. It
// clears the notices and offers that open by themselves (an advert, an alert, the review prompt, a reward
// window), starts from the title screen, goes from the hub to the map, picks the furthest open stage and
// starts its battle, and on an outcome screen goes to the next stage or home. It waits a moment on every
// screen before pressing, as a player reads it first.
#include <string>

class MenuPilot {
 public:
  static constexpr double kSettle = 1.0;      // seconds on a new scene before the first press
  static constexpr double kGap = 0.6;         // seconds between two presses
  static constexpr double kOutcomeDwell = 2;  // seconds an outcome screen is looked at before leaving it

  // The button to press now in the active scene (by object name), or "" to wait. `now` is unscaled time;
  // `sceneSince` when the scene became active. The battle itself is not the pilot's: in "GamePlay" it only
  // answers the pause and outcome screens.
  std::string Next(const std::string& scene, double now, double sceneSince);

  // True while a screen the pilot answers covers the battle.
  static bool CoversBattle();

  // The map's button of the furthest open stage.
  static std::string FurthestStageButton();

 private:
  double lastPress_ = -1e9;
  double outcomeSeen_ = -1;  // when an outcome screen was first seen
};
