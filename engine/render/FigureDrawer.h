#pragma once
// Draws the placeholder figure of a skeleton: legs, body, head with an eye on the facing side, arms and a
// weapon, optional wings and a skill glow; beasts go on four legs, blobs squash, effects burst. The figure's frame has its feet at the origin, facing +x, one unit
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
  Color tint = Color::White();  // grey tints multiply every colour, alpha included; colour tints: see FigureTint
  float tintAge = 1e6f;         // seconds since the tint's colour changed
};

// How a figure shows its tint. Grey tints (fades, dimming) multiply. A colour tint is a hit: it would paint a
// hero and an enemy the same solid colour, so it shows as a short white flash that fades to a light wash of
// the tint's colour, and every figure stays readable.
struct FigureTint {
  Color tint = Color::White();
  float flash = 0;  // 0..1 toward white
  float wash = 0;   // 0..1 toward the tint's colour
  static constexpr float kFlashSeconds = 0.12f;
  static constexpr float kWash = 0.22f;

  static FigureTint From(Color tint, float tintAge);
  Color Apply(Color c) const;
  bool Chromatic() const { return wash > 0; }
};

class FigureDrawer {
 public:
  static void Draw(Painter& painter, const Affine& figureToCanvas, const FigureLook& look, const FigureState& state);
  static void Draw(Painter& painter, const Affine& figureToCanvas, const FigureLook& look, const FigurePose& pose,
                   Color tint);
  static void Draw(Painter& painter, const Affine& figureToCanvas, const FigureLook& look, const FigurePose& pose,
                   const FigureTint& tint);
  // The figure's box in its own frame (feet at the origin), for fitting it into an interface rectangle.
  static Rect Bounds(const FigureLook& look);
};

}  // namespace eng
