#pragma once
// Frames and buttons that stretch without smearing their corners: the art is cut into nine pieces by a border
// (in the art's own units); the corners keep their shape, the edges stretch along their length and the middle
// fills the rest. The border lands at the same size on every frame, so a wide button and a tall window share one
// drawing. A rectangle smaller than two borders shrinks the border to fit.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Affine.h"

namespace eng {

class Painter;

class SlicedArt {
 public:
  struct Piece {
    Rect dest;       // local units
    Rect uv;         // fraction of the picture, x to the right, y down from its top
  };
  // The nine pieces of art of `native` size with `border` art units kept, drawn over `rect` with a border of
  // `borderLocal` local units. Pieces of zero size are left out (count says how many are used).
  struct Layout {
    std::array<Piece, 9> pieces{};
    int count = 0;
    float border = 0;  // the border used, in local units
  };
  static Layout Cut(Vec2 native, float border, const Rect& rect, float borderLocal);

  // Draws the file sliced over rect; false when it cannot be drawn (the caller draws a stand-in).
  static bool Draw(Painter& painter, const std::string& file, Vec2 native, float border, const Affine& toCanvas,
                   const Rect& rect, float borderLocal, Color tint);
};

}  // namespace eng
