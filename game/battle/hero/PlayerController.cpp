/*
 * Turns movement, attack and jump requests into flags that Update acts on, while events of the
 * active form's skeleton decide when a swing or shot strikes and when the hero is free again. The
 * sword and gun forms are two child objects of which one is shown; OnPlayer listens to the visible
 * one and has to run again after a change of form. Hits, potions and recovery all work on
 * currentHealth, which also drives the bar and the low-health warning. The power state, held in
 * isPower, tints both forms and speeds up the gun.
 */
#include "game/battle/hero/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "game/battle/BattleFacts.h"
#include "game/battle/combat/HitTargetController.h"
#include "game/battle/hero/BarHpController.h"
#include "game/battle/hero/EffectPlayerController.h"
#include "game/battle/hero/SkillUIController.h"
#include "game/battle/units/ShadowGround.h"
#include "game/core/AudioController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace {
constexpr float kFallSpeed = -0.2f;  // falling faster than this counts as airborne
// Shadow probe: a thin box cast straight down onto the platforms.
constexpr eng::Vec2 kShadowCastFrom{0, 0.1f};
constexpr eng::Vec2 kShadowCastSize{0.7f, 0.1f};
constexpr float kShadowCastLength = 8;
constexpr eng::Color kHitRed{1, 0, 0, 1};
constexpr eng::Color kPowerTint{0.5f, 0, 0, 1};
constexpr float kPowerGunSpeed = 1.5f;
constexpr float kHitRedSeconds = 0.25f;
constexpr float kGunlingSeconds = 0.1f;
// Gun shots: straight projectiles for guns 0-2, beams for 3-4 (their damage is a line query of the hero's).
constexpr eng::Vec2 kShotOffset{0.65f, 0.6f};
constexpr eng::Vec2 kLaserOffset{1, 0.6f};
constexpr float kShotForce = 800;
constexpr float kLaserReachX = 6.5f, kLaserReachY = 0.4f;

void PlayOnTrack0(eng::SkeletonAnim& sk, const std::string& name, bool loop) { sk.SetAnimation(0, name, loop); }
void SetTint(eng::SkeletonAnim& sk, eng::Color c) { sk.SetTint(c); }
void SetSpeed(eng::SkeletonAnim& sk, float s) { sk.SetTimeScale(s); }
}  // namespace

std::string PlayerController::SwordFormPath(int hero, int sword) {
  return "PlayerSword/Hero" + std::to_string(hero) + "_Sword" + std::to_string(sword);
}
std::string PlayerController::GunFormPath(int hero, int gun) {
  return "PlayerGun/Hero" + std::to_string(hero) + "_Gun" + std::to_string(gun);
}

// ---- set-up ----

void PlayerController::OnCreate() {
  body_ = eng::Ref<eng::Body>(GetComponent<eng::Body>());
  collider_ = eng::Ref<eng::BoxCollider>(GetComponent<eng::BoxCollider>());
  GameManager::Allies.emplace_back(&gameObject());
}

void PlayerController::OnStart() {
  if (!body_) body_ = eng::Ref<eng::Body>(GetComponent<eng::Body>());
  if (!collider_) collider_ = eng::Ref<eng::BoxCollider>(GetComponent<eng::BoxCollider>());
  // The battle driver empties the list when the scene is made; a hero woken before it must still be found.
  auto& allies = GameManager::Allies;
  if (std::none_of(allies.begin(), allies.end(), [this](const auto& o) { return o.Get() == &gameObject(); }))
    allies.emplace_back(&gameObject());
  idGun_ = GameManager::idGun;
  idSword_ = GameManager::idSword;
  idHero_ = GameManager::idHero;
  SetskeletonData();
  if (eng::GameObject* ammo = systemBullet.Get()) ammo->SetActive(false);  // the hero starts with the sword
  // The gun form is already hidden here, so OnPlayer attaches to the sword; called before
  // SetskeletonData it would find no form at all.
  OnPlayer();
  SetDataPlayer();
  ScheduleRepeating("RecoverHp", 2, 1, [this] { RecoverHp(); });
}

void PlayerController::OnDestroy() {
  // The handlers on the skeleton capture this object, so they are removed before it goes.
  DisPlayer();
  std::erase_if(GameManager::Allies, [this](const eng::Ref<eng::GameObject>& o) { return o.Get() == &gameObject(); });
}

eng::GameObject* PlayerController::LoadForm(int slot, const std::string& path) {
  eng::GameObject* form = eng::Assets::Instantiate(path, &gameObject());
  // The slot is overwritten even when loading failed, so a missing template leaves it empty and
  // not pointing at the old form.
  playerchild[size_t(slot)] = eng::Ref<eng::GameObject>(form);
  if (!form) return nullptr;
  form->transform.SetLocalPosition({0, 0});
  form->transform.SetLocalScale(1);
  return form;
}

void PlayerController::SetskeletonData() {
  LoadForm(0, SwordFormPath(idHero_, idSword_));
  LoadForm(1, GunFormPath(idHero_, idGun_));
  if (eng::GameObject* gun = playerchild[1].Get()) gun->SetActive(false);
}

void PlayerController::SetDataPlayer() {
  const int h = idHero_;
  const auto at = [](const std::vector<int>& v, int i) { return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : 0; };
  stats_ = HeroStats::Compute(h, at(GameManager::levelHero, h), at(GameManager::levelTierHero, h), idSword_, idGun_);
  damage_ = stats_.damage;
  healthPlayer_ = healthMax = currentHealth = stats_.hp;
  armorPlayer_ = currentArmor_ = stats_.armor;
  damageRateMin_ = stats_.damageRateMin;
  damageRateMax_ = stats_.damageRateMax;
  hpBuffPerSecond_ = stats_.hpBuffPerSecond;
  if (BarHpController* bar = _BarHp.Get()) bar->SetHpMax(stats_.hp);
  // Straight shots take their damage from this copy, so it has to be renewed whenever damageGun
  // changes, as changePlayerSDAGun does.
  if (EffectPlayerController* eff = _EffectPLayer.Get()) eff->damageBullet = stats_.damageGun;
}

void PlayerController::RecoverHp() { if (!isDeath_) SetBarHp(hpBuffPerSecond_); }  // a fallen hero stays down

// ---- per frame ----

void PlayerController::Update() {
  // Done before the early returns, so the shadow is still placed for a fallen or stopped hero.
  PlaceShadow();
  if (isDeath_) return;
  if (GameManager::isStop || GameManager::isWin) {
    // With the battle stopped or won, a running swing, jump or skill is left to finish before the
    // hero goes idle.
    if (!isAttacking_ && !isJump_ && !isFall_ && !IsInSkill()) Idle();
    return;
  }

  eng::Vec2 pos = gameObject().transform.Position();
  const float x = eng::Clamp(pos.x, kMinX, maxClamp);
  if (x != pos.x) gameObject().transform.SetPosition({x, pos.y});

  // Set here and cleared on landing, so walking off an edge counts as falling without any jump.
  if (Velocity().y < kFallSpeed) isFall_ = true;
  Move();
  if (isAttack_ && !isJump_ && !isFall_ && !IsInSkill()) Attack();
  // isComplete_ works as a latch for the jump: OnclickJump sets it and Jump clears it, so one
  // press applies one force although isJump_ stays set in the air.
  if (isJump_ && !isAttacking_ && !IsInSkill() && isComplete_) Jump();
}

void PlayerController::PlaceShadow() {
  eng::GameObject* shadow = Shadow.Get();
  if (!shadow) return;
  const eng::Vec2 pos = gameObject().transform.Position();
  eng::GameObject* ground = ShadowGround::Below(pos + kShadowCastFrom, kShadowCastSize, kShadowCastLength);
  // With no ground in reach the shadow keeps its last place and size.
  if (!ground) return;
  const float groundY = ground->transform.Position().y;
  shadow->transform.SetPosition({pos.x, groundY});
  // Height shrinks the shadow: the scale is 2 level with the ground object's position and 1 when
  // the hero is 4 units above it.
  const float k = 2 - 0.25f * std::fabs(pos.y - groundY);
  shadow->transform.SetLocalScale({k, k});
}

void PlayerController::Move() {
  // run_ holds -1 for standing, 0 for left and 1 for right. Standing leads to Idle only when no
  // jump, fall, swing or skill is under way, as Idle would replace its animation.
  if (run_ == -1) {
    if (!isJump_ && !isFall_ && !isAttacking_ && !IsInSkill()) Idle();
    return;
  }
  if (IsInSkill()) return;
  // Remembered for the gun's choice of animation in Attack; Idle takes it back.
  isMoveAttack_ = true;
  const bool right = run_ == 1;
  const bool grounded = !isJump_ && !isFall_;
  const float vx = right ? speed_ : -speed_;
  if (isGun_) {
    // The gun hero keeps moving while it shoots, but never turns mid-shot.
    if (!isAttack_ && !isGunning_) {
      Face(right);
      if (grounded) SetAnim("run", true);
    }
    // The vertical speed is passed through, so that running does not cancel a jump or a fall.
    SetVelocity({vx, Velocity().y});
  } else if (!isAttack_) {  // a sword swing pins the hero in place
    Face(right);
    SetVelocity({vx, Velocity().y});
    if (grounded) SetAnim("run", true);
  }
}

void PlayerController::Attack() {
  if (isGun_) {
    isGunning_ = true;
    // A held button keeps refreshing isGunning_, but the current shot has to finish before the
    // next one can start.
    if (isAttacking_) return;
    isAttacking_ = true;
    // Facing right, running right plays attack_up and running left, that is backwards, plays
    // attack_down; standing still plays attack.
    if (!isMoveAttack_)
      SetAnim("attack", false);
    else if ((run_ == 0 && Mirrored()) || (run_ == 1 && !Mirrored()))
      SetAnim("attack_up", false);
    else
      SetAnim("attack_down", false);
    return;
  }
  // Attack runs again in later frames while isAttack_ stands, so the joystick can still turn the
  // hero during a swing.
  FlipPlayer();
  isAttacking_ = true;
  // The combo needs both a fresh request and the chuyen event. A press clears isComplete_; the
  // event raises countAttack_ to 1 and sets chuyen_, so the next pass starts attack2, and another
  // event and press lead to attack3. Without a new press isComplete_ stays true, so after the
  // event no branch matches and the swing runs out into CheckFinish.
  if (countAttack_ == 0 && !chuyen_) {
    SetAnim("attack1", false);
    isComplete_ = true;
  } else if (countAttack_ == 1 && chuyen_ && !isComplete_) {
    SetAnim("attack2", false);
    isComplete_ = true;
  } else if (countAttack_ == 2 && chuyen_ && !isComplete_) {
    SetAnim("attack3", false);
    isComplete_ = true;
  } else if (!isComplete_) {
    SetAnim("attack1", false);
  }
}

void PlayerController::Jump() {
  // countJump_ grows with each accepted press and goes back to 0 on landing, so a third press in
  // the air matches neither branch and adds no force.
  if (countJump_ == 1) {
    SetAnim("jum1", true);
    AddForce({0, kJumpForce});
  } else if (countJump_ == 2) {
    SetAnim("jum2", true);
    // Clearing the vertical speed first gives the second jump the same lift whether the hero was
    // rising or falling.
    SetVelocity({Velocity().x, 0});
    AddForce({0, kDoubleJumpForce});
  }
  isComplete_ = false;
}

void PlayerController::Idle() {
  isMoveAttack_ = false;
  SetAnim("idle", true);
  SetVelocity({0, Velocity().y});
}

void PlayerController::FlipPlayer() {
  if (isGun_ && isAttack_) return;  // a shot never turns the hero
  SetMirror(!isright_);
}

void PlayerController::Face(bool right) { SetMirror(!right); }

// ---- controls ----

void PlayerController::OnMoveJoy(eng::Vec2 _vec) {
  // A zero x keeps the current direction; stopping comes through OnStopPlayer.
  if (IsInSkill() || _vec.x == 0) return;
  const bool keepFacing = isGun_ && (isAttack_ || isGunning_);
  // run_ follows the stick even during a shot while isright_ waits, so the hero can back away and
  // still fire the way it faces.
  run_ = _vec.x < 0 ? 0 : 1;
  if (!keepFacing) isright_ = _vec.x > 0;
}

void PlayerController::OnStopPlayer() {
  run_ = -1;
  isGunning_ = false;
}

void PlayerController::OnclickJump() {
  if (IsInSkill() || isAttacking_ || isDeath_) return;
  isComplete_ = true;
  isJump_ = true;
  ++countJump_;
}

void PlayerController::OnclickAttack() {
  if (IsInSkill() || isFall_ || isJump_ || isDeath_) return;
  if (isGun_) {
    // isGun_ has to change before ChangeSDA, which shows the form by it, and the attack flags have
    // to be set after it, because the change of form clears them.
    isGun_ = false;
    ChangeSDA(0);
  }
  isComplete_ = false;
  isAttack_ = true;
  SetVelocity({0, 0});
}

void PlayerController::OnclickGun() {
  if (IsInSkill() || isFall_ || isJump_ || isDeath_) return;
  if (!isGun_) {
    isGun_ = true;
    ChangeSDA(2);
  }
  isComplete_ = false;
  isAttack_ = true;
}

void PlayerController::OnclickSkill1() {
  if (isSkill2_ || isAttacking_ || isDeath_ || isFall_ || isJump_) return;
  if (isGun_) {
    // The skill is played by the sword form, so the gun is put away first; isSkill1_ is set
    // afterwards, because the change of form would clear it.
    isGun_ = false;
    ChangeSDA(1);
  }
  isSkill1_ = true;
  SetVelocity({0, 0});
  SetAnim("skill1", false);
  if (SkillUIController* skill = _skill.Get()) skill->CooldownSkill1();
}

void PlayerController::OnclickSkill2() {
  if (isSkill1_ || isAttacking_ || isDeath_ || isFall_ || isJump_) return;
  if (isGun_) {
    isGun_ = false;
    ChangeSDA(1);
  }
  isSkill2_ = true;
  SetVelocity({0, 0});
  SetAnim("skill2", false);
  if (SkillUIController* skill = _skill.Get()) skill->CooldownSKill2();
}

// ---- animations ----

void PlayerController::SetAnim(const std::string& nameAnim, bool loop) {
  eng::SkeletonAnim* sk = skeletonPlayer_.Get();
  // Held buttons ask for the same name frame after frame; returning here also limits the sound and
  // slash below to one per start.
  if (!sk || CurrentAnimation() == nameAnim) return;  // a running animation is never restarted
  PlayOnTrack0(*sk, nameAnim, loop);

  // Hero 0 gets ids 3 and 4 and hero 3 gets 9 and 10, matching the cases of checkSoundAttack.
  const int skillBase = 3 + 2 * idHero_;  // skill sounds come in pairs per hero, after the three swings
  if (nameAnim == "attack1" || nameAnim == "attack2" || nameAnim == "attack3") {
    // The seventh character is the step digit: attack2 gives 1, which picks both the sound and the
    // slash template.
    const int id = nameAnim[6] - '1';
    checkSoundAttack(id);
    if (EffectPlayerController* eff = _EffectPLayer.Get()) eff->ShowEffectAttack(id, isright_);
  } else if (nameAnim == "skill1") {
    checkSoundAttack(skillBase);
  } else if (nameAnim == "skill2") {
    checkSoundAttack(skillBase + 1);
  }
}

void PlayerController::checkSoundAttack(int idSound) {
  AudioController* audio = AudioController::Instance();
  if (!audio) return;
  switch (idSound) {
    case 0: audio->SoundAttack125(); break;
    case 1: audio->SoundAttack3(); break;
    case 2: audio->SoundAttack4(); break;
    case 3: audio->SoundSkill1P1(); break;
    case 4: audio->SoundSkill2P1(); break;
    case 5: audio->SoundSkill1P2(); break;
    case 6: audio->SoundSkill2P2(); break;
    case 7: audio->SoundSkill1P3(); break;
    case 8: audio->SoundSkill2P3(); break;
    case 9: audio->SoundSkill1P4(); break;
    case 10: audio->SoundSkill2P4(); break;
    default: break;
  }
}

void PlayerController::ActiveSkill(const std::string& anim, const std::string& eventName) {
  if (eventName == "chuyen") {
    // The gun has no combo. For the sword this event opens the way to the next swing, the one that
    // countAttack_ names after the increment.
    if (isGun_) return;
    chuyen_ = true;
    ++countAttack_;
    return;
  }
  if (eventName == "move") {
    // The push follows the facing in isright_, not the joystick's run_.
    AddForce({isright_ ? kLungeForce : -kLungeForce, 0});
    return;
  }
  if (eventName != "attack") return;

  HitTargetController* hit = _HitTarget.Get();
  if (isGun_) {
    const int g = idGun_;
    EffectPlayerController* eff = _EffectPLayer.Get();
    // Gun 1 of hero 2 loads BulletGun2_2, while gun 3 loads BulletGun4 without a hero id. A
    // straight shot carries its damage with it, from damageBullet, so no hit is worked out here
    // for it.
    if (g < 3) {
      if (eff)
        eff->LoadBulletStraight("BulletGun" + std::to_string(g + 1) + "_" + std::to_string(idHero_), kShotOffset,
                                kShotForce, isright_);
    } else {
      if (eff) eff->LoadBulletLaserStraight("BulletGun" + std::to_string(g + 1), kLaserOffset, kShotForce, isright_);
      // The beam's damage does not depend on the magazine: an empty laser still hurts.
      if (hit) hit->KillEnemyGun(kLaserReachX, kLaserReachY, stats_.damageGun, isright_);
    }
    return;
  }

  if (!hit) return;
  // Swings and skills share the sword's damage; what differs below is the kind of hit query and
  // its numbers.
  const int dmg = stats_.damageSword;
  if (anim == "attack1" || anim == "attack2") {
    hit->KillEnemy(4, 0.5f, dmg, false, isright_);
  } else if (anim == "attack3") {
    hit->KillEnemy2Dir(4, 1, dmg, false);
  } else if (anim == "skill1") {
    if (idHero_ <= 1) {
      hit->KillEnemy(6.5f, 1, dmg, false, isright_);
      if (idHero_ == 0)
        if (AudioController* audio = AudioController::Instance()) audio->SoundGun4();
    } else {
      hit->KillEnemy(6, 1.5f, dmg, false, isright_);
    }
  } else if (anim == "skill2") {
    switch (idHero_) {
      case 0: hit->KillEnemyRegion(-2, 4, 1.5f, dmg, false, isright_); break;
      case 1: hit->KillEnemy(6.5f, 1, dmg, false, isright_); break;
      case 2: hit->KillEnemy2Dir(6, 3, dmg, false); break;
      default: hit->KillEnemy2Dir(5, 3, dmg, false); break;
    }
  }
}

void PlayerController::AnimationComplete(const std::string& anim) {
  // These must not reach CheckFinish: a jum1 that completes while the hero is still rising would
  // clear isJump_ there and allow an attack in mid-air.
  if (anim == "run" || anim == "idle" || anim == "jum1" || anim == "jum2") {
    isGunning_ = false;
    return;
  }
  CheckFinish();
}

void PlayerController::CheckFinish() {
  // Frees the hero after a swing, shot or skill. countJump_ is left to the landing, so the end of
  // an animation grants no extra jump.
  countAttack_ = 0;
  isComplete_ = true;
  chuyen_ = false;
  isJump_ = false;
  isSkill1_ = isSkill2_ = false;
  isAttack_ = false;
  isAttacking_ = false;
  if (isGun_) {
    // isGunning_ outlives the shot by 0.1 s, which holds the facing between the shots of a held
    // button. An older timer is cancelled, or it would drop the flag too early.
    Cancel("GunlingFalse");
    Schedule("GunlingFalse", kGunlingSeconds, [this] { GunlingFalse(); });
  }
  // The end of the die animation also arrives here, and a fallen hero must not go back to idle.
  if (!isDeath_) Idle();
}

void PlayerController::GunlingFalse() { isGunning_ = false; }

// ---- forms ----

void PlayerController::ChangeSDA(int id) {
  // The active states are switched before WhenChangeHero, because OnPlayer picks its skeleton by
  // them.
  if (eng::GameObject* ammo = systemBullet.Get()) ammo->SetActive(isGun_);
  if (eng::GameObject* sword = playerchild[0].Get()) sword->SetActive(!isGun_);
  if (eng::GameObject* gun = playerchild[1].Get()) gun->SetActive(isGun_);
  WhenChangeHero();
  // Id 0 starts the sword form from idle; with 1 the caller starts a skill animation itself, and
  // with 2 the shot comes from Attack.
  if (id == 0) SetAnim("idle", true);
}

void PlayerController::WhenChangeHero() {
  isAttack_ = isAttacking_ = isGunning_ = false;
  isSkill1_ = isSkill2_ = false;
  isMoveAttack_ = false;
  countAttack_ = 0;
  isComplete_ = true;
  chuyen_ = false;
  isJump_ = false;
  FlipPlayer();
  SetVelocity({0, 0});
  // The old skeleton must be released before OnPlayer overwrites the slots, or its handlers could
  // no longer be removed.
  DisPlayer();
  OnPlayer();
  // The new skeleton has a mirror flag of its own, so the facing is applied again. AfterHitRed
  // then sets its colour, since a form may have been hidden while it was red.
  FlipPlayer();
  AfterHitRed();
}

void PlayerController::WhenChangeHeroAdsVideo(int slot) {
  // slot must be 0 or 1, as both it and 1 - slot index playerchild.
  if (eng::GameObject* form = playerchild[size_t(slot)].Get()) {
    form->transform.SetLocalPosition({0, 0});
    form->transform.SetLocalScale(1);
    form->SetActive(true);
  }
  if (eng::GameObject* other = playerchild[size_t(1 - slot)].Get()) other->SetActive(false);
}

void PlayerController::LoadSword() {
  if (eng::GameObject* old = playerchild[0].Get()) {
    old->SetActive(false);  // it goes at the end of the frame; until then it must not count as the active form
    eng::Destroy(*old);
  }
  LoadForm(0, SwordFormPath(idHero_, idSword_));
  // The gun form has to be hidden before WhenChangeHero: with both shown, OnPlayer would settle on
  // the later slot, the gun.
  WhenChangeHeroAdsVideo(0);
  WhenChangeHero();
}

void PlayerController::LoadGun() {
  if (eng::GameObject* old = playerchild[1].Get()) {
    old->SetActive(false);
    eng::Destroy(*old);
  }
  LoadForm(1, GunFormPath(idHero_, idGun_));
  WhenChangeHeroAdsVideo(1);
  WhenChangeHero();
}

void PlayerController::changePlayerSDASword(int _idSword) {
  idSword_ = _idSword;
  isGun_ = false;
  if (eng::GameObject* ammo = systemBullet.Get()) ammo->SetActive(false);
  LoadSword();
  if (isPower) TintForms(kPowerTint);
  if (EffectPlayerController* eff = _EffectPLayer.Get()) eff->SetAgainIdSword(_idSword);
  // Worked out from the hero's base damage and not from the old damageSword, so trying several
  // swords does not add them up.
  stats_.damageSword = HeroStats::WeaponDamage(damage_, _idSword);
}

void PlayerController::changePlayerSDAGun(int _idGun) {
  idGun_ = _idGun;
  isGun_ = true;
  LoadGun();
  // EndPower set the speed on the gun form it found when the power state began; a form loaded
  // since then needs it again.
  if (isPower) {
    TintForms(kPowerTint);
    if (eng::GameObject* gun = playerchild[1].Get())
      if (auto* sk = gun->GetComponentInChildren<eng::SkeletonAnim>(true)) SetSpeed(*sk, kPowerGunSpeed);
  }
  if (eng::GameObject* ammo = systemBullet.Get()) ammo->SetActive(true);
  stats_.damageGun = HeroStats::WeaponDamage(damage_, _idGun + 5);
  if (EffectPlayerController* eff = _EffectPLayer.Get()) {
    // Capacity, bullet count and gun sound follow the new gun through this call, the damage of its
    // straight shots through the next line.
    eff->TinhLaiBullet(_idGun);
    eff->damageBullet = stats_.damageGun;
  }
}

// ---- health ----

void PlayerController::get_hitEnemy(int damage) {
  // During a skill a hit costs nothing, but the checks for death and low health below still run.
  if (!IsInSkill()) {
    int d = damage - currentArmor_;
    // With 1000 health the bounds are 10 and 50: damage 100 against armour 30 gives 70, cut to 50,
    // and a factor of 110 makes the loss 55. The random factor comes last, so the loss can pass
    // either bound.
    if (d < damageRateMin_) d = damageRateMin_;
    if (d > damageRateMax_) d = damageRateMax_;
    const int r = eng::Random::Range(95, 115);
    const int loss = d * r / 100;
    currentHealth -= static_cast<float>(loss);
    if (BarHpController* bar = _BarHp.Get()) bar->SetClipHp(currentHealth);
    InstanceEffHit();
    showEffHitRed();
    if (AudioController* audio = AudioController::Instance()) audio->SoundHurt();
    EventManager::TriggerEvent("GetHitEnemy", EventValue(gameObject()), EventValue(false), EventValue(loss));
  }
  // isDeath_ keeps later hits from playing the death and reporting HeroDied again.
  if (currentHealth <= 0 && !isDeath_) Die();
  SetWarningRed();
}

void PlayerController::Die() {
  isDeath_ = true;
  SetVelocity({0, 0});
  // Without its collider the body would drop through the ground; it stays where it fell.
  if (eng::Body* body = body_.Get()) body->SetGravityScale(0);
  if (eng::BoxCollider* col = collider_.Get()) col->SetEnabled(false);
  SetAnim("die", false);
  BattleFacts::Report({BattleFact::Kind::HeroDied});
}

void PlayerController::InstanceEffHit() {
  // Without a template name there is no spark. Otherwise it appears a little off centre, 1.2 to
  // 1.6 above the hero's origin, at a random angle.
  if (EffHit.empty()) return;
  const eng::Vec2 at =
      gameObject().transform.Position() + eng::Vec2{eng::Random::Range(-0.2f, 0.2f), eng::Random::Range(1.2f, 1.6f)};
  if (eng::GameObject* spark = eng::Assets::Instantiate(EffHit, at))
    spark->transform.SetRotation(eng::Random::Range(0.f, 359.f));
}

void PlayerController::showEffHitRed() {
  // Hits taken while the hero is red do not prolong it, and the power colour is not painted over.
  if (isHitRed_ || isPower) return;
  if (eng::SkeletonAnim* sk = skeletonPlayer_.Get()) SetTint(*sk, kHitRed);
  isHitRed_ = true;
  Schedule("AfterHitRed", kHitRedSeconds, [this] { AfterHitRed(); });
}

void PlayerController::AfterHitRed() {
  // A change of form calls this ahead of time; a timer left pending would cut short the red of a
  // later hit.
  Cancel("AfterHitRed");
  // In the power state the form keeps its power colour.
  if (eng::SkeletonAnim* sk = skeletonPlayer_.Get()) SetTint(*sk, isPower ? kPowerTint : eng::Color::White());
  isHitRed_ = false;
}

void PlayerController::SetBarHp(int hpBuff) {
  // Health is capped at the maximum: 950 of 1000 plus 100 gives 1000.
  currentHealth = std::min(healthMax, currentHealth + static_cast<float>(hpBuff));
  if (BarHpController* bar = _BarHp.Get()) bar->SetClipHp(currentHealth);
  SetWarningRed();
}

void PlayerController::SetWarningRed() {
  // With a maximum of 1000 the warning is on at 299 and off at 300.
  if (BattleDriverPort* ui = _UIGamePlay.Get()) ui->ShowHideWarningRed(currentHealth < healthMax * 3 / 10);
}

void PlayerController::Press(Button button) {
  switch (button) {
    case Button::Jump: OnclickJump(); break;
    case Button::Attack: OnclickAttack(); break;
    case Button::Gun: OnclickGun(); break;
    case Button::Skill1: OnclickSkill1(); break;
    case Button::Skill2: OnclickSkill2(); break;
  }
}

void PlayerController::Buff(int HealthBuff) {
  eng::Assets::Instantiate("UIGamePlay/EffHp", gameObject().transform.Position());
  SetBarHp(HealthBuff);
}

// True from a fifth of the maximum upwards, such as 200 of 1000; with no maximum it is false and
// the division is not reached.
bool PlayerController::checkHp() const { return healthMax > 0 && currentHealth / healthMax >= 0.2f; }

void PlayerController::BuffMana() {
  // A second potion during the power state does not stack or extend it.
  if (isPower) return;
  // From here on SpendBullet, showEffHitRed and the changes of form go by this flag.
  isPower = true;
  powerRoutine_ = StartRoutine(EndPower());
}

eng::Routine PlayerController::EndPower() {
  TintForms(kPowerTint);
  if (eng::GameObject* gun = playerchild[1].Get())
    if (auto* sk = gun->GetComponentInChildren<eng::SkeletonAnim>(true)) SetSpeed(*sk, kPowerGunSpeed);
  co_await eng::Wait(kPowerSeconds);
  // Cleared before the tint is removed, so a later AfterHitRed also returns to white.
  isPower = false;
  TintForms(eng::Color::White());
  // The gun is looked up again after the wait, because changePlayerSDAGun may have replaced it
  // meanwhile.
  if (eng::GameObject* gun = playerchild[1].Get())
    if (auto* sk = gun->GetComponentInChildren<eng::SkeletonAnim>(true)) SetSpeed(*sk, 1);
}

void PlayerController::TintForms(eng::Color c) {
  // The hidden form is tinted too, so switching between sword and gun shows the same colour.
  for (auto& form : playerchild)
    if (eng::GameObject* f = form.Get())
      if (auto* sk = f->GetComponentInChildren<eng::SkeletonAnim>(true)) SetTint(*sk, c);
}

// ---- landing ----

void PlayerController::OnCollisionEnter(eng::GameObject& other) {
  if (!other.CompareTag("Platform") && !other.CompareTag("Ground")) return;
  // A touch-down at the top of a jump comes before any falling speed; it lands all the same.
  const bool landing = isFall_ || (isJump_ && Velocity().y <= 0.2f);
  // With isFall_ unset, touching a platform while rising at speed 3 is no landing and leaves
  // countJump_ as it is.
  if (!landing) return;
  isComplete_ = true;
  isJump_ = false;
  isFall_ = false;
  countJump_ = 0;
  if (eng::Body* body = body_.Get()) body->SetGravityScale(kLandedGravityScale);
}

// ---- body ----

void PlayerController::SetVelocity(eng::Vec2 v) {
  if (eng::Body* body = body_.Get()) body->SetVelocity(v);
}
eng::Vec2 PlayerController::Velocity() const {
  eng::Body* body = body_.Get();
  return body ? body->Velocity() : eng::Vec2{};
}
void PlayerController::AddForce(eng::Vec2 f) {
  if (eng::Body* body = body_.Get()) body->AddForce(f);
}

// ---- the active form's skeleton ----

void PlayerController::OnPlayer() {
  // If both forms were active the later slot would win, so the callers show one and hide the other
  // first. When none is found skeletonPlayer_ stays empty and the animation helpers do nothing.
  eng::SkeletonAnim* sk = nullptr;
  for (auto& form : playerchild)
    if (eng::GameObject* f = form.Get(); f && f->ActiveSelf() && !f->IsDestroyed())
      if (auto* found = f->GetComponentInChildren<eng::SkeletonAnim>(true)) sk = found;
  skeletonPlayer_ = eng::Ref<eng::SkeletonAnim>(sk);
  if (!sk) return;
  // The slot numbers are kept for DisPlayer. The running animation's name is passed along with the
  // event, because an attack event means a different hit for each swing or skill.
  eventSlot_ = sk->onEvent.Add([this](eng::SkeletonAnim& anim, const std::string& name) {
    ActiveSkill(anim.AnimationName(), name);
  });
  completeSlot_ = sk->onComplete.Add([this](eng::SkeletonAnim&, const std::string& name) { AnimationComplete(name); });
}

void PlayerController::DisPlayer() {
  if (eng::SkeletonAnim* sk = skeletonPlayer_.Get()) {
    sk->onEvent.Remove(eventSlot_);
    sk->onComplete.Remove(completeSlot_);
  }
  // Zeroed together with the reference, so a second call finds nothing left to remove.
  eventSlot_ = completeSlot_ = 0;
  skeletonPlayer_.Reset();
}

std::string PlayerController::CurrentAnimation() const {
  eng::SkeletonAnim* sk = skeletonPlayer_.Get();
  return sk ? sk->AnimationName() : std::string();
}

bool PlayerController::Mirrored() const {
  eng::SkeletonAnim* sk = skeletonPlayer_.Get();
  return sk && sk->FlipX();
}

void PlayerController::SetMirror(bool mirrored) {
  if (eng::SkeletonAnim* sk = skeletonPlayer_.Get()) sk->SetFlipX(mirrored);
}
