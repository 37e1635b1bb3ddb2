#pragma once
// The battle's damage and heal service. It sits on the hero and on every enemy; melee swings, skills, lasers,
// explosions and healing areas ask it for every target of a side inside a region and hand each one the amount.
// It uses no physics: it walks GameManager::AllEnemies or GameManager::Allies (and the player's base) in list
// order and tests positions, measured from the owner or from a given point.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

class HitTargetController : public eng::Component {
 public:
  // Finds the object tagged "MyHouse" (the argument is not used) and remembers its receiver and transform;
  // without one, the base is never hit.
  void Init(eng::GameObject* MyHouseObj);

  // ---- against the enemy side ----
  void KillEnemyGun(float distanceAttackX, float distanceAttackY, int dmg, bool isright);
  void KillEnemy(float distanceAttackX, float distanceAttackY, int dmg, bool isBullet, bool isright);
  void KillEnemy2Dir(float distanceAttackX, float distanceAttackY, int dmg, bool isBullet);
  void KillEnemyRegion(float distanceAttackminX, float distanceAttackmaxX, float distanceAttackY, int dmg,
                       bool isBullet, bool isright);
  void KillEnemyExplode(eng::Vec2 posExplode, float distanceAttackX, float distanceAttackY, int dmg, bool isBullet);
  void BuffHpEnemies(eng::Vec2 posBuff, float distanceAttack, int dmg);

  // ---- against the player's side ----
  void BuffHpAllies(eng::Vec2 posBuff, float distanceAttack, int dmg);
  // The hero, then the player's base, in a box in front of the owner.
  void KillAllies(float distanceAttackX, float distanceAttackY, int dmg, bool isright);
  void KillAllies2Dir(float distanceAttackX, float distanceAttackY, int dmg);
  // The hero only, in a ring behind-or-at the owner's x.
  void KillAlliesRegion(float distanceAttackmin, float distanceAttackmax, int dmg);
  // The hero only (never the base); isBullet is not used.
  void KillAlliesExplode(eng::Vec2 posExplode, float distanceAttack, int dmg, bool isBullet);

  bool HasHouse() const { return _myHouse.IsValid(); }

  // The region tests, exposed so callers that pick targets by the same rules read the same way.
  static bool InBox(eng::Vec2 from, eng::Vec2 target, float x, float y);
  static bool InFront(eng::Vec2 owner, eng::Vec2 target, bool isright);

 private:
  void HitEnemiesWhere(int dmg, bool isBullet, const std::function<bool(eng::Vec2)>& select);
  void HitAlliesWhere(int dmg, bool withHouse, const std::function<bool(eng::Vec2)>& select);
  eng::Vec2 Own() const;

  eng::Ref<eng::Component> _myHouse;      // the base's receiver
  eng::Ref<eng::GameObject> _transMyHouse;  // the base's object, whose position is the target position
};
