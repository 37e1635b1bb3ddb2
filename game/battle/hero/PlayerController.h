#pragma once
// The hero the player steers in a battle. It has two skeleton-animated forms, sword and gun, of which one is
// active; it turns the controls into runs, jumps, combo swings, shots and skills, deals its damage on the
// animation events of those moves (through the hit service and the attack effects), takes enemy hits through
// its armour, regenerates, dies, and serves the battle driver for buffs, trial weapons and the star rating.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/combat/AllyHitReceiver.h"
#include "game/battle/hero/HeroStats.h"
#include "game/battle/ports/BattleDriverPort.h"
#include "game/battle/ports/HeroPort.h"
#include "game/battle/ports/PortRef.h"

namespace eng {
class Body;
class BoxCollider;
class SkeletonAnim;
}  // namespace eng
class BarHpController;
class EffectPlayerController;
class HitTargetController;
class SkillUIController;

class PlayerController : public eng::Component, public AllyHitReceiver, public HeroPort {
 public:
  // ---- set with the scene ----
  std::array<eng::Ref<eng::GameObject>, 2> playerchild;  // 0 sword form, 1 gun form; filled at start
  std::string EffHit;                                    // template of the spark of a hit taken
  eng::Ref<eng::GameObject> systemBullet;                // ammunition display, shown in gun form only
  eng::Ref<eng::GameObject> Shadow;
  eng::Ref<EffectPlayerController> _EffectPLayer;
  eng::Ref<HitTargetController> _HitTarget;
  eng::Ref<BarHpController> _BarHp;
  PortRef<BattleDriverPort> _UIGamePlay;
  eng::Ref<SkillUIController> _skill;
  float maxClamp = 16.5f;  // right bound of x
  float healthMax = 100;
  float currentHealth = 0;
  bool isPower = false;  // power state: no red flash, shots use no ammunition

  // Left bound of x, and the forces of the moves (they assume the body set up by the hero template).
  static constexpr float kMinX = -7.5f;
  static constexpr float kJumpForce = 450;
  static constexpr float kDoubleJumpForce = 250;
  static constexpr float kLungeForce = 400;
  static constexpr float kPowerSeconds = 15;
  static constexpr float kLandedGravityScale = 2;

  // ---- controls ----
  void OnMoveJoy(eng::Vec2 _vec);
  void OnStopPlayer();
  void OnclickJump();
  void OnclickAttack();
  void OnclickGun();
  void OnclickSkill1();
  void OnclickSkill2();

  // ---- battle driver ----
  void Buff(int HealthBuff) override;
  void BuffMana() override;
  void changePlayerSDASword(int _idSword) override;
  void changePlayerSDAGun(int _idGun) override;
  bool checkHp() const override;
  float Health() const override { return currentHealth; }
  float HealthMax() const override { return healthMax; }
  bool InSkill() const override { return IsInSkill(); }
  float MaxClamp() const override { return maxClamp; }
  void SetMaxClamp(float x) override { maxClamp = x; }
  void Press(Button button) override;

  // ---- enemies ----
  void get_hitEnemy(int damage) override;

  // ---- read by the effects, the HUD and tests ----
  int idHero() const { return idHero_; }
  int idSword() const { return idSword_; }
  int idGun() const { return idGun_; }
  const HeroStats& Stats() const { return stats_; }
  int damageSword() const { return stats_.damageSword; }
  int damageGun() const { return stats_.damageGun; }
  int currentArmor() const { return currentArmor_; }
  int countJump() const { return countJump_; }
  int countAttack() const { return countAttack_; }
  int Run() const { return run_; }
  bool isright() const { return isright_; }
  bool IsGunForm() const { return isGun_; }
  bool IsDead() const { return isDeath_; }
  bool IsJumping() const { return isJump_; }
  bool IsFalling() const { return isFall_; }
  bool IsAttackRequested() const { return isAttack_; }
  bool IsAttacking() const { return isAttacking_; }
  bool IsGunning() const { return isGunning_; }
  bool IsInSkill() const { return isSkill1_ || isSkill2_; }
  bool IsHitRed() const { return isHitRed_; }
  bool IsComplete() const { return isComplete_; }
  // The active form's skeleton, or nullptr.
  eng::SkeletonAnim* skeletonPlayer() const { return skeletonPlayer_.Get(); }
  std::string CurrentAnimation() const;
  eng::Body* Body() const { return body_.Get(); }

  // Template paths of the forms.
  static std::string SwordFormPath(int hero, int sword);
  static std::string GunFormPath(int hero, int gun);

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnCollisionEnter(eng::GameObject& other) override;
  void OnDestroy() override;

 private:
  // ---- set-up ----
  void SetskeletonData();
  eng::GameObject* LoadForm(int slot, const std::string& path);
  void OnPlayer();
  void DisPlayer();
  void SetDataPlayer();
  void RecoverHp();

  // ---- per frame ----
  void PlaceShadow();
  void Move();
  void Attack();
  void Jump();
  void Idle();
  void FlipPlayer();
  void Face(bool right);
  void SetMirror(bool mirrored);
  bool Mirrored() const;

  // ---- animations ----
  void SetAnim(const std::string& nameAnim, bool loop);
  void checkSoundAttack(int idSound);
  void ActiveSkill(const std::string& animationName, const std::string& eventName);
  void AnimationComplete(const std::string& animationName);
  void CheckFinish();
  void GunlingFalse();

  // ---- forms ----
  void ChangeSDA(int id);
  void WhenChangeHero();
  void WhenChangeHeroAdsVideo(int slot);
  void LoadSword();
  void LoadGun();

  // ---- health ----
  void InstanceEffHit();
  void showEffHitRed();
  void AfterHitRed();
  void SetBarHp(int hpBuff);
  void SetWarningRed();
  void Die();
  eng::Routine EndPower();
  void TintForms(eng::Color c);

  void SetVelocity(eng::Vec2 v);
  eng::Vec2 Velocity() const;
  void AddForce(eng::Vec2 f);

  eng::Ref<eng::Body> body_;
  eng::Ref<eng::BoxCollider> collider_;
  eng::Ref<eng::SkeletonAnim> skeletonPlayer_;
  int eventSlot_ = 0, completeSlot_ = 0;  // subscriptions on skeletonPlayer_

  int idHero_ = 0, idSword_ = 0, idGun_ = 0;
  HeroStats stats_;
  int damage_ = 0;
  int armorPlayer_ = 0, currentArmor_ = 0;
  int damageRateMin_ = 0, damageRateMax_ = 0, hpBuffPerSecond_ = 0;
  float healthPlayer_ = 0;
  float speed_ = 3.5f;

  int run_ = -1;  // -1 no stick input, 0 left, 1 right
  bool isright_ = true;
  int countJump_ = 0;
  int countAttack_ = 0;

  bool isAttack_ = false;
  bool isAttacking_ = false;
  bool isGunning_ = false;
  bool isSkill1_ = false, isSkill2_ = false;
  bool isGun_ = false;
  bool isDeath_ = false;
  bool isComplete_ = true;
  bool chuyen_ = false;
  bool isMoveAttack_ = false;
  bool isJump_ = false, isFall_ = false;
  bool isHitRed_ = false;
  eng::RoutineId powerRoutine_ = 0;
};
