// The allied unit "UIGamePlay/AllyUnit" (a winged fighter on the player's side, skeleton data unit_ally.json) and
// its strike "BulletOther/Eff_Gun_Bullet_ThienThanHoaQua", which hurts the enemies in front on its "attack" event.
#include <algorithm>

#include "content/templates/combat/CombatArt.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/combat/FinishAnim.h"
#include "game/battle/combat/GunTargetController.h"
#include "game/battle/combat/HitTargetController.h"
#include "game/battle/hero/SkillPlayerController.h"
#include "game/battle/units/UnitController.h"

namespace unit_templates {
namespace {

using eng::Color;
using eng::Vec2;

constexpr float kSpeed = 2.6f;           // a little faster than the hero's foes, so it reaches them
constexpr float kDistanceAttack = 2.2f;  // inside the strike's 3 m reach
constexpr float kMass = 0.9f;            // the 480 jump gives the same hop as an enemy's
constexpr float kGravityScale = 2;
constexpr Vec2 kFeet{0.5f, 0.3f};
constexpr float kShadowWidth = 0.45f;
// An unnamed layer of its own: the unit stands on the ground and the platforms and passes through everything
// else, the hero and the bases included, so it never shoves the hero it fights beside.
constexpr int kUnitLayer = 8;

void ApplyUnitCollisionRules() {
  using L = eng::Layers;
  for (int other : {L::Enemy, L::Allies, L::Item, L::Bullet, kUnitLayer})
    eng::Physics::IgnoreLayerCollision(kUnitLayer, other);
}

void BuildUnit(eng::GameObject& root) {
  CombatArt::ApplyCollisionRules();
  ApplyUnitCollisionRules();
  root.SetTag("Ally");
  root.SetLayer(kUnitLayer);

  eng::GameObject& art = eng::GameObject::Create("Art", &root);
  eng::SkeletonAnim& skeleton = art.AddComponent<eng::SkeletonAnim>();
  skeleton.SetSkeletonData("unit_ally");
  skeleton.startingAnimation = "stand";
  art.AddComponent<eng::SortingGroup>().sortingOrder = 2;
  const eng::FigureStyle figure = skeleton.Figure();

  eng::Body& body = root.AddComponent<eng::Body>();
  body.SetMass(kMass);
  body.SetGravityScale(kGravityScale);
  body.SetFixedRotation(true);

  eng::GameObject& feet = eng::GameObject::Create("box", &root);
  feet.SetLayer(kUnitLayer);
  eng::BoxCollider& stand = feet.AddComponent<eng::BoxCollider>();
  Vec2 feetSize{std::max(kFeet.x, figure.width / 2), kFeet.y};
  stand.SetSize(feetSize);
  stand.SetOffset({0, feetSize.y / 2});
  stand.SetFriction(0);  // slides along platform edges instead of hanging on them

  eng::SpriteRenderer& shadow = CombatArt::Shape(root, "Shadow", eng::SpriteShape::Circle, Color::Hex(0x000000, 0.35f),
                                                 {}, {figure.width * kShadowWidth, 0.1f}, CombatArt::kShadow);

  HitTargetController& hit = root.AddComponent<HitTargetController>();
  GunTargetController& gun = root.AddComponent<GunTargetController>();
  gun._hitTarget = hit;

  UnitController& unit = root.AddComponent<UnitController>();
  unit.skeletonUnit = skeleton;
  unit.rigi = body;
  unit.box = feet;
  unit.Shadow = shadow.gameObject();
  unit.speed = kSpeed;
  unit.distanceAttack = kDistanceAttack;
  unit.distanceCanAttackAll = kDistanceAttack;
  unit._HitTarget = hit;
  unit._GunTarget = gun;
}

void BuildStrike(eng::GameObject& root) {
  eng::SkeletonAnim& anim = CombatArt::Burst(root, "unit_eff_strike", false);
  SkillPlayerController& skill = root.AddComponent<SkillPlayerController>();
  skill.nameSkill = "ThienThanHoaQua";
  skill.skeleton = anim;
}

struct Registrar {
  Registrar() {
    eng::Assets::RegisterTemplate("UIGamePlay/AllyUnit", BuildUnit);
    eng::Assets::RegisterTemplate(std::string(GunTargetController::kPrefix) + "Eff_Gun_" + UnitController::kStrike,
                                  BuildStrike);
  }
};
const Registrar kRegistrar;

}  // namespace
}  // namespace unit_templates
