#include "engine/tween/Tween.h"

namespace eng {

TweenState* Tween::Live() const {
  // The service owns the state and drops it only after a tween phase, so the pointer holds for this call.
  TweenState* s = state_.lock().get();
  return s && s->Alive() ? s : nullptr;
}

bool Tween::IsActive() const { return Live() != nullptr; }

void Tween::Kill(bool complete) {
  if (complete) { Complete(); return; }
  if (TweenState* s = Live()) s->Kill();
}

void Tween::Complete() {
  // Hold the state for the call: its OnComplete may run the frame on to the point where the service drops it.
  if (auto s = state_.lock()) s->Complete();
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenState* s = Live()) s->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenState* s = Live()) {
    s->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenState* s = Live(); s && !s->started) s->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetUnscaled(bool on) {
  if (TweenState* s = Live()) s->unscaled = on;
  return *this;
}

Tween& Tween::SetSpeedBased(bool on) {
  if (TweenState* s = Live(); s && !s->started) s->speedBased = on;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (TweenState* s = Live()) s->SetOnUpdate(std::move(fn));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (TweenState* s = Live()) s->onComplete = std::move(fn);
  return *this;
}

}  // namespace eng
