#pragma once
// One floating badge of the upgrade feedback: a stat icon and the amount the upgrade added. It rises 150
// units in 0.35 s and removes itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class ItemSuccess : public eng::Component {
 public:
  static constexpr float kRise = 150;
  static constexpr float kRiseSeconds = 0.35f;

  int type = 0;      // 0 health, 1 attack or damage, 2 armour
  int increase = 0;  // the amount shown

  // ---- set with the asset ----
  eng::Ref<eng::Image> IconType;
  eng::Ref<eng::Text> textIncrease;
  std::vector<eng::SpriteRef> spriteSuccess;  // by type

  void OnStart() override;
};
