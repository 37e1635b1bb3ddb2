#pragma once
// A fill bar for a health value: the hero's bar on the HUD and every enemy's world-space bar. It knows only the
// value that fills it completely; the fill is current / maximum and the image's own range keeps it on screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

class BarHpController : public eng::Component {
 public:
  // ---- set with the scene or the template ----
  float HpMax = 0;             // the value that fills the bar completely
  eng::Ref<eng::Image> clipHP;  // the bar's fill

  // Stores the maximum and shows the bar full.
  void SetHpMax(float _hpMax);
  // Fill = currentHP / HpMax, not clamped here (a negative value shows as empty).
  void SetClipHp(float currentHP);
  // What the last SetClipHp asked for, before the image's clamp.
  float LastFill() const { return lastFill_; }

 private:
  float lastFill_ = 1;
};
