#pragma once
// One purchase carried out on the hub the way a player does it: open the screen from the hub, choose the
// unit (the weapon's tab first, the skill's hero and skill), press the screen's upgrade, unlock or pick
// button, and close the screen again. Buttons are found by their object names; a step whose button does not
// come up in time ends the errand (the screen is closed and the errand reports a failure).
#include <string>
#include <vector>

#include "app/autoplay/UpgradePlanner.h"

class UpgradeErrand {
 public:
  static constexpr double kGap = 0.5;       // seconds between two presses (the screens slide and refresh)
  static constexpr double kStepWait = 3;    // seconds a step's button may take to come up
  static constexpr double kCloseWait = 6;   // seconds the screen may take to go away

  struct Step {
    std::vector<std::string> names;  // any of these buttons does the step
    bool optional = false;           // skipped when none comes up
  };

  // The hub's button that opens the screen.
  static std::string HubButton(UpgradeScreen screen);
  // The presses of a purchase, from opening its screen to the button that buys (closing comes after).
  static std::vector<Step> Steps(const Purchase& purchase);

  void Start(const Purchase& purchase, double now);
  bool Active() const { return phase_ != Phase::Idle; }
  // True when the last errand ended without its buying press.
  bool Failed() const { return failed_; }
  const Purchase& Current() const { return purchase_; }

  // The button to press now (by name), "" to wait; `pressable` says whether a button can be pressed now.
  template <class Probe>
  std::string Next(double now, Probe pressable);

 private:
  enum class Phase { Idle, Steps, Closing };

  Purchase purchase_;
  std::vector<Step> steps_;
  size_t step_ = 0;
  Phase phase_ = Phase::Idle;
  bool failed_ = false;
  double stepSince_ = 0;
  double lastPress_ = -1e9;
};

template <class Probe>
std::string UpgradeErrand::Next(double now, Probe pressable) {
  if (phase_ == Phase::Idle || now - lastPress_ < kGap) return "";
  if (phase_ == Phase::Steps) {
    if (step_ >= steps_.size()) {
      phase_ = Phase::Closing;
      stepSince_ = now;
    } else {
      for (const std::string& name : steps_[step_].names)
        if (pressable(name)) {
          ++step_;
          stepSince_ = now;
          lastPress_ = now;
          return name;
        }
      if (now - stepSince_ < kStepWait) return "";
      if (steps_[step_].optional) {
        ++step_;
        stepSince_ = now;
        return "";
      }
      failed_ = true;
      phase_ = Phase::Closing;
      stepSince_ = now;
    }
  }
  // Closing: done once the hub's button can be pressed again (nothing lies over the hub).
  if (pressable(HubButton(purchase_.screen))) {
    phase_ = Phase::Idle;
    return "";
  }
  for (const char* name : {"btnClose", "btnCancel"})
    if (pressable(name)) {
      lastPress_ = now;
      return name;
    }
  if (now - stepSince_ > kCloseWait) {
    failed_ = true;
    phase_ = Phase::Idle;
  }
  return "";
}
