#pragma once
// Draws a skeleton that has a cut-out rig: each slot's art part on its bone, posed by the motion named like
// the playing animation (else the motion of its kind: "attack2" plays "attack"), back to front. The figure's
// frame has its feet at the origin, facing +x, one unit per world unit. A slot whose part is missing from the
// figure and its skin, or whose art cannot be read, shows a magenta stand-in and is logged once.
#include <string>

#include "engine/render/Affine.h"
#include "engine/render/FigureDrawer.h"

namespace eng {

class Painter;
class SkeletonData;
struct FigureStyle;
class SkeletonRig;
struct RigMotion;

class RigDrawer {
 public:
  // False when the data has no rig to draw (the caller draws the placeholder figure instead).
  static bool Draw(Painter& painter, const Affine& figureToCanvas, const SkeletonData& data, const FigureStyle& style,
                   const std::string& skin, const FigureState& state);
  // The motion an animation plays on this rig.
  static const RigMotion* MotionFor(const SkeletonRig& rig, const std::string& animation);
};

}  // namespace eng
