#pragma once
// An enemy-side projectile: it hurts the hero it touches, or the hero near it, and the player's base; a
// healing kind mends the enemies around it instead.
#include "game/battle/combat/BulletBase.h"

class BulletEnemyController : public BulletBase {
 public:
  static constexpr float kDropSeconds = 0.25f;

  // The hero within distanceExplode (never the base).
  void Explode() override;
  // Enemies within distanceExplode.
  void BuffHp() override;
  // Falls straight to posY in 0.25 s, then is removed 0.25 s later.
  void DropY(float posY);

  void OnTriggerEnter(eng::GameObject& other) override;
};
