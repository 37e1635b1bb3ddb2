#include "game/battle/BubblePlacement.h"

#include <algorithm>
#include <array>
#include <utility>

float BubblePlacement::OverlapArea(const eng::Rect& a, const eng::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

eng::Rect BubblePlacement::Place(const Request& r) {
  const eng::Rect& t = r.target;
  const eng::Vec2 s = r.size;
  const float loX = r.screen.x + r.margin, hiX = r.screen.x + r.screen.w - r.margin - s.x;
  const float loY = r.screen.y + r.margin, hiY = r.screen.y + r.screen.h - r.margin - s.y;
  auto inside = [&](eng::Rect b) {
    b.x = hiX < loX ? r.screen.x + (r.screen.w - s.x) / 2 : eng::Clamp(b.x, loX, hiX);
    b.y = hiY < loY ? r.screen.y + (r.screen.h - s.y) / 2 : eng::Clamp(b.y, loY, hiY);
    return b;
  };
  // What a place covers: first what must stay visible (the target itself worst of all), then the rest.
  auto covered = [&](const eng::Rect& b) {
    std::pair<float, float> area{OverlapArea(b, t) * 4, 0};
    for (const eng::Rect& k : r.keepClear) area.first += OverlapArea(b, k);
    for (const eng::Rect& k : r.rather) area.second += OverlapArea(b, k);
    return area;
  };

  // Each side: centred on the target, then slid along that side by half and by a whole bubble either way, so
  // a neighbour on one side can be passed.
  const float cx = t.x + t.w / 2 - s.x / 2, cy = t.y + t.h / 2 - s.y / 2;
  const std::array<eng::Vec2, 4> sides = {eng::Vec2{cx, t.y + t.h + r.gap}, eng::Vec2{cx, t.y - r.gap - s.y},
                                          eng::Vec2{t.x - r.gap - s.x, cy}, eng::Vec2{t.x + t.w + r.gap, cy}};
  const std::array<float, 5> slides = {0, -0.5f, 0.5f, -1, 1};
  // First a clean place on a side the bubble fits on, then the least covering place of all.
  eng::Rect best{};
  std::pair<float, float> bestArea{-1, -1};
  bool bestOnSide = false;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t side = 0; side < sides.size(); ++side) {
      const bool vertical = side < 2;  // above or below: slide sideways; left or right: slide up and down
      for (float k : slides) {
        eng::Vec2 at = sides[side] + (vertical ? eng::Vec2{k * s.x, 0} : eng::Vec2{0, k * s.y});
        eng::Rect b = inside({at.x, at.y, s.x, s.y});
        // Pushed back by the screen's edge, the bubble is no longer on that side.
        const bool onSide = vertical ? b.y == at.y : b.x == at.x;
        const std::pair<float, float> area = covered(b);
        if (pass == 0) {
          if (onSide && area.first <= 0 && area.second <= 0) return b;
          continue;
        }
        if (bestArea.first < 0 || area < bestArea || (area == bestArea && onSide && !bestOnSide)) {
          best = b;
          bestArea = area;
          bestOnSide = onSide;
        }
      }
    }
  return best;
}
