#include "app/autoplay/StageChooser.h"

#include <algorithm>

int StageChooser::Next(int keyStage) const {
  keyStage = std::max(keyStage, 0);
  if (farmLeft_ > 0 && keyStage > 0) return std::max(0, keyStage - farmBack_);
  return keyStage;
}

void StageChooser::Ended(int stage, int keyStage, bool won) {
  if (stage >= keyStage) {
    // The furthest stage: a win moves on, the losses pile up until it is time to earn.
    if (won) {
      losses_ = 0;
      farmLeft_ = 0;
      farmBack_ = 1;
    } else if (++losses_ >= kLossesBeforeFarming) {
      farmLeft_ = kFarmBattles;
    }
    return;
  }
  // An earlier stage.
  if (won) {
    farmLeft_ = std::max(0, farmLeft_ - 1);
  } else {
    farmBack_ = std::min(farmBack_ + 1, std::max(keyStage, 1));  // too hard as well: further back
  }
}
