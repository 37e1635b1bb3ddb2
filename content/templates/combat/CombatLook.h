#pragma once
// Tuning of the combat template family: enemy shots and effects, impacts, drops and damage numbers. One
// commented row per kind. A factory's force F gives a shot of mass m a speed of F x 0.02 / m; the 0.6 s
// lifetime then fixes how far it flies.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace CombatLook {

using eng::Color;
using eng::Vec2;

// ---- enemy shots ("BulletOther/" + name) ----
struct ShotRow {
  const char* name;
  float mass;            // speed = force x 0.02 / mass
  Vec2 size;             // trigger box, also the drawn size
  const char* art;       // the shot's picture, pointing +x (content/art)
  Vec2 artNative;        // its size in art units
  bool isExplode;        // area damage on contact instead of the touched target
  float distanceExplode; // radius of that area (from the shot, to the hero's feet)
  bool isDestroy;        // removed after a contact
  const char* impact;    // impact effect template, or nullptr
};
inline constexpr std::array<ShotRow, 5> kEnemyShots = {{
    // archer's arrow: 400 -> 10 m/s, 6 m in 0.6 s
    {"Bullet_Enemy2", 0.8f, {0.45f, 0.1f}, "effects/arrow.svg", {180, 40}, false, 0, true,
     "BulletOther/Eff_Hit_Enemy"},
    // gunner's slug: 400 -> 10 m/s
    {"Bullet_Enemy8", 0.8f, {0.22f, 0.14f}, "effects/slug.svg", {100, 64}, false, 0, true,
     "BulletOther/Eff_Hit_Enemy"},
    // warlord's fire arrow: bursts over 1.4 m where it strikes
    {"Bullet_Boss12", 0.8f, {0.6f, 0.2f}, "effects/fire_arrow.svg", {180, 60}, true, 1.4f, true,
     "BulletOther/Eff_Explode_Enemy"},
    // siege beast's cannonball: heavy and slow (400 -> 8 m/s), bursts over 1.8 m
    {"Bullet_Boss14", 1.0f, {0.45f, 0.45f}, "effects/cannonball.svg", {64, 64}, true, 1.8f, true,
     "BulletOther/Eff_Explode_Enemy"},
    // sniper's round: 600 -> 15 m/s, 9 m, passes through everything it hits
    {"Bullet_Boss15", 0.8f, {0.5f, 0.08f}, "effects/sniper_round.svg", {200, 32}, false, 0, false, nullptr},
}};

// ---- skeleton bursts: template path, skeleton data ----
struct BurstRow {
  const char* path;
  const char* skeleton;
};
inline constexpr std::array<BurstRow, 7> kBursts = {{
    {"UIGamePlay/EffInstance", "enemy_eff_spawn"},        // an enemy appears
    {"UIGamePlay/EffHp", "enemy_eff_heal"},               // a heal lands (hero and enemies)
    {"UIGamePlay/EffHitEnemy", "enemy_eff_spark"},        // a melee hit on an enemy
    {"BulletOther/Eff_Hit_Enemy", "enemy_eff_impact"},    // a plain enemy shot strikes
    {"BulletOther/Eff_Explode_Enemy", "enemy_eff_blast"}, // an exploding enemy shot strikes
    {"BulletOther/Eff_Attack_Enemy5", "enemy_eff_smash"}, // the brute's ground smash
    {"BulletOther/Eff_Attack_Boss13", "enemy_eff_slash"}, // the blademaster's sweep
}};

// ---- drops ----
struct PieceTuning {
  float mass = 1;            // a 350 push throws it about 7 m/s
  Vec2 size{0.28f, 0.28f};   // collider and sprite
  float gravityScale = 1.5f;
};
inline constexpr PieceTuning kPiece{};
inline constexpr Vec2 kFlashSize{0.6f, 0.6f};
inline constexpr Color kFlashColor = Color::Hex(0xfff6c0);
struct CoinTuning {
  float mass = 1.5f;          // a 350 x 1.4 push throws it up about 6.5 m/s, 2 m high
  float gravityScale = 1.5f;
  Vec2 size{0.28f, 0.28f};    // trigger and sprite
  const char* art = "icons/coin.svg";
};
inline constexpr CoinTuning kCoin{};

// ---- damage numbers ("UIGamePlay/" + name) ----
struct NumberRow {
  const char* path;
  Color color;
  float fontSize;  // canvas units; the number's canvas is 0.01 m per unit
};
inline constexpr std::array<NumberRow, 3> kNumbers = {{
    {"UIGamePlay/textBloodEnemies", Color::Hex(0xffffff), 44},      // damage an enemy takes
    {"UIGamePlay/textBloodEnemiesCrit", Color::Hex(0xffa020), 58},  // ... from a critical hit
    {"UIGamePlay/textBlood", Color::Hex(0xff4040), 46},             // damage the hero takes
}};
inline constexpr Vec2 kNumberBox{260, 80};
inline constexpr float kNumberScale = 0.01f;

}  // namespace CombatLook
