// The burst and badge of the upgrade feedback, and the builder the upgrade screens share.
#include "content/templates/meta/UpgradeFeedback.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/core/Assets.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/ItemSuccess.h"
#include "game/meta/UpgradeSuccess.h"

namespace UpgradeFeedback {
namespace {

using eng::Color;
using eng::Vec2;

// Supplies the feedback an upgrade screen shows after a success. Add places an UpgradeSuccess
// component on a screen and gives it the names of two templates registered here, so the component
// needs no link to the builders. BuildBurst draws a purely visual effect that starts its tweens at
// once, while BuildBadge wires an ItemSuccess to its icon, number and choice of sprites. Add and
// BuildBadge both call EnsureIcons, so the stat icons exist whichever runs first.
constexpr const char* kBurst = "UIMain/EffUpgradeSuccess";
constexpr const char* kBadge = "UIMain/ItemSuccess";

// The burst: a glow and a ring that swell and fade, and sparks thrown outward, all within its 0.67 s life.
struct BurstLook {
  float glow = 240, ring = 200;
  float startScale = 0.3f, glowScale = 1.5f, ringScale = 1.7f;
  float seconds = 0.6f;
  int sparks = 8;
  float sparkSize = 26, sparkReach = 190;
  Color glowColor = Color::Hex(0xfff1a8, 0.7f);
  Color ringColor = Color::Hex(0xffd23f);
  Color sparkColor = Color::Hex(0xffe27a);
};
const BurstLook kBurstLook;

// The badge: a dark pill with the stat icon and "+" and the gain, readable over any screen.
struct BadgeLook {
  Vec2 size{190, 64};
  Vec2 icon{44, 44};
  float iconX = -62;
  Vec2 text{110, 48};
  float textX = 40;
  Color back = Color::Hex(0x141a21, 0.85f);
  Color gain = Color::Hex(0x7dff8a);
};
const BadgeLook kBadgeLook;

// One stat's icon: the registry path it is stored under, and the colour, shape and label it is
// drawn with.
struct StatIcon {
  const char* path;
  Color color;
  eng::SpriteShape shape;
  const char* label;
};
// The order is the badge type: 0 health, 1 attack, 2 armour. BuildBadge copies it into
// spriteSuccess, so reordering the rows would show the wrong icon for a gain.
const std::array<StatIcon, 3> kStatIcons = {{
    {UpgradeFeedback::kIconHealth, Color::Hex(0xe53935), eng::SpriteShape::Circle, "HP"},
    {UpgradeFeedback::kIconAttack, Color::Hex(0xf08c2e), eng::SpriteShape::Diamond, "ATK"},
    {UpgradeFeedback::kIconArmour, Color::Hex(0x3e8ed0), eng::SpriteShape::RoundedRect, "DEF"},
}};

// Can be called repeatedly: a path that already has a sprite is skipped, so an icon registered
// earlier is kept.
void EnsureIcons() {
  for (const StatIcon& s : kStatIcons) {
    if (eng::SpriteRegistry::Has(s.path)) continue;
    eng::Sprite sprite = eng::SpriteRegistry::Icon(s.color, s.label, {44, 44});
    sprite.shape = s.shape;
    sprite.cornerRadius = 10;
    sprite.outlineWidth = 3;
    sprite.outlineColor = Color::Hex(0x141a21);
    sprite.labelColor = Color::White();
    sprite.labelScale = 0.3f;
    eng::SpriteRegistry::Register(s.path, sprite);
  }
}

// Nothing here destroys the root; the tweens end at 0.6 s, and removal is left to whoever spawned
// the burst.
void BuildBurst(eng::GameObject& root) {
  root.SetUi(true);
  root.rect.sizeDelta = {kBurstLook.glow, kBurstLook.glow};
  const BurstLook& k = kBurstLook;
  eng::Image& glow = UiKit::Picture(root, "Glow", {}, {k.glow, k.glow},
                                    UiKit::Shape(eng::SpriteShape::Circle, k.glowColor, {k.glow, k.glow}));
  // The fill is clear, so just the outline of width 10 shows, and the glow stays visible through
  // the middle.
  eng::Image& ring = UiKit::Picture(root, "Ring", {}, {k.ring, k.ring},
                                    UiKit::Shape(eng::SpriteShape::Circle, Color::Clear(), {k.ring, k.ring}, 0, 10,
                                                 k.ringColor));
  for (eng::Image* part : {&glow, &ring}) {
    part->raycastTarget = false;
    // Set before the scale tweens start. The glow then grows from 72 to 360 units and the ring
    // from 60 to 340, so the ring starts inside the glow and ends inside it.
    part->gameObject().transform.SetLocalScale(k.startScale);
    eng::Tweens::Fade(*part, 0, k.seconds).SetEase(eng::Ease::Linear);
  }
  eng::Tweens::Scale(glow.gameObject(), k.glowScale, k.seconds).SetEase(eng::Ease::OutSine);
  eng::Tweens::Scale(ring.gameObject(), k.ringScale, k.seconds).SetEase(eng::Ease::OutSine);
  for (int i = 0; i < k.sparks; ++i) {
    // Spreads the sparks evenly over a full circle in radians. With 8 sparks the step is 45
    // degrees: spark 0 flies to (190, 0) and spark 2, at a quarter turn, to (0, 190).
    float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(k.sparks);
    eng::Image& spark = UiKit::Picture(root, "Spark" + std::to_string(i), {}, {k.sparkSize, k.sparkSize},
                                       UiKit::Shape(eng::SpriteShape::Diamond, k.sparkColor, {k.sparkSize, k.sparkSize}));
    spark.raycastTarget = false;
    eng::Tweens::AnchorPos(spark.gameObject(), {std::cos(a) * k.sparkReach, std::sin(a) * k.sparkReach}, k.seconds)
        .SetEase(eng::Ease::OutSine);
    eng::Tweens::Fade(spark, 0, k.seconds).SetEase(eng::Ease::Linear);
  }
}

void BuildBadge(eng::GameObject& root) {
  // Needed before the sprite lookups at the end, because the template can be built without Add
  // having run.
  EnsureIcons();
  const BadgeLook& k = kBadgeLook;
  root.SetUi(true);
  root.rect.sizeDelta = k.size;
  eng::Image& back = root.AddComponent<eng::Image>();
  // A corner radius of half the height, 32, turns the rectangle's ends into half circles.
  back.SetSprite(UiKit::Shape(eng::SpriteShape::RoundedRect, k.back, k.size, k.size.y * 0.5f, 2, k.gain));
  back.raycastTarget = false;
  auto& item = root.AddComponent<ItemSuccess>();
  eng::Image& icon = UiKit::Picture(root, "IconType", {k.iconX, 0}, k.icon, nullptr);
  icon.raycastTarget = false;
  item.IconType = eng::Ref<eng::Image>(&icon);
  eng::Text& text = UiKit::Label(root, "textIncrease", "0", 36, {k.textX, 0}, k.text, k.gain, true);
  text.SetAlignment(eng::TextAlign::Left);
  item.textIncrease = eng::Ref<eng::Text>(&text);
  // The sign is a label of its own, so textIncrease holds the bare number. It spans x -43 to -17,
  // just left of the number's box, which starts at -15.
  UiKit::Label(root, "Plus", "+", 36, {-30, 0}, {26, 48}, k.gain, true);
  for (const StatIcon& s : kStatIcons) item.spriteSuccess.push_back(eng::SpriteRegistry::Find(s.path));
}

eng::TemplateRegistrar burstReg(kBurst, BuildBurst);
eng::TemplateRegistrar badgeReg(kBadge, BuildBadge);

}  // namespace

// The holder is a small anchor without a picture of its own. The component lives on it, so the
// returned reference is good only as long as the holder exists under the parent.
UpgradeSuccess& Add(eng::GameObject& parent, Vec2 spot) {
  EnsureIcons();
  eng::GameObject& holder = UiKit::Element(parent, "_upgradeSuccess", spot, {10, 10});
  auto& feedback = holder.AddComponent<UpgradeSuccess>();
  feedback.effUpgrade = kBurst;
  feedback.effSuccess = kBadge;
  return feedback;
}

}  // namespace UpgradeFeedback
