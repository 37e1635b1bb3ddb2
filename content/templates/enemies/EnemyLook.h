#pragma once
// Tuning of the enemy template family, one row per kind ("Enemies/" + kind). Looks and animation timings are
// in the kind's skeleton data (content/skeletons/enemy_<kind>.json); the colliders and the health bar are
// sized from that figure. The attack reaches themselves belong to the enemy controller; distanceAttack is
// where a kind stops to strike, a little inside its melee reach or its shot's flight.
#include <array>

#include "engine/core/Math.h"

namespace EnemyLook {

struct KindRow {
  const char* role;      // what the kind is, for people reading the table
  float speed;           // walking speed, m/s
  float distanceAttack;  // stops and strikes when the target is nearer than this horizontally
  bool shoots;           // carries a projectile factory (shots and attack effects)
};

inline constexpr std::array<KindRow, 19> kKinds = {{
    {"grunt: sword, reach 2.2", 1.3f, 1.6f, false},
    {"archer: arrows, 6 m of flight", 1.1f, 4.5f, true},
    {"runner: fast claws, reach 2.2", 2.0f, 1.5f, false},
    {"knight: heavy sword, reach 2.8", 1.2f, 2.1f, false},
    {"brute: slow beast, reach 3.2 and a ground smash", 0.9f, 2.4f, true},
    {"shaman: walks up and chants, no blow", 1.0f, 2.5f, false},
    {"lancer: long spear, reach 4.2", 1.3f, 3.2f, false},
    {"gunner: slugs, 6 m of flight", 1.0f, 4.5f, true},
    {"slime: bumps into the hero, no blow", 1.6f, 1.2f, false},
    {"berserker: quick blade, reach 2.4", 1.5f, 1.8f, false},
    {"gold goblin: carries coins, never strikes", 1.8f, 1.2f, false},
    {"bomber: rolls up, no blow", 1.4f, 1.2f, false},
    {"boss warlord: fire arrows, skill sweep 7 m", 0.9f, 5.0f, true},
    {"boss blademaster: three-cut combo, skill 4.5 m", 1.0f, 3.0f, true},
    {"boss siege beast: cannon only, never a skill", 0.7f, 5.0f, true},
    {"boss sniper: piercing rounds, 9 m of flight", 0.8f, 6.0f, true},
    {"boss ogre: club 2.5 m, skill quake 6 m", 0.9f, 2.0f, false},
    {"boss dark knight: sword 2.8 m, skill 6 m", 1.0f, 2.3f, false},
    {"boss demon lord: sword 2.8 m, skill 6 m, both-sides blast", 1.0f, 2.3f, false},
}};

// ---- the body every kind shares ----
inline constexpr float kMass = 0.9f;          // the 480 jump gives +10.7 m/s: about 2.9 m up at gravity 2
inline constexpr float kGravityScale = 2;     // as after a landing, so the first jump matches the rest
inline constexpr float kHitboxWidth = 0.8f;   // share of the figure's width that takes hits
inline constexpr eng::Vec2 kFeet{0.5f, 0.3f}; // the box it stands on (wider figures: half their width)
inline constexpr float kPointHit = 0.55f;     // hit sparks at this share of the height
// ---- health bar (canvas units at 0.01 m each) ----
inline constexpr float kBarAbove = 0.25f;     // m above the head
inline constexpr float kBarHeight = 12;
inline constexpr float kBossBarHeight = 18;
inline constexpr float kBarMargin = 30;       // wider than the figure by this much
inline constexpr float kShadowWidth = 0.45f;  // share of the figure's width at scale 1 (the shadow is 2x at rest)

}  // namespace EnemyLook
