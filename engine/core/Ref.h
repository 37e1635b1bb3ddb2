#pragma once
// Weak handles. An engine object owns a life token; a Ref reads as null once the object is destroyed, so a
// stored reference can never dangle (a projectile's owner, a tween's target, a routine's subject).
#include <memory>
#include <cstdint>
#include <type_traits>

#include "engine/core/TypeCast.h"

namespace eng {

// Base of everything a Ref can point at (GameObject and Component).
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
  std::weak_ptr<char> LifeToken() const { return life_; }
  // The number of this object's dynamic type for TypeCast; -1 until the object is complete and after its
  // teardown has begun (casts then go through dynamic_cast).
  int32_t TypeSlot() const { return typeSlot_; }

 protected:
  // Ends every Ref to this object now (called when the engine really destroys it).
  void KillRefs() { life_.reset(); }
  // Called by the owner once the object is fully constructed, and with false before it is torn down.
  void SetTypeSlotKnown(bool known) { typeSlot_ = known ? detail::TypeSlotOf(typeid(*this)) : -1; }

 private:
  std::shared_ptr<char> life_;
  int32_t typeSlot_ = -1;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) : ptr_(obj) { if (obj) life_ = static_cast<const Object*>(obj)->LifeToken(); }
  Ref(T& obj) : Ref(&obj) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.Get()) { if (ptr_) life_ = static_cast<const Object*>(ptr_)->LifeToken(); }

  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsValid() const { return Get() != nullptr; }
  void Reset() { ptr_ = nullptr; life_.reset(); }

  template <class U> Ref<U> Cast() const { return Ref<U>(TypeCast<U>(Get())); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace eng
