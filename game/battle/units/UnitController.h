#pragma once
// A computer-controlled fighter on the player's side. It lives 30 s: it picks the nearest listed enemy within
// 30, walks and hops over the ground and the platforms to it, stands in range and strikes every 1.5 s with an
// effect that deals 10000 to the enemies in front of it. It has no health, nothing targets it, and it stands
// while the battle is paused or won. When its time is over it plays its death and removes itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"
#include "game/battle/ports/AllyUnitPort.h"
#include "game/battle/ports/BattleDriverPort.h"
#include "game/battle/ports/PortRef.h"

namespace eng {
class Body;
class SkeletonAnim;
}  // namespace eng
class GunTargetController;
class HitTargetController;

class UnitController : public eng::Component, public AllyUnitPort {
 public:
  void JoinBattle(BattleDriverPort& driver, eng::GameObject& hero) override;

  static constexpr float kLifeSeconds = 30;
  static constexpr float kSightRange = 30;     // enemies farther than this are not chased
  static constexpr float kAttackEvery = 1.5f;  // from the end of one attack animation to the next
  static constexpr int kStrikeDamage = 10000;
  static constexpr const char* kStrike = "Bullet_ThienThanHoaQua";
  static constexpr eng::Vec2 kStrikeOffset{1.5f, 0};

  // ---- set with the template ----
  eng::Ref<eng::SkeletonAnim> skeletonUnit;
  eng::Ref<eng::Body> rigi;
  eng::Ref<eng::GameObject> trans;  // own object, cached at creation
  eng::Ref<eng::GameObject> Shadow;
  eng::Ref<eng::GameObject> box;    // the collider it stands on; off while it hops down
  eng::Ref<HitTargetController> _HitTarget;
  eng::Ref<GunTargetController> _GunTarget;
  PortRef<BattleDriverPort> _UIGamePlay;  // not read by the behaviour
  float maxClamp = 16.5f;
  float distanceAttack = 1.5f;
  float speed = 2.5f;
  float distanceCanAttackAll = 0;  // not read by the behaviour

  // ---- state ----
  int LayerMask1 = 0;  // forward obstacle probe: everything but allies, enemies and platforms
  eng::RaycastHit hit;
  eng::Ref<eng::GameObject> _target;
  float currentspeed = 0;
  float current_time = 3;  // since the last attack animation ended: the first strike comes at once
  float distance = 0;
  float distanceY = 0;
  int damage = 0;
  int countAttack = 0;  // not read by the behaviour
  int countJump = 0;    // 1 while a jump or a hop is under way
  bool isDeath = false;
  bool isJump = false;
  bool isAttacking = false;
  bool isGhost = false;  // not read by the behaviour
  bool isattack = false;  // standing in range
  bool isFall = false;
  bool isComplete = false;  // an attack has begun and no animation has ended since: no steering meanwhile
  bool isKet = false;       // above the target: hopping down
  bool isRight = false;

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnCollisionEnter(eng::GameObject& other) override;
  void OnDestroy() override;

 private:
  void PlaceShadow();
  void FindTarget();
  void Behaviour();
  void Jump();
  void JumpDown();
  void SetAnim(const std::string& name, bool loop);
  void SetVelocityX(float vx);
  void AnimationEvent(const std::string& name);
  void AnimationComplete(const std::string& name);
  eng::Routine LifeTime();

  int eventListener_ = 0;
  int completeListener_ = 0;
};
