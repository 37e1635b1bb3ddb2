#pragma once
// Named physics layers. A GameObject's Layer() is one of these numbers; casts take a mask of layer bits and
// the collision matrix (Physics::IgnoreLayerCollision) works on pairs of them.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class Layers {
 public:
  static constexpr int Default = 0;
  static constexpr int Platform = 1;
  static constexpr int Enemy = 2;
  static constexpr int Allies = 3;
  static constexpr int Item = 4;
  static constexpr int Bullet = 5;
  static constexpr int kCount = 32;      // a mask is a 32-bit set
  static constexpr int kAllMask = ~0;

  // The layer number of a name, or -1 (logged once) for a name no layer has.
  static int NameToLayer(std::string_view name);
  // The name of a layer number, or "" when it has none.
  static std::string LayerToName(int layer);
  // Mask with the bit of every named layer; unknown names add nothing (and are logged by NameToLayer).
  static int GetMask(std::initializer_list<std::string_view> names);
  static constexpr int MaskOf(int layer) { return (layer >= 0 && layer < kCount) ? (1 << layer) : 0; }
  static constexpr bool InMask(int layer, int mask) { return (MaskOf(layer) & mask) != 0; }
};

}  // namespace eng
