#pragma once
// The feedback of a successful unlock, level-up or awakening on an upgrade screen: the upgrade sound, a short
// burst at this component's spot, and optionally one or three floating stat badges with the gains. Every
// effect is an object of its own under pointParent (above the screen) that removes itself; nothing is queued,
// so quick upgrades overlap.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class UpgradeSuccess : public eng::Component {
 public:
  static constexpr float kBurstSeconds = 0.67f;  // the burst's life
  static constexpr float kBadgeGap = 0.15f;      // between the three badges of a hero level-up

  // ---- set with the screen's asset ----
  std::string effUpgrade = "UIMain/EffUpgradeSuccess";  // burst template
  std::string effSuccess = "UIMain/ItemSuccess";        // badge template (carries an ItemSuccess)
  // ---- set by the owning screen at opening ----
  eng::Ref<eng::GameObject> pointParent;
  // Its own rectangle; its anchored position is where every effect goes.
  eng::Ref<eng::GameObject> _rectTrans;

  // Sound and burst.
  void InstanceEff();
  // Sound, burst and one badge (type 0 health, 1 attack, 2 armour).
  void InstanceEffSuccessOne(int type, int increase);
  // Sound, burst, then the three badges health, damage, armour one after another.
  void InstanceEffSuccessThree(const std::array<int, 3>& increase);
  // One badge.
  void InstanceItemSuccess(int type, int increase);
  // Puts an effect under pointParent at this component's spot.
  void SetChild(eng::GameObject& child, int type);

  void OnCreate() override;

 private:
  eng::Routine ShowThree(std::array<int, 3> increase);
};
