#pragma once
// What the player's attacks reach on the enemy side. EnemyController is the receiver in a battle; the hit
// service and the projectiles only talk to this face of it, so they can be exercised with stand-ins.
class EnemyHitReceiver {
 public:
  virtual ~EnemyHitReceiver() = default;
  virtual void get_hitPlayer(int damage, bool isBullet) = 0;
  virtual void Buff(int HealthBuff) = 0;
};
