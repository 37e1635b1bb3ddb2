/*
 * Builds the hero's attack effects from templates named by string and keeps the magazine count. A
 * gun shot runs through fixed steps: UseBullet refuses it on an empty magazine, the sound plays,
 * the projectile with its flash or the beam is spawned, and SpendBullet lowers the count and
 * redraws the display. A timer started in OnStart gives bullets back one at a time. The hero's
 * isPower flag is read at the moment of spending, and damageBullet must be written before a
 * straight shot is fired.
 */
#include "game/battle/hero/EffectPlayerController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/BulletController.h"
#include "game/battle/hero/PlayerController.h"
#include "game/battle/hero/SkillPlayerController.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"

namespace {
// std::atan2 answers in radians, while SetRotation is given degrees here.
constexpr float kRadToDeg = 57.29578f;
}

void EffectPlayerController::OnCreate() { _trans = eng::Ref<eng::GameObject>(gameObject()); }

void EffectPlayerController::OnStart() {
  idSword = GameManager::idSword;
  idGun = GameManager::idGun;
  typePlayer = GameManager::idHero;
  countBullet = static_cast<int>(Capacity());
  ScheduleRepeating("TinhBullet", 1, 1, [this] { TinhBullet(); });
}

float EffectPlayerController::Capacity() const {
  // An unknown gun has no capacity: its magazine starts empty, gains nothing and refuses to fire.
  if (idGun < 0 || size_t(idGun) >= GameManager::maxBulletGun.size()) return 0;
  return GameManager::maxBulletGun[size_t(idGun)];
}

eng::Vec2 EffectPlayerController::Own() const {
  // Falls back to the component's own object while _trans is not set.
  eng::GameObject* self = _trans.Get();
  return self ? self->transform.Position() : gameObject().transform.Position();
}

bool EffectPlayerController::Powered() const {
  PlayerController* p = _playerCon.Get();
  return p && p->isPower;
}

// ---- magazine ----

void EffectPlayerController::TinhBullet() {
  // One bullet per tick, stopping at the capacity. The display is redrawn even when nothing was
  // added, which also brings it up to date after TinhLaiBullet.
  if (static_cast<float>(countBullet) < Capacity()) ++countBullet;
  Checkbangdan();
}

// A swapped-in gun starts with a full magazine. The icons and text keep the old count until the
// next tick or shot calls Checkbangdan.
void EffectPlayerController::TinhLaiBullet(int _idGun) {
  idGun = _idGun;
  countBullet = static_cast<int>(Capacity());
}

int EffectPlayerController::LitIcons(float f) {
  // Float thresholds on purpose: 54 / 60 is exactly 0.9f and lights 8, 6 / 60 is exactly 0.1f and lights none.
  if (f >= 1.f) return 10;
  if (f > 0.9f) return 9;
  if (f > 0.8f) return 8;
  if (f > 0.7f) return 7;
  if (f > 0.6f) return 6;
  if (f > 0.5f) return 5;
  if (f > 0.4f) return 4;
  if (f > 0.3f) return 3;
  if (f > 0.2f) return 2;
  if (f > 0.1f) return 1;
  return 0;
}

std::string EffectPlayerController::CapacityText(float capacity) {
  char buf[32];
  // Whole numbers are written without a decimal point; the size limit keeps the cast to int in
  // range.
  if (std::floor(capacity) == capacity && std::fabs(capacity) < 1e9f)
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(capacity));
  else
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(capacity));
  return buf;
}

void EffectPlayerController::Checkbangdan() {
  const float capacity = Capacity();
  // 45 of 60 gives 0.75 and lights the first seven icons; a capacity of 0 is caught before the
  // division and lights none.
  const float f = capacity > 0 ? static_cast<float>(countBullet) / capacity : 0.f;
  const int lit = LitIcons(f);
  for (size_t i = 0; i < bulletGunAll.size(); ++i)
    if (eng::GameObject* icon = bulletGunAll[i].Get()) icon->SetActive(static_cast<int>(i) < lit);
  if (eng::Text* text = textCountBullet.Get())
    text->SetText(std::to_string(countBullet) + "/" + CapacityText(capacity));
}

void EffectPlayerController::checkSoundGun() {
  AudioController* audio = AudioController::Instance();
  if (!audio) return;
  switch (idGun) {
    case 0: audio->SoundGun1(); break;
    case 1: audio->SoundGun2(); break;
    case 2: audio->SoundGun3(); break;
    case 3: audio->SoundGun4(); break;
    case 4: audio->SoundGun5(); break;
    case 5: audio->SoundGun6(); break;
    default: break;
  }
}

bool EffectPlayerController::UseBullet() {
  // Checks without taking: the count drops later, in SpendBullet. The power state does not help
  // here, so an empty magazine still refuses.
  if (countBullet > 0) return true;
  if (AudioController* audio = AudioController::Instance()) audio->SoundGunError();
  return false;
}

void EffectPlayerController::SpendBullet() {
  // In the power state shots are free and the count stays as it is.
  if (!Powered()) --countBullet;
  Checkbangdan();
}

// ---- spawns ----

void EffectPlayerController::ShowEffectAttack(int _idAttack, bool isright) {
  // Step 0 with sword 2 loads EffSword/Eff0Sword2. The slash is not attached to the hero, so it
  // stays behind when the hero moves on; a negative x scale mirrors it for a swing to the left.
  const std::string path = "EffSword/Eff" + std::to_string(_idAttack) + "Sword" + std::to_string(idSword);
  eng::GameObject* eff = eng::Assets::Instantiate(path, Own());
  if (!eff) return;
  if (!isright) eff->transform.SetLocalScale({-1, 1});
}

void EffectPlayerController::LoadBulletStraight(const std::string& name, eng::Vec2 pos, float force, bool isright) {
  if (!UseBullet()) return;
  checkSoundGun();
  const float s = isright ? 1.f : -1.f;
  if (eng::GameObject* flash = MuzzleFlash(name, pos, s)) flash->transform.SetLocalScale({s, 1});
  if (eng::GameObject* shot = Shot(name, pos, isright, false)) {
    // The sign turns the force as well as the picture: a force of 800 to the left pushes with
    // -800. The bullet is spent below even if a template could not be loaded.
    Push(*shot, {s * force, 0});
    shot->transform.SetLocalScale({s, 1});
  }
  SpendBullet();
}

void EffectPlayerController::LoadBulletLaserStraight(const std::string& name, eng::Vec2 pos, float /*force*/,
                                                     bool isright) {
  if (!UseBullet()) return;
  checkSoundGun();
  // There is no Push here: a beam gets neither force nor damage from this class, and it is
  // attached to the hero.
  if (eng::GameObject* beam = Shot(name, pos, isright, true)) beam->transform.SetLocalScale({isright ? 1.f : -1.f, 1});
  SpendBullet();
}

void EffectPlayerController::LoadBulletUp(const std::string& name, eng::Vec2 pos, float force, bool isright) {
  if (!UseBullet()) return;
  checkSoundGun();
  const float s = isright ? 1.f : -1.f;
  // Right gives about 21.8 degrees and left about 158.2, so the rotation alone points the shot and
  // no mirrored scale is set.
  const float angle = std::atan2(kUpSlope, s) * kRadToDeg;
  if (eng::GameObject* flash = MuzzleFlash(name, pos, s)) flash->transform.SetRotation(angle);
  if (eng::GameObject* shot = Shot(name, pos, isright, false)) {
    shot->transform.SetRotation(angle);
    Push(*shot, eng::Vec2{s, kUpSlope} * force);
  }
  SpendBullet();
}

void EffectPlayerController::LoadBulletLaserUp(const std::string& name, eng::Vec2 pos, float /*force*/,
                                               bool isright) {
  if (!UseBullet()) return;
  checkSoundGun();
  if (eng::GameObject* beam = Shot(name, pos, isright, true))
    beam->transform.SetRotation(std::atan2(kUpSlope, isright ? 1.f : -1.f) * kRadToDeg);
  SpendBullet();
}

eng::GameObject* EffectPlayerController::MuzzleFlash(const std::string& name, eng::Vec2 pos, float facing) {
  // An x offset of 0.65 puts the flash 0.55 in front of the hero, to the right for facing 1 and to
  // the left for -1.
  eng::Vec2 at = Own() + eng::Vec2{(pos.x - kMuzzleBehind) * facing, pos.y};
  eng::GameObject* flash = eng::Assets::Instantiate("BulletPlayer/Eff_Gun_" + name, at);
  if (flash) flash->SetParent(&gameObject(), true);
  return flash;
}

eng::GameObject* EffectPlayerController::Shot(const std::string& name, eng::Vec2 pos, bool isright, bool onHero) {
  eng::GameObject* shot = eng::Assets::Instantiate("BulletPlayer/" + name, Own() + Mirrored(pos, isright));
  if (!shot) return nullptr;
  if (onHero) shot->SetParent(&gameObject(), true);
  // Arranged at the spawn, so a shot that hits nothing still goes away.
  eng::Destroy(*shot, kShotLifetime);
  return shot;
}

void EffectPlayerController::Push(eng::GameObject& shot, eng::Vec2 force) const {
  if (auto* body = shot.GetComponent<eng::Body>()) body->AddForce(force);
  // A template without a BulletController gets its push but no damage.
  if (auto* bullet = shot.GetComponent<BulletController>()) bullet->damageBl = damageBullet;
}

void EffectPlayerController::LoadSkill(int damage, const std::string& name, eng::Vec2 pos, bool isright,
                                       bool isParent) {
  const float s = isright ? 1.f : -1.f;
  eng::GameObject* eff = eng::Assets::Instantiate("BulletPlayer/" + name, Own() + Mirrored(pos, isright));
  if (!eff) return;
  if (isParent) eff->SetParent(&gameObject(), true);
  eff->transform.SetLocalScale({s, 1});
  if (auto* skill = eff->GetComponent<SkillPlayerController>()) {
    PlayerController* p = _playerCon.Get();
    // Null is passed on when the hero or its hit target is absent. No lifetime is set for the
    // skill here, unlike in LoadEff.
    skill->SetDamage(damage, isright, p ? p->_HitTarget.Get() : nullptr);
  }
}

void EffectPlayerController::LoadEff(float time, const std::string& name, eng::Vec2 pos, bool isright) {
  const float s = isright ? 1.f : -1.f;
  eng::GameObject* eff = eng::Assets::Instantiate("BulletPlayer/" + name, Own() + Mirrored(pos, isright));
  if (!eff) return;
  eff->SetParent(&gameObject(), true);
  eff->transform.SetLocalScale({s, 1});
  eng::Destroy(*eff, time);
}
