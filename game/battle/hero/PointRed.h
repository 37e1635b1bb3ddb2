#pragma once
// The red notification dot of the menus: it wobbles back and forth for as long as it lives.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

class PointRed : public eng::Component {
 public:
  eng::Ref<eng::GameObject> _trans;  // its own object, taken at creation

  static constexpr float kWobbleDegrees = -30;
  static constexpr float kWobbleSeconds = 0.5f;  // one way of the wobble

  void OnCreate() override;
  void OnStart() override;
};
