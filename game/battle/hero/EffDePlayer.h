#pragma once
// Keeps an effect on the hero: every frame it takes the followed object's world position.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EffDePlayer : public eng::Component {
 public:
  eng::Ref<eng::GameObject> _transplayer;  // set with the scene: what to follow
  eng::Ref<eng::GameObject> _trans;        // own object, taken at creation

  void OnCreate() override { _trans = eng::Ref<eng::GameObject>(gameObject()); }
  void Update() override;
};
