#pragma once
// Draws the placeholder figure of a skeleton: legs, body, head with an eye on the facing side, arms and a
// weapon, optional wings, a skill glow and a label; beasts go on four legs, blobs squash, effects burst. The figure's frame has its feet at the origin, facing +x, one unit
// per world unit; mirroring and placement come in through the affine map.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Affine.h"
#include "engine/render/FigurePose.h"

namespace eng {

class Painter;

struct FigureState {
  std::string animation;
  float normalizedTime = 0;
  float seconds = 0;
  Color tint = Color::White();  // multiplies every colour, alpha included
};

class FigureDrawer {
 public:
  static void Draw(Painter& painter, const Affine& figureToCanvas, const FigureLook& look, const FigureState& state);
  static void Draw(Painter& painter, const Affine& figureToCanvas, const FigureLook& look, const FigurePose& pose,
                   Color tint);
  // The figure's box in its own frame (feet at the origin), for fitting it into an interface rectangle.
  static Rect Bounds(const FigureLook& look);
};

}  // namespace eng
