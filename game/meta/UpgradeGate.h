#pragma once
// When an upgrade screen takes a press that spends or changes the profile: only once its panel has slid in,
// never once it is closing, and at most one purchase per kGuardSeconds, so a double tap (or a tap that lands
// twice while the panel moves) pays once.
#include "engine/core/Time.h"

class UpgradeGate {
 public:
  static constexpr double kGuardSeconds = 0.3;  // on the real clock: a paused game still debounces

  void Arrived() { arrived_ = true; }
  void Closing() { closing_ = true; }
  bool IsClosing() const { return closing_; }
  bool IsOpen() const { return arrived_ && !closing_; }

  // True when a purchase may go ahead now; it then holds the next one for kGuardSeconds.
  bool TryPurchase() {
    if (!IsOpen()) return false;
    const double now = eng::Time::UnscaledNow();
    if (bought_ && now - last_ < kGuardSeconds) return false;
    bought_ = true;
    last_ = now;
    return true;
  }

 private:
  bool arrived_ = false;
  bool closing_ = false;
  bool bought_ = false;
  double last_ = 0;
};
