#pragma once
// A gold coin dropped by a dead enemy: once it touches a platform it flies to the hero, and on arrival it adds
// 3 gold and reports it. A coin that never lands on a platform is never collected.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class CoinDrop : public eng::Component {
 public:
  static constexpr int kValue = 3;
  static constexpr float kFlySpeed = 10;  // units per second
  static constexpr eng::Vec2 kAboveHero{0, 0.8f};

  eng::Ref<eng::GameObject> _Player;

  void OnCreate() override;
  void OnTriggerEnter(eng::GameObject& other) override;

 private:
  void DestroyObj();
  eng::Tween move_;
};
