// World effects around the hero: the spark of a hit taken ("UIGamePlay/EffHitHero"), the shadow under the hero
// ("UIGamePlay/ShadowHero"), and the eight skill icons ("IconSkill/" + hero x 2 + skill).
#include <memory>
#include <string>

#include "content/templates/hero/HeroLook.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace hero_effect_templates {
namespace {

using eng::Color;

eng::SpriteRef Plain(eng::SpriteShape shape, Color color) {
  return std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Shape(shape, color, {100, 100}));
}

void BuildEffHit(eng::GameObject& root) {
  auto& r = root.AddComponent<eng::SpriteRenderer>();
  // The enemy's side is warm: a hit taken sparks orange.
  r.SetSprite(std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Art("effects/spark.svg", {64, 64})));
  r.SetColor(Color::Hex(0xffb050));
  r.size = {0.45f, 0.45f};
  r.sortingOrder = 45;
  eng::Tweens::Scale(root, 1.6f, HeroLook::kEffHitSeconds).SetEase(eng::Ease::OutSine);
  eng::Tweens::Fade(r, 0, HeroLook::kEffHitSeconds).SetEase(eng::Ease::Linear);
  eng::Destroy(root, HeroLook::kEffHitSeconds);
}

void BuildShadow(eng::GameObject& root) {
  auto& r = root.AddComponent<eng::SpriteRenderer>();
  r.SetSprite(Plain(eng::SpriteShape::Circle, Color::Hex(0x000000, 0.35f)));
  r.size = HeroLook::kShadowSize;
  r.sortingOrder = -5;  // under the fighters, over the ground
}

// Skill icons: the hero's colour with the skill's number on it.
struct IconRegistrar {
  IconRegistrar() {
    for (int h = 0; h < 4; ++h)
      for (int k = 0; k < 2; ++k) {
        eng::Sprite s = eng::SpriteRegistry::Icon(HeroLook::kHeroColor[size_t(h)], "S" + std::to_string(k + 1),
                                                  HeroLook::kSkillIconSize);
        s.shape = k == 0 ? eng::SpriteShape::Circle : eng::SpriteShape::Diamond;
        s.outlineWidth = 4;
        s.outlineColor = Color::Hex(0xf5f5f5);
        s.labelColor = Color::White();
        eng::SpriteRegistry::Register("IconSkill/" + std::to_string(2 * h + k), std::move(s));
      }
  }
};
const IconRegistrar kIcons;

eng::TemplateRegistrar effHitReg("UIGamePlay/EffHitHero", BuildEffHit);
eng::TemplateRegistrar shadowReg("UIGamePlay/ShadowHero", BuildShadow);

}  // namespace
}  // namespace hero_effect_templates
