/*
 * Moves the ally through flags that one side sets and another clears. Update keeps a live target
 * and hands over to Behaviour, which walks, jumps or starts a strike; AnimationEvent then delivers
 * the strike, and AnimationComplete clears the attack flags and restarts the wait. Jump and
 * JumpDown set countJump, and OnCollisionEnter resets it, but only after Update has seen the unit
 * fall. The LifeTime routine, started in OnStart, sets isDeath, which stops Update, and the end of
 * the death animation destroys the object.
 */
#include "game/battle/units/UnitController.h"

#include <cmath>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/battle/combat/GunTargetController.h"
#include "game/battle/ports/HeroPort.h"
#include "game/core/GameManager.h"

namespace {
using eng::Vec2;

constexpr float kMinX = -7.5f;
constexpr float kFallSpeed = -0.2f;
constexpr float kLevel = 0.1f;        // vertical distance that counts as standing on the target's level
constexpr float kKetClears = 0.2f;    // vertical distance below which a hop down is over
constexpr float kLeaveStance = 0.2f;  // beyond the attack range by this much, the stance is left
constexpr float kProbeLength = 1;
constexpr float kJumpForce = 480;
constexpr float kLandedGravityScale = 2;
constexpr Vec2 kHopAboveTarget{0, 0.2f};
constexpr float kHopHeight = 2;
constexpr float kHopSeconds = 0.25f;
// Shadow probe: a thin box swept straight down from just above the feet.
constexpr Vec2 kShadowProbe{0.7f, 0.1f};
constexpr float kShadowProbeLift = 0.1f;
constexpr float kShadowProbeLength = 8;
constexpr float kShadowLift = 0.1f;
}  // namespace

void UnitController::JoinBattle(BattleDriverPort& driver, eng::GameObject& hero) {
  _UIGamePlay = driver;
  // Takes over the hero's right-hand limit; without a HeroPort the present maxClamp stands.
  if (HeroPort* h = hero.GetComponent<HeroPort>()) maxClamp = h->MaxClamp();
}

void UnitController::OnCreate() {
  trans = gameObject();
  if (!rigi) rigi = GetComponent<eng::Body>();
  if (!skeletonUnit) skeletonUnit = gameObject().GetComponentInChildren<eng::SkeletonAnim>();
  if (!_GunTarget) _GunTarget = GetComponent<GunTargetController>();
}

void UnitController::OnStart() {
  if (eng::SkeletonAnim* sk = skeletonUnit.Get()) {
    eng::Ref<UnitController> self(this);
    eventListener_ = sk->onEvent.Add([self](eng::SkeletonAnim&, const std::string& name) {
      if (UnitController* u = self.Get()) u->AnimationEvent(name);
    });
    completeListener_ = sk->onComplete.Add([self](eng::SkeletonAnim&, const std::string& name) {
      if (UnitController* u = self.Get()) u->AnimationComplete(name);
    });
    sk->SetFlipX(true);  // the art faces right; a new unit looks left
  }
  // isRight is kept opposite to the flip, here and in Behaviour, because AnimationEvent passes it
  // on with the strike.
  isRight = false;
  damage = kStrikeDamage;
  currentspeed = speed;
  if (GunTargetController* gun = _GunTarget.Get()) gun->damageBullet = kStrikeDamage;
  LayerMask1 = ~eng::Layers::GetMask({"Enemy", "Allies", "Platform"});
  StartRoutine(LifeTime());
}

void UnitController::OnDestroy() {
  if (eng::SkeletonAnim* sk = skeletonUnit.Get()) {
    if (eventListener_) sk->onEvent.Remove(eventListener_);
    if (completeListener_) sk->onComplete.Remove(completeListener_);
  }
}

eng::Routine UnitController::LifeTime() {
  co_await eng::Wait(kLifeSeconds);
  isDeath = true;
  // Update returns at once from now on, so the walk has to be stopped here.
  SetVelocityX(0);
  SetAnim("dead", false);
  // Without the death animation nothing would end the unit.
  if (eng::SkeletonAnim* sk = skeletonUnit.Get(); !sk || sk->AnimationName() != "dead") eng::Destroy(gameObject());
}

// ---- every frame ----

void UnitController::Update() {
  if (isDeath) return;
  // Done before the pause check, so the shadow still follows a unit that is falling while the
  // battle is held.
  PlaceShadow();
  if (GameManager::isStop || GameManager::isWin) {
    SetAnim("stand", true);
    SetVelocityX(0);  // a held battle stands still; the body must not glide on in the standing pose
    return;
  }
  current_time += eng::Time::DeltaTime();
  Vec2 pos = transform().Position();
  if (float x = eng::Clamp(pos.x, kMinX, maxClamp); x != pos.x) transform().SetPosition({x, pos.y});
  // This only raises the flag; landing clears it. A downward speed of 0.2 or less does not count
  // as a fall.
  if (eng::Body* body = rigi.Get(); body && body->Velocity().y < kFallSpeed) isFall = true;

  eng::GameObject* target = _target.Get();
  if (!target || target->IsDestroyed()) {
    _target.Reset();
    // The frame that searches ends here even if it finds someone, so steering starts on the next
    // one.
    FindTarget();
    SetVelocityX(0);
    if (!isAttacking) SetAnim("stand", true);
    return;
  }
  // Read again because the clamp above may have moved the unit.
  Vec2 me = transform().Position(), them = target->transform.Position();
  distance = std::fabs(me.x - them.x);
  distanceY = std::fabs(me.y - them.y);
  Behaviour();
}

void UnitController::PlaceShadow() {
  eng::GameObject* shadow = Shadow.Get();
  if (!shadow) return;
  Vec2 pos = transform().Position();
  auto probe = eng::Physics::BoxCast(pos + Vec2{0, kShadowProbeLift}, kShadowProbe, 0, {0, -1}, kShadowProbeLength,
                                     eng::Layers::MaskOf(eng::Layers::Platform));
  // With no platform below, the shadow keeps its last place and size.
  if (!probe || !probe->object) return;
  float platformY = probe->object->transform.Position().y;
  shadow->transform.SetPosition({pos.x, platformY + kShadowLift});
  // The shadow shrinks with height: 2 when level with the platform's position, 1 when 4 above it.
  float s = 2 - 0.25f * std::fabs(pos.y - platformY);
  shadow->transform.SetLocalScale({s, s});
}

void UnitController::FindTarget() {
  float x = transform().Position().x;
  // An enemy at exactly 30 is not taken. The caller empties _target first, since a search that
  // finds nothing leaves it as it was.
  float best = kSightRange;
  for (const auto& entry : GameManager::AllEnemies) {
    eng::GameObject* e = entry.Get();
    if (!e || e->IsDestroyed()) continue;
    float d = std::fabs(x - e->transform.Position().x);
    if (d < best) {  // strict: the earlier of equals keeps it
      best = d;
      _target = e;
    }
  }
}

// Needs a live target, and distance and distanceY measured in the same frame; Update sees to both.
void UnitController::Behaviour() {
  eng::GameObject* target = _target.Get();
  Vec2 pos = transform().Position(), them = target->transform.Position();
  if (!isattack && !isAttacking && !isKet && !isComplete) {
    isRight = pos.x < them.x;
    Vec2 forward{isRight ? 1.f : -1.f, 0};
    auto obstacle = eng::Physics::Raycast(pos, forward, kProbeLength, LayerMask1);
    hit = obstacle.value_or(eng::RaycastHit{});
    if (obstacle && !isFall) Jump();
    SetVelocityX(speed * forward.x);
    if (eng::SkeletonAnim* sk = skeletonUnit.Get()) sk->SetFlipX(!isRight);
    SetAnim("walk", true);
  }
  if (distance < distanceAttack && !isFall) {
    // With distanceAttack 1.5 and a target 1 away, a height difference of 0.05 leads to a strike,
    // a target 1 higher to a jump and one 1 lower to a hop down.
    if (distanceY < kLevel && countJump <= 0) {
      isattack = true;
      SetVelocityX(0);
      if (!isAttacking) {
        // Face the target as it stands now: it may have passed behind since the last steering.
        isRight = pos.x <= them.x;
        if (eng::SkeletonAnim* sk = skeletonUnit.Get()) sk->SetFlipX(!isRight);
      }
      // current_time is not reset until the attack ends, so this branch repeats during the strike
      // and SetAnim ignores the repeats. A reset at the start would let the stand below cut the
      // strike off.
      if (current_time >= kAttackEvery) {
        isComplete = true;
        isAttacking = true;
        SetAnim("attack1", false);
      } else {
        SetAnim("stand", true);
      }
    } else if (pos.y < them.y) {
      Jump();
    } else {
      isKet = true;
      JumpDown();
    }
  }
  if (distanceY < kKetClears) isKet = false;
  // The stance is taken under 1.5 and left beyond 1.7, so a target moving about the edge does not
  // make the unit switch between walking and standing each frame.
  if (distance > distanceAttack + kLeaveStance) {
    isattack = false;
    isKet = false;
    isAttacking = false;
  }
}

void UnitController::Jump() {
  // Behaviour may ask for a jump on many frames in a row; without this lock the force would be
  // added each time.
  if (countJump != 0) return;
  countJump = 1;
  SetAnim("walk", true);
  if (eng::Body* body = rigi.Get()) body->AddForce({0, kJumpForce});
}

void UnitController::JumpDown() {
  if (countJump != 0) return;
  eng::GameObject* target = _target.Get();
  if (!target) return;
  countJump = 1;
  SetAnim("walk", true);
  if (eng::GameObject* b = box.Get()) b->SetActive(false);  // drop through the platform it stands on
  // The callback holds the box alone and not the unit, so it does no harm if the unit is destroyed
  // during the hop.
  eng::Ref<eng::GameObject> feet = box;
  eng::Tweens::Jump(gameObject(), target->transform.Position() + kHopAboveTarget, kHopHeight, 1, kHopSeconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([feet] {
        if (eng::GameObject* b = feet.Get()) b->SetActive(true);
      });
}

void UnitController::OnCollisionEnter(eng::GameObject& other) {
  // A platform touched on the way up is no landing: countJump stays 1 and no second jump can start
  // in the air.
  if (!isFall) return;
  if (!other.CompareTag("Platform") && !other.CompareTag("Ground")) return;
  isFall = false;
  isJump = false;
  countJump = 0;
  if (eng::Body* body = rigi.Get()) body->SetGravityScale(kLandedGravityScale);
}

// ---- animations ----

void UnitController::AnimationEvent(const std::string& name) {
  if (name != "attack1_1") return;
  if (GunTargetController* gun = _GunTarget.Get()) gun->LoadEffectHaveEvent(kStrike, kStrikeOffset, isRight);
}

void UnitController::AnimationComplete(const std::string& name) {
  isComplete = false;
  // Both loop, and restarting the wait at the end of each loop could keep current_time from ever
  // reaching kAttackEvery.
  if (name == "walk" || name == "stand") return;
  current_time = 0;
  if (name == "dead") {
    eng::Destroy(gameObject());
    return;
  }
  isattack = false;
  isAttacking = false;
}

void UnitController::SetAnim(const std::string& name, bool loop) {
  eng::SkeletonAnim* sk = skeletonUnit.Get();
  if (!sk || sk->AnimationName() == name) return;  // a running animation is never restarted
  sk->SetAnimation(0, name, loop);
}

void UnitController::SetVelocityX(float vx) {
  // The vertical speed is kept, so walking or stopping does not disturb a jump or a fall.
  if (eng::Body* body = rigi.Get()) body->SetVelocity({vx, body->Velocity().y});
}
