#pragma once
// Game-facing physics calls on the current engine's world: casts, overlaps, the layer collision matrix and
// gravity. A cast reports the nearest collider on the masked layers, never one that already holds its start.
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class BoxCollider;

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                           int layerMask = Layers::kAllMask);
  // Sweeps a box of `size` (full width and height) turned by angleDeg, centred on origin, along direction.
  static std::optional<RaycastHit> BoxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction,
                                           float distance = kInfinity, int layerMask = Layers::kAllMask);
  // Every collider overlapping the box, nearest centre first.
  static std::vector<Ref<BoxCollider>> OverlapBoxAll(Vec2 center, Vec2 size, float angleDeg,
                                                     int layerMask = Layers::kAllMask);
  // The nearest of those, or an empty Ref.
  static Ref<BoxCollider> OverlapBox(Vec2 center, Vec2 size, float angleDeg, int layerMask = Layers::kAllMask);

  // Layers a and b stop (or start again) colliding and touching each other; casts are not affected.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // Whether casts and overlaps report triggers (they do by default).
  static void SetQueriesHitTriggers(bool hit);
  static bool QueriesHitTriggers();

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);
};

}  // namespace eng
