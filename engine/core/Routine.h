#pragma once
// Stepwise routines on C++20 coroutines. A routine is a member coroutine of a component:
//
//   eng::Routine Blink() { for (;;) { Flip(); co_await eng::Wait(0.5f); } }
//   ... StartRoutine(Blink());
//
// It runs at once up to its first co_await, then is resumed by the engine when its wait is over. It belongs to
// the component that started it and stops with it (destroy, or deactivation of its object).
#include <coroutine>
#include <functional>
#include <utility>

namespace eng {

enum class WaitKind { None, Seconds, UnscaledSeconds, NextFrame, EndOfFrame, Until };

class Routine {
 public:
  struct promise_type {
    WaitKind kind = WaitKind::None;
    float remaining = 0;
    std::function<bool()> until;
    bool done = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { done = true; return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Done() const { return !h_ || h_.promise().done; }
  promise_type& Promise() { return h_.promise(); }
  void Resume() { if (h_ && !h_.promise().done) { h_.promise().kind = WaitKind::None; h_.resume(); } }
  void Reset() { if (h_) { h_.destroy(); h_ = {}; } }

 private:
  Handle h_{};
};

struct WaitAwaiter {
  WaitKind kind;
  float seconds = 0;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.kind = kind;
    p.remaining = seconds;
    p.until = std::move(until);
  }
  void await_resume() const noexcept {}
};

// Waits on the game clock (scaled: stands still at time scale 0).
inline WaitAwaiter Wait(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
// Waits on the real clock (runs at time scale 0).
inline WaitAwaiter WaitUnscaled(float seconds) { return {WaitKind::UnscaledSeconds, seconds, {}}; }
// Resumes in the next frame's routine phase.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Resumes at the end of this frame, after rendering.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Resumes in the first routine phase where pred() holds.
inline WaitAwaiter WaitUntil(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }

using RoutineId = unsigned;

}  // namespace eng
