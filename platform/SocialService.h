#pragma once
// The social-network service: initialisation with a completion notice, the report of the app's activation,
// and a notice when the service's own screen covers the game or leaves it. The stand-in completes its
// initialisation the frame after it was asked (or fails, when scripted to) and never covers the game by
// itself; tests cover it with SimulateCover.
#include <functional>

#include "engine/core/EngineService.h"

namespace eng {
class Engine;
}

class SocialService : public eng::EngineService {
 public:
  explicit SocialService(eng::Engine&) {}

  static SocialService& Get();

  bool IsInitialized() const { return initialized_; }
  // onGameShown hears true when the game is shown again, false when the service hides it.
  void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onGameShown);
  void ActivateApp();
  int ActivationCount() const { return activations_; }

  void SetScriptedInitFails(bool fails) { initFails_ = fails; }
  // The service's screen comes over the game (true) or goes away (false).
  void SimulateCover(bool covering);

  void OnAnimate(float dt, float unscaledDt) override;

 private:
  std::function<void()> onInitComplete_;
  std::function<void(bool)> onGameShown_;
  bool initPending_ = false;
  bool initialized_ = false;
  bool initFails_ = false;
  int activations_ = 0;
};
