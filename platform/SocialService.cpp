/*
 * Init only stores its callbacks and a request, which the next OnAnimate settles; activations
 * count only after that has succeeded.
 */
#include "platform/SocialService.h"

#include "engine/core/Engine.h"

SocialService& SocialService::Get() { return eng::Engine::Get().Service<SocialService>(); }

void SocialService::Init(std::function<void()> onInitComplete, std::function<void(bool)> onGameShown) {
  onInitComplete_ = std::move(onInitComplete);
  onGameShown_ = std::move(onGameShown);
  initPending_ = true;
}

void SocialService::ActivateApp() {
  if (!initialized_) {
    eng::Log::Warn("SocialService: activation reported before initialisation; ignored");
    return;
  }
  ++activations_;
  eng::Log::Info("SocialService: app activation reported");
}

void SocialService::SimulateCover(bool covering) {
  if (onGameShown_) onGameShown_(!covering);
}

void SocialService::OnAnimate(float, float) {
  if (!initPending_) return;
  initPending_ = false;
  initialized_ = !initFails_;
  // Runs after a failure too. The copy lets the callback call Init again, which replaces
  // onInitComplete_ while this one is still running.
  if (auto fn = onInitComplete_) fn();
}
