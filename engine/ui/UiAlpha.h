#pragma once
// Fades a whole interface subtree: every graphic at and below its object is drawn with its alpha multiplied
// by `alpha` (fades inside fades multiply). Touches do not see it: a faded-out button still takes a press, so
// a shortcut key that presses it keeps working while the controls are hidden.
#include "engine/core/Component.h"

namespace eng {

class UiAlpha : public Component {
 public:
  float alpha = 1;
};

}  // namespace eng
