/*
 * Connects the review prompt to the rest of the game: ShowPrompt passes a callback to the prompt,
 * and OnChoice turns the answer into a flag for this run, an opened link or the stored key_rate.
 */
#include "game/services/RateController.h"

#include "engine/core/Engine.h"
#include "game/core/App.h"
#include "game/core/GameManager.h"
#include "platform/ServiceSettings.h"
#include "platform/UrlOpener.h"

void RateController::Init(eng::GameObject* parent) {
  App::Rate = eng::Ref<RateController>(this);
  if (parent) gameObject().SetParent(parent, false);
}

void RateController::OpenStore() { UrlOpener::Get().Open(ServiceSettings::Get().AndroidStoreUrl()); }

void RateController::ShowPrompt() {
  eng::Ref<RateController> self(this);
  // The callback holds a Ref and looks it up again, so an answer that comes after this component
  // is gone does nothing.
  ReviewPrompt::Get().Show([self](ReviewChoice choice) {
    if (RateController* rate = self.Get()) rate->OnChoice(choice);
  });
}

void RateController::OnChoice(ReviewChoice choice) {
  const ServiceSettings& settings = ServiceSettings::Get();
  switch (choice) {
    case ReviewChoice::Refuse:
      Refuse = true;
      break;
    case ReviewChoice::Postpone:
      Postpone = true;
      break;
    case ReviewChoice::Feedback:
      UrlOpener::Get().Open(settings.SupportMailUrl());
      break;
    case ReviewChoice::Rate:
      if (settings.platform == RuntimePlatform::IPhone) UrlOpener::Get().Open(settings.AppleReviewUrl());
      else if (settings.platform == RuntimePlatform::Android) OpenStore();
      // Set on every platform, so a desktop run that opens no page still counts as rated.
      GameManager::key_rate = 1;
      break;
  }
}
