#include "game/core/App.h"

#include "engine/core/Engine.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/services/AdsController.h"
#include "game/services/RateController.h"
#include "game/services/SocialController.h"
#include "platform/NativeAlert.h"
#include "platform/ReviewPrompt.h"

void App::Init() {
  // The mobile services package: its alert and review prompt stand-ins (the store is started by the purchase service).
  eng::Engine& engine = eng::Engine::Get();
  engine.Service<NativeAlert>();
  engine.Service<ReviewPrompt>();

  eng::GameObject* parent = &gameObject();
  if (AdsController* ads = AdsController::Instance()) ads->Init(parent);
  if (startPurchases_) startPurchases_(parent);
  else eng::Log::Once("App.noIap", eng::LogLevel::Info, "App: no purchase service in this build");
  if (RateController* rate = RateController::Instance()) rate->Init(parent);
  if (SocialController* social = SocialController::Instance()) social->Init(parent);

  if (!MainThreadDispatcher::Instance()) {
    eng::GameObject& obj = eng::GameObject::Create(MainThreadDispatcher::kObjectName, parent);
    obj.AddComponent<MainThreadDispatcher>();
  }
}
