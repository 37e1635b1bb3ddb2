#pragma once
// The player's pet in battle: it flies to a spot just behind and above the hero, picks the nearest enemy in
// range and shoots at it on a fixed rhythm; when the hero runs more than 4 away it drops everything and
// catches up. Damage, rhythm and range come from the pet tables, the pet's level and its tier. It cannot be
// hit.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/battle/ports/PetPort.h"

namespace eng {
class Body;
class SkeletonAnim;
}  // namespace eng
class GunTargetController;
class HitTargetController;

class PetController : public eng::Component, public PetPort {
 public:
  static constexpr float kMoveSpeed = 3.5f;     // every movement of the pet
  static constexpr float kCatchUpBeyond = 4;    // hero distance that sends the pet running after it
  static constexpr eng::Vec2 kSpot{-1, 0.5f};   // the pet's place relative to the hero
  static constexpr float kShotForce = 500;
  static constexpr eng::Vec2 kAimAboveFeet{0, 0.4f};

  struct Stats {
    int damage;
    float timeAttack;
    float range;
  };
  // Stats of pet `id` at a level and a tier, from the pet tables.
  static Stats StatsFor(int id, int level, int tier);

  // Projectile name and muzzle offset by pet id.
  struct Shot {
    const char* name;
    eng::Vec2 offset;
  };
  static const std::array<Shot, 5> kShots;

  // ---- set with the template ----
  eng::Ref<eng::SkeletonAnim> skeletonPet;
  eng::Ref<eng::Body> rigi;
  eng::Ref<HitTargetController> _HitTarget;  // not read by the behaviour
  eng::Ref<GunTargetController> _GunTarget;
  float speed = 3;  // not read by the behaviour (all movement uses kMoveSpeed)

  // ---- set by the battle driver ----
  eng::Ref<eng::GameObject> _Player;  // the hero to follow
  void Follow(eng::GameObject& hero) override { _Player = hero; }

  // ---- state ----
  float distance = 0;     // horizontal distance to the hero
  float currentTime = 0;  // since the last shot started
  float range = 5;
  float timeAttack = 1;
  int idPet = 0;
  int damage = 0;
  bool isRight = true;
  bool isAttack = false;
  bool isAttacking = false;
  bool isMove = false;    // at its spot and free to fight
  bool isMoving = false;  // gliding to its spot
  eng::Tween _tweenMove;
  float distanceAtk = 0;  // last distance measured while searching
  eng::Ref<eng::GameObject> target;

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FindTarget();
  void Turn(bool right);
  void TurnToward(float x);
  void SetAnim(const std::string& name, bool loop);
  void AnimationEvent(const std::string& eventName);
  void AnimationComplete(const std::string& animationName);

  eng::Ref<eng::GameObject> _trans;
  bool ready_ = false;  // a valid pet id was found at start
  int eventListener_ = 0;
  int completeListener_ = 0;
};
