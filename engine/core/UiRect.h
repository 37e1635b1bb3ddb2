#pragma once
// Layout of an interface element inside its parent's rectangle (canvas units: the 1280 x 720 reference).
#include "engine/core/Math.h"

namespace eng {

struct UiRect {
  Vec2 anchoredPosition{};     // pivot's offset from the anchor reference point
  Vec2 sizeDelta{100, 100};    // size when both anchors coincide; growth beyond the anchor span otherwise
  Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent rect
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};

  // Stretches to fill the parent.
  void Stretch() { anchorMin = {0, 0}; anchorMax = {1, 1}; sizeDelta = {0, 0}; anchoredPosition = {}; }
  // Rectangle in the parent's space, given the parent's rectangle.
  Rect Resolve(const Rect& parent) const {
    float ax0 = parent.x + parent.w * anchorMin.x, ax1 = parent.x + parent.w * anchorMax.x;
    float ay0 = parent.y + parent.h * anchorMin.y, ay1 = parent.y + parent.h * anchorMax.y;
    float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    float refX = ax0 + (ax1 - ax0) * pivot.x, refY = ay0 + (ay1 - ay0) * pivot.y;
    float px = refX + anchoredPosition.x, py = refY + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
  }
};

}  // namespace eng
