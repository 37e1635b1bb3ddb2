#pragma once
// A multicast event: listeners called in the order they were added. The list may change while it is being
// raised: a listener removed during a raise is not called later in that raise, and one added during a raise
// is first called on the next one (so a handler that re-registers cannot loop forever).
#include <cstddef>
#include <memory>
#include <vector>

#include "game/core/EventListener.h"

class EventCustom {
 public:
  // Appends; the same listener added twice is called twice.
  void AddListener(EventListener listener);
  // Takes out one listener equal to `listener` (the latest added); nothing if there is none.
  void RemoveListener(const EventListener& listener);
  void Invoke(const EventParam& param);
  std::size_t ListenerCount() const { return entries_.size(); }

 private:
  struct Entry {
    EventListener listener;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};
