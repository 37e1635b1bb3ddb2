/*
 * Steps the pet through gliding to a spot by the hero, searching for an enemy and shooting, with a
 * catch-up run that overrides all three. OnStart loads the stats and sets ready_, without which
 * Update and AnimationEvent do nothing. A shot takes two steps: Update starts the attack
 * animation, and that animation's "attack" event later has AnimationEvent fire at whatever target
 * still holds. AnimationComplete then clears isAttacking, which Update waits for before the next
 * shot.
 */
#include "game/battle/units/PetController.h"

#include <cmath>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tweens.h"
#include "game/battle/combat/GunTargetController.h"
#include "game/core/GameManager.h"

// The position in the table is the pet id, and its size is the bound OnStart checks idPet against.
const std::array<PetController::Shot, 5> PetController::kShots = {{
    {"BulletPet1", {0.5f, 0.55f}},
    {"BulletPet2", {0.6f, 0.65f}},
    {"BulletPet3", {0.1f, 0.6f}},
    {"BulletPet4", {0.2f, 0.6f}},
    {"BulletPet5", {0.3f, 0.6f}},
}};

// Tiers 3 and 5 each add a tenth of the base, cut to a whole number first: a base of 105 at tier 5
// gives 105 + 10 + 10 = 125. The caller must pass an id that both tables hold.
PetController::Stats PetController::StatsFor(int id, int level, int tier) {
  int base = GameManager::attackPet[id] + (level - 1) * GameManager::IncreasePet[id];
  int bonus = 0;
  if (tier >= 3) bonus += base / 10;
  if (tier >= 5) bonus += base / 10;
  return {base + bonus, tier >= 2 ? 0.75f : 1.f, tier >= 4 ? 7.5f : 5.f};
}

void PetController::OnCreate() {
  _trans = &gameObject();
  if (!rigi) rigi = GetComponent<eng::Body>();
  if (!skeletonPet) skeletonPet = gameObject().GetComponentInChildren<eng::SkeletonAnim>();
  if (!_GunTarget) _GunTarget = GetComponent<GunTargetController>();
}

void PetController::OnStart() {
  idPet = GameManager::idPet;
  if (idPet < 0 || idPet >= static_cast<int>(kShots.size())) {
    eng::Log::Warn("PetController: no pet with id ", idPet, "; the pet stays idle");
    return;
  }
  if (eng::SkeletonAnim* sk = skeletonPet.Get()) {
    sk->SetSkeletonData("SkeletonPet/" + std::to_string(idPet));
    sk->SetToSetupPose();
    sk->Initialize();
    sk->SetAnimation(0, "idle", true);
    // The callbacks look the pet up through a Ref on each call, so an event raised after it is
    // gone finds null instead of a dangling pointer.
    eng::Ref<PetController> self(this);
    eventListener_ = sk->onEvent.Add([self](eng::SkeletonAnim&, const std::string& name) {
      if (PetController* p = self.Get()) p->AnimationEvent(name);
    });
    completeListener_ = sk->onComplete.Add([self](eng::SkeletonAnim&, const std::string& name) {
      if (PetController* p = self.Get()) p->AnimationComplete(name);
    });
  }
  // A table too short for the id counts as 0, and at level 0 StatsFor takes one IncreasePet step
  // off the attackPet value.
  auto level = [](const std::vector<int>& v, int i) { return i < static_cast<int>(v.size()) ? v[i] : 0; };
  Stats s = StatsFor(idPet, level(GameManager::levelPet, idPet), level(GameManager::levelTierPet, idPet));
  damage = s.damage;
  timeAttack = s.timeAttack;
  range = s.range;
  if (GunTargetController* gun = _GunTarget.Get()) gun->damageBullet = damage;
  ready_ = true;
}

void PetController::OnDestroy() {
  if (eng::SkeletonAnim* sk = skeletonPet.Get()) {
    if (eventListener_) sk->onEvent.Remove(eventListener_);
    if (completeListener_) sk->onComplete.Remove(completeListener_);
  }
}

void PetController::Update() {
  if (!ready_ || GameManager::isStop || GameManager::isWin) return;
  eng::GameObject* hero = _Player.Get();
  if (!hero) return;
  // The clock also runs during the glide and the catch-up, so a pet that travelled longer than
  // timeAttack can shoot as soon as it has a target in range.
  currentTime += eng::Time::DeltaTime();
  eng::Vec2 me = transform().Position(), heroPos = hero->transform.Position();
  distance = std::fabs(me.x - heroPos.x);

  if (distance > kCatchUpBeyond) {
    // The glide has to end here, or it would go on pulling the pet to the old spot against the
    // Translate below. With isMove and isMoving both cleared, a new glide starts once the hero is
    // within 4 again.
    _tweenMove.Kill();
    isMoving = false;
    isAttacking = false;
    isMove = false;
    target.Reset();
    float step = kMoveSpeed * eng::Time::DeltaTime();
    transform().Translate({heroPos.x > me.x ? step : -step, 0});
    TurnToward(heroPos.x);
    SetAnim("run", true);
    return;
  }
  if (isMove) {
    eng::GameObject* t = target.Get();
    if (!t || t->IsDestroyed()) {
      FindTarget();
      return;
    }
    if (std::fabs(me.x - t->transform.Position().x) >= range) {
      SetAnim("idle", true);
    } else if (!isAttacking && currentTime >= timeAttack) {
      TurnToward(t->transform.Position().x);
      isAttacking = true;
      if (eng::SkeletonAnim* sk = skeletonPet.Get()) sk->SetAnimation(0, "attack", false);
      // Counted from the start of the shot, but isAttacking also has to clear: with timeAttack
      // 0.75 and an animation of 1 s, the next shot waits the full second.
      currentTime = 0;
    }
    return;
  }
  if (isMoving || isAttacking) return;
  // The spot is fixed now; the pet does not follow the hero again until the hero runs off.
  _tweenMove = eng::Tweens::Move(gameObject(), heroPos + kSpot, kMoveSpeed)
                   .SetSpeedBased()
                   .SetEase(eng::Ease::Linear)
                   .OnComplete([this] { isMove = true; });
  TurnToward(heroPos.x);
  isMoving = true;
  SetAnim("run", true);
}

void PetController::FindTarget() {
  float x = transform().Position().x;
  // The limit and the best so far share one variable: with range 5 and enemies at 6, 3 and 4, the
  // 6 fails, the 3 is taken and the 4 no longer beats it.
  float best = range;
  target.Reset();
  for (const auto& entry : GameManager::AllEnemies) {
    eng::GameObject* e = entry.Get();
    if (!e || e->IsDestroyed()) continue;
    distanceAtk = std::fabs(x - e->transform.Position().x);
    if (distanceAtk < best) {  // strict: the first of equals keeps it, and one exactly at range is out
      best = distanceAtk;
      target = e;
    }
  }
}

void PetController::AnimationEvent(const std::string& eventName) {
  if (eventName != "attack" || !ready_) return;
  eng::GameObject* t = target.Get();
  GunTargetController* gun = _GunTarget.Get();
  // The target can die between the start of the animation and its event; the shot is then dropped,
  // though currentTime has already restarted.
  if (!t || t->IsDestroyed() || !gun) return;
  const Shot& shot = kShots[idPet];
  // Aimed from the muzzle as the table places it, whatever the facing.
  eng::Vec2 aim = (t->transform.Position() + kAimAboveFeet) - (transform().Position() + shot.offset);
  gun->LoadBulletPet(shot.name, shot.offset, kShotForce, aim, isRight);
}

void PetController::AnimationComplete(const std::string& animationName) {
  // These two loop, so their ends say nothing about a shot and must not clear its flags.
  if (animationName == "run" || animationName == "idle") return;
  isAttack = false;
  isAttacking = false;
  SetAnim("idle", true);
}

void PetController::Turn(bool right) {
  // The art faces right: turning left mirrors it.
  isRight = right;
  if (eng::SkeletonAnim* sk = skeletonPet.Get()) sk->SetFlipX(!right);
}

// An equal x keeps the present facing.
void PetController::TurnToward(float x) {
  float me = transform().Position().x;
  if (x > me) Turn(true);
  else if (x < me) Turn(false);
}

void PetController::SetAnim(const std::string& name, bool loop) {
  eng::SkeletonAnim* sk = skeletonPet.Get();
  if (!sk || sk->AnimationName() == name) return;
  sk->SetAnimation(0, name, loop);
}
