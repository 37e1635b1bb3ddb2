/*
 * Starts the services this build has, then makes sure a MainThreadDispatcher exists. An empty slot
 * in starts_ is logged by name and skipped, so a missing service does not stop the rest.
 */
#include "game/core/App.h"

#include "engine/core/Engine.h"
#include "game/core/MainThreadDispatcher.h"
#include "platform/NativeAlert.h"
#include "platform/ReviewPrompt.h"

namespace {
constexpr const char* kServiceNames[] = {"ads", "purchases", "rating", "social"};
// Only the count is checked here; the order has to match starts_ by hand, since Init reads both
// with one index.
static_assert(std::size(kServiceNames) == static_cast<size_t>(App::Service::Count), "one name per service");
}

void App::Init() {
  // The mobile services package: its alert and review prompt stand-ins (the store is started by the purchase service).
  eng::Engine& engine = eng::Engine::Get();
  engine.Service<NativeAlert>();
  engine.Service<ReviewPrompt>();

  eng::GameObject* parent = &gameObject();
  for (size_t i = 0; i < starts_.size(); ++i) {
    if (starts_[i]) starts_[i](parent);
    else eng::Log::Once(std::string("App.no.") + kServiceNames[i], eng::LogLevel::Info, "App: no ",
                        kServiceNames[i], " service in this build");
  }

  if (!MainThreadDispatcher::Instance()) {
    eng::GameObject& obj = eng::GameObject::Create(MainThreadDispatcher::kObjectName, parent);
    obj.AddComponent<MainThreadDispatcher>();
  }
}
