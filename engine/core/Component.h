#pragma once
// Base of every behaviour. A component lives on one GameObject and receives the engine's hooks in frame order
// (see Engine.h). It also owns its named timers and its stepwise routines, which die with it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class SkeletonAnim;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  template <class T> T* GetComponent() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  // ---- hooks ----
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // The engine's own versions of the per-frame hooks only note that the class has none, so the frame loop
  // stops calling them on this component.
  virtual void FixedUpdate() { hooks_ &= ~kFixedUpdate; }
  virtual void Update() { hooks_ &= ~kUpdate; }
  virtual void LateUpdate() { hooks_ &= ~kLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(GameObject& /*other*/) {}
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  // Notices from a SkeletonAnim on the same object.
  virtual void OnAnimationEvent(SkeletonAnim& /*anim*/, const std::string& /*eventName*/) {}
  virtual void OnAnimationComplete(SkeletonAnim& /*anim*/, const std::string& /*animationName*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // ---- named timers on the game clock ----
  // Several timers may share a name (each fires); Cancel(name) removes them all.
  void Schedule(const std::string& name, float delay, std::function<void()> fn);
  void ScheduleRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
  void Cancel(const std::string& name);
  void CancelAllTimers();
  bool IsScheduled(const std::string& name) const;

  // ---- stepwise routines ----
  RoutineId StartRoutine(Routine r);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;
  size_t RunningRoutines() const;

 private:
  friend class GameObject;
  friend class Engine;

  struct Timer {
    std::string name;
    float remaining;
    float rate;  // <= 0: one shot
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct RoutineSlot {
    RoutineId id;
    Routine routine;
    float elapsed = 0;
    bool stop = false;
    int64_t lastResumeFrame = -1;  // a routine resumed this frame waits for the next one
  };

  void TickTimers(float dt);
  void TickRoutines(float dt, float unscaledDt, bool endOfFrame);
  void PruneRoutines();

  enum : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  GameObject* owner_ = nullptr;
  uint64_t serial_ = 0;     // attach order across the process: frame-order key within an object
  uint8_t inHookLists_ = 0;  // which of the engine's per-hook lists hold this component
  int32_t listedType_ = -1;  // the dynamic type slot the engine keeps it under, -1 when not kept
  size_t listedAt_ = 0;
  uint8_t hooks_ = kFixedUpdate | kUpdate | kLateUpdate;  // per-frame hooks the class may have
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enableNotified_ = false;  // OnEnable sent and not yet matched by OnDisable
  std::vector<Timer> timers_;
  std::vector<RoutineSlot> routines_;
  RoutineId nextRoutineId_ = 1;
  int runningDepth_ = 0;
};

}  // namespace eng
