#include "engine/tween/TweenState.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Frame times add up in floats: 25 frames of 0.01 s fall a hair short of 0.25 s. Count a loop as done when it
// is this close, so a tween ends on the frame its duration says.
constexpr double kTimeEpsilon = 1e-6;

float WrapDegrees(float d) {
  d = std::fmod(d, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

void TweenState::Begin() {
  started = true;
  if (get) from = get();
  // The start moves to an equivalent angle, not the end: the tween lands exactly on the angle asked for.
  if (shortestAngle) from[0] = to[0] - WrapDegrees(to[0] - from[0]);
  if (speedBased) {
    double dist = 0;
    for (int i = 0; i < channels; ++i) dist += double(to[i] - from[i]) * double(to[i] - from[i]);
    dist = std::sqrt(dist);
    if (duration > 0) {
      duration = dist / duration;
    } else {
      Log::Warn("tween ", id, ": speed must be positive; it jumps to its end");
      duration = 0;
    }
  }
}

void TweenState::Write(float p) {
  TweenValues v{};
  // a*(1-p) + b*p is exact at both ends, so start and end values land bit for bit.
  for (int i = 0; i < channels; ++i) v[i] = from[i] * (1 - p) + to[i] * p;
  if (jumpCount > 0) {
    float along = std::fmin(std::fmax(p, 0.f), 1.f) * float(jumpCount);
    float f = along - std::floor(along);  // progress inside the current hop
    v[1] += jumpPower * 4 * f * (1 - f);
  }
  if (set) set(v);
}

float TweenState::FinalProgress() const {
  // A yoyo with an even loop count ends where it started. A forever loop completed by hand ends at its end.
  if (loopType == LoopType::Yoyo && loops > 0 && (loops - 1) % 2 == 1) return 0;
  return 1;
}

void TweenState::FireUpdate() {
  if (!onUpdate_) return;
  // Moved out while it runs: the callback may replace or drop itself through the handle.
  auto fn = std::move(onUpdate_);
  onUpdate_ = nullptr;
  uint64_t serial = onUpdateSerial_;
  fn();
  if (onUpdateSerial_ == serial) onUpdate_ = std::move(fn);
}

void TweenState::Finish() {
  dead = true;
  if (onComplete) {
    auto fn = std::move(onComplete);
    onComplete = nullptr;
    fn();
  }
}

void TweenState::EndNaturally() {
  Write(FinalProgress());
  if (dead || !target.Alive()) { dead = true; return; }  // the setter killed it, or its target
  FireUpdate();
  if (!dead) Finish();
}

void TweenState::Advance(double dt) {
  if (dead) return;
  if (!target.Alive()) { dead = true; return; }
  if (!(dt > 0)) return;
  if (delayLeft_ < 0) delayLeft_ = delay;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > kTimeEpsilon) return;
    dt = std::max(0.0, -delayLeft_);  // the rest of the frame already counts for the tween
    delayLeft_ = 0;
  }
  if (!started) Begin();

  if (duration <= kTimeEpsilon) {
    EndNaturally();
    return;
  }
  elapsed_ += dt;
  if (elapsed_ + kTimeEpsilon >= duration) {
    // Whole loops at once, so a long frame on a short loop costs no more than a short one.
    int64_t whole = static_cast<int64_t>(std::floor((elapsed_ + kTimeEpsilon) / duration));
    if (loops >= 0 && loopsDone_ + whole >= loops) {
      EndNaturally();
      return;
    }
    elapsed_ = std::max(0.0, elapsed_ - double(whole) * duration);
    // A forever loop only needs the parity (which way a yoyo runs), and must not overflow.
    loopsDone_ = loops < 0 ? int((loopsDone_ + whole) % 2) : int(loopsDone_ + whole);
  }
  float t = float(elapsed_ / duration);
  bool backward = loopType == LoopType::Yoyo && loopsDone_ % 2 == 1;
  Write(ApplyEase(ease, backward ? 1 - t : t));
  if (dead || !target.Alive()) { dead = true; return; }
  FireUpdate();
}

void TweenState::Complete() {
  if (dead) return;
  if (!target.Alive()) { dead = true; return; }
  if (!started) Begin();
  dead = true;  // before the write: a setter that completes us again must not fire OnComplete twice
  Write(FinalProgress());
  if (!target.Alive()) return;
  Finish();
}

}  // namespace eng
