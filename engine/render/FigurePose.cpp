/*
 * Works out the look and the pose of placeholder figures without drawing anything.
 * FigureLook::From turns a style's words, sizes and raw JSON into a complete look with defaults
 * filled in; FigurePoser::Pose then picks an action by the animation's name and computes the pose
 * from progress, seconds and that look. Limb angles are in degrees from straight down, positive
 * toward the facing side, and body offsets are fractions of the height. No state is kept between
 * calls, so equal input gives equal poses.
 */
#include "engine/render/FigurePose.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>


namespace eng {
namespace {
constexpr float kTau = 6.2831853f;

std::string Lower(const std::string& s) {
  std::string o = s;
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char above 127 can have.
  std::transform(o.begin(), o.end(), o.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return o;
}

float Smooth(float t) {
  // The clamp lets callers pass a phase that has not begun or is already over: it yields 0 or 1,
  // and the curve is flat at both ends, so phases join without a jerk.
  t = Clamp(t, 0, 1);
  return t * t * (3 - 2 * t);
}

// Reads an optional colour among a style's extra fields ("#rrggbb" or "#rrggbbaa").
bool ExtraColor(const nlohmann::json& raw, const char* key, Color& out) {
  // On any failure out is left alone, so the caller's default colour survives.
  if (!raw.is_object() || !raw.contains(key) || !raw[key].is_string()) return false;
  std::string s = raw[key].get<std::string>();
  if (s.size() != 7 && s.size() != 9) return false;
  // With only hex digits left, and at most eight of them, std::stoul can neither throw nor
  // overflow.
  if (s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
  unsigned long v = std::stoul(s.substr(1), nullptr, 16);
  // In the long form the last two digits are alpha: "#ff000080" gives the colour 0xff0000 and
  // alpha 128 / 255, about 0.5.
  out = s.size() == 7 ? Color::Hex(static_cast<unsigned>(v)) : Color::Hex(static_cast<unsigned>(v >> 8), (v & 0xff) / 255.f);
  return true;
}

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

struct KindName {
  const char* name;
  FigureKind kind;
  float widthOverHeight;  // usual proportions of the kind
};
constexpr KindName kKinds[] = {
    {"humanoid", FigureKind::Humanoid, 0.5f}, {"beast", FigureKind::Beast, 1.5f}, {"flyer", FigureKind::Flyer, 0.5f},
    {"blob", FigureKind::Blob, 1.0f},         {"effect", FigureKind::Effect, 1.0f},
};
struct WeaponName {
  const char* name;
  FigureWeapon weapon;
};
constexpr WeaponName kWeapons[] = {
    {"sword", FigureWeapon::Sword}, {"gun", FigureWeapon::Gun},     {"bow", FigureWeapon::Bow},
    {"staff", FigureWeapon::Staff}, {"claw", FigureWeapon::Claws},  {"claws", FigureWeapon::Claws},
};

// Name fragments, checked in this order (so "attack_skill" is a skill and "GetHit" is not an attack).
struct NameRule {
  // Must be in lower case, since Classify searches a lowered copy of the name.
  const char* fragment;
  FigureAction action;
};
constexpr NameRule kRules[] = {
    {"die", FigureAction::Die},       {"dead", FigureAction::Die},      {"death", FigureAction::Die},
    {"skill", FigureAction::Skill},   {"special", FigureAction::Skill}, {"cast", FigureAction::Skill},
    {"summon", FigureAction::Skill},  {"gethit", FigureAction::Hurt},   {"hurt", FigureAction::Hurt},
    {"damage", FigureAction::Hurt},   {"attack", FigureAction::Attack}, {"atk", FigureAction::Attack},
    {"shoot", FigureAction::Attack},  {"fire", FigureAction::Attack},   {"hit", FigureAction::Attack},
    {"jump", FigureAction::Jump},     {"fall", FigureAction::Jump},     {"air", FigureAction::Jump},
    {"run", FigureAction::Run},       {"walk", FigureAction::Run},      {"move", FigureAction::Run},
    {"win", FigureAction::Win},       {"victory", FigureAction::Win},
};
}  // namespace

FigureLook FigureLook::From(const FigureStyle& style) {
  FigureLook l;
  const std::string kind = Lower(style.kind), weapon = Lower(style.weapon);
  float usualWidth = 0.5f;
  for (const KindName& k : kKinds)
    if (kind == k.name) { l.kind = k.kind; usualWidth = k.widthOverHeight; }
  for (const WeaponName& w : kWeapons)
    if (weapon == w.name) l.weapon = w.weapon;
  l.height = style.height > 0 && std::isfinite(style.height) ? style.height : 1.6f;
  // Only a width written in the figure's own fields counts. A beast 2 high and 6 wide gets 6 /
  // (1.5 * 2) = 2, twice the usual width; the clamp keeps extreme sizes recognisable.
  if (style.raw && style.raw->contains("width") && style.width > 0 && std::isfinite(style.width))
    l.widthScale = Clamp(style.width / (usualWidth * l.height), 0.25f, 4);
  l.body = style.body;
  l.accent = style.accent;
  l.limbs = Scaled(style.body, 0.55f);
  l.head = l.kind == FigureKind::Humanoid || l.kind == FigureKind::Flyer ? Color::Hex(0xf0c8a0) : Scaled(style.body, 1.15f);
  // Explicit colours are read after the derived ones are set, so a missing or malformed field
  // keeps the derived colour.
  if (style.raw) ExtraColor(*style.raw, "head", l.head);
  if (style.raw) ExtraColor(*style.raw, "limbs", l.limbs);
  // Flyers have wings by default, and a boolean "wings" field overrides that for any kind.
  l.wings = l.kind == FigureKind::Flyer;
  if (style.raw && style.raw->contains("wings") && (*style.raw)["wings"].is_boolean())
    l.wings = (*style.raw)["wings"].get<bool>();
  l.label = style.label;
  return l;
}

FigureAction FigurePoser::Classify(const std::string& name) {
  std::string n = Lower(name);
  // The first matching rule wins, so "jump_attack" is an attack because that rule stands before
  // "jump". A name that matches nothing is Idle.
  for (const NameRule& r : kRules)
    if (n.find(r.fragment) != std::string::npos) return r.action;
  return FigureAction::Idle;
}

// Progress t drives the action itself, while seconds drives breathing, flapping and hovering,
// which can therefore go on when t stands still.
FigurePose FigurePoser::Pose(const std::string& name, float t, float seconds, const FigureLook& look) {
  t = std::isfinite(t) ? Clamp(t, 0, 1) : 0;  // a finished one-shot animation holds its last pose
  if (!std::isfinite(seconds)) seconds = 0;
  FigurePose p;
  p.action = Classify(name);
  p.wingFlap = std::sin(seconds * 9);
  const bool gun = look.weapon == FigureWeapon::Gun;
  switch (p.action) {
    case FigureAction::Idle: {
      float breath = std::sin(seconds * 2.5f);
      p.bob = 0.01f * breath;
      p.armFront = 12 + 4 * breath;
      p.armBack = -8 - 4 * breath;
      p.weapon = gun ? 0 : 135;
      p.wingFlap *= 0.4f;
      break;
    }
    case FigureAction::Run: {
      // A full sine over the loop starts and ends at 0, so the last frame joins the first. Its
      // absolute value below gives two bobs, one for each step.
      float s = std::sin(kTau * t);  // one stride pair per loop
      p.lean = 12;
      p.bob = 0.03f * std::fabs(s);
      p.legFront = 38 * s;
      p.legBack = -38 * s;
      p.armFront = gun ? 80 : -30 * s + 10;
      p.armBack = 30 * s - 10;
      p.weapon = gun ? 0 : 120;
      break;
    }
    case FigureAction::Attack: {
      if (gun) {  // aim and recoil
        // The kick jumps to nearly 1 just after t = 0.3 and dies away by 0.55. At 0.425 it is 0.5,
        // which raises the arm to 96 degrees and leans the body back by 2.
        float kick = t > 0.3f && t < 0.55f ? 1 - (t - 0.3f) / 0.25f : 0;
        p.armFront = 90 + 12 * kick;
        p.armBack = 60;
        p.weapon = 0;
        p.lean = -4 * kick;
        p.flash = kick;
        p.legFront = 20;
        p.legBack = -20;
      } else {  // raise behind the head, then strike down and forward
        // wind runs up to t = 0.35 and strike from there to 0.55. wind stays at 1 afterwards, so
        // the arm goes from 20 to 200 degrees and then down to 70, where it stays.
        float wind = Smooth(t / 0.35f), strike = Smooth((t - 0.35f) / 0.2f);
        p.armFront = 20 + 180 * wind - 130 * strike;
        p.armBack = -20 - 20 * strike;
        p.weapon = 30 * (1 - wind) + 10 * strike;  // the blade extends the arm through the swing
        p.lean = -6 * wind + 22 * strike;
        p.forward = 0.12f * strike;
        p.flash = t > 0.45f && t < 0.65f ? 1 : 0;
        p.legFront = 25 * strike;
        p.legBack = -30 * strike;
      }
      break;
    }
    case FigureAction::Jump: {
      // Both parts are half sines that are 0 at t = 0.15, so crouch passes into flight without a
      // jump. The lowest squash is 0.82 and the highest point, 0.45 of the height, comes at t =
      // 0.575.
      float crouch = t < 0.15f ? std::sin(t / 0.15f * kTau / 2) : 0;
      float air = t >= 0.15f ? std::sin((t - 0.15f) / 0.85f * kTau / 2) : 0;
      p.squash = 1 - 0.18f * crouch;
      p.bob = 0.45f * air;
      p.legFront = 55 * air;
      p.legBack = -15 * air;
      p.armFront = 40 + 110 * air;
      p.armBack = -40 - 100 * air;
      p.weapon = gun ? 0 : 90;
      break;
    }
    case FigureAction::Skill: {
      float rise = std::sin(t * kTau / 2);
      p.glow = 0.4f + 0.6f * rise;
      p.bob = 0.08f * rise;
      p.armFront = 150 + 20 * std::sin(kTau * 2 * t);
      p.armBack = -150 - 20 * std::sin(kTau * 2 * t);
      p.weapon = 0;
      p.legFront = 15;
      p.legBack = -15;
      p.headTilt = 15 * rise;
      break;
    }
    case FigureAction::Hurt: {
      // Starts at 1 and eases to 0: the figure is thrown back at once and then recovers.
      float k = 1 - Smooth(t);
      p.lean = -20 * k;
      p.forward = -0.06f * k;
      p.headTilt = -18 * k;
      p.armFront = 50 * k;
      p.armBack = -60 * k;
      p.weapon = gun ? 0 : 120;
      break;
    }
    case FigureAction::Die: {
      // The fall is over at t = 0.6, and the figure lies still for the rest.
      float fall = Smooth(std::min(1.f, t / 0.6f));
      p.lie = 90 * fall;
      p.armFront = 20 + 80 * fall;
      p.armBack = -20 - 70 * fall;
      p.legFront = 20 * fall;
      p.headTilt = -25 * fall;
      p.weapon = gun ? 0 : 90;
      p.wingFlap = 0;
      break;
    }
    case FigureAction::Win: {
      float hop = std::fabs(std::sin(kTau * t));
      p.bob = 0.1f * hop;
      p.armFront = 160;
      p.armBack = -150 + 30 * std::sin(kTau * 2 * t);
      p.weapon = 0;
      break;
    }
  }
  // Runs after the switch so that it adjusts whichever pose was chosen. A running leg at 38
  // degrees becomes 46.4 and one at -38 becomes 23.6, so both stay drawn forward. A dying flyer is
  // left out and can drop.
  if (look.kind == FigureKind::Flyer && p.action != FigureAction::Die) {  // hovers with its legs drawn up
    p.bob += 0.04f * std::sin(seconds * 4);
    p.legFront = p.legFront * 0.3f + 35;
    p.legBack = p.legBack * 0.3f + 20;
  }
  return p;
}

}  // namespace eng
