/*
 * Each Load call builds a template name and a spawn point, instantiates the object through Spawn,
 * and then applies what that kind of shot needs: a push, a mirrored scale, the owner's damage and
 * hit service, or a timed removal. Calls that add Own() take an offset from the owner, while the
 * others take a world point. The owner must have written damageBullet before a shot is loaded,
 * because the value is copied at that moment and later changes do not reach shots in flight.
 */
#include "game/battle/combat/GunTargetController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "game/battle/combat/BulletController.h"
#include "game/battle/combat/BulletEnemyController.h"
#include "game/battle/combat/HitTargetController.h"
#include "game/battle/hero/SkillPlayerController.h"

namespace {
float Side(bool isright) { return isright ? 1.f : -1.f; }
// Offsets are given for an owner facing right: (0.5, 1) becomes (-0.5, 1) when it faces left.
eng::Vec2 Mirrored(eng::Vec2 pos, bool isright) { return {Side(isright) * pos.x, pos.y}; }
}  // namespace

// Measured from the positive x axis, in the range -180 to 180: (0, 1) gives 90 and (0, -1) gives
// -90. The factor is 180 / pi.
float GunTargetController::DirectionAngle(eng::Vec2 dir) { return std::atan2(dir.y, dir.x) * 57.29578f; }

eng::Vec2 GunTargetController::Own() const { return transform().Position(); }

eng::GameObject* GunTargetController::Spawn(const std::string& name, eng::Vec2 at, float rotation) {
  eng::GameObject* obj = eng::Assets::Instantiate(kPrefix + name, at);
  // An angle of 0 leaves the template's own rotation untouched.
  if (obj && rotation != 0) obj->transform.SetRotation(rotation);
  return obj;
}

void GunTargetController::Push(eng::GameObject& obj, eng::Vec2 force) {
  if (eng::Body* body = obj.GetComponent<eng::Body>()) {
    body->AddForce(force);
  } else {
    // Logged under a key made from the object's name, so a rapid shooter does not repeat the
    // warning for each shot.
    eng::Log::Once("gun:nobody:" + obj.Name(), eng::LogLevel::Warning, "projectile '", obj.Name(),
                   "' has no physics body; it cannot be pushed");
  }
}

// Projectiles get the hit service on the factory's own object, not _hitTarget.
void GunTargetController::ArmPlayerSide(eng::GameObject& obj) {
  if (auto* bullet = obj.GetComponent<BulletController>()) {
    bullet->damageBl = damageBullet;
    if (auto* hit = GetComponent<HitTargetController>()) bullet->_hitTarget = hit;
  }
}

void GunTargetController::ArmEnemySide(eng::GameObject& obj) {
  if (auto* bullet = obj.GetComponent<BulletEnemyController>()) {
    bullet->damageBl = damageBullet;
    if (auto* hit = GetComponent<HitTargetController>()) bullet->_hitTarget = hit;
  }
}

// The sign of force picks the direction, since there is no facing argument: a negative value
// shoots left. The offset is not mirrored either.
void GunTargetController::LoadBulletStraight(const std::string& name, eng::Vec2 pos, float force) {
  eng::GameObject* obj = Spawn(name, Own() + pos);
  if (!obj) return;
  Push(*obj, {force, 0});
  ArmPlayerSide(*obj);
  eng::Destroy(*obj, kLifetime);
}

void GunTargetController::LoadEffGunBulletStraight(const std::string& name, eng::Vec2 pos) {
  eng::GameObject* obj = Spawn("Eff_Gun_" + name, Own() + pos);
  // Parented to the owner so that the muzzle effect moves with it; the shot itself stays
  // unparented.
  if (obj) obj->SetParent(&gameObject(), true);
}

// Only the offset follows isright; dir is used as given and must already point at the target. Its
// length does not matter: dir (3, 4) with force 10 pushes by (6, 8) and turns the shot by about 53
// degrees.
void GunTargetController::LoadBulletPet(const std::string& name, eng::Vec2 pos, float force, eng::Vec2 dir,
                                        bool isright) {
  eng::Vec2 at = Own() + Mirrored(pos, isright);
  float angle = DirectionAngle(dir);
  if (eng::GameObject* muzzle = Spawn("Eff_GunPet_" + name, at, angle)) muzzle->SetParent(&gameObject(), true);
  eng::GameObject* obj = Spawn(name, at, angle);
  if (!obj) return;
  Push(*obj, dir.Normalized() * force);
  ArmPlayerSide(*obj);
  eng::Destroy(*obj, kLifetime);
}

// Aims and pushes like LoadBulletPet, but without a muzzle effect.
void GunTargetController::LoadBulletUp(const std::string& name, eng::Vec2 pos, float force, eng::Vec2 dir,
                                       bool isright) {
  eng::GameObject* obj = Spawn(name, Own() + Mirrored(pos, isright), DirectionAngle(dir));
  if (!obj) return;
  Push(*obj, dir.Normalized() * force);
  ArmPlayerSide(*obj);
  eng::Destroy(*obj, kLifetime);
}

// Appears directly at a world point, with no push and no lifetime set here, so its removal is up
// to the template.
void GunTargetController::LoadBulletOnTarget(const std::string& name, eng::Vec2 pos) {
  if (eng::GameObject* obj = Spawn(name, pos)) ArmPlayerSide(*obj);
}

// Nothing is handed to the spawned object, so it gets no damage value or hit service from this
// factory.
void GunTargetController::LoadBulletFinishAnim(const std::string& name, eng::Vec2 pos) { Spawn(name, pos); }

void GunTargetController::LoadEffectHaveEvent(const std::string& name, eng::Vec2 pos, bool isright) {
  eng::GameObject* obj = Spawn("Eff_Gun_" + name, Own() + Mirrored(pos, isright));
  if (!obj) return;
  obj->transform.SetLocalScale({Side(isright), 1});
  if (auto* skill = obj->GetComponent<SkillPlayerController>()) {
    // The skill gets its damage and facing after the spawn, together with _hitTarget, which may be
    // null if the template set none.
    skill->SetDamage(damageBullet, isright, _hitTarget.Get());
  } else {
    eng::Log::Once("gun:skill:" + name, eng::LogLevel::Warning, "effect '", name,
                   "' has no skill effect to take its damage");
  }
}

// One facing flag mirrors the offset, the art and the push together: force 300 facing left pushes
// by (-300, 0).
void GunTargetController::LoadBulletEnemyStraight(const std::string& name, eng::Vec2 pos, float force,
                                                  bool isright) {
  eng::GameObject* obj = Spawn(name, Own() + Mirrored(pos, isright));
  if (!obj) return;
  obj->transform.SetLocalScale({Side(isright), 1});
  Push(*obj, {Side(isright) * force, 0});
  ArmEnemySide(*obj);
  eng::Destroy(*obj, kLifetime);
}

// The offset is added without mirroring, so the caller has to flip it for an owner facing left.
void GunTargetController::LoadBulletEnemyDir(const std::string& name, eng::Vec2 pos, float force, eng::Vec2 dir) {
  eng::GameObject* obj = Spawn(name, Own() + pos, DirectionAngle(dir));
  if (!obj) return;
  Push(*obj, dir.Normalized() * force);
  ArmEnemySide(*obj);
  eng::Destroy(*obj, kLifetime);
}

// Here pos is a world point. The projectile is armed before it starts to fall, and no lifetime is
// set because DropY removes it about 0.5 s later.
void GunTargetController::LoadBulletEnemyDropTarget(const std::string& name, eng::Vec2 pos, float posDropY) {
  eng::GameObject* obj = Spawn(name, pos);
  if (!obj) return;
  ArmEnemySide(*obj);
  if (auto* bullet = obj->GetComponent<BulletEnemyController>()) bullet->DropY(posDropY);
}

void GunTargetController::LoadBulletEnemyOnTarget(const std::string& name, eng::Vec2 pos) {
  if (eng::GameObject* obj = Spawn(name, pos)) ArmEnemySide(*obj);
}

void GunTargetController::LoadEffectAttackEnemy(const std::string& name, eng::Vec2 pos) {
  // Always mirrored, whatever the owner faces: the effect art is drawn for one side.
  if (eng::GameObject* obj = Spawn(name, Own() + pos)) obj->transform.SetLocalScale({-1, 1});
}
