#include "content/templates/battle/BattleHud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/templates/core/UiKit.h"
#include "engine/input/Joystick.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAlpha.h"
#include "game/battle/ControlsAutoHide.h"
#include "game/battle/EdgeMarkers.h"
#include "game/battle/UIGamePlay.h"

namespace BattleHud {
namespace {

using eng::Color;
using eng::SpriteShape;
using eng::Vec2;

// Colours of the HUD, one per element kind.
struct Palette {
  Color panel = Color::Hex(0x101820, 0.55f);
  Color outline = Color::Hex(0x141a21);
  Color text = Color::Hex(0xf4f6f8);
  Color mission = Color::Hex(0xffe27a);
  Color attack = Color::Hex(0xd8453d);
  Color jump = Color::Hex(0x3d8fd8);
  Color gun = Color::Hex(0x8a6fd0);
  Color skill = Color::Hex(0x2f9e8f);
  Color special = Color::Hex(0xf08a24);
  Color pause = Color::Hex(0x6c7a89);
  Color booster = Color::Hex(0x2f9e44);
  Color potionHp = Color::Hex(0xe04860);
  Color potionMana = Color::Hex(0x3a78e0);
  Color allyCall = Color::Hex(0xc89a18);
  Color gold = Color::Hex(0xf2b233);
  Color gem = Color::Hex(0x28c4e0);
  Color hpBack = Color::Hex(0x3a1a1a, 0.9f);
  Color hpFill = Color::Hex(0x48d058);
  Color warning = Color{1, 0, 0, 0.35f};
  Color sweep = Color{0, 0, 0, 0.6f};
};
const Palette kPal;

// Where each control sits: offsets of its centre from its corner group's corner, and its size (canvas units).
// The fighting buttons sit in two rows in the bottom-right corner and the support items along the bottom
// edge next to the joystick, under the ground line the camera keeps low on screen, so the lane the
// fighters use stays clear. No button is smaller than kMinTouch.
struct Spot {
  Vec2 pos, size;
};
constexpr float kBtn = BattleHud::kMinTouch;
constexpr Spot kAtk{{-92, 92}, {128, 128}};
constexpr Spot kJump{{-226, 62}, {kBtn, kBtn}};
constexpr Spot kSkill2{{-342, 62}, {kBtn, kBtn}};
constexpr Spot kGun{{-92, 222}, {kBtn, kBtn}};
constexpr Spot kSkill1{{-226, 178}, {kBtn, kBtn}};
constexpr Spot kSpecial{{-342, 178}, {kBtn, kBtn}};
constexpr Spot kAmmo{{-150, 300}, {210, 30}};
constexpr Spot kPause{{-62, -62}, {kBtn, kBtn}};
constexpr Spot kBooster{{-178, -62}, {kBtn, kBtn}};
constexpr Spot kIconHero{{52, -52}, {84, 84}};
constexpr float kItemX = 316, kItemStep = 116, kItemY = 62;  // support items, lower left, after the joystick
constexpr Vec2 kCornerSize{520, 380};  // every corner group; the closing slide moves it by this much
constexpr Vec2 kJoystickCentre{140, 122};
constexpr float kJoystickSize = 200;
// How opaque the controls are drawn: the field shows through them.
constexpr float kControlsAlpha = 0.6f;

eng::SpriteRef Shape(SpriteShape shape, Color color, Vec2 size, float outline = 3, const std::string& label = "",
                     Color labelColor = Color::White()) {
  eng::Sprite s = eng::SpriteRegistry::Shape(shape, color, size);
  s.cornerRadius = shape == SpriteShape::RoundedRect ? size.y * 0.25f : 0;
  s.outlineWidth = outline;
  s.outlineColor = kPal.outline;
  s.label = label;
  s.labelColor = labelColor;
  s.labelScale = 0.28f;
  return std::make_shared<const eng::Sprite>(std::move(s));
}

// An element placed at `pos` from the point `anchor` of its parent (fractions of the parent's rectangle).
eng::GameObject& Put(eng::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
  eng::GameObject& o = eng::GameObject::CreateUi(name, &parent);
  o.rect.anchorMin = o.rect.anchorMax = anchor;
  o.rect.anchoredPosition = pos;
  o.rect.sizeDelta = size;
  return o;
}

eng::GameObject& Corner(eng::GameObject& hud, const std::string& name, Vec2 corner) {
  eng::GameObject& g = Put(hud, name, corner, {0, 0}, kCornerSize);
  g.rect.pivot = corner;
  return g;
}

eng::Image& Picture(eng::GameObject& obj, eng::SpriteRef sprite, Color tint = Color::White()) {
  eng::Image& img = obj.AddComponent<eng::Image>();
  img.SetSprite(std::move(sprite));
  img.SetColor(tint);
  return img;
}

eng::Text& Label(eng::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                 const std::string& text, float font, Color color, eng::TextAlign align = eng::TextAlign::Center) {
  eng::Text& t = Put(parent, name, anchor, pos, size).AddComponent<eng::Text>();
  t.SetText(text);
  t.SetFontSize(font);
  t.SetColor(color);
  t.SetAlignment(align);
  t.layout.bestFit = true;
  t.layout.bold = true;
  return t;
}

// A drawn picture on a button (it lets clicks through to the button).
void Glyph(eng::GameObject& button, const std::string& sprite, float inset) {
  eng::GameObject& o = eng::GameObject::CreateUi("Glyph", &button);
  o.rect.Stretch();
  o.rect.sizeDelta = {-inset, -inset};
  Picture(o, eng::SpriteRegistry::Find(sprite)).raycastTarget = false;
}

// A round button face in the button's colour with its picture (a sprite path, or "" for none) on it.
eng::Button& RoundButton(eng::GameObject& parent, const std::string& name, Vec2 anchor, const Spot& spot, Color color,
                         const std::string& caption, std::function<void()> onClick) {
  eng::GameObject& o = Put(parent, name, anchor, spot.pos, spot.size);
  Picture(o, UiKit::FrameSprite(UiKit::Frame::Round), color);
  if (!caption.empty()) Glyph(o, caption, spot.size.x * 0.36f);
  eng::Button& b = o.AddComponent<eng::Button>();
  if (onClick) b.onClick.Bind(std::move(onClick));
  return b;
}

// A radial cooldown sweep over a button (filled by the skill bar).
eng::Image& Sweep(eng::GameObject& button, const std::string& name) {
  eng::GameObject& o = eng::GameObject::CreateUi(name, &button);
  o.rect.Stretch();
  eng::Image& img = Picture(o, Shape(SpriteShape::Circle, Color::White(), {100, 100}, 0), kPal.sweep);
  img.fillMethod = eng::FillMethod::Radial360;
  img.fillOrigin = 2;
  img.raycastTarget = false;
  img.SetFillAmount(0);
  return img;
}

}  // namespace

float CanvasUnits(const PhoneScreen& phone, float millimetres) {
  float l = static_cast<float>(phone.pixelsLong), sh = static_cast<float>(phone.pixelsShort);
  if (!(phone.diagonalInches > 0) || !(l > 0) || !(sh > 0)) return 0;
  float pixelsPerMm = std::sqrt(l * l + sh * sh) / (phone.diagonalInches * 25.4f);
  float pixelsPerUnit = std::min(l / eng::View::kReferenceWidth, sh / eng::View::kReferenceHeight);
  return millimetres * pixelsPerMm / pixelsPerUnit;
}

Controls Build(eng::GameObject& hud, UIGamePlay& ui) {
  Controls c;
  eng::Ref<UIGamePlay> driver(ui);
  // A click handler that reaches the driver while it lives.
  auto call = [driver](std::function<void(UIGamePlay&)> fn) {
    return [driver, fn] {
      if (UIGamePlay* d = driver.Get()) fn(*d);
    };
  };

  // ---- joystick, bottom left (outside the corner groups: it is hidden, not slid, at the end) ----
  eng::GameObject& stick = Put(hud, "Joytick", {0, 0}, kJoystickCentre, {kJoystickSize, kJoystickSize});
  Picture(stick, eng::SpriteRegistry::Find("UIHud/joystick"));
  eng::GameObject& thumb = Put(stick, "Thumb", {0.5f, 0.5f}, {0, 0}, {88, 88});
  Picture(thumb, eng::SpriteRegistry::Find("UIHud/joystick_thumb")).raycastTarget = false;
  stick.AddComponent<eng::Joystick>().SetThumb(&thumb);
  ui.Joytick = stick;

  // ---- upper left: hero, health, stage, mission, support items ----
  eng::GameObject& upperLeft = Corner(hud, "UpperLeft", {0, 1});
  ui.UpperLeft = upperLeft;
  eng::GameObject& icon = Put(upperLeft, "IconHero", {0, 1}, kIconHero.pos, kIconHero.size);
  ui.IconHero = &Picture(icon, eng::SpriteRegistry::Find("IconPiece/icon_hero_0"));
  // Dark backings keep the texts readable over a bright sky.
  Picture(Put(upperLeft, "PanelInfo", {0, 1}, {285, -66}, {370, 116}),
          Shape(SpriteShape::RoundedRect, kPal.panel, {370, 116}, 0))
      .raycastTarget = false;
  eng::GameObject& bar = Put(upperLeft, "BarHp", {0, 1}, {260, -32}, {300, 26});
  Picture(bar, Shape(SpriteShape::RoundedRect, kPal.hpBack, {300, 26}, 3));
  eng::GameObject& fill = eng::GameObject::CreateUi("clipHP", &bar);
  fill.rect.anchorMin = {0, 0};
  fill.rect.anchorMax = {1, 1};
  fill.rect.sizeDelta = {-6, -6};
  eng::Image& fillImg = Picture(fill, nullptr, kPal.hpFill);  // the hero's bar fills it
  fillImg.fillMethod = eng::FillMethod::Horizontal;
  ui.textStage = &Label(upperLeft, "textStage", {0, 1}, {260, -68}, {300, 34}, "", 28, kPal.text, eng::TextAlign::Left);
  c.textCount =
      &Label(upperLeft, "textCount", {0, 1}, {300, -104}, {380, 34}, "", 26, kPal.mission, eng::TextAlign::Left);

  // ---- lower left: the support items along the bottom edge, after the joystick ----
  eng::GameObject& lowerLeft = Corner(hud, "LowerLeft", {0, 0});
  ui.LowerLeft = lowerLeft;
  const std::array<Color, 3> potion = {kPal.potionHp, kPal.potionMana, kPal.allyCall};
  const std::array<const char*, 3> potionArt = {"UIMain/icon_potion_hp", "UIMain/icon_potion_mp", "UIHud/icon_ally"};
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i);
    Spot spot{{kItemX + kItemStep * i, kItemY}, {kBtn, kBtn}};
    eng::Button& b = RoundButton(lowerLeft, "btnItemSupport" + n, {0, 0}, spot, potion[size_t(i)],
                                 potionArt[size_t(i)], [driver, i] {
                                   if (UIGamePlay* d = driver.Get()) d->OnclickItemSupport(i);
                                 });
    ui.textItemSupport[size_t(i)] =
        &Label(b.gameObject(), "textItemSupport" + n, {1, 0}, {-8, 12}, {48, 30}, "x0", 24, kPal.text);
  }

  // ---- upper right: gold, diamonds, booster, pause ----
  eng::GameObject& upperRight = Corner(hud, "UpperRight", {1, 1});
  ui.UpperRight = upperRight;
  Picture(Put(upperRight, "PanelPurse", {1, 1}, {-365, -58}, {210, 96}),
          Shape(SpriteShape::RoundedRect, kPal.panel, {210, 96}, 0))
      .raycastTarget = false;
  Picture(Put(upperRight, "IconCoin", {1, 1}, {-440, -36}, {40, 40}), eng::SpriteRegistry::Find("UIMain/icon_coin"));
  ui.textCoin =
      &Label(upperRight, "textCoin", {1, 1}, {-340, -36}, {150, 34}, "0", 28, kPal.text, eng::TextAlign::Left);
  Picture(Put(upperRight, "IconGem", {1, 1}, {-440, -80}, {40, 40}), eng::SpriteRegistry::Find("UIMain/icon_gem"));
  ui.textGem = &Label(upperRight, "textGem", {1, 1}, {-340, -80}, {150, 34}, "0", 28, kPal.text, eng::TextAlign::Left);
  eng::GameObject& pause = RoundButton(upperRight, "btnPause", {1, 1}, kPause, kPal.pause, "UIMain/icon_pause",
                                       call([](UIGamePlay& d) { d.OnclickPause(); }))
                               .gameObject();
  ui.btnPause = pause;
  eng::GameObject& booster = RoundButton(upperRight, "btnBooster", {1, 1}, kBooster, kPal.booster, "UIMain/icon_gift",
                                         call([](UIGamePlay& d) { d.OnclickBooster(); }))
                                 .gameObject();
  ui.btnBooster = booster;
  eng::GameObject& dot = Put(booster, "point_red", {1, 1}, {-10, -10}, {24, 24});
  Picture(dot, Shape(SpriteShape::Circle, Color::Hex(0xff3030), {24, 24}, 2)).raycastTarget = false;

  // ---- lower right: the fighting buttons under their tutorial home ----
  eng::GameObject& lowerRight = Corner(hud, "LowerRight", {1, 0});
  ui.LowerRight = lowerRight;
  eng::GameObject& home = eng::GameObject::CreateUi("pointAtkSkill", &lowerRight);
  home.rect.Stretch();
  ui.pointAtkSkill = home;
  const Vec2 br{1, 0};
  ui.btnAtk = RoundButton(home, "btnAtk", br, kAtk, kPal.attack, "UIHud/icon_attack", call([](UIGamePlay& d) { d.OnclickAttack(); }))
                  .gameObject();
  ui.btnJump = RoundButton(home, "btnJump", br, kJump, kPal.jump, "UIHud/icon_jump", call([](UIGamePlay& d) { d.OnclickJump(); }))
                   .gameObject();
  ui.btnGun =
      RoundButton(home, "btnGun", br, kGun, kPal.gun, "UIHud/icon_gun", call([](UIGamePlay& d) { d.OnclickGun(); })).gameObject();
  ui.btnSkill1 =
      RoundButton(home, "btnSkill1", br, kSkill1, kPal.skill, "", call([](UIGamePlay& d) { d.OnclickSkill1(); }))
          .gameObject();
  eng::GameObject& skill2 =
      RoundButton(home, "btnSkill2", br, kSkill2, kPal.skill, "", call([](UIGamePlay& d) { d.OnclickSkill2(); }))
          .gameObject();
  ui.btnSpecial = RoundButton(home, "btnSpecial", br, kSpecial, kPal.special, "UIHud/icon_special",
                              call([](UIGamePlay& d) { d.OnclickSpecial(); }))
                      .gameObject();
  const std::array<eng::GameObject*, 2> skillButtons = {ui.btnSkill1.Get(), &skill2};
  for (int i = 0; i < 2; ++i) {  // skill pictures, set by the skill bar
    eng::GameObject& pic = eng::GameObject::CreateUi("IconSkill" + std::to_string(i + 1), skillButtons[size_t(i)]);
    pic.rect.Stretch();
    pic.rect.sizeDelta = {-16, -16};
    pic.AddComponent<eng::Image>().raycastTarget = false;
  }
  Sweep(*ui.btnSkill1.Get(), "LayerSkill1");
  Sweep(skill2, "LayerSkill2");
  Sweep(*ui.btnSpecial.Get(), "LayerSummonMaster");

  eng::GameObject& ammo = Put(lowerRight, "systemBullet", br, kAmmo.pos, kAmmo.size);
  Picture(ammo, Shape(SpriteShape::RoundedRect, kPal.panel, kAmmo.size, 2));
  Label(ammo, "textCountBullet", {0, 0.5f}, {40, 0}, {72, 28}, "", 20, kPal.text);
  for (int i = 0; i < 10; ++i) {
    eng::GameObject& b = Put(ammo, "bulletGun" + std::to_string(i), {0, 0.5f}, {86.f + 12 * i, 0}, {8, 22});
    Picture(b, Shape(SpriteShape::RoundedRect, kPal.gold, {8, 22}, 1)).raycastTarget = false;
  }

  // ---- the middle: banner, low-health overlay, overlays, start fade ----
  eng::GameObject& warning = Put(hud, "WarningRed", {0.5f, 0.5f}, {0, 0}, {1280, 720});
  Picture(warning, nullptr, kPal.warning).raycastTarget = false;
  warning.SetActive(false);
  ui.WarningRed = warning;

  eng::GameObject& banner = Put(hud, "ImageWinLose", {0.5f, 0.5f}, {0, 150}, {520, 150});
  eng::Image& bannerImg = Picture(banner, nullptr);
  bannerImg.raycastTarget = false;
  banner.SetActive(false);
  ui.ImageWinLose = bannerImg;
  // Drawn ribbons with the word on them (ui/banner_*.svg); the labelled plaques are their stand-ins.
  ui.SpriteWinLose = {
      eng::SpriteRegistry::Register("UIHud/banner_victory", *Shape(SpriteShape::RoundedRect, Color::Hex(0xffd23f),
                                                                   {560, 160}, 6, "VICTORY", Color::Hex(0x5a3a00))),
      eng::SpriteRegistry::Register("UIHud/banner_defeat",
                                    *Shape(SpriteShape::RoundedRect, Color::Hex(0x8a2a2a), {560, 160}, 6, "DEFEAT"))};
  ui.spriteIconHero.clear();
  for (int h = 0; h < 4; ++h)
    ui.spriteIconHero.push_back(eng::SpriteRegistry::Find("IconPiece/icon_hero_" + std::to_string(h)));

  // Arrows at the screen's edges for the enemies out of sight, under every overlay.
  eng::GameObject& markers = eng::GameObject::CreateUi("EdgeMarkers", &hud);
  markers.rect.Stretch();
  markers.AddComponent<EdgeMarkers>();

  // The objective banner (boss released, base falling), high in the middle, clear of the corner groups.
  eng::GameObject& objective = Put(hud, "Banner", {0.5f, 1}, {0, -190}, {620, 76});
  // A drawn war-red plaque (ui/objective_plaque.svg); the words stay text, in the player's language.
  Picture(objective, eng::SpriteRegistry::Register("UIHud/objective_plaque", *Shape(SpriteShape::RoundedRect,
                                                   Color::Hex(0x2a1010, 0.8f), {620, 76}, 3)))
      .raycastTarget = false;
  ui.textBanner = &Label(objective, "textBanner", {0.5f, 0.5f}, {0, 0}, {580, 60}, "", 40, kPal.mission);
  objective.SetActive(false);
  ui.Banner = objective;

  // Controls fade out while the keyboard plays and come back at a touch; a tutorial pointer keeps them.
  ControlsAutoHide& autoHide = hud.AddComponent<ControlsAutoHide>();
  autoHide.AddGroup(lowerRight.AddComponent<eng::UiAlpha>(), kControlsAlpha);
  autoHide.AddGroup(lowerLeft.AddComponent<eng::UiAlpha>(), kControlsAlpha);
  autoHide.AddGroup(stick.AddComponent<eng::UiAlpha>(), 1);  // the stick's own pictures are see-through
  autoHide.keepShown = [driver] {
    UIGamePlay* d = driver.Get();
    return d && d->tu && !d->tu->IsDestroyed();
  };

  eng::GameObject& mid = eng::GameObject::CreateUi("pointMid", &hud);
  mid.rect.Stretch();
  ui.pointMid = mid;

  eng::GameObject& start = eng::GameObject::CreateUi("StartPanel", &hud);
  start.rect.Stretch();
  ui.StartPanel = &Picture(start, nullptr, Color::Black());
  return c;
}

}  // namespace BattleHud
