#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the progress of its value. Every curve gives
// exactly 0 at t = 0 and exactly 1 at t = 1, so a tween always lands on its end value; OutBack overshoots
// past 1 on the way.
namespace eng {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default of a new tween
  InOutQuad,
  OutBack,
};

// Eased progress for t (clamped to [0, 1]).
float ApplyEase(Ease ease, float t);

}  // namespace eng
