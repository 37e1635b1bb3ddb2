#pragma once
// Where a fighter's shadow falls: the platform below it. The platforms stand still, so their boxes are kept in a
// short list (made again only when a collider joins or leaves the world, or an object changes layer) and a
// shadow is found by comparing boxes instead of a Box2D box cast per fighter per frame. Within a few centimetres
// of a platform's edge the exact cast decides, so the answer is always the one the cast would give.
#include <cstdint>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Engine;
class BoxCollider;
}  // namespace eng

class ShadowGround : public eng::EngineService {
 public:
  explicit ShadowGround(eng::Engine&) {}

  // The Platform-layer object first hit by a box of `size` centred at `from` swept straight down `length`,
  // as eng::Physics::BoxCast finds it (a platform the box already touches is passed through), or nullptr.
  static eng::GameObject* Below(eng::Vec2 from, eng::Vec2 size, float length);

  void OnSceneUnload() override { platforms_.clear(); known_ = false; }

 private:
  eng::GameObject* Find(eng::Vec2 from, eng::Vec2 size, float length);
  void Gather();

  std::vector<eng::Ref<eng::BoxCollider>> platforms_;
  bool known_ = false;
  uint64_t collidersVersion_ = 0;
  uint64_t layerVersion_ = 0;
};
