#pragma once
// The string-keyed publish/subscribe bus: fighters report hits, kills and coins, screens report quest
// progress. There is one bus per running game, kept by the engine from first use until shutdown, so a
// listener registered in one scene keeps hearing events after a scene change until it removes itself.
// Handlers run inside the raise, on the main thread; a handler may raise further events.
#include <functional>
#include <map>
#include <string>

#include "engine/core/EngineService.h"
#include "game/core/EventCustom.h"
#include "game/core/EventListener.h"
#include "game/core/EventParam.h"

namespace eng {
class Engine;
}

class EventManager : public eng::EngineService {
 public:
  explicit EventManager(eng::Engine&) {}

  // The running game's bus, made on first use; nullptr when no engine is running (or it is shutting down and
  // never had one).
  static EventManager* Instance();

  static void RegisterListener(const std::string& key, EventListener listener);
  static void RemoveListener(const std::string& key, const EventListener& listener);
  // Calls every listener of `key` with {param, param2, param3, key}; nothing when nobody listens.
  static void TriggerEvent(const std::string& key, EventValue param = {}, EventValue param2 = {},
                           EventValue param3 = {});

  // Shorthands for a component registering one of its own handlers:
  //   EventManager::RegisterListener("GetCoin", *this, &UIGamePlay::OnGetCoin);
  template <class T>
  static void RegisterListener(const std::string& key, T& target, void (T::*method)(const EventParam&)) {
    RegisterListener(key, EventListener::Of(target, method));
  }
  template <class T>
  static void RemoveListener(const std::string& key, T& target, void (T::*method)(const EventParam&)) {
    RemoveListener(key, EventListener::Of(target, method));
  }

  std::map<std::string, EventCustom, std::less<>> eventDictionary;

 private:
  static EventManager* Existing();
};
