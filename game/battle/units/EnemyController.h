#pragma once
// One enemy fighter of a battle, ordinary or boss. It walks the ground and the platforms toward the nearer of
// the hero and the player's base, hops up and down between platforms, stops in range and plays its attack,
// whose "attack" animation events deal the blow (a melee box, a projectile or an effect). It takes the hero's
// hits, shows its health bar and a red flash, and at death raises the kill and quest events, may drop items or
// coins, and leaves the battle when its death animation ends. A boss reports its death to the driver, whose
// mission rule makes it the win.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"
#include "game/battle/combat/EnemyHitReceiver.h"
#include "game/battle/ports/EnemyPort.h"

namespace eng {
class Body;
class BoxCollider;
class Camera;
class Canvas;
class SkeletonAnim;
}  // namespace eng
class BarHpController;
class GunTargetController;
class HitTargetController;

class EnemyController : public eng::Component, public EnemyHitReceiver, public EnemyPort {
 public:
  // ---- set with the template ----
  eng::Ref<eng::SkeletonAnim> skeletonEnemy;
  eng::Ref<eng::Body> rigi;
  eng::Ref<eng::GameObject> attack;     // not read by the behaviour
  eng::Ref<eng::GameObject> posPlayer;  // not read by the behaviour
  eng::Ref<eng::GameObject> pointHit;   // where hit sparks appear
  eng::Ref<eng::GameObject> Shadow;     // kept on the platform below
  std::string EffHit;                   // hit spark template
  std::string _itemDrop;                // item-drop piece template
  std::string _coin;                    // coin template
  eng::Ref<eng::GameObject> box;        // the collider it stands on; off while hopping down
  eng::Ref<BarHpController> _BarHp;
  eng::Ref<eng::Canvas> _canvasHp;
  float maxClamp = 16.5f;               // right limit of the walkable stretch (the spawner may lower it)
  float distanceAttack = 1.5f;          // horizontal attack range
  float speed = 1;                      // walking speed
  float distanceCanAttackAll = 0;       // not read by the behaviour
  int typeOfEnemy = 0;                  // 0-18; 12 and above are bosses

  // ---- state ----
  eng::Ref<eng::GameObject> trans;    // own object, cached at creation
  int LayerMask1 = 0;                 // obstacle probe: every layer but "Platform" and "Enemy"
  int LayerMask2 = 0;                 // ally probe: "Allies"
  eng::RaycastHit hit, hit2;          // last obstacle and ally probes
  eng::Ref<eng::GameObject> _target;  // the hero or the player's base
  float healthMax = 0;
  float currentspeed = 0;
  float currentHealth = 0;
  float current_time = 3;  // since the last attack animation ended
  float timeJump = 3;      // since the last jump attempt
  float distance = 0;      // horizontal distance to the target
  float distanceY = 0;     // vertical distance to the target
  int damageEnemy = 0;
  int countAttack = 0;  // 1: the next attack may be a skill
  int countSkill = 0;   // kind 18: 1 makes the next skill "skill1"
  int countA = 0;       // "attack" events handled in the current animation
  int countJump = 0;    // 1 while a jump or hop is under way
  bool isDeath = false;
  bool isJump = false;
  bool isAttacking = false;
  bool isGhost = false;
  bool isattack = false;  // standing in range
  bool isFall = false;
  bool isKet = false;     // stuck above the target, waiting to hop down
  bool isRight = false;
  bool isHitRed = false;

  eng::Ref<HitTargetController> _HitTarget;
  eng::Ref<GunTargetController> _GunTarget;  // may be absent
  static inline eng::Ref<eng::Camera> MainCamera;  // shared by every enemy's health bar, looked up once
  eng::Ref<eng::GameObject> _Player;
  eng::Ref<eng::GameObject> _MyHouse;  // may be absent

  // ---- called by other parts ----
  // The spawner hands over the hero and the player's base (may be null).
  void InitParam(eng::GameObject* player, eng::GameObject* myHouse) override;
  void SetMaxClamp(float x) override { maxClamp = x; }
  void get_hitPlayer(int damage, bool isBullet) override;
  void Buff(int HealthBuff) override;
  // A trap of this enemy went off at pos: the hero within `distance` takes this enemy's damage.
  void AttackExplode(eng::Vec2 pos, float distance);
  void returnGhost();
  void returnNormal();

  bool IsBoss() const { return typeOfEnemy >= 12; }
  // Stats of a kind on a stage index, from the balance tables.
  static float HealthFor(int type, int stageIndex);
  static int DamageFor(int type, int stageIndex);

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter(eng::GameObject& other) override;

 private:
  void ChooseTarget();
  void Behaviour();
  void Steer();
  void PlaceShadow();
  void Jump();
  void JumpDown();
  void StartAttack();
  void Strike(const std::string& animationName);
  void Die();
  void DropItems();
  eng::Routine DropCoins();
  void ShowHitRed();
  void AfterHitRed();
  void SetAnim(const std::string& name, bool loop);
  void SetVelocityX(float vx);
  // Notices of the body's skeleton (it may sit on a child that mirrors the art).
  void AnimationEvent(eng::SkeletonAnim& anim, const std::string& eventName);
  void AnimationComplete(eng::SkeletonAnim& anim, const std::string& animationName);

  int eventListener_ = 0;
  int completeListener_ = 0;
};
