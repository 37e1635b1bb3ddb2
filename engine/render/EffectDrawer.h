#pragma once
// Draws a short effect (a skeleton whose figure is of kind "effect": slashes, sparks, blasts) from drawn art:
// layers of art that grow, turn, move and fade over the animation, and sprays of particles thrown from a point.
// Everything is a function of the animation's progress, so an effect needs no state of its own, plays the
// same at every frame rate and can be shown frozen at any moment (contact sheets).
//
// In the skeleton file's "figure" (a skin may override it like any figure field):
//   "layers": [{"art": "effects/slash_arc.svg", "rect": [-0.5, 0, 1, 1], "tint": "body",
//               "scale": [[0, 0.6], [0.4, 1, "out"]], "alpha": [[0.5, 1], [1, 0]], "rotate": [...],
//               "x": [...], "y": [...], "scaleX": [...], "scaleY": [...]}],
//   "particles": [{"art": "effects/spark.svg", "count": 6, "from": [0, 0.5], "angle": 90, "spread": 360,
//                  "speed": 1.2, "gravity": -2, "size": 0.15, "spin": 180, "seed": 1, "tint": "accent",
//                  "alpha": [...], "scale": [...]}]
// Layer rectangles and offsets are fractions of the figure's width (x) and height (y), feet at the origin;
// particle sizes, speeds (distance over the whole animation) and gravity are in figure heights. Keys are those
// of the rigs ([progress, value(, curve)]). "tint" is "body" or "accent" (the figure's colours) or absent (the
// art's own colours). A missing art file shows a magenta stand-in, logged once by the art library.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/SkeletonRig.h"
#include "engine/core/Math.h"
#include "engine/render/Affine.h"

namespace eng {

class Painter;
struct FigureStyle;
struct FigureState;

struct EffectLook {
  enum class Tint { Art, Body, Accent };
  struct Layer {
    std::string art;
    Rect rect{-0.5f, 0, 1, 1};
    Tint tint = Tint::Art;
    std::vector<RigKey> scale, scaleX, scaleY, alpha, rotate, x, y;
  };
  struct Particles {
    std::string art;
    int count = 6;
    Vec2 from{0, 0.5f};
    float angle = 90, spread = 360, speed = 1, gravity = 0, size = 0.15f, spin = 0;
    uint32_t seed = 1;
    Tint tint = Tint::Art;
    std::vector<RigKey> alpha, scale;
  };
  std::vector<Layer> layers;
  std::vector<Particles> particles;

  bool Empty() const { return layers.empty() && particles.empty(); }
  // Reads "layers" and "particles" of a figure object; bad entries are logged under `where` and left out.
  static EffectLook Parse(const std::string& where, const nlohmann::json& figure);

  // Where particle i of a spray is at progress t (0..1), its size and turn, in the figure's frame.
  struct Bit {
    Vec2 at;
    float size = 0, degrees = 0, alpha = 1;
  };
  static Bit ParticleAt(const Particles& p, int i, float t, Vec2 figureSize);
};

class EffectDrawer {
 public:
  // Draws the figure's effect look at the state's progress; false when the figure has none (the caller draws
  // its placeholder instead). `where` names the skeleton in log lines.
  static bool Draw(Painter& painter, const Affine& figureToCanvas, const FigureStyle& style, const std::string& where,
                   const FigureState& state);
};

}  // namespace eng
