#pragma once
// The running state of one tween, owned by the TweenService and reached by Tween handles. It drives up to
// four float channels (a position, a scale, a colour, ...) from a start value to an end value through an
// easing, with loops, a delay and callbacks. Internal to engine/tween: game code uses Tween and Tweens.
#include <array>
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace eng {

enum class LoopType {
  Restart,  // every loop runs start -> end
  Yoyo,     // odd loops run back end -> start
};

using TweenValues = std::array<float, 4>;

class TweenState {
 public:
  // ---- what it drives (set by the factory) ----
  uint64_t id = 0;
  TweenTarget target;
  int channels = 1;
  std::function<TweenValues()> get;  // reads the start value when the tween starts; empty if `from` is given
  std::function<void(const TweenValues&)> set;
  TweenValues from{}, to{};
  bool shortestAngle = false;  // a rotation turns the short way (channel 0)
  float jumpPower = 0;         // jump arc: height added to channel 1 ...
  int jumpCount = 0;           // ... this many times along the way

  // ---- settings (chainable on the handle) ----
  double duration = 0;  // seconds; units per second while speedBased and not yet started
  double delay = 0;     // seconds before the first loop
  int loops = 1;        // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool speedBased = false;
  std::function<void()> onComplete;
  void SetOnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    ++onUpdateSerial_;
  }

  // ---- progress ----
  bool started = false;
  bool dead = false;  // completed or killed; the service drops it after the tween phase

  bool Alive() const { return !dead && target.Alive(); }
  // One frame of the tween's clock (scaled or unscaled, picked by the service).
  void Advance(double dt);
  // Jumps to the final value and fires OnComplete (once). Does nothing on a dead tween.
  void Complete();
  // Ends the tween with no callback.
  void Kill() { dead = true; }

 private:
  void Begin();
  void Write(float easedProgress);
  float FinalProgress() const;
  void FireUpdate();
  void Finish();
  void EndNaturally();

  std::function<void()> onUpdate_;
  uint64_t onUpdateSerial_ = 0;  // tells FireUpdate whether its callback was replaced while running
  double elapsed_ = 0;  // inside the current loop
  double delayLeft_ = -1;
  int loopsDone_ = 0;
};

}  // namespace eng
