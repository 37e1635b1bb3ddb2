#pragma once
// Tuning of the pet template family: the pet body and its five shots ("BulletOther/BulletPet1" to "5", each
// with its muzzle flash "BulletOther/Eff_GunPet_" + name). Looks of the pets are in their skeleton data
// (content/skeletons/pet_<id>.json). The pet's factory pushes with 500: speed = 500 x 0.02 / mass.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace PetLook {

using eng::Color;
using eng::Vec2;

struct PetShotRow {
  const char* name;
  float mass;            // 0.5 -> 20 m/s, 12 m in its 0.6 s: past the 7.5 m range of a tier-4 pet
  Vec2 size;
  eng::SpriteShape shape;
  Color color;
  bool isExplode;        // hurts the enemies around the impact instead of the touched one
  float distanceExplode; // half-width of that area (its height is 0.5)
  bool isDestroy;        // removed after a contact
};
inline constexpr std::array<PetShotRow, 5> kShots = {{
    {"BulletPet1", 0.5f, {0.24f, 0.24f}, eng::SpriteShape::Circle, Color::Hex(0xff7ab0), false, 0, true},
    {"BulletPet2", 0.5f, {0.34f, 0.14f}, eng::SpriteShape::Diamond, Color::Hex(0x5ab8ff), false, 0, true},
    {"BulletPet3", 0.5f, {0.3f, 0.18f}, eng::SpriteShape::RoundedRect, Color::Hex(0x7ae05a), false, 0, true},
    {"BulletPet4", 0.5f, {0.42f, 0.12f}, eng::SpriteShape::Rect, Color::Hex(0xffb030), false, 0, false},  // pierces
    {"BulletPet5", 0.55f, {0.34f, 0.34f}, eng::SpriteShape::Circle, Color::Hex(0xc070ff), true, 1.5f, true},  // bursts
}};

struct BodyTuning {
  const char* skeleton = "pet_0";  // shown until the pet's own data is loaded at start
  int sortingOrder = 3;            // in front of the fighters
};
inline constexpr BodyTuning kBody{};
inline constexpr const char* kImpact = "BulletOther/Eff_Hit_Pet";

}  // namespace PetLook
