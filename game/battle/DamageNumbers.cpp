#include "game/battle/DamageNumbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {
constexpr int kSlots = 4;              // a fifth number goes back to the first place (the first is gone by then)
constexpr float kStepUp = 0.45f;       // world units between stacked numbers: a line of text
constexpr float kStepAside = 0.6f;     // about half a number's width
}  // namespace

eng::Vec2 DamageNumbers::StackOffset(int slot) {
  slot = ((slot % kSlots) + kSlots) % kSlots;
  float side = slot % 2 == 1 ? 1.f : -1.f;
  return {slot == 0 ? 0.f : side * kStepAside * static_cast<float>((slot + 1) / 2), kStepUp * static_cast<float>(slot)};
}

void DamageNumbers::Hit(const eng::GameObject& unit, const std::string& kind, eng::Vec2 at, int damage, double now) {
  std::erase_if(entries_, [now](const Entry& e) {
    return !e.number || e.number->IsDestroyed() || !e.unit || now - e.at > kLife;
  });
  for (Entry& e : entries_)
    if (e.unit.Get() == &unit && e.kind == kind && now - e.at <= kMergeWindow) {
      int64_t sum = static_cast<int64_t>(e.total) + damage;  // a special's 100000s add up fast
      e.total = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
      if (merge) merge(*e.number.Get(), e.total);
      return;
    }
  // The lowest slot no number near this place holds now.
  auto near = [&at](const Entry& e) { return std::fabs(e.place.x - at.x) < kNearX && std::fabs(e.place.y - at.y) < kNearY; };
  int slot = 0;
  while (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return near(e) && e.slot == slot; }) &&
         slot < kSlots - 1)
    ++slot;
  eng::GameObject* number = make ? make(kind, at + StackOffset(slot)) : nullptr;
  if (!number) return;
  if (show) show(*number, damage);
  Entry e;
  e.unit = eng::Ref<const eng::GameObject>(&unit);
  e.number = eng::Ref<eng::GameObject>(number);
  e.kind = kind;
  e.at = now;
  e.total = damage;
  e.slot = slot;
  e.place = at;
  entries_.push_back(std::move(e));
}
