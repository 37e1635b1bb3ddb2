#pragma once
// The pet tier window ("UIMain/systemUpgradeTierPet"), opened from the pet screen: the pet's preview, its
// pieces against the next need and its tier bonuses, the reached ones marked.
#include "engine/core/Ref.h"
#include "game/meta/TierInfoWindow.h"

namespace eng {
class SkeletonAnim;
}

class SystemUpgradeTierPet : public TierInfoWindow {
 public:
  // ---- set with the asset ----
  eng::Ref<eng::SkeletonAnim> skeletonPet;
  // ---- set by SetInfo ----
  int idPet = 0;

  void SetInfo(int id, eng::GameObject* pointParent);
};
