#pragma once
// Where a hint bubble goes around the element it points at: beside the element (above, below, left, right,
// in that order of preference), inside the screen, and clear of every rectangle that must stay visible (the
// element itself, the pointing hand, the reward the hint talks about). Rectangles that should rather stay
// visible (the other buttons, which the tutorial's shade holds anyway) come second. A side the bubble does not
// fit on is passed over; when no place is clear the bubble takes the one that covers least of what must stay
// visible, then least of the rest.
#include <vector>

#include "engine/core/Math.h"

class BubblePlacement {
 public:
  struct Request {
    eng::Rect target;                  // what the hint points at
    eng::Vec2 size;                    // the bubble's size
    eng::Rect screen;                  // the bubble stays inside it, `margin` from its edges
    std::vector<eng::Rect> keepClear;  // must stay visible (the target is always kept clear)
    std::vector<eng::Rect> rather;     // should stay visible, if a place allows
    float gap = 18;                    // between the bubble and the target
    float margin = 12;
  };
  // The bubble's rectangle (lower-left corner and size, like the request's).
  static eng::Rect Place(const Request& request);

  static float OverlapArea(const eng::Rect& a, const eng::Rect& b);
};
