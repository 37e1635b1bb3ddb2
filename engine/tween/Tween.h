#pragma once
// A handle to a running tween (made by the Tweens factories). Cheap to copy and safe to keep: once the tween
// has completed, been killed, lost its target or the engine has gone, IsActive() is false and every call is a
// no-op. Setters chain and take effect from the next tween step, so set them right after creating it:
//
//   Tweens::AnchorPosX(board, 0, 0.25f).SetEase(Ease::OutSine).OnComplete([this] { ProgressTutorial(); });
//
// Callbacks may create, kill or complete any tween, this one included.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace eng {

class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenState>& state) : id_(state ? state->id : 0), state_(state) {}

  uint64_t Id() const { return id_; }
  // Still running (maybe still waiting out its delay).
  bool IsActive() const;

  // Ends the tween where it stands, with no callback; with complete = true it is Complete() instead.
  void Kill(bool complete = false);
  // Jumps to the end value of the final loop and fires OnComplete once. A forever loop ends at its end value.
  void Complete();

  Tween& SetEase(Ease ease);
  // count 1 = play once; -1 (any negative) = forever, and a forever tween never completes by itself.
  // A yoyo with an even count ends at the start value.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Seconds before the first loop (on the tween's own clock). Ignored once the tween has started.
  Tween& SetDelay(float seconds);
  // Runs on the real clock, so it moves while the time scale is 0.
  Tween& SetUnscaled(bool on = true);
  // The duration passed to the factory is a speed in units per second; the duration becomes
  // distance / speed when the tween starts (after its delay). Ignored once the tween has started.
  Tween& SetSpeedBased(bool on = true);
  // After every step that writes a value (not after Complete()). Replaces an earlier callback.
  Tween& OnUpdate(std::function<void()> fn);
  // When the tween reaches its end or is completed; never after Kill() or a lost target. Replaces an earlier one.
  Tween& OnComplete(std::function<void()> fn);

  friend bool operator==(const Tween& a, const Tween& b) { return a.id_ == b.id_; }

 private:
  TweenState* Live() const;  // the state while it is running, else nullptr

  uint64_t id_ = 0;
  std::weak_ptr<TweenState> state_;
};

}  // namespace eng
