// The support plane "UIGamePlay/PlaneSupport": a small propeller aircraft drawn from shapes, a gift box slung
// under it, and an invisible skeleton (plane_support.json) whose "attack" animation times the drop.
#include "content/templates/combat/CombatArt.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/units/PlaneSupport.h"

namespace {

using eng::Color;
using eng::SpriteShape;
using eng::Vec2;

constexpr int kOrder = 12;  // above the fighters and their shots, below the damage numbers

void BuildPlane(eng::GameObject& root) {
  // Flown over the fighters' heads: the template's origin is on the ground line under it.
  eng::GameObject& body = eng::GameObject::Create("Body", &root);
  body.transform.SetLocalPosition({0, 1.4f});
  CombatArt::Shape(body, "Wing", SpriteShape::RoundedRect, Color::Hex(0xd83a3a), {0.05f, -0.02f}, {0.5f, 1.1f}, kOrder);
  CombatArt::Shape(body, "Fuselage", SpriteShape::RoundedRect, Color::Hex(0xf2f2f2), {0, 0}, {1.6f, 0.42f},
                   kOrder + 1);
  CombatArt::Shape(body, "Tail", SpriteShape::Triangle, Color::Hex(0xd83a3a), {-0.72f, 0.24f}, {0.34f, 0.38f},
                   kOrder + 1);
  CombatArt::Shape(body, "Cockpit", SpriteShape::Circle, Color::Hex(0x5ab8ff), {0.28f, 0.16f}, {0.32f, 0.22f},
                   kOrder + 2);
  CombatArt::Shape(body, "Propeller", SpriteShape::RoundedRect, Color::Hex(0x3a3a3a), {0.84f, 0}, {0.08f, 0.62f},
                   kOrder + 2);

  eng::GameObject& gift = eng::GameObject::Create("Gift", &body);
  gift.transform.SetLocalPosition({0.05f, -0.5f});
  CombatArt::Shape(gift, "Rope", SpriteShape::Rect, Color::Hex(0x6b4a2a), {0, 0.2f}, {0.04f, 0.3f}, kOrder);
  CombatArt::Shape(gift, "Box", SpriteShape::RoundedRect, Color::Hex(0xffc83a), {0, -0.12f}, {0.46f, 0.4f}, kOrder);
  CombatArt::Shape(gift, "Ribbon", SpriteShape::Rect, Color::Hex(0xd83a3a), {0, -0.12f}, {0.08f, 0.4f}, kOrder + 1);

  eng::GameObject& timing = eng::GameObject::Create("Skeleton", &root);
  eng::SkeletonAnim& skeleton = timing.AddComponent<eng::SkeletonAnim>();
  skeleton.SetSkeletonData("plane_support");
  skeleton.SetAlpha(0);  // only its clock and its drop event are used; the shapes are the plane

  PlaneSupport& plane = root.AddComponent<PlaneSupport>();
  plane.skeletonFly = skeleton;
  plane.gift = gift;
}

struct Registrar {
  Registrar() { eng::Assets::RegisterTemplate("UIGamePlay/PlaneSupport", BuildPlane); }
};
const Registrar kRegistrar;

}  // namespace
