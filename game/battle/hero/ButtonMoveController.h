#pragma once
// Kept on the move pad for layout parity with the attack and gun buttons: it listens to held touches like them
// but acts on none (the joystick moves the hero).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerController;

class ButtonMoveController : public eng::Component {
 public:
  // ---- set with the scene ----
  eng::Ref<PlayerController> Player;
  int typeOFBtn = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int slot_ = 0;
};
