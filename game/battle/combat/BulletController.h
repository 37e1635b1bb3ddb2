#pragma once
// A player-side projectile (hero, ally and pet shots): it hurts the enemy it touches, or the area around it,
// and the monster base.
#include "game/battle/combat/BulletBase.h"

class BulletController : public BulletBase {
 public:
  // Enemies within distanceExplode x 0.5 of the projectile.
  void Explode() override;
  // The hero within distanceExplode.
  void BuffHp() override;

  void OnTriggerEnter(eng::GameObject& other) override;
};
