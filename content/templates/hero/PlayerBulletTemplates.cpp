// The hero's gun shots under "BulletPlayer/": for guns 1-3 of each hero a muzzle flash ("Eff_Gun_BulletGun" +
// gun + "_" + hero) and a straight projectile ("BulletGun" + gun + "_" + hero); for guns 4 and 5 a laser beam
// ("BulletGun4", "BulletGun5"). Shots are coloured by gun and glow in the hero's colour.
#include <memory>
#include <string>

#include "content/templates/hero/HeroLook.h"
#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/combat/BulletController.h"

namespace player_bullet_templates {
namespace {

using eng::Color;
using eng::Vec2;

constexpr int kShotSorting = 40;  // above the fighters

// Shots are drawn art tinted by the gun: the player's side is cool and bright, so the tints lean to white.
eng::SpriteRef Art(const char* file, Vec2 native) {
  return std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Art(file, native));
}

eng::SpriteRenderer& Picture(eng::GameObject& obj, eng::SpriteRef sprite, Vec2 size, Color tint, int order = kShotSorting) {
  auto& r = obj.AddComponent<eng::SpriteRenderer>();
  r.SetSprite(std::move(sprite));
  r.size = size;
  r.sortingOrder = order;
  r.SetColor(tint);
  return r;
}

// A soft glow of the hero's colour behind a shot, so every hero's shots stay told apart.
void Halo(eng::GameObject& shot, int hero, Vec2 size, float alpha) {
  eng::GameObject& halo = eng::GameObject::Create("Halo", &shot);
  Color c = HeroLook::kHeroColor[size_t(hero)];
  c.a = alpha;
  Picture(halo, Art("effects/glow.svg", {64, 64}), size, c, kShotSorting - 1);
}

void BuildMuzzle(eng::GameObject& root, int gun, int hero) {
  Color flash = Color::Lerp(HeroLook::kGunColor[size_t(gun)], Color::Hex(0xfff6d0), 0.6f);
  Picture(root, Art("effects/muzzle.svg", {100, 64}), HeroLook::kShot.muzzleSize, flash);
  Halo(root, hero, HeroLook::kShot.muzzleSize * 1.3f, 0.55f);
  eng::Destroy(root, HeroLook::kShot.muzzleSeconds);
}

void BuildBullet(eng::GameObject& root, int gun, int hero) {
  root.SetLayer(eng::Layers::Bullet);
  const Vec2 size = HeroLook::kShot.bulletSize;
  Picture(root, Art("effects/bolt.svg", {128, 48}), {size.x * 1.5f, size.y * 1.3f},
          Color::Lerp(HeroLook::kGunColor[size_t(gun)], Color::White(), 0.3f));
  Halo(root, hero, {size.x * 1.3f, size.y * 2.6f}, 0.6f);
  auto& body = root.AddComponent<eng::Body>();
  body.SetGravityScale(0);
  body.SetMass(HeroLook::kShot.mass);
  auto& box = root.AddComponent<eng::BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(true);
  root.AddComponent<BulletController>();
}

void BuildLaser(eng::GameObject& root, int gun) {
  // The beam starts at the muzzle and runs forward; the spawner mirrors the whole object for a left shot.
  const float length = HeroLook::kShot.laserLength, height = HeroLook::kShot.laserHeight;
  eng::GameObject& beam = eng::GameObject::Create("Beam", &root);
  beam.transform.SetLocalPosition({length / 2, 0});
  Picture(beam, Art("effects/laser.svg", {256, 64}), {length, height * 1.8f},
          Color::Lerp(HeroLook::kGunColor[size_t(gun)], Color::White(), 0.15f));
  // A white-hot core over the coloured glow.
  eng::GameObject& core = eng::GameObject::Create("Core", &beam);
  Picture(core, Art("effects/laser.svg", {256, 64}), {length, height * 0.6f}, Color::White(), kShotSorting + 1);
  eng::GameObject& flare = eng::GameObject::Create("Flare", &root);
  Picture(flare, Art("effects/glow.svg", {64, 64}), {height * 3.5f, height * 3.5f},
          Color::Lerp(HeroLook::kGunColor[size_t(gun)], Color::White(), 0.4f), kShotSorting + 1);
}

struct Registrar {
  Registrar() {
    for (int gun = 0; gun < 3; ++gun)
      for (int hero = 0; hero < 4; ++hero) {
        const std::string name = "BulletGun" + std::to_string(gun + 1) + "_" + std::to_string(hero);
        eng::Assets::RegisterTemplate("BulletPlayer/Eff_Gun_" + name,
                                      [gun, hero](eng::GameObject& root) { BuildMuzzle(root, gun, hero); });
        eng::Assets::RegisterTemplate("BulletPlayer/" + name,
                                      [gun, hero](eng::GameObject& root) { BuildBullet(root, gun, hero); });
      }
    for (int gun = 3; gun < 5; ++gun)
      eng::Assets::RegisterTemplate("BulletPlayer/BulletGun" + std::to_string(gun + 1),
                                    [gun](eng::GameObject& root) { BuildLaser(root, gun); });
  }
};
const Registrar kRegistrar;

}  // namespace
}  // namespace player_bullet_templates
