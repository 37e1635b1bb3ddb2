// The special attack's swipe layer "UIGamePlay/Ultimate": a full-screen layer that counts the shots the player
// swipes, with its projectile ("UIGamePlay/BulletSpecial") and the burst it leaves where it lands
// ("UIGamePlay/BulletSpecialHit"), which hurts the enemies around it. The layer lasts as long as the battle
// is held for the special attack.
#include <memory>

#include "content/templates/core/UiKit.h"
#include "content/templates/hero/HeroLook.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/BulletController.h"
#include "game/battle/combat/BulletSpecial.h"
#include "game/battle/combat/HitTargetController.h"
#include "game/battle/hero/Special.h"

namespace ultimate_template {
namespace {

using eng::Color;
using eng::Vec2;

constexpr float kLayerSeconds = 3.4f;  // the battle driver holds the battle this long

void BuildLayer(eng::GameObject& root) {
  UiKit::MakeFullScreen(root);
  eng::Image& veil = root.AddComponent<eng::Image>();
  veil.SetColor(Color::Hex(0x2a0a3a, 0.35f));
  UiKit::Label(root, "Hint", "Swipe to fire!", 40, {0, 250}, {700, 70}, Color::Hex(0xffe27a), true);
  eng::Text& count = UiKit::Label(root, "textCount", "0", 90, {0, 150}, {300, 120}, Color::White(), true);

  Special& special = root.AddComponent<Special>();
  special.Bullet = "UIGamePlay/BulletSpecial";
  special.textCount = eng::Ref<eng::Text>(count);
  eng::Destroy(root, kLayerSeconds);
}

void BuildBullet(eng::GameObject& root) {
  auto& r = root.AddComponent<eng::SpriteRenderer>();
  r.SetSprite(std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Art("effects/orb.svg", {64, 64})));
  r.size = HeroLook::kUltimate.bulletSize;
  r.sortingOrder = 50;
  root.AddComponent<BulletSpecial>().Eff = "UIGamePlay/BulletSpecialHit";
}

void BuildHit(eng::GameObject& root) {
  auto& r = root.AddComponent<eng::SpriteRenderer>();
  // A shock ring that spreads over the area the burst hurts.
  r.SetSprite(std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Art("effects/ring.svg", {64, 64})));
  r.SetColor(Color::Hex(0xffb3f5, 0.9f));
  r.size = {1, 1};
  r.sortingOrder = 49;
  eng::Tweens::Scale(root, HeroLook::kUltimate.impactRadius, 0.3f).SetEase(eng::Ease::OutSine);
  eng::Tweens::Fade(r, 0, BulletBase::kOwnLifetime).SetEase(eng::Ease::Linear);

  // A player-side burst that goes off on its own right after it appears.
  HitTargetController& hit = root.AddComponent<HitTargetController>();
  BulletController& burst = root.AddComponent<BulletController>();
  burst.isExplodeStart = true;
  burst.distanceExplode = HeroLook::kUltimate.impactRadius;
  burst.damageBl = HeroLook::kUltimate.impactDamage;
  burst._hitTarget = eng::Ref<HitTargetController>(hit);
}

eng::TemplateRegistrar layerReg("UIGamePlay/Ultimate", BuildLayer);
eng::TemplateRegistrar bulletReg("UIGamePlay/BulletSpecial", BuildBullet);
eng::TemplateRegistrar hitReg("UIGamePlay/BulletSpecialHit", BuildHit);

}  // namespace
}  // namespace ultimate_template
