#pragma once
// Geometry of placeholder shapes: every shape is a convex polygon in its own rectangle, and a partial fill
// (progress bars, cooldown sweeps) is that polygon cut by half-planes. Pure maths, so it is tested without a
// renderer.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

using Polygon = std::vector<Vec2>;  // counter-clockwise

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// How much of a shape shows. Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left (the sweep starts there and turns clockwise unless told not to).
struct Fill {
  FillMethod method = FillMethod::None;
  int origin = 0;
  bool clockwise = true;
  float amount = 1;
};

class ShapeGeometry {
 public:
  // The outline of shape inside r. cornerRadius is in r's units (RoundedRect only).
  static Polygon Outline(SpriteShape shape, const Rect& r, float cornerRadius = 0);
  // Keeps the part of poly where dot(p - point, normal) >= 0.
  static Polygon ClipHalfPlane(const Polygon& poly, Vec2 point, Vec2 normal);
  // The visible pieces of poly (whose bounds are r) under fill: none, one, or two for radial sweeps past half.
  static std::vector<Polygon> ApplyFill(const Polygon& poly, const Rect& r, const Fill& fill);
  // Rectangle shrunk by d on every side (never below zero size).
  static Rect Inset(const Rect& r, float d);
  static float Area(const Polygon& poly);
  static bool Contains(const Polygon& poly, Vec2 p);
};

}  // namespace eng
