#pragma once
// What a tween is bound to: a GameObject, a Component, or nothing. A bound tween dies silently as soon as its
// target is destroyed (already at Destroy, not only when the object is torn down at the end of the frame), so
// its setters never touch a dead object. A component target also counts as its GameObject's, for KillAll.
// A null pointer or an empty Ref means "no target".
#include <cstddef>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(std::nullptr_t) {}
  TweenTarget(GameObject& o) : object_(o), bound_(true) {}
  TweenTarget(GameObject* o) { if (o) *this = TweenTarget(*o); }
  TweenTarget(Component& c) : object_(c.gameObject()), component_(c), bound_(true), isComponent_(true) {}
  TweenTarget(Component* c) { if (c) *this = TweenTarget(*c); }
  template <class T>
  TweenTarget(const Ref<T>& r) {
    static_assert(std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>,
                  "a tween target is a GameObject or a Component");
    if (T* p = r.Get()) *this = TweenTarget(*p);
  }

  bool IsBound() const { return bound_; }
  // Unbound tweens are always alive; bound ones until their target is destroyed.
  bool Alive() const {
    if (!bound_) return true;
    GameObject* o = object_.Get();
    if (!o || o->IsDestroyed()) return false;
    if (!isComponent_) return true;
    Component* c = component_.Get();
    return c && !c->IsDestroyed();
  }
  GameObject* Object() const { return object_.Get(); }
  Component* Comp() const { return component_.Get(); }

 private:
  Ref<GameObject> object_;
  Ref<Component> component_;
  bool bound_ = false;
  bool isComponent_ = false;
};

}  // namespace eng
