#pragma once
// The swipe layer of the special attack. While it is enabled, every swipe frame (at most one every 0.1 s of
// game time) fires a projectile from the layer toward the world point under the finger and counts it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
struct SwipeInfo;
}  // namespace eng

class Special : public eng::Component {
 public:
  // ---- set with the template ----
  std::string Bullet;               // projectile template, carrying a BulletSpecial
  eng::Ref<eng::Text> textCount;    // projectiles fired

  int count = 0;          // projectiles fired since the layer was enabled
  float currentTime = 0;  // seconds gathered toward the next shot; kept between swipes

  static constexpr float kInterval = 0.1f;
  static constexpr float kDepth = 5;  // the swiped point is projected this far in front of the camera

  void OnEnable() override;
  void OnDisable() override;

  // Where the projectiles start: the layer's centre, in the world.
  eng::Vec2 Origin() const;

 private:
  void OnSwipe(const eng::SwipeInfo& swipe);
  void ShowCount();
  int startSlot_ = 0, swipeSlot_ = 0, endSlot_ = 0;
};
