/*
 * Drives one enemy through flags and clocks that its frame update, its animation notices and its
 * collisions share. Update picks a target, measures the distances and lets Behaviour walk, jump or
 * start an attack. The blow comes later, when the playing animation raises its "attack" event and
 * Strike looks up what that kind does. The end of the animation clears the attack flags and
 * restarts the pause, so the enemy cannot move on without that notice. Hits lower the health until
 * Die starts the "die" animation, whose end removes the object.
 */
#include "game/battle/units/EnemyController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/battle/BattleFacts.h"
#include "game/battle/combat/GunTargetController.h"
#include "game/battle/combat/HitTargetController.h"
#include "game/battle/combat/ItemDrop.h"
#include "game/battle/hero/BarHpController.h"
#include "game/battle/units/ShadowGround.h"
#include "game/core/AudioController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace {

using eng::Vec2;

constexpr int kFirstBoss = 12;
constexpr int kCoinCarrier = 10;
constexpr float kMinX = -7.5f;
constexpr float kFallSpeed = -0.2f;       // falling once the body sinks faster than this
constexpr float kLevel = 0.2f;            // vertical distance under which the enemy counts as level
constexpr float kAttackPause = 1.5f;      // idle time after each attack animation
constexpr float kJumpEvery = 1;           // at most one jump attempt per second ...
constexpr float kHopDownEvery = 0.5f;     // ... and one hop down per half second
constexpr float kJumpForce = 480;
constexpr float kProbeLength = 0.4f;      // forward obstacle and ally probes
constexpr float kHopHeight = 2;
constexpr float kHopSeconds = 0.4f;
constexpr Vec2 kHopAboveTarget{0, 0.2f};
constexpr float kLandedGravityScale = 2;
constexpr float kRedSeconds = 0.25f;
constexpr float kGhostAlpha = 0.7f;
// Shadow probe: a thin box swept straight down from just above the feet.
constexpr Vec2 kShadowProbe{0.7f, 0.1f};
constexpr float kShadowProbeLift = 0.1f;
constexpr float kShadowProbeLength = 8;
constexpr float kShadowLift = 0.1f;
// Drops.
constexpr Vec2 kItemsAt{0, 0.4f};
constexpr Vec2 kCoinsAt{0, 0.5f};
constexpr int kCoinCount = 8;
constexpr float kCoinEvery = 0.005f;
constexpr float kCoinPush = 350;
constexpr float kItemChance = 40;   // a roll of 0..100 below this drops items ...
constexpr float kCoinChance = 60;   // ... below this coins, else nothing
// Hits.
constexpr int kCriticalAbove = 80;  // a roll of 0..99 above this is critical (19 in 100)
constexpr Vec2 kSparkSpread{0.2f, 0.2f};

// ---- what each attack animation's "attack" event does, by kind ----
struct StrikeStep {
  // Which fields count depends on the kind: the two melee kinds read x and y, Shot reads name,
  // offset and force, and the two effect kinds read name and offset.
  enum class Kind { Melee, MeleeBothSides, Shot, Effect, EffectOnFirstEvent };
  Kind kind;
  float x = 0, y = 0;        // melee reach
  const char* name = "";     // projectile or effect under "BulletOther/"
  Vec2 offset{};
  float force = 0;
};
struct StrikeRow {
  const char* animation;
  std::vector<int> kinds;
  std::vector<StrikeStep> steps;
};

StrikeStep Melee(float x, float y) { return {StrikeStep::Kind::Melee, x, y}; }
StrikeStep Shot(const char* name, Vec2 offset, float force) {
  return {StrikeStep::Kind::Shot, 0, 0, name, offset, force};
}

// Kinds 5, 8, 10 and 11 strike nothing; a kind missing from a row does nothing in that animation.
const std::vector<StrikeRow>& StrikeTable() {
  using K = StrikeStep::Kind;
  // Built once and kept for the whole run, so the step lists StrikesFor points into stay valid. No
  // animation and kind pair appears in two rows; a second one would be ignored, since the search
  // stops at the first match.
  static const std::vector<StrikeRow> table = {
      {"attack", {0, 2}, {Melee(2.2f, 0.5f)}},
      {"attack", {1}, {Shot("Bullet_Enemy2", {0.5f, 0.9f}, 400)}},
      {"attack", {3, 17, 18}, {Melee(2.8f, 0.5f)}},
      {"attack", {4}, {Melee(3.2f, 0.5f), {K::Effect, 0, 0, "Eff_Attack_Enemy5", {-2.8f, 0}}}},
      {"attack", {6}, {Melee(4.2f, 0.5f)}},
      {"attack", {7}, {Shot("Bullet_Enemy8", {0.3f, 0.6f}, 400)}},
      {"attack", {9}, {Melee(2.4f, 0.5f)}},
      {"attack", {12}, {Shot("Bullet_Boss12", {0.4f, 0.8f}, 400)}},
      {"attack", {13}, {Melee(3.8f, 0.5f), {K::EffectOnFirstEvent, 0, 0, "Eff_Attack_Boss13", {-2.5f, 0.8f}}}},
      {"attack", {14}, {Shot("Bullet_Boss14", {0.5f, 0.8f}, 400)}},
      {"attack", {15}, {Shot("Bullet_Boss15", {0.5f, 0.85f}, 600)}},
      {"attack", {16}, {Melee(2.5f, 0.5f)}},
      {"skill", {12}, {Melee(7, 0.4f)}},
      {"skill", {13}, {Melee(4.5f, 1.5f)}},
      {"skill", {15}, {Melee(6, 1.2f)}},
      {"skill", {16, 17, 18}, {Melee(6, 2)}},
      {"skill1", {18}, {{K::MeleeBothSides, 6, 3}}},
  };
  return table;
}

// Returns nullptr when the kind strikes nothing in that animation. For example, "skill" with kind
// 17 finds the row of 16, 17 and 18 and gives one melee of 6 by 2, while "attack" with kind 5
// finds none.
const std::vector<StrikeStep>* StrikesFor(const std::string& animation, int kind) {
  for (const StrikeRow& row : StrikeTable())
    if (animation == row.animation && std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end())
      return &row.steps;
  return nullptr;
}

// Quest ids raised once each when an enemy dies.
constexpr int kOrdinaryQuests[] = {11, 12, 13, 14, 15};
constexpr int kBossQuests[] = {25, 26, 27, 28, 29};
constexpr int kOrdinaryDaily = 2;
constexpr int kBossDaily = 1;

// Brings an index into 0 to size - 1, so an out-of-range stage or kind reads the nearest table
// entry: with size 105, -1 becomes 0 and 200 becomes 104.
int ClampIndex(int i, int size) { return std::clamp(i, 0, size - 1); }

}  // namespace

float EnemyController::HealthFor(int type, int stageIndex) {
  return GameManager::hesoMau[ClampIndex(stageIndex, 105)] * static_cast<float>(GameManager::healthAllEnemy[ClampIndex(type, 19)]);
}

int EnemyController::DamageFor(int type, int stageIndex) {
  float d = GameManager::hesoDamage[ClampIndex(stageIndex, 105)] *
            static_cast<float>(GameManager::damageAllEnemy[ClampIndex(type, 19)]);
  // The fraction is dropped, not rounded: a product of 12.9 gives 12.
  return static_cast<int>(d);
}

// ---- set-up ----

void EnemyController::OnCreate() {
  // The lookups below fill in what the template left unset; a reference set there is kept. The
  // skeleton is searched among the children too, as it may sit on one of them.
  trans = &gameObject();
  if (!rigi) rigi = GetComponent<eng::Body>();
  if (!skeletonEnemy) skeletonEnemy = gameObject().GetComponentInChildren<eng::SkeletonAnim>();
  if (!_HitTarget) _HitTarget = GetComponent<HitTargetController>();
  if (!_GunTarget) _GunTarget = GetComponent<GunTargetController>();
  eng::Assets::Instantiate("UIGamePlay/EffInstance", transform().Position());
}

void EnemyController::InitParam(eng::GameObject* player, eng::GameObject* myHouse) {
  _Player = player;
  _MyHouse = myHouse;
  // The hit controller hears of the base only when there is one, so its own state is left
  // untouched on stages without a base.
  if (myHouse && _HitTarget) _HitTarget->Init(myHouse);
}

void EnemyController::OnStart() {
  if (!MainCamera) MainCamera = eng::Camera::Main();
  if (eng::Canvas* canvas = _canvasHp.Get()) canvas->worldCamera = MainCamera;
  if (eng::SkeletonAnim* sk = skeletonEnemy.Get()) {
    // The listeners hold a weak reference, not a bare pointer, so a notice that arrives after the
    // enemy is gone finds null and does nothing. OnDestroy removes them by the ids kept here.
    eng::Ref<EnemyController> self(this);
    eventListener_ = sk->onEvent.Add([self](eng::SkeletonAnim& a, const std::string& name) {
      if (EnemyController* e = self.Get()) e->AnimationEvent(a, name);
    });
    completeListener_ = sk->onComplete.Add([self](eng::SkeletonAnim& a, const std::string& name) {
      if (EnemyController* e = self.Get()) e->AnimationComplete(a, name);
    });
  }
  if (typeOfEnemy < 0 || typeOfEnemy > 18) {
    eng::Log::Once("enemy:type:" + std::to_string(typeOfEnemy), eng::LogLevel::Error, "enemy kind ", typeOfEnemy,
                   " is outside 0-18; using the nearest kind's stats");
  }
  currentspeed = speed;
  // Stats are worked out once, here, from the kind and the current stage. The kind must therefore
  // be set before the start; changing it later alters the behaviour but not health or damage.
  healthMax = HealthFor(typeOfEnemy, GameManager::stage);
  currentHealth = healthMax;
  damageEnemy = DamageFor(typeOfEnemy, GameManager::stage);
  if (BarHpController* bar = _BarHp.Get()) bar->SetHpMax(healthMax);
  if (GunTargetController* gun = _GunTarget.Get()) gun->damageBullet = damageEnemy;
  // This mask still includes "Allies", so something on that layer is hit by both of Steer's
  // probes, and the second mask is what tells it from a plain obstacle.
  LayerMask1 = ~eng::Layers::GetMask({"Enemy", "Platform"});
  LayerMask2 = eng::Layers::GetMask({"Allies"});
}

void EnemyController::OnDestroy() {
  if (eng::SkeletonAnim* sk = skeletonEnemy.Get()) {
    if (eventListener_) sk->onEvent.Remove(eventListener_);
    if (completeListener_) sk->onComplete.Remove(completeListener_);
  }
}

// ---- every frame ----

void EnemyController::Update() {
  // Nothing below may run after death: an "idle" or "run" set here would replace the "die"
  // animation, and the end of that animation is what destroys the object.
  if (isDeath) return;
  PlaceShadow();
  if (GameManager::isStop || GameManager::isWin) {
    SetAnim("idle", true);
    SetVelocityX(0);  // a held battle stands still; the body must not glide on in the idle pose
    return;
  }
  // Both clocks advance only past the hold check, so time spent in a held battle does not count
  // toward the attack pause or the next jump. They start at 3, above both waits, so a new enemy
  // can act at once.
  float dt = eng::Time::DeltaTime();
  current_time += dt;
  timeJump += dt;
  Vec2 pos = transform().Position();
  // The position itself is limited, whatever moved the body. With maxClamp at 16.5, an x of 17 is
  // set back to 16.5; inside the limits the transform is not written.
  if (float x = eng::Clamp(pos.x, kMinX, maxClamp); x != pos.x) transform().SetPosition({x, pos.y});
  // The flag stays up after the sinking stops and is cleared by a landing in OnCollisionEnter.
  // Until then the enemy starts no attack and no jump.
  if (eng::Body* body = rigi.Get(); body && body->Velocity().y < kFallSpeed) isFall = true;

  // The first pass only adopts the hero; distances and behaviour start on a later frame.
  if (!_target) {
    _target = _Player;
    return;
  }
  ChooseTarget();
  eng::GameObject* target = _target.Get();
  if (!target) return;
  Vec2 me = transform().Position(), them = target->transform.Position();
  distance = std::fabs(me.x - them.x);
  distanceY = std::fabs(me.y - them.y);
  Behaviour();
}

void EnemyController::PlaceShadow() {
  eng::GameObject* shadow = Shadow.Get();
  if (!shadow) return;
  Vec2 pos = transform().Position();
  eng::GameObject* ground = ShadowGround::Below(pos + Vec2{0, kShadowProbeLift}, kShadowProbe, kShadowProbeLength);
  // With no ground inside the probe the shadow stays where it was last placed.
  if (!ground) return;
  float platformY = ground->transform.Position().y;
  shadow->transform.SetPosition({pos.x, platformY + kShadowLift});
  // The shadow shrinks with height above the platform object's position: scale 2 at the same
  // height, 1 at four units above.
  float s = 2 - 0.25f * std::fabs(pos.y - platformY);
  shadow->transform.SetLocalScale({s, s});
}

void EnemyController::ChooseTarget() {
  eng::GameObject* hero = _Player.Get();
  eng::GameObject* house = _MyHouse.Get();
  if (house && house->IsDestroyed()) house = nullptr;
  if (!house) {
    _target = _Player;
    return;
  }
  if (!hero) {
    _target = house;
    return;
  }
  float x = transform().Position().x;
  // A tie goes to the base.
  bool toHouse = std::fabs(x - hero->transform.Position().x) >= std::fabs(x - house->transform.Position().x);
  _target = toHouse ? house : hero;
}

// Needs a live target: Update returns before this call when there is none, and neither this method
// nor Steer checks again. Range is judged horizontally first, then height picks the action. With a
// range of 1.5 and a target 1.2 away, the enemy attacks if level, jumps if the target is 2 higher
// and hops down if it is 2 lower.
void EnemyController::Behaviour() {
  eng::GameObject* target = _target.Get();
  // Any of the three flags keeps the enemy from walking: standing in range, being in the middle of
  // an attack, or waiting to hop down.
  if (!isattack && !isAttacking && !isKet) Steer();
  if (distanceY < kLevel) isKet = false;
  if (distance < distanceAttack && !isFall) {
    // The countJump test keeps a jumping enemy that merely passes the target's height from
    // attacking in mid-air.
    if (distanceY < kLevel && countJump <= 0) {
      isattack = true;
      SetVelocityX(0);
      // The facing is settled before the attack begins and then left alone, so the blow lands on
      // the side the animation shows even if the target slips past.
      if (!isAttacking) {
        // Face the target as it stands now: it may have passed behind us since we last steered. A target at
        // exactly our x (where a hop down lands) is faced to the right, the only side on which the front
        // test of the blow counts it.
        isRight = transform().Position().x <= target->transform.Position().x;
        if (eng::SkeletonAnim* sk = skeletonEnemy.Get()) sk->SetFlipX(isRight);
      }
      // This is reached on every frame of a running attack as well, and SetAnim ignores the
      // repeated name. When the attack ends, current_time drops to 0 and "idle" takes over for 1.5
      // s. That change of name is also what lets the next "attack" start.
      if (current_time >= kAttackPause) StartAttack();
      else SetAnim("idle", true);
    } else if (!isAttacking) {
      if (transform().Position().y < target->transform.Position().y) {
        Jump();
      } else {
        isKet = true;
        if (timeJump > kHopDownEvery) {
          JumpDown();
          timeJump = 0;
        }
      }
    }
  }
  // Walking resumes only once a running attack has ended. At exactly distanceAttack neither this
  // block nor the one above applies, so the flags keep their values.
  if (distance > distanceAttack && !isAttacking) {
    isattack = false;
    isKet = false;
    isAttacking = false;
  }
}

void EnemyController::Steer() {
  eng::GameObject* target = _target.Get();
  Vec2 pos = transform().Position();
  isRight = pos.x < target->transform.Position().x;
  Vec2 forward{isRight ? 1.f : -1.f, 0};
  auto obstacle = eng::Physics::Raycast(pos, forward, kProbeLength, LayerMask1);
  auto ally = eng::Physics::Raycast(pos, forward, kProbeLength, LayerMask2);
  // A probe that met nothing is stored as an empty hit, so no old hit lingers in the fields.
  hit = obstacle.value_or(eng::RaycastHit{});
  hit2 = ally.value_or(eng::RaycastHit{});
  // Jump over what is in the way, unless it is the hero (or the base) we are walking up to.
  if (obstacle && !ally && !isFall) Jump();
  SetVelocityX(speed * forward.x);
  if (eng::SkeletonAnim* sk = skeletonEnemy.Get()) sk->SetFlipX(isRight);  // the art faces left
  SetAnim("run", true);
}

void EnemyController::Jump() {
  // The clock restarts below even when a jump is already under way, so an attempt made in the air
  // puts off the next one by another second.
  if (timeJump <= kJumpEvery) return;
  if (countJump == 0) {
    countJump = 1;
    SetAnim("run", true);
    if (eng::Body* body = rigi.Get()) body->AddForce({0, kJumpForce});
  }
  timeJump = 0;
}

void EnemyController::JumpDown() {
  // One jump or hop at a time: countJump is raised by both and returns to 0 on landing.
  if (countJump != 0) return;
  eng::GameObject* target = _target.Get();
  if (!target) return;
  countJump = 1;
  SetAnim("run", true);
  if (eng::GameObject* b = box.Get()) b->SetActive(false);  // drop through the platform we stand on
  // The callback keeps its own weak reference to the feet, not to the enemy, so it stays valid if
  // either is destroyed during the 0.4 s hop.
  eng::Ref<eng::GameObject> feet = box;
  // The end point is fixed when the hop starts: the target's position then, raised by 0.2. A
  // target that moves meanwhile is not followed.
  eng::Tweens::Jump(gameObject(), target->transform.Position() + kHopAboveTarget, kHopHeight, 1, kHopSeconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([feet] {
        if (eng::GameObject* b = feet.Get()) b->SetActive(true);
      });
}

void EnemyController::OnCollisionEnter(eng::GameObject& other) {
  // Touching a platform while rising or standing is no landing. Without this test, brushing one on
  // the way up would reset countJump and allow a second jump in the air.
  if (!isFall) return;
  if (!other.CompareTag("Platform") && !other.CompareTag("Ground")) return;
  isFall = false;
  isJump = false;
  countJump = 0;
  if (eng::Body* body = rigi.Get()) body->SetGravityScale(kLandedGravityScale);
}

// ---- attacks ----

void EnemyController::StartAttack() {
  isAttacking = true;
  std::string name = "attack";
  // Bosses other than 14 may follow an attack with a skill; kind 18 has two.
  if (countAttack != 0 && typeOfEnemy >= kFirstBoss && typeOfEnemy != 14)
    name = (typeOfEnemy == 18 && countSkill == 1) ? "skill1" : "skill";
  SetAnim(name, false);
}

void EnemyController::AnimationEvent(eng::SkeletonAnim& anim, const std::string& eventName) {
  // The enemy may be killed between the start of its swing and the event; a dead one deals no
  // blow.
  if (eventName != "attack" || isDeath) return;
  Strike(anim.AnimationName());
}

void EnemyController::Strike(const std::string& animationName) {
  const std::vector<StrikeStep>* steps = StrikesFor(animationName, typeOfEnemy);
  if (steps) {
    for (const StrikeStep& s : *steps) {
      switch (s.kind) {
        case StrikeStep::Kind::Melee:
          if (HitTargetController* h = _HitTarget.Get()) h->KillAllies(s.x, s.y, damageEnemy, isRight);
          break;
        case StrikeStep::Kind::MeleeBothSides:
          if (HitTargetController* h = _HitTarget.Get()) h->KillAllies2Dir(s.x, s.y, damageEnemy);
          break;
        case StrikeStep::Kind::Shot:
        case StrikeStep::Kind::Effect:
        case StrikeStep::Kind::EffectOnFirstEvent: {
          GunTargetController* gun = _GunTarget.Get();
          if (!gun) {
            eng::Log::Once("enemy:nogun:" + std::to_string(typeOfEnemy), eng::LogLevel::Warning, "enemy kind ",
                           typeOfEnemy, " has no projectile factory; its ", s.name, " is not fired");
            break;
          }
          // Shots and plain effects repeat with each "attack" event, while EffectOnFirstEvent
          // needs countA at 0. If kind 13's attack raises two events, it strikes twice but shows
          // its effect once.
          if (s.kind == StrikeStep::Kind::Shot) gun->LoadBulletEnemyStraight(s.name, s.offset, s.force, isRight);
          else if (s.kind == StrikeStep::Kind::Effect || countA == 0) gun->LoadEffectAttackEnemy(s.name, s.offset);
          break;
        }
      }
    }
  }
  // Counted even when the kind has no steps, and after the loop, so that the first event is
  // handled with countA still at 0.
  ++countA;
}

void EnemyController::AnimationComplete(eng::SkeletonAnim& /*anim*/, const std::string& animationName) {
  // These two must leave current_time alone. If the end of an idle cycle set it back to 0, a cycle
  // shorter than 1.5 s would keep the pause from ever running out.
  if (animationName == "run" || animationName == "idle") {
    countA = 0;
    return;
  }
  current_time = 0;
  if (animationName == "die") {
    eng::GameObject* self = &gameObject();
    // The enemy leaves the shared list before it is destroyed, while its entry can still be
    // matched to this object.
    std::erase_if(GameManager::AllEnemies, [self](const eng::Ref<eng::GameObject>& r) { return r.Get() == self; });
    eng::Destroy(gameObject());
  } else if (animationName == "attack" || animationName == "skill" || animationName == "skill1") {
    int r = eng::Random::Range(0, 3);
    // Rolled again only after a skill, to 0 or 1, so kind 18 keeps its pick for the next skill
    // through any plain attacks in between.
    if (animationName != "attack") countSkill = eng::Random::Range(0, 2);
    countAttack = r > 0 ? 1 : 0;  // a skill follows with chance 2/3
  }
  isattack = false;
  isAttacking = false;
  current_time = 0;
  countA = 0;
}

// ---- taking hits ----

void EnemyController::get_hitPlayer(int damage, bool isBullet) {
  int c = eng::Random::Range(0, 100);
  // A ghost or a dead enemy loses no health and shows no spark, flash, sound or "GetHit" event.
  if (!isDeath && !isGhost) {
    bool critical = c > kCriticalAbove;
    // In 64 bits: a huge hit times 3 / 2 must not overflow.
    int64_t d = damage;
    if (critical) d = d * 3 / 2;
    // Spreads the damage over 95 to 114 percent in whole numbers, dropping fractions. A critical
    // hit of 100 becomes 150, then something from 142 to 171.
    d = d * eng::Random::Range(95, 115) / 100;
    // Limited before narrowing, so that a value beyond the int range ends at its limit instead of
    // wrapping round to the other sign.
    int dealt = static_cast<int>(std::clamp<int64_t>(d, INT_MIN, INT_MAX));
    currentHealth -= static_cast<float>(dealt);
    if (BarHpController* bar = _BarHp.Get()) bar->SetClipHp(currentHealth);
    if (!isBullet && !EffHit.empty()) {
      eng::GameObject* point = pointHit.Get();
      Vec2 at = point ? point->transform.Position() : transform().Position();
      float sx = eng::Random::Range(-kSparkSpread.x, kSparkSpread.x);
      float sy = eng::Random::Range(-kSparkSpread.y, kSparkSpread.y);
      if (eng::GameObject* spark = eng::Assets::Instantiate(EffHit, at + Vec2{sx, sy}))
        spark->transform.SetRotation(static_cast<float>(eng::Random::Range(0, 360)));
    }
    ShowHitRed();
    if (AudioController* audio = AudioController::Instance()) audio->SoundHurt();
    EventManager::TriggerEvent("GetHit", gameObject(), critical, dealt);
  }
  // Die raises isDeath, so later hits on the falling body do not give the drops and quest events
  // again.
  if (currentHealth <= 0 && !isDeath) Die();
}

void EnemyController::Die() {
  // Raised first, so anything that reacts to the events below already finds the enemy dead.
  isDeath = true;
  if (typeOfEnemy < kFirstBoss) {
    // Kind 10 drops coins without a roll. Other ordinary kinds roll once for both outcomes: 25
    // drops items, 50 drops coins and 75 drops nothing. Bosses drop neither.
    if (typeOfEnemy == kCoinCarrier) {
      StartRoutine(DropCoins());
    } else {
      float roll = eng::Random::Range(0.f, 100.f);
      if (roll < kItemChance) DropItems();
      else if (roll < kCoinChance) StartRoutine(DropCoins());
    }
    for (int id : kOrdinaryQuests) EventManager::TriggerEvent("MissionSystem", id, 1);
    EventManager::TriggerEvent("MissionDaily", kOrdinaryDaily, 1);
  } else {
    for (int id : kBossQuests) EventManager::TriggerEvent("MissionSystem", id, 1);
    EventManager::TriggerEvent("MissionDaily", kBossDaily, 1);
    BattleFacts::Report({BattleFact::Kind::BossDied});
  }
  EventManager::TriggerEvent("EnemyKiller");
  // An empty bar over a falling body only says what the fall already shows.
  if (eng::Canvas* canvas = _canvasHp.Get()) canvas->gameObject().SetActive(false);
  // This is the collider on the enemy's own object. The feet in box are not touched here.
  if (auto* collider = GetComponent<eng::BoxCollider>()) collider->SetEnabled(false);
  SetVelocityX(0);  // the body drops where it fell instead of sliding through its death
  SetAnim("die", false);
}

void EnemyController::DropItems() {
  if (_itemDrop.empty()) return;
  Vec2 at = transform().Position() + kItemsAt;
  for (int i = 0; i < ItemDrop::kPieces; ++i) {
    eng::GameObject* piece = eng::Assets::Instantiate(_itemDrop, at);
    // All pieces share one template, so the first that cannot be created ends the drop.
    if (!piece) return;
    if (auto* item = piece->GetComponent<ItemDrop>()) {
      item->type = typeOfEnemy;
      item->index = i;
    }
  }
}

eng::Routine EnemyController::DropCoins() {
  // Read once before the first wait, so all coins burst from the point of death even though the
  // body goes on falling. Eight coins with 0.005 s between them take about 0.04 s.
  Vec2 at = transform().Position() + kCoinsAt;
  for (int i = 0; i < kCoinCount && !_coin.empty(); ++i) {
    if (eng::GameObject* coin = eng::Assets::Instantiate(_coin, at)) {
      float x = eng::Random::Range(-0.3f, 0.3f);
      float y = eng::Random::Range(1.2f, 1.6f);
      // The push works out to at most 105 to either side and between 420 and 560 upward, so the
      // coins fly up in a narrow fan.
      if (auto* body = coin->GetComponent<eng::Body>()) body->AddForce(Vec2{x, y} * kCoinPush);
    }
    co_await eng::Wait(kCoinEvery);
  }
}

void EnemyController::Buff(int HealthBuff) {
  eng::Assets::Instantiate("UIGamePlay/EffHp", transform().Position());
  // Healing stops at full health: 90 of 100 plus 30 gives 100.
  currentHealth = std::min(healthMax, currentHealth + static_cast<float>(HealthBuff));
  if (BarHpController* bar = _BarHp.Get()) bar->SetClipHp(currentHealth);
}

// The reach is measured from pos, the place of the explosion, and not from where the enemy stands.
void EnemyController::AttackExplode(Vec2 pos, float dist) {
  if (HitTargetController* h = _HitTarget.Get()) h->KillAlliesExplode(pos, dist, damageEnemy, true);
}

void EnemyController::returnGhost() {
  // The flag makes get_hitPlayer ignore hits that still arrive, while the collider goes off as
  // well. returnNormal undoes all three changes, so the two belong in pairs.
  isGhost = true;
  if (auto* collider = GetComponent<eng::BoxCollider>()) collider->SetEnabled(false);
  if (eng::SkeletonAnim* sk = skeletonEnemy.Get()) sk->SetAlpha(kGhostAlpha);
}

void EnemyController::returnNormal() {
  isGhost = false;
  if (auto* collider = GetComponent<eng::BoxCollider>()) collider->SetEnabled(true);
  if (eng::SkeletonAnim* sk = skeletonEnemy.Get()) sk->SetAlpha(1);
}

// ---- look ----

void EnemyController::ShowHitRed() {
  if (isHitRed) return;  // hits during the flash do not extend it
  if (eng::SkeletonAnim* sk = skeletonEnemy.Get()) sk->SetColor(1, 0, 0);
  isHitRed = true;
  // The colour returns a fixed 0.25 s after the first hit. With hits at 0 and 0.2 s, the body is
  // white again at 0.25 s, and the next hit can flash anew.
  Schedule("AfterHitRed", kRedSeconds, [this] { AfterHitRed(); });
}

void EnemyController::AfterHitRed() {
  if (eng::SkeletonAnim* sk = skeletonEnemy.Get()) sk->SetColor(1, 1, 1);
  isHitRed = false;
}

// May be called every frame with the same name. The test is by name alone, so a clip that has
// played to its end is not started again until another one has been set in between.
void EnemyController::SetAnim(const std::string& name, bool loop) {
  eng::SkeletonAnim* sk = skeletonEnemy.Get();
  if (!sk || sk->AnimationName() == name) return;  // a running animation is never restarted
  sk->SetAnimation(0, name, loop);
}

// Changes the horizontal part and keeps the vertical one, so walking or stopping does not cut
// short a jump or a fall.
void EnemyController::SetVelocityX(float vx) {
  if (eng::Body* body = rigi.Get()) body->SetVelocity({vx, body->Velocity().y});
}
