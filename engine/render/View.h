#pragma once
// How the 1280 x 720 reference canvas sits in a window of any size: scaled uniformly to fit and centred, with
// bars on the longer side. Canvas units have their origin bottom-left with y up; pixels top-left with y down.
#include "engine/core/Math.h"

namespace eng {

struct View {
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  int pixelWidth = 1280;
  int pixelHeight = 720;
  float scale = 1;  // pixels per canvas unit
  float offsetX = 0, offsetY = 0;  // top-left of the canvas area, in pixels

  static View Fit(int pixelW, int pixelH) {
    View v;
    v.pixelWidth = pixelW > 0 ? pixelW : 1;
    v.pixelHeight = pixelH > 0 ? pixelH : 1;
    v.scale = std::min(v.pixelWidth / kReferenceWidth, v.pixelHeight / kReferenceHeight);
    v.offsetX = (v.pixelWidth - kReferenceWidth * v.scale) / 2;
    v.offsetY = (v.pixelHeight - kReferenceHeight * v.scale) / 2;
    return v;
  }

  Vec2 ToPixel(Vec2 canvas) const { return {offsetX + canvas.x * scale, offsetY + (kReferenceHeight - canvas.y) * scale}; }
  Vec2 ToCanvas(Vec2 pixel) const {
    return {(pixel.x - offsetX) / scale, kReferenceHeight - (pixel.y - offsetY) / scale};
  }
};

}  // namespace eng
