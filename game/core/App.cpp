#include "game/core/App.h"

#include "engine/core/Engine.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/services/AdsController.h"
#include "game/services/RateController.h"
#include "game/services/SocialController.h"
#include "platform/NativeAlert.h"
#include "platform/ReviewPrompt.h"
// The purchase service arrives with the shop; until then App::Iap stays empty.
#if __has_include("game/services/IapController.h")
#include "game/services/IapController.h"
#define GAME_HAS_IAP 1
#endif

void App::Init() {
  // The mobile services package: its alert and review prompt stand-ins (the store is started by IapController).
  eng::Engine& engine = eng::Engine::Get();
  engine.Service<NativeAlert>();
  engine.Service<ReviewPrompt>();

  eng::GameObject* parent = &gameObject();
  if (AdsController* ads = AdsController::Instance()) ads->Init(parent);
#ifdef GAME_HAS_IAP
  if (IapController* iap = IapController::Instance()) iap->Init(parent);
#else
  eng::Log::Once("App.noIap", eng::LogLevel::Info, "App: no purchase service in this build");
#endif
  if (RateController* rate = RateController::Instance()) rate->Init(parent);
  if (SocialController* social = SocialController::Instance()) social->Init(parent);

  if (!MainThreadDispatcher::Instance()) {
    eng::GameObject& obj = eng::GameObject::Create(MainThreadDispatcher::kObjectName, parent);
    obj.AddComponent<MainThreadDispatcher>();
  }
}
