#pragma once
// One listener of an event: a target object and one of its member functions. Two listeners are equal when
// both the target and the function are the same, which is how a component removes exactly what it added.
// The target is held weakly: a target destroyed without removing itself is skipped, never called.
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Ref.h"
#include "game/core/EventParam.h"
#include "game/core/TypeName.h"

class EventListener {
 public:
  template <class T>
  static EventListener Of(T& target, void (T::*method)(const EventParam&)) {
    static_assert(std::is_base_of_v<eng::Object, T>, "an event listener's target must be an engine object");
    static_assert(sizeof(method) <= sizeof(MethodBytes), "member function pointer too large");
    EventListener l(&target, typeid(T), typeid(method), TypeName<T>());
    std::memcpy(l.method_.data(), &method, sizeof(method));
    eng::Ref<T> ref(&target);
    l.call_ = [ref, method](const EventParam& p) {
      if (T* t = ref.Get()) {
        (t->*method)(p);
        return true;
      }
      return false;
    };
    return l;
  }

  // Calls the target's function; false (and nothing called) once the target has been destroyed.
  bool Invoke(const EventParam& p) const { return call_ && call_(p); }
  const std::string& TargetType() const { return targetTypeName_; }

  friend bool operator==(const EventListener& a, const EventListener& b) {
    return a.target_ == b.target_ && a.targetType_ == b.targetType_ && a.methodType_ == b.methodType_ &&
           a.method_ == b.method_;
  }

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  EventListener(const void* target, std::type_index targetType, std::type_index methodType, std::string name)
      : target_(target), targetType_(targetType), methodType_(methodType), targetTypeName_(std::move(name)) {}

  const void* target_;  // identity only; never dereferenced
  std::type_index targetType_;
  std::type_index methodType_;
  MethodBytes method_{};
  std::string targetTypeName_;
  std::function<bool(const EventParam&)> call_;
};
