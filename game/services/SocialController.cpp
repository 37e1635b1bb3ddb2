/*
 * Starts the social service once, reports the activation either at once or from the init callback,
 * and stops and restores the game clock as the service covers and uncovers the game.
 */
#include "game/services/SocialController.h"

#include "engine/core/Engine.h"
#include "game/core/App.h"
#include "platform/SocialService.h"

void SocialController::Init(eng::GameObject* parent) {
  App::Social = eng::Ref<SocialController>(this);
  if (parent) gameObject().SetParent(parent, false);
}

void SocialController::OnStart() {
  SocialService& social = SocialService::Get();
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  eng::Ref<SocialController> self(this);
  social.Init(
      [] {
        SocialService& s = SocialService::Get();
        if (s.IsInitialized()) s.ActivateApp();
        else eng::Log::Warn("SocialController: the social service failed to initialise");
      },
      [self](bool isGameShown) {
        if (SocialController* c = self.Get()) c->OnGameShown(isGameShown);
      });
}

void SocialController::OnGameShown(bool isGameShown) {
  if (!isGameShown) {
    // Only the first hide saves the scale; a second one in a row would read the 0 set below and
    // leave the game frozen on return.
    if (!timeScaleBeforeHide_) timeScaleBeforeHide_ = eng::Time::TimeScale();
    eng::Time::SetTimeScale(0);
    return;
  }
  // Back to the clock as it was, so a pause screen under the service's screen stays paused.
  eng::Time::SetTimeScale(timeScaleBeforeHide_.value_or(1.f));
  // Emptied so that the next hide saves the scale in force then.
  timeScaleBeforeHide_.reset();
}
