#pragma once
// What the two sides' projectiles share: the carried damage, the area-effect settings, the 0.8 s removal, the
// optional start-time area effect 0.1 s after creation, and the contact ending (impact effect and removal).
// BulletController hurts the enemy side, BulletEnemyController the player's side.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HitTargetController;

class BulletBase : public eng::Component {
 public:
  static constexpr float kOwnLifetime = 0.8f;
  static constexpr float kStartEffectDelay = 0.1f;

  // ---- set with the template (damageBl and _hitTarget are overwritten by the spawner) ----
  int damageBl = 0;
  float distanceExplode = 0;  // radius of the area effect
  bool isBuffHp = false;       // the start-time effect heals instead of exploding
  bool isExplodeStart = false; // run the area effect 0.1 s after creation
  bool isExplode = false;      // on contact, damage an area instead of the touched target
  bool isDestroy = true;       // remove after a contact
  std::string Eff;             // impact effect template, spawned on contact
  eng::Ref<HitTargetController> _hitTarget;

  virtual void Explode() = 0;
  virtual void BuffHp() = 0;

  void OnCreate() override;
  void OnStart() override;

 protected:
  // After a hit or an explosion: the impact effect (which always ends the projectile), or the removal.
  void checkTriggerBullet();
  // Once the projectile has been removed it touches nothing more, even later in the same physics step.
  bool Ended() const;
};
