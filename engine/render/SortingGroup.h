#pragma once
// Gives an object and everything below it a draw order among the world's sprites, figures and world
// canvases (higher draws later, on top). Skeleton figures take it from the nearest group above them;
// sprites keep their own sortingOrder.
#include "engine/core/Component.h"

namespace eng {

class SortingGroup : public Component {
 public:
  int sortingOrder = 0;

  // The order of the nearest enabled group at or above obj, else 0.
  static int OrderFor(const GameObject& obj);
};

}  // namespace eng
