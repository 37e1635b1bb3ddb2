#pragma once
// A button's click notice. Handlers bound with the scene (Bind) stay for the button's life; listeners added at
// run time (AddListener) can be removed one by one or all at once without touching the bound ones, as the
// tutorial does when it hands a button back. Bound handlers run first, then listeners in the order added.
#include <functional>

#include "engine/core/Signal.h"

namespace eng {

class ClickEvent {
 public:
  using Fn = std::function<void()>;

  int Bind(Fn fn) { return bound_.Add(std::move(fn)); }
  int AddListener(Fn fn) { return listeners_.Add(std::move(fn)); }
  void RemoveListener(int id) { listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }
  size_t ListenerCount() const { return listeners_.Count(); }
  size_t BoundCount() const { return bound_.Count(); }

  void Invoke() {
    bound_.Raise();
    listeners_.Raise();
  }

 private:
  Signal<> bound_;
  Signal<> listeners_;
};

}  // namespace eng
