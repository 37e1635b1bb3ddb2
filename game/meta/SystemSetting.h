#pragma once
// The settings window of the hub: one switch, the sound on or off (key_sound, saved with the profile). The
// music and every effect follow it. The click of the switch itself is played before it flips, so turning
// the sound off still clicks and turning it on does not.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
}

class SystemSetting : public eng::Component {
 public:
  static constexpr float kSmallScale = 0.1f, kSeconds = 0.25f;

  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;
  eng::Ref<eng::Image> btnSound;               // the switch's picture
  std::vector<eng::SpriteRef> spriteBtnSound;  // 0 the "off" picture, 1 the "on" picture

  void OnclickSound();
  void OnclickClose();
  // The switch's picture for the current key_sound.
  void ShowSwitch();

  void OnStart() override;

 private:
  bool closing_ = false;
};
