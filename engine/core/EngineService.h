#pragma once
// An engine module (physics, animation, tweens, rendering, input, audio) plugged into the frame. The engine
// creates each on first use and calls its phase hooks in the fixed frame order written in Engine::Step.
namespace eng {

class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void OnInput() {}
  virtual void OnFixedStep(float /*dt*/) {}
  virtual void OnAnimate(float /*dt*/, float /*unscaledDt*/) {}
  virtual void OnTweens(float /*dt*/, float /*unscaledDt*/) {}
  virtual void OnRender() {}
  virtual void OnEndOfFrame() {}
  // The active scene is about to be torn down (scene change or shutdown).
  virtual void OnSceneUnload() {}
};

}  // namespace eng
