#pragma once
// Casts between engine objects without paying for dynamic_cast on every look-up. A missed dynamic_cast walks
// the whole base-class graph comparing type names, and GetComponent<T>() misses on most components it checks.
//
// Every object that has finished construction (a component once attached) gets a small number for its dynamic
// type. The first cast of each (dynamic type, source type, target type) asks dynamic_cast and remembers the
// answer as "no" or "yes, at this offset"; later casts read the memo. A class needs to declare nothing for this.
// Objects without a number (not attached yet, being torn down, or not a component) take dynamic_cast itself,
// so the answer is always the one dynamic_cast would give.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace eng {

class Object;

namespace detail {

// The number of a dynamic type (stable for the run). Main thread only, as all object code.
int32_t TypeSlotOf(const std::type_info& type);

constexpr int32_t kCastUnknown = INT32_MIN;
constexpr int32_t kCastNo = INT32_MIN + 1;

template <class To, class From>
inline std::vector<int32_t> g_castMemo;  // by type slot: kCastUnknown, kCastNo, or the byte offset From -> To

template <class To, class From> To* MemoCast(From* p, int32_t slot) {
  auto& memo = g_castMemo<To, From>;
  const size_t i = static_cast<size_t>(slot);
  if (i < memo.size()) {
    const int32_t m = memo[i];
    if (m == kCastNo) return nullptr;
    if (m != kCastUnknown) return reinterpret_cast<To*>(reinterpret_cast<std::uintptr_t>(p) + static_cast<std::intptr_t>(m));
  } else {
    memo.resize(i + 1, kCastUnknown);
  }
  To* t = dynamic_cast<To*>(p);
  memo[i] = t ? static_cast<int32_t>(reinterpret_cast<std::intptr_t>(t) - reinterpret_cast<std::intptr_t>(p)) : kCastNo;
  return t;
}

}  // namespace detail

// dynamic_cast<To*>(p) with the answer remembered per dynamic type. p may be null.
template <class To, class From> To* TypeCast(From* p) {
  static_assert(std::is_polymorphic_v<From>, "TypeCast needs a polymorphic source");
  if constexpr (std::is_base_of_v<To, From>) {
    return p;  // up the hierarchy: no check needed
  } else {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Object, From>) {
      const int32_t slot = p->TypeSlot();
      if (slot >= 0) return detail::MemoCast<To>(p, slot);
    }
    return dynamic_cast<To*>(p);
  }
}

}  // namespace eng
