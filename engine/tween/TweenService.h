#pragma once
// Runs every tween once per frame in the engine's tween phase (after skeleton animations, before LateUpdate).
// Tweens made during the phase (in a callback) take their first step in the next frame; completed and killed
// ones are dropped after the phase, so callbacks can create and kill tweens freely. Unbound tweens end
// (silently) when the active scene is unloaded: their setters usually write into that scene's objects.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/TweenTarget.h"

namespace eng {

class Engine;

class TweenService : public EngineService {
 public:
  explicit TweenService(Engine& engine);

  void OnTweens(float dt, float unscaledDt) override;
  void OnSceneUnload() override;

  // Takes a prepared state (see Tweens) and returns its handle.
  Tween Add(std::shared_ptr<TweenState> state);
  // Kills (or completes) every running tween bound to the target; a GameObject also covers the tweens bound
  // to its components. Returns how many there were.
  int KillAll(const TweenTarget& target, bool complete = false);
  // Running tweens (for tests and diagnostics).
  size_t ActiveCount() const;

 private:
  void DropDead();

  std::vector<std::shared_ptr<TweenState>> tweens_;
  std::vector<std::shared_ptr<TweenState>> added_;  // made during the tween phase
  bool ticking_ = false;
  uint64_t nextId_ = 1;
};

}  // namespace eng
