#pragma once
// The hero tier window ("UIMain/systemUpgradeTier"), opened from the hero screen: the hero's preview, its
// pieces against the next need and its tier bonuses, the reached ones marked.
#include "engine/core/Ref.h"
#include "game/meta/TierInfoWindow.h"

namespace eng {
class SkeletonAnim;
}

class SystemUpgradeTier : public TierInfoWindow {
 public:
  // ---- set with the asset ----
  eng::Ref<eng::SkeletonAnim> skeletonHero;
  // ---- set by SetInfo ----
  int idHr = 0;

  void SetInfo(int id, eng::GameObject* pointParent);
};
