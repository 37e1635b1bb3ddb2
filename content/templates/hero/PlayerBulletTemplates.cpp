// The hero's gun shots under "BulletPlayer/": for guns 1-3 of each hero a muzzle flash ("Eff_Gun_BulletGun" +
// gun + "_" + hero) and a straight projectile ("BulletGun" + gun + "_" + hero); for guns 4 and 5 a laser beam
// ("BulletGun4", "BulletGun5"). Shots are coloured by gun and ringed by the hero's colour.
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

namespace {

using eng::Color;
using eng::Vec2;

constexpr int kShotSorting = 40;  // above the fighters

eng::SpriteRef MakeSprite(eng::SpriteShape shape, Color color, Color outline, float outlineWidth) {
  eng::Sprite s = eng::SpriteRegistry::Shape(shape, color, {100, 100});
  s.outlineWidth = outlineWidth;
  s.outlineColor = outline;
  s.cornerRadius = shape == eng::SpriteShape::RoundedRect ? 40 : 0;
  return std::make_shared<const eng::Sprite>(std::move(s));
}

eng::SpriteRenderer& Picture(eng::GameObject& obj, eng::SpriteRef sprite, Vec2 size) {
  auto& r = obj.AddComponent<eng::SpriteRenderer>();
  r.SetSprite(std::move(sprite));
  r.size = size;
  r.sortingOrder = kShotSorting;
  return r;
}

void BuildMuzzle(eng::GameObject& root, int gun, int hero) {
  Color flash = Color::Lerp(HeroLook::kGunColor[size_t(gun)], Color::Hex(0xfff3a0), 0.6f);
  Picture(root, MakeSprite(eng::SpriteShape::Diamond, flash, HeroLook::kHeroColor[size_t(hero)], 8),
          HeroLook::kShot.muzzleSize);
  eng::Destroy(root, HeroLook::kShot.muzzleSeconds);
}

void BuildBullet(eng::GameObject& root, int gun, int hero) {
  root.SetLayer(eng::Layers::Bullet);
  Picture(root,
          MakeSprite(eng::SpriteShape::RoundedRect, HeroLook::kGunColor[size_t(gun)],
                     HeroLook::kHeroColor[size_t(hero)], 14),
          HeroLook::kShot.bulletSize);
  auto& body = root.AddComponent<eng::Body>();
  body.SetGravityScale(0);
  body.SetMass(HeroLook::kShot.mass);
  auto& box = root.AddComponent<eng::BoxCollider>();
  box.SetSize(HeroLook::kShot.bulletSize);
  box.SetTrigger(true);
  root.AddComponent<BulletController>();
}

void BuildLaser(eng::GameObject& root, int gun) {
  // The beam starts at the muzzle and runs forward; the spawner mirrors the whole object for a left shot.
  eng::GameObject& beam = eng::GameObject::Create("Beam", &root);
  beam.transform.SetLocalPosition({HeroLook::kShot.laserLength / 2, 0});
  Picture(beam, MakeSprite(eng::SpriteShape::RoundedRect, HeroLook::kGunColor[size_t(gun)], Color::Hex(0xffffff, 0.8f), 10),
          {HeroLook::kShot.laserLength, HeroLook::kShot.laserHeight});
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
