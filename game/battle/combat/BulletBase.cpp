#include "game/battle/combat/BulletBase.h"

#include "engine/core/Engine.h"
#include "game/battle/combat/HitTargetController.h"

void BulletBase::OnCreate() {
  // A template may carry its own hit service for projectiles that no factory arms (area effects measure from
  // the projectile anyway).
  if (!_hitTarget) _hitTarget = GetComponent<HitTargetController>();
}

void BulletBase::OnStart() {
  if (isExplodeStart) {
    Schedule("StartEffect", kStartEffectDelay, [this] {
      if (isBuffHp) BuffHp();
      else Explode();
    });
  }
  eng::Destroy(gameObject(), kOwnLifetime);
}

bool BulletBase::Ended() const { return gameObject().IsDestroyed(); }

void BulletBase::checkTriggerBullet() {
  if (!Eff.empty()) {
    eng::Assets::Instantiate(Eff, transform().Position());
    eng::Destroy(gameObject());
    return;
  }
  if (isDestroy) eng::Destroy(gameObject());
}
