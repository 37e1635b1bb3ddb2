#pragma once
// Draws a SkeletonAnim as its placeholder figure: in the world (feet at the object's position, mirrored by the
// player's flip and a negative scale) or inside an interface rectangle (fitted, feet on the bottom edge).
#include "engine/core/Math.h"
#include "engine/render/Affine.h"

namespace eng {

class Painter;
class SkeletonAnim;

class SkeletonFigure {
 public:
  static void DrawInWorld(Painter& painter, const SkeletonAnim& anim, const Affine& worldToCanvas);
  static void DrawInRect(Painter& painter, const SkeletonAnim& anim, const Affine& toCanvas, const Rect& rect);
};

}  // namespace eng
