/*
 * Turns a player-side shot's contact into damage, chosen by the touched object's tag: that one
 * target takes damageBl, or with isExplode the hit service spreads it over an area. A matching
 * contact then ends in the base class's checkTriggerBullet.
 */
#include "game/battle/combat/BulletController.h"

#include "engine/core/GameObject.h"
#include "game/battle/MonsterHouse.h"
#include "game/battle/combat/CombatReceivers.h"
#include "game/battle/combat/EnemyHitReceiver.h"
#include "game/battle/combat/HitTargetController.h"

namespace {
constexpr float kExplodeHeight = 0.5f;  // explosions are flat bands along the ground
}

void BulletController::Explode() {
  if (HitTargetController* hit = _hitTarget.Get())
    hit->KillEnemyExplode(transform().Position(), distanceExplode, kExplodeHeight, damageBl, true);
}

void BulletController::BuffHp() {
  if (HitTargetController* hit = _hitTarget.Get()) hit->BuffHpAllies(transform().Position(), distanceExplode, damageBl);
}

void BulletController::OnTriggerEnter(eng::GameObject& other) {
  if (Ended()) return;
  if (other.CompareTag("Enemy") || other.CompareTag("EnemyFly")) {
    if (isExplode) Explode();
    else if (EnemyHitReceiver* enemy = CombatReceivers::Enemy(other)) enemy->get_hitPlayer(damageBl, true);
  } else if (other.CompareTag("MonsterHouse")) {
    if (isExplode) Explode();
    else if (auto* house = other.GetComponent<MonsterHouse>()) house->get_hit(damageBl);
  } else {
    // Other tags leave the shot flying, without impact effect or removal.
    return;
  }
  // With Eff empty and isDestroy false the shot survives this and can hit further targets.
  checkTriggerBullet();
}
