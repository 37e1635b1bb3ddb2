// The nineteen enemies, "Enemies/0" to "Enemies/18": a body on its feet, a trigger that takes hits, the box it
// stands on, a mirrored skeleton figure, shadow, hit point, world-space health bar, the hit service and, for
// the kinds that shoot, a projectile factory. Values come from EnemyLook and the kind's skeleton data.
#include <algorithm>
#include <string>

#include "content/templates/combat/CombatArt.h"
#include "content/templates/enemies/EnemyLook.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/combat/GunTargetController.h"
#include "game/battle/combat/HitTargetController.h"
#include "game/battle/hero/BarHpController.h"
#include "game/battle/units/EnemyController.h"

namespace enemy_templates {
namespace {

using eng::Color;
using eng::Vec2;
using namespace EnemyLook;

// Sizes are worked out in canvas units and scaled to metres: a figure 1.2 m wide gets 1.2 x 100 +
// 30 = 150 units, a bar 1.5 m long. The returned controller sits on the canvas object itself,
// which is how BuildEnemy reaches the Canvas from it.
BarHpController& HealthBar(eng::GameObject& root, float width, float height, bool boss) {
  eng::GameObject& canvasObj = eng::GameObject::Create("canvasHp", &root);
  canvasObj.transform.SetLocalPosition({0, height + kBarAbove});
  canvasObj.transform.SetLocalScale(0.01f);
  canvasObj.rect.sizeDelta = {width * 100 + kBarMargin, boss ? kBossBarHeight : kBarHeight};
  eng::Canvas& canvas = canvasObj.AddComponent<eng::Canvas>();
  canvas.renderMode = eng::Canvas::Mode::WorldSpace;
  canvas.sortingOrder = CombatArt::kBar;
  eng::GameObject& back = eng::GameObject::CreateUi("Back", &canvasObj);
  back.rect.Stretch();
  back.AddComponent<eng::Image>().SetColor(Color::Hex(0x141a21, 0.85f));
  eng::GameObject& clip = eng::GameObject::CreateUi("clipHP", &canvasObj);
  clip.rect.Stretch();
  // Set after Stretch, as an inset from the full canvas: 3 units less each way leaves 1.5 units of
  // Back showing on every side.
  clip.rect.sizeDelta = {-3, -3};
  eng::Image& fill = clip.AddComponent<eng::Image>();
  fill.SetColor(boss ? Color::Hex(0xff5a2a) : Color::Hex(0xe04848));
  fill.fillMethod = eng::FillMethod::Horizontal;
  BarHpController& bar = canvasObj.AddComponent<BarHpController>();
  bar.clipHP = fill;
  return bar;
}

// kind must be a valid row of kKinds, 0 to 18. The same number picks the tuning row, the skeleton
// data and the controller's typeOfEnemy, so these have to stay in step.
void BuildEnemy(eng::GameObject& root, int kind) {
  const KindRow& row = kKinds[kind];
  // Bosses are known by position alone: rows 12 to 18. A new ordinary kind placed before them
  // would shift the boundary, and the saved numbers in the paths with it.
  const bool boss = kind >= 12;
  CombatArt::ApplyCollisionRules();
  root.SetTag("Enemy");
  root.SetLayer(eng::Layers::Enemy);

  // The figure: the art faces left, as the controller's mirroring expects, so the drawn figure (which faces
  // +x) sits on a child turned round.
  eng::GameObject& art = eng::GameObject::Create("Art", &root);
  // Mirroring only this child leaves the root's colliders, marker points and health bar unflipped.
  art.transform.SetLocalScale({-1, 1});
  eng::SkeletonAnim& skeleton = art.AddComponent<eng::SkeletonAnim>();
  skeleton.SetSkeletonData("enemy_" + std::to_string(kind));
  art.AddComponent<eng::SortingGroup>().sortingOrder = boss ? 2 : 1;
  // Read after the skeleton data is set, since the hitbox, feet, shadow, points and bar below are
  // all sized from this figure.
  eng::FigureStyle figure = skeleton.Figure();
  const float w = figure.width, h = figure.height;

  eng::Body& body = root.AddComponent<eng::Body>();
  body.SetMass(kMass);
  body.SetGravityScale(kGravityScale);
  eng::BoxCollider& hitbox = root.AddComponent<eng::BoxCollider>();
  hitbox.SetSize({w * kHitboxWidth, h});
  // Half the height up, so the hitbox's lower edge lies at the root's origin, where the feet are.
  hitbox.SetOffset({0, h / 2});
  // A trigger reports overlaps without pushing, so the ground is met by the separate "box" below.
  hitbox.SetTrigger(true);

  eng::GameObject& feet = eng::GameObject::Create("box", &root);
  feet.SetLayer(eng::Layers::Enemy);
  eng::BoxCollider& stand = feet.AddComponent<eng::BoxCollider>();
  // A figure 1.6 m wide stands on 0.8 m; one narrower than 1 m keeps the minimum of 0.5 m.
  Vec2 feetSize{std::max(kFeet.x, w / 2), kFeet.y};
  stand.SetSize(feetSize);
  stand.SetOffset({0, feetSize.y / 2});
  stand.SetFriction(0);  // slides along platform edges instead of hanging on them

  eng::SpriteRenderer& shadow = CombatArt::Shape(root, "Shadow", eng::SpriteShape::Circle, Color::Hex(0x000000, 0.35f),
                                                 {}, {w * kShadowWidth, 0.1f}, CombatArt::kShadow);
  eng::GameObject& pointHit = eng::GameObject::Create("pointHit", &root);
  pointHit.transform.SetLocalPosition({0, h * kPointHit});
  eng::GameObject& attack = eng::GameObject::Create("attack", &root);
  // Negative x is ahead, because the art faces left. For a figure 1 m wide this is 0.6 m out, 0.1
  // m past its edge, at half its height.
  attack.transform.SetLocalPosition({-w * 0.6f, h * 0.5f});
  eng::GameObject& posPlayer = eng::GameObject::Create("posPlayer", &root);
  // Marks the striking distance in front of the enemy: 1.6 m for kind 0.
  posPlayer.transform.SetLocalPosition({-row.distanceAttack, 0});

  BarHpController& bar = HealthBar(root, w, h, boss);
  HitTargetController& hit = root.AddComponent<HitTargetController>();
  // Stays null for kinds whose row does not shoot, and is passed on to the controller as null.
  GunTargetController* gun = nullptr;
  if (row.shoots) {
    gun = &root.AddComponent<GunTargetController>();
    gun->_hitTarget = hit;
  }

  EnemyController& enemy = root.AddComponent<EnemyController>();
  enemy.typeOfEnemy = kind;
  enemy.speed = row.speed;
  enemy.distanceAttack = row.distanceAttack;
  // Both distances get the same value from the row, so changing distanceAttack there moves the two
  // together.
  enemy.distanceCanAttackAll = row.distanceAttack;
  enemy.skeletonEnemy = skeleton;
  enemy.rigi = body;
  enemy.box = feet;
  enemy.Shadow = shadow.gameObject();
  enemy.pointHit = pointHit;
  enemy.attack = attack;
  enemy.posPlayer = posPlayer;
  enemy.EffHit = "UIGamePlay/EffHitEnemy";
  enemy._itemDrop = "UIGamePlay/ItemDrop";
  enemy._coin = "UIGamePlay/Coin";
  enemy._BarHp = bar;
  enemy._canvasHp = bar.gameObject().GetComponent<eng::Canvas>();
  enemy._HitTarget = hit;
  enemy._GunTarget = gun;
}

struct Registrar {
  Registrar() {
    // The loop follows the table's size, so a new row gets its path without a change here. Each
    // lambda captures its own copy of kind, which it needs because it runs after the loop has
    // ended.
    for (int kind = 0; kind < static_cast<int>(kKinds.size()); ++kind)
      eng::Assets::RegisterTemplate("Enemies/" + std::to_string(kind),
                                    [kind](eng::GameObject& root) { BuildEnemy(root, kind); });
  }
};
// Its constructor does the registering during static initialisation; kKinds is constexpr and
// therefore already filled by then.
const Registrar kRegistrar;

}  // namespace
}  // namespace enemy_templates
