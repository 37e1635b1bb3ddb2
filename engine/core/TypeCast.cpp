#include "engine/core/TypeCast.h"

#include <unordered_map>

namespace eng::detail {

int32_t TypeSlotOf(const std::type_info& type) {
  // Keyed by the type_info's address: two addresses for one type would only cost a second slot.
  static std::unordered_map<const std::type_info*, int32_t> slots;
  auto [it, added] = slots.try_emplace(&type, static_cast<int32_t>(slots.size()));
  return it->second;
}

}  // namespace eng::detail
