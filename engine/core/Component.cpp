/*
 * Carries out a component's enable switch, named timers and stepwise routines. Timers and routines
 * sit in vectors on the component; adding one puts the component on the engine's lists (for
 * timers, once it is awake), and the frame loop then ticks them. Cancelling or stopping only marks
 * an entry, and the erasing waits until no loop or routine body is using the vector.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

// Returning normally sends the coroutine on to its final suspend, so the exception goes no further
// than this log line.
void Routine::promise_type::unhandled_exception() {
  Log::Error("routine ended by an exception");
  done = true;
}

// The engine's lists hold plain pointers to the component, so it must leave them before its memory
// goes.
Component::~Component() {
  if ((inHookLists_ || listedType_ >= 0) && Engine::Exists()) {
    Engine::Get().DelistAll(*this);
    Engine::Get().UnlistByType(*this);
  }
}

Transform& Component::transform() const { return owner_->transform; }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  GameObject::HierarchyChanged();
  // Switching off needs no delisting here: the engine drops the component when its next pass finds
  // that it no longer belongs.
  if (on && started_) Engine::Get().EnlistFrameHooks(*this);
  // enableNotified_ keeps OnEnable and OnDisable in pairs. On an inactive object only the flag
  // changes and neither hook is sent.
  if (!awake_ || destroyed_ || !owner_->ActiveInHierarchy()) return;
  if (on && !enableNotified_) { enableNotified_ = true; OnEnable(); }
  else if (!on && enableNotified_) { enableNotified_ = false; OnDisable(); }
}

// ---- timers ----

void Component::Schedule(const std::string& name, float delay, std::function<void()> fn) {
  timers_.push_back({name, delay, 0, std::move(fn)});
  if (awake_) Engine::Get().EnlistTimers(*this);
}

void Component::ScheduleRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
  // A rate of zero or less is how a timer is marked as one shot, so it cannot be accepted here.
  if (rate <= 0) { Log::Warn("ScheduleRepeating '", name, "': rate must be positive"); return; }
  timers_.push_back({name, delay, rate, std::move(fn)});
  if (awake_) Engine::Get().EnlistTimers(*this);
}

void Component::Cancel(const std::string& name) {
  // Marked, not erased, because the call may come from a callback while TickTimers is walking the
  // vector.
  for (auto& t : timers_) if (t.name == name) t.cancelled = true;
}

void Component::CancelAllTimers() {
  for (auto& t : timers_) t.cancelled = true;
}

bool Component::IsScheduled(const std::string& name) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return !t.cancelled && t.name == name; });
}

void Component::TickTimers(float dt) {
  // Timers added by a callback join the list but wait for the next frame.
  size_t n = timers_.size();
  for (size_t i = 0; i < n && !destroyed_; ++i) {
    if (timers_[i].cancelled) continue;
    timers_[i].remaining -= dt;
    if (timers_[i].remaining > 1e-6f) continue;
    // A copy, because the callback may schedule another timer, and a growing vector would move the
    // function while it runs.
    std::function<void()> fn = timers_[i].fn;
    // Adding the rate keeps the overshoot: with rate 1 and 0.1 left, a dt of 0.25 gives -0.15,
    // then 0.85. A timer fires at most once per tick, however long the frame.
    if (timers_[i].rate > 0) timers_[i].remaining += timers_[i].rate;
    else timers_[i].cancelled = true;  // gone before its callback runs, so the callback may re-arm the name
    if (fn) fn();
  }
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

// ---- routines ----

RoutineId Component::StartRoutine(Routine r) {
  // Ids start at 1, so 0 tells the caller that nothing was started.
  if (r.Done()) return 0;
  if (destroyed_) return 0;
  RoutineId id = nextRoutineId_++;
  routines_.push_back({id, std::move(r)});
  if (owner_) Engine::Get().EnlistRoutines(*this);
  // Runs at once up to its first wait. Index, not reference: the body may start more routines.
  size_t idx = routines_.size() - 1;
  routines_[idx].lastResumeFrame = Time::FrameCount();
  // While the depth is above zero, nested starts and stops do not prune, so idx keeps pointing at
  // this slot.
  ++runningDepth_;
  routines_[idx].routine.Resume();
  --runningDepth_;
  if (runningDepth_ == 0) PruneRoutines();
  return id;
}

void Component::StopRoutine(RoutineId id) {
  for (auto& s : routines_) if (s.id == id) s.stop = true;
  if (runningDepth_ == 0) PruneRoutines();
}

void Component::StopAllRoutines() {
  for (auto& s : routines_) s.stop = true;
  if (runningDepth_ == 0) PruneRoutines();
}

bool Component::IsRoutineRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const RoutineSlot& s) { return s.id == id && !s.stop && !s.routine.Done(); });
}

size_t Component::RunningRoutines() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const RoutineSlot& s) { return !s.stop && !s.routine.Done(); }));
}

void Component::PruneRoutines() {
  // A frame is destroyed only while no routine of this component is executing.
  std::erase_if(routines_, [](RoutineSlot& s) { return s.stop || s.routine.Done(); });
}

void Component::TickRoutines(float dt, float unscaledDt, bool endOfFrame) {
  if (routines_.empty()) return;
  ++runningDepth_;
  size_t n = routines_.size();
  for (size_t i = 0; i < n && !destroyed_; ++i) {
    if (routines_[i].stop || routines_[i].routine.Done()) continue;
    // The end-of-frame pass skips this test, so a routine resumed earlier in the frame that then
    // waits for EndOfFrame still continues in the same frame.
    if (!endOfFrame && routines_[i].lastResumeFrame == Time::FrameCount()) continue;
    auto& p = routines_[i].routine.Promise();
    bool resume = false;
    if (endOfFrame) {
      resume = p.kind == WaitKind::EndOfFrame;
    } else {
      switch (p.kind) {
        case WaitKind::Seconds: p.remaining -= dt; resume = p.remaining <= 1e-6f; break;
        case WaitKind::UnscaledSeconds: p.remaining -= unscaledDt; resume = p.remaining <= 1e-6f; break;
        case WaitKind::NextFrame: resume = true; break;
        case WaitKind::Until: resume = !p.until || p.until(); break;
        case WaitKind::None: resume = true; break;
        case WaitKind::EndOfFrame: break;
      }
    }
    if (resume) {
      routines_[i].lastResumeFrame = Time::FrameCount();
      routines_[i].routine.Resume();
    }
  }
  --runningDepth_;
  if (runningDepth_ == 0) PruneRoutines();
}

}  // namespace eng
