/*
 * Carries enemy fire to objects tagged Player or MyHouse, hitting the touched one directly or,
 * with isExplode, an area through the hit service. Without a _hitTarget the area effects do
 * nothing, yet a contact still uses up the shot as usual.
 */
#include "game/battle/combat/BulletEnemyController.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/battle/combat/AllyHitReceiver.h"
#include "game/battle/combat/CombatReceivers.h"
#include "game/battle/combat/HitTargetController.h"

void BulletEnemyController::Explode() {
  if (HitTargetController* hit = _hitTarget.Get())
    hit->KillAlliesExplode(transform().Position(), distanceExplode, damageBl, true);
}

void BulletEnemyController::BuffHp() {
  if (HitTargetController* hit = _hitTarget.Get()) hit->BuffHpEnemies(transform().Position(), distanceExplode, damageBl);
}

void BulletEnemyController::DropY(float posY) {
  // kDropSeconds counts twice, for the fall and for the wait at posY, so removal comes 2 x
  // kDropSeconds after the call unless a contact or kOwnLifetime ends the shot sooner.
  eng::Tweens::MoveY(gameObject(), posY, kDropSeconds).SetEase(eng::Ease::Linear).OnComplete([this] {
    Schedule("DestroyObject", kDropSeconds, [this] { eng::Destroy(gameObject()); });
  });
}

void BulletEnemyController::OnTriggerEnter(eng::GameObject& other) {
  if (Ended()) return;
  if (!other.CompareTag("Player") && !other.CompareTag("MyHouse")) return;
  if (isExplode) Explode();
  else if (AllyHitReceiver* target = CombatReceivers::Ally(other)) target->get_hitEnemy(damageBl);
  checkTriggerBullet();
}
