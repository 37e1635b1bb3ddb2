/*
 * Finds the engine's bus and passes each call to the listener list of its key. Registering goes
 * through Instance, which may start the bus; removing and raising go through Existing, so neither
 * creates one and both do nothing without it.
 */
#include "game/core/EventManager.h"

#include "engine/core/Engine.h"

EventManager* EventManager::Existing() {
  return eng::Engine::Exists() ? eng::Engine::Get().FindService<EventManager>() : nullptr;
}

EventManager* EventManager::Instance() {
  if (EventManager* bus = Existing()) return bus;
  // A bus is not started during shutdown: teardown only removes listeners.
  if (!eng::Engine::Exists() || eng::Engine::IsQuitting()) return nullptr;
  return &eng::Engine::Get().Service<EventManager>();
}

void EventManager::RegisterListener(const std::string& key, EventListener listener) {
  EventManager* bus = Instance();
  if (!bus) {
    eng::Log::Warn("EventManager: no running game; listener for \"", key, "\" ignored");
    return;
  }
  // The first listener of a key creates its list.
  bus->eventDictionary[key].AddListener(std::move(listener));
}

void EventManager::RemoveListener(const std::string& key, const EventListener& listener) {
  EventManager* bus = Existing();
  if (!bus) return;
  auto it = bus->eventDictionary.find(key);
  // An emptied list stays in the map, so a handler that removes the last listener during a raise
  // does not destroy the list being run.
  if (it != bus->eventDictionary.end()) it->second.RemoveListener(listener);
}

void EventManager::TriggerEvent(const std::string& key, EventValue param, EventValue param2, EventValue param3) {
  EventManager* bus = Existing();
  if (!bus) return;
  auto it = bus->eventDictionary.find(key);
  if (it == bus->eventDictionary.end()) return;
  // Map nodes stay put while handlers register new keys, so `it` survives nested raises.
  it->second.Invoke(EventParam{std::move(param), std::move(param2), std::move(param3), key});
}
