#pragma once
// The hero's attack effects, at the hero's origin: the sword slashes that go with the combo, the gun shots
// (straight projectiles for guns 0-2, short laser beams for guns 3-4) and the magazine with its display. The
// hero decides when and how hard it attacks; this only spawns and counts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}
class PlayerController;

class EffectPlayerController : public eng::Component {
 public:
  int idSword = 0;       // current sword (a trial sword replaces it)
  int idGun = 0;         // current gun 0-4 (a trial gun replaces it)
  int typePlayer = 0;    // hero id
  int countBullet = 0;   // bullets left
  int damageBullet = 0;  // damage of each straight projectile, written by the hero

  // ---- set with the scene ----
  std::vector<eng::Ref<eng::GameObject>> bulletGunAll;  // the ten bullet icons of the display
  eng::Ref<eng::Text> textCountBullet;                  // "left/capacity"
  eng::Ref<PlayerController> _playerCon;
  eng::Ref<eng::GameObject> _trans;  // own object, taken at creation

  static constexpr float kShotLifetime = 0.5f;
  static constexpr float kMuzzleBehind = 0.1f;  // the flash sits this far behind the projectile's spawn point
  static constexpr float kUpSlope = 0.4f;       // rise per unit of the upward shots

  // ---- called by the hero ----
  void ShowEffectAttack(int _idAttack, bool isright);
  void LoadBulletStraight(const std::string& name, eng::Vec2 pos, float force, bool isright);
  void LoadBulletLaserStraight(const std::string& name, eng::Vec2 pos, float force, bool isright);
  void TinhLaiBullet(int _idGun);

  // ---- the rest of the family (same conventions, no caller in the battle) ----
  void LoadBulletUp(const std::string& name, eng::Vec2 pos, float force, bool isright);
  void LoadBulletLaserUp(const std::string& name, eng::Vec2 pos, float force, bool isright);
  void LoadSkill(int damage, const std::string& name, eng::Vec2 pos, bool isright, bool isParent);
  void LoadEff(float time, const std::string& name, eng::Vec2 pos, bool isright);
  void SetAgainIdSword(int _idSword) { idSword = _idSword; }

  // ---- magazine ----
  void TinhBullet();
  void Checkbangdan();
  void checkSoundGun();
  float Capacity() const;
  // Lit icons of the display for a magazine filled to `fraction`.
  static int LitIcons(float fraction);
  // The capacity as the display writes it ("60", "150").
  static std::string CapacityText(float capacity);

  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Vec2 Own() const;
  static eng::Vec2 Mirrored(eng::Vec2 pos, bool isright) { return {isright ? pos.x : -pos.x, pos.y}; }
  bool UseBullet();  // false (with the error click) when the magazine is empty
  // The muzzle flash a little behind the shot, on the hero; nullptr without its template.
  eng::GameObject* MuzzleFlash(const std::string& name, eng::Vec2 pos, float facing);
  // A shot or beam at the mirrored offset, gone after its lifetime; a beam rides with the hero.
  eng::GameObject* Shot(const std::string& name, eng::Vec2 pos, bool isright, bool onHero);
  void Push(eng::GameObject& shot, eng::Vec2 force) const;  // and hand it the gun's damage
  void SpendBullet();
  bool Powered() const;
};
