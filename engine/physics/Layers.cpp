#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Index = layer number. Only these are named; the rest of the 32 exist but stay nameless.
constexpr std::array<std::string_view, 6> kNames = {"Default", "Platform", "Enemy", "Allies", "Item", "Bullet"};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  Log::Once("layer:" + std::string(name), LogLevel::Warning, "no physics layer is named '", name, "'");
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= static_cast<int>(kNames.size())) return "";
  return std::string(kNames[static_cast<size_t>(layer)]);
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) mask |= MaskOf(NameToLayer(n));
  return mask;
}

}  // namespace eng
