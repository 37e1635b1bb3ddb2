#pragma once
// The held attack and gun buttons. While a finger rests on the button the request is repeated every frame, so
// holding attack chains the sword combo and holding gun fires shot after shot. Only a touch whose topmost
// interface element is this button (or a part of it) counts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
struct TouchInfo;
}
class PlayerController;

class ButtonAttackGunController : public eng::Component {
 public:
  // ---- set with the scene ----
  eng::Ref<PlayerController> Player;
  int typeOFBtn = 0;  // 0 attack, 1 gun; anything else does nothing

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTouchHeld(const eng::TouchInfo& touch);
  int slot_ = 0;
};
