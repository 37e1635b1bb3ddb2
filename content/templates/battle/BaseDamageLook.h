#pragma once
// Shows how hurt a base is: its intact, damaged or ruined picture by the share of health it has left, so the
// player reads a base's state from the field as well as from its bar.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}
class MonsterHouse;
class MyHouse;

class BaseDamageLook : public eng::Component {
 public:
  enum class State { Intact, Damaged, Ruined };
  // Below two thirds of its health a base shows its damage; below a quarter, or fallen, it lies in ruins.
  static State For(float current, float maximum);

  std::array<eng::SpriteRef, 3> pictures;  // by State
  eng::Ref<eng::SpriteRenderer> picture;
  eng::Ref<MyHouse> mine;  // one of the two
  eng::Ref<MonsterHouse> monster;

  State Shown() const { return shown_; }
  void LateUpdate() override;

 private:
  State shown_ = State::Intact;
};
