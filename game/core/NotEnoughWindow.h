#pragma once
// What GameManager::ShowNotEnough needs of the not-enough window ("UIMain/systemNotEnough"): its set-up. The
// window (game/meta) implements it beside its component base, so this folder reaches it without an include.
#include <string>

class NotEnoughWindow {
 public:
  virtual ~NotEnoughWindow() = default;
  // type 1 = gold missing, 0 = diamonds missing; placementId names the video its button offers.
  virtual void SetData(int type, const std::string& placementId) = 0;
};
