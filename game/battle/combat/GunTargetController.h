#pragma once
// Projectile factory of every shooter other than the hero: enemies, allied units and the pet. It spawns shots
// and attack effects from "BulletOther/" templates beside its owner or at a world point, may push them once
// with a force, hands each projectile the owner's damage and hit service, and sets a lifetime.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
class HitTargetController;

class GunTargetController : public eng::Component {
 public:
  static constexpr const char* kPrefix = "BulletOther/";
  static constexpr float kLifetime = 0.6f;  // shots pushed by a force; their own 0.8 s removal may come later

  int damageBullet = 0;                         // written by the owner whenever it computes its stats
  eng::Ref<HitTargetController> _hitTarget;     // set with the template; handed to skill effects only

  // ---- player side ----
  void LoadBulletStraight(const std::string& name, eng::Vec2 pos, float force);
  void LoadEffGunBulletStraight(const std::string& name, eng::Vec2 pos);
  void LoadBulletPet(const std::string& name, eng::Vec2 pos, float force, eng::Vec2 dir, bool isright);
  void LoadBulletUp(const std::string& name, eng::Vec2 pos, float force, eng::Vec2 dir, bool isright);
  void LoadBulletOnTarget(const std::string& name, eng::Vec2 pos);
  void LoadBulletFinishAnim(const std::string& name, eng::Vec2 pos);
  void LoadEffectHaveEvent(const std::string& name, eng::Vec2 pos, bool isright);

  // ---- enemy side ----
  void LoadBulletEnemyStraight(const std::string& name, eng::Vec2 pos, float force, bool isright);
  void LoadBulletEnemyDir(const std::string& name, eng::Vec2 pos, float force, eng::Vec2 dir);
  void LoadBulletEnemyDropTarget(const std::string& name, eng::Vec2 pos, float posDropY);
  void LoadBulletEnemyOnTarget(const std::string& name, eng::Vec2 pos);
  void LoadEffectAttackEnemy(const std::string& name, eng::Vec2 pos);

  // Degrees of a direction (0 for a zero vector).
  static float DirectionAngle(eng::Vec2 dir);

 private:
  eng::Vec2 Own() const;
  eng::GameObject* Spawn(const std::string& name, eng::Vec2 at, float rotation = 0);
  void Push(eng::GameObject& obj, eng::Vec2 force);
  void ArmPlayerSide(eng::GameObject& obj);
  void ArmEnemySide(eng::GameObject& obj);
};
