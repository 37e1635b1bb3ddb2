#pragma once
// A small multicast notice: listeners added and removed by id, safe to change while it is being raised.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;
  int Add(Fn fn) { slots_.push_back({++lastId_, std::move(fn)}); return lastId_; }
  void Remove(int id) {
    for (auto& s : slots_) if (s.id == id) s.fn = nullptr;
    if (depth_ == 0) Compact();
  }
  void Clear() { for (auto& s : slots_) s.fn = nullptr; if (depth_ == 0) slots_.clear(); }
  void Raise(Args... args) {
    ++depth_;
    size_t n = slots_.size();  // listeners added during the raise wait for the next one
    for (size_t i = 0; i < n; ++i) {
      auto fn = slots_[i].fn;  // copy: the listener may remove itself
      if (fn) fn(args...);
    }
    if (--depth_ == 0) Compact();
  }
  size_t Count() const {
    size_t c = 0;
    for (auto& s : slots_) c += s.fn ? 1 : 0;
    return c;
  }

 private:
  struct Slot { int id; Fn fn; };
  void Compact() { std::erase_if(slots_, [](const Slot& s) { return !s.fn; }); }
  std::vector<Slot> slots_;
  int lastId_ = 0;
  int depth_ = 0;
};

}  // namespace eng
