#pragma once
// What enemy attacks reach on the player's side: the hero (and the player's base, which is only ever hit).
// The hero component implements this so the hit service and enemy projectiles can reach it without knowing
// the hero's class; a component on an object in GameManager::Allies that does not implement it is never hit.
class AllyHitReceiver {
 public:
  virtual ~AllyHitReceiver() = default;
  virtual void get_hitEnemy(int damage) = 0;
  // Heal; the base is never healed, so the default does nothing.
  virtual void Buff(int /*HealthBuff*/) {}
};
