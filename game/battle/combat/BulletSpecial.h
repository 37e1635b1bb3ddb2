#pragma once
// The projectile a swipe of the special attack draws: it flies to the swiped point at a constant speed and
// leaves its impact template there. It deals no damage itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BulletSpecial : public eng::Component {
 public:
  static constexpr float kSpeed = 25;  // units per second

  std::string Eff;  // set with the template: spawned where the projectile arrives

  void AnimRun(eng::Vec2 pos);

 private:
  void FinishAnim();
};
