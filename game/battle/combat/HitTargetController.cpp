/*
 * Turns each attack or heal into a position test over one side's target list. The damage calls
 * differ in centre, shape and facing, and pass that test as a predicate to HitEnemiesWhere or
 * HitAlliesWhere, which skip destroyed entries, look up the receiver of each match and hand it the
 * damage. The two heals do the same walk themselves. The base takes part only in the calls that
 * ask for it, and only after Init has found it.
 */
#include "game/battle/combat/HitTargetController.h"

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/combat/AllyHitReceiver.h"
#include "game/battle/combat/CombatReceivers.h"
#include "game/battle/combat/EnemyHitReceiver.h"
#include "game/core/GameManager.h"

namespace {
// Destroyed entries stay in the lists until their owners take them out; they are passed over.
eng::GameObject* Live(const eng::Ref<eng::GameObject>& r) {
  eng::GameObject* o = r.Get();
  return (o && !o->IsDestroyed()) ? o : nullptr;
}
}  // namespace

// x and y are half sizes and the edges are excluded: with x = 2, a target 1.9 away matches and one
// exactly 2 away does not. A size of 0 matches nothing.
bool HitTargetController::InBox(eng::Vec2 from, eng::Vec2 target, float x, float y) {
  return std::fabs(from.x - target.x) < x && std::fabs(from.y - target.y) < y;
}

bool HitTargetController::InFront(eng::Vec2 owner, eng::Vec2 target, bool isright) {
  // A target exactly at the owner's x counts as in front only when facing right.
  return (target.x < owner.x && !isright) || (target.x >= owner.x && isright);
}

eng::Vec2 HitTargetController::Own() const { return transform().Position(); }

// Both references are cleared first, so a repeated call that finds no base does not keep the old
// one. They are set only together, once the receiver is known.
void HitTargetController::Init(eng::GameObject* /*MyHouseObj*/) {
  _myHouse.Reset();
  _transMyHouse.Reset();
  eng::GameObject* house = eng::GameObject::FindWithTag("MyHouse");
  if (!house || house->IsDestroyed()) return;
  eng::Component* receiver = CombatReceivers::AllyComponent(*house);
  if (!receiver) {
    eng::Log::Once("hit:house-receiver", eng::LogLevel::Warning,
                   "object tagged MyHouse has no receiver for enemy hits; the base cannot be hit");
    return;
  }
  _myHouse = receiver;
  _transMyHouse = house;
}

// Positions are read one target at a time, so a target moved by an earlier hit is tested where it
// is now. A match without a receiver is passed over silently.
void HitTargetController::HitEnemiesWhere(int dmg, bool isBullet, const std::function<bool(eng::Vec2)>& select) {
  auto& list = GameManager::AllEnemies;
  // Indexed, and the count re-read every step: a receiver may change the list while we walk it.
  for (size_t i = 0; i < list.size(); ++i) {
    // Copied out of the list, so nothing here points into its storage if a receiver changes it
    // during the hit.
    eng::Ref<eng::GameObject> entry = list[i];
    eng::GameObject* target = Live(entry);
    if (!target || !select(target->transform.Position())) continue;
    if (EnemyHitReceiver* r = CombatReceivers::Enemy(*target)) r->get_hitPlayer(dmg, isBullet);
  }
}

void HitTargetController::HitAlliesWhere(int dmg, bool withHouse, const std::function<bool(eng::Vec2)>& select) {
  auto& list = GameManager::Allies;
  for (size_t i = 0; i < list.size(); ++i) {
    eng::Ref<eng::GameObject> entry = list[i];
    eng::GameObject* target = Live(entry);
    if (!target || !select(target->transform.Position())) continue;
    if (AllyHitReceiver* r = CombatReceivers::Ally(*target)) r->get_hitEnemy(dmg);
  }
  // The base comes last and is kept outside the list, so it is tested once, by the same predicate
  // as the units.
  if (!withHouse) return;
  eng::GameObject* house = Live(_transMyHouse);
  // The reference is stored as a plain component, so the receiver interface is reached with a
  // run-time cast; a null pointer stays null and the base is skipped.
  auto* receiver = dynamic_cast<AllyHitReceiver*>(_myHouse.Get());
  if (house && receiver && select(house->transform.Position())) receiver->get_hitEnemy(dmg);
}

// The same region as KillEnemy, with the hit always reported as a bullet.
void HitTargetController::KillEnemyGun(float x, float y, int dmg, bool isright) {
  HitEnemiesWhere(dmg, true, [&](eng::Vec2 t) { return InBox(Own(), t, x, y) && InFront(Own(), t, isright); });
}

void HitTargetController::KillEnemy(float x, float y, int dmg, bool isBullet, bool isright) {
  HitEnemiesWhere(dmg, isBullet, [&](eng::Vec2 t) { return InBox(Own(), t, x, y) && InFront(Own(), t, isright); });
}

// Has no facing test, so targets on both sides of the owner are hit.
void HitTargetController::KillEnemy2Dir(float x, float y, int dmg, bool isBullet) {
  HitEnemiesWhere(dmg, isBullet, [&](eng::Vec2 t) { return InBox(Own(), t, x, y); });
}

// The band applies to the horizontal distance only, and both limits are excluded: with minX = 1
// and maxX = 3, a target 2 ahead is hit, while those at 1 or 3 are not.
void HitTargetController::KillEnemyRegion(float minX, float maxX, float y, int dmg, bool isBullet, bool isright) {
  HitEnemiesWhere(dmg, isBullet, [&](eng::Vec2 t) {
    eng::Vec2 o = Own();
    float dx = std::fabs(o.x - t.x), dy = std::fabs(o.y - t.y);
    return minX < dx && dx < maxX && dy < y && InFront(o, t, isright);
  });
}

// The blast is a box, not a circle: with x = y = 2, a target offset by (1.9, 1.9) is hit although
// it is about 2.7 away.
void HitTargetController::KillEnemyExplode(eng::Vec2 posExplode, float x, float y, int dmg, bool isBullet) {
  HitEnemiesWhere(dmg, isBullet, [&](eng::Vec2 t) { return InBox(posExplode, t, x, y); });
}

// Unlike the damage regions, the edge counts: a unit exactly distanceAttack away is healed. The
// owner is not excluded, so it is healed too if it is listed and in range.
void HitTargetController::BuffHpEnemies(eng::Vec2 posBuff, float distanceAttack, int dmg) {
  auto& list = GameManager::AllEnemies;
  for (size_t i = 0; i < list.size(); ++i) {
    eng::Ref<eng::GameObject> entry = list[i];
    eng::GameObject* target = Live(entry);
    if (!target || eng::Vec2::Distance(posBuff, target->transform.Position()) > distanceAttack) continue;
    if (EnemyHitReceiver* r = CombatReceivers::Enemy(*target)) r->Buff(dmg);
  }
}

// Walks only the Allies list and does not add the base, as KillAllies does.
void HitTargetController::BuffHpAllies(eng::Vec2 posBuff, float distanceAttack, int dmg) {
  auto& list = GameManager::Allies;
  for (size_t i = 0; i < list.size(); ++i) {
    eng::Ref<eng::GameObject> entry = list[i];
    eng::GameObject* target = Live(entry);
    if (!target || eng::Vec2::Distance(posBuff, target->transform.Position()) > distanceAttack) continue;
    if (AllyHitReceiver* r = CombatReceivers::Ally(*target)) r->Buff(dmg);
  }
}

void HitTargetController::KillAllies(float x, float y, int dmg, bool isright) {
  HitAlliesWhere(dmg, true, [&](eng::Vec2 t) { return InBox(Own(), t, x, y) && InFront(Own(), t, isright); });
}

void HitTargetController::KillAllies2Dir(float x, float y, int dmg) {
  HitAlliesWhere(dmg, true, [&](eng::Vec2 t) { return InBox(Own(), t, x, y); });
}

// Takes no facing, and only targets at or left of the owner match: with limits 1 and 3, an offset
// of (-2, 0) is hit and (2, 0) is not. Distance is straight-line, so height counts too.
void HitTargetController::KillAlliesRegion(float minD, float maxD, int dmg) {
  HitAlliesWhere(dmg, false, [&](eng::Vec2 t) {
    eng::Vec2 o = Own();
    float d = eng::Vec2::Distance(o, t);
    return minD < d && d < maxD && t.x <= o.x;
  });
}

// A true circle around the blast point, edge excluded, unlike the box of KillEnemyExplode.
void HitTargetController::KillAlliesExplode(eng::Vec2 posExplode, float distanceAttack, int dmg, bool /*isBullet*/) {
  HitAlliesWhere(dmg, false, [&](eng::Vec2 t) { return eng::Vec2::Distance(posExplode, t) < distanceAttack; });
}
