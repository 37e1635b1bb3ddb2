#pragma once
// What the bot sees of a running battle, read once per frame from the world the way a player reads the
// screen: where the hero, the enemies, the bases and the platforms are, the hero's health and form, and which
// of the HUD's buttons are ready. Plain values only, so the decisions made from it are easy to follow.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct BattleView {
  struct Enemy {
    eng::Ref<eng::GameObject> id;  // the same enemy from frame to frame
    eng::Vec2 pos{};
    bool boss = false;
    float health = 0;
  };
  struct Platform {
    float left = 0, right = 0, top = 0;
  };

  bool present = false;  // a battle scene with a hero
  bool ended = false;    // won or lost: nothing more to do
  bool held = false;     // the special attack holds the battle
  bool swipeLayer = false;  // the special attack's swipe layer is up

  // ---- the hero ----
  int heroId = 0;
  eng::Vec2 hero{};
  eng::Vec2 heroVelocity{};
  float health = 0, healthMax = 1;
  bool dead = false, gunForm = false, inSkill = false, attacking = false, airborne = false, facingRight = true;
  bool powered = false;
  int jumps = 0;  // jumps since the last landing
  int ammo = 0;
  float minX = -7.5f, maxX = 16.5f;

  // ---- the field ----
  int mode = 0;  // SpawnEnemy's mission
  std::vector<Enemy> enemies;  // alive and hittable
  bool monsterBase = false;
  eng::Vec2 monsterBasePos{};
  bool myBase = false;
  eng::Vec2 myBasePos{};
  std::vector<Platform> platforms;  // the ground included

  // ---- the HUD ----
  bool skill1Ready = false, skill2Ready = false, specialReady = false;
  bool potionReady[2] = {false, false};  // [0] health, [1] power: in stock and pressable
  std::string tutorialButton;  // the button the guided first battle points at, "" when none

  float HealthShare() const { return healthMax > 0 ? health / healthMax : 0.f; }
  bool BossAlive() const;
  // The platform (or the ground) whose top these feet stand on, or nullptr. `halfWidth` is how far the body
  // reaches to each side: it stays up while any of it is over the platform.
  const Platform* StandingOn(eng::Vec2 feet, float halfWidth = 0.1f) const;
  static constexpr float kHeroHalfWidth = 0.35f;

  // Reads the running battle. `present` stays false outside a battle scene.
  static BattleView Read();
};
