#pragma once
// Tuning of the hero's template family in one place: the hero body, the colours that tell the heroes and
// weapons apart, the shots and the HUD pieces. One commented row per value.
#include <array>

#include "engine/core/Math.h"

namespace HeroLook {

using eng::Color;
using eng::Vec2;

// ---- the hero's body (the jump and lunge forces of the controller assume these) ----
struct BodyTuning {
  float mass = 0.8f;            // kg: a 450 jump is +11.25 m/s, the 250 double jump +6.25 m/s, the lunge +10 m/s
  float drag = 1;               // per second: one jump rises about 2.3, a double jump up to 3; a tapped lunge slides ~1
  float gravityScale = 2;       // before the first landing; every landing sets 2 as well, so jumps feel the same
  Vec2 colliderSize{0.6f, 1.4f};  // feet at the object's origin
  Vec2 colliderOffset{0, 0.7f};
};
inline constexpr BodyTuning kBody{};

// Heroes by id and guns by number (the same colours the skeleton skins of content/skeletons/hero_*.json give
// the figures).
inline constexpr std::array<Color, 4> kHeroColor = {Color::Hex(0x3d7dd8), Color::Hex(0xd8453d),
                                                    Color::Hex(0x49a94a), Color::Hex(0x9b59b6)};
inline constexpr std::array<Color, 5> kGunColor = {Color::Hex(0x8a939c), Color::Hex(0x5fbf5a),
                                                   Color::Hex(0x3d8be0), Color::Hex(0xc04ee0),
                                                   Color::Hex(0xff5a36)};

// ---- shots ----
struct ShotTuning {
  float mass = 1;              // 800 of force -> 16 m/s, about 8 m in the 0.5 s the shot lives
  Vec2 bulletSize{0.32f, 0.14f};
  Vec2 muzzleSize{0.42f, 0.27f};  // the flash art is wider than high
  float muzzleSeconds = 0.1f;  // how long the flash stays
  float laserLength = 6.5f;    // as far as the beam's damage reaches
  float laserHeight = 0.22f;
};
inline constexpr ShotTuning kShot{};

// ---- effects ----
inline constexpr float kEffHitSeconds = 0.25f;   // the spark of a hit taken
inline constexpr Vec2 kShadowSize{0.45f, 0.1f};  // at scale 1; the hero doubles it on the ground, shrinks it as it rises

// ---- the special attack ----
struct UltimateTuning {
  float impactRadius = 3;  // the swipe impact hurts the enemies around where it lands ...
  int impactDamage = 500;  // ... by this much (the summon's own blow comes after, from the battle driver)
  Vec2 bulletSize{0.5f, 0.5f};
};
inline constexpr UltimateTuning kUltimate{};

// ---- HUD ----
inline constexpr Vec2 kSkillIconSize{80, 80};  // inside the 96-unit skill buttons

}  // namespace HeroLook
