#include "game/core/EventCustom.h"

#include <algorithm>

#include "engine/core/Log.h"

void EventCustom::AddListener(EventListener listener) {
  entries_.push_back(std::make_shared<Entry>(Entry{std::move(listener)}));
}

void EventCustom::RemoveListener(const EventListener& listener) {
  auto it = std::find_if(entries_.rbegin(), entries_.rend(),
                         [&](const std::shared_ptr<Entry>& e) { return e->listener == listener; });
  if (it == entries_.rend()) return;
  (*it)->removed = true;  // a raise in progress holds its own copy of the list
  entries_.erase(std::next(it).base());
}

void EventCustom::Invoke(const EventParam& param) {
  // The copy keeps every entry alive through the raise, whatever the handlers add or remove.
  const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
  for (const auto& entry : snapshot) {
    if (entry->removed) continue;
    if (!entry->listener.Invoke(param)) {
      eng::Log::Once("EventCustom:dead:" + param.key + ":" + entry->listener.TargetType(), eng::LogLevel::Warning,
                     "event \"", param.key, "\": a ", entry->listener.TargetType(),
                     " was destroyed without removing its listener; skipped");
    }
  }
}
