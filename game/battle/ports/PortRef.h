#pragma once
// A weak handle to a component seen through one of its ports (a pure interface it implements). Ref needs an
// engine object to watch, and a port is not one, so this keeps the component's Ref and casts on each use:
// it reads null once the component is gone, like every other reference between objects.
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeCast.h"

template <class P>
class PortRef {
 public:
  PortRef() = default;
  PortRef(std::nullptr_t) {}
  // Any component that implements the port.
  template <class C, class = std::enable_if_t<std::is_base_of_v<eng::Component, C> && std::is_convertible_v<C*, P*>>>
  PortRef(C* component) : ref_(component) {}
  template <class C, class = std::enable_if_t<std::is_base_of_v<eng::Component, C> && std::is_convertible_v<C*, P*>>>
  PortRef(const eng::Ref<C>& component) : ref_(component) {}
  // A port whose object is not a component (a stand-in built wrongly) is kept as none.
  PortRef(P& port) : ref_(dynamic_cast<eng::Component*>(&port)) {}

  P* Get() const { return eng::TypeCast<P>(ref_.Get()); }
  P* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // The component behind the port, or nullptr.
  eng::Component* Component() const { return ref_.Get(); }
  void Reset() { ref_.Reset(); }

 private:
  eng::Ref<eng::Component> ref_;
};
