// The pet, "UIGamePlay/Pet", its skeleton data under the names the pet controller asks for
// ("SkeletonPet/" + id, kept in pet_<id>.json), and its five shots with their muzzle flashes.
#include <string>

#include <nlohmann/json.hpp>

#include "content/templates/combat/CombatArt.h"
#include "content/templates/pet/PetLook.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/physics/Body.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/combat/BulletController.h"
#include "game/battle/combat/GunTargetController.h"
#include "game/battle/combat/HitTargetController.h"
#include "game/battle/units/PetController.h"

namespace pet_templates {
namespace {

using namespace PetLook;

void BuildPet(eng::GameObject& root) {
  eng::SkeletonAnim& skeleton = root.AddComponent<eng::SkeletonAnim>();
  skeleton.SetSkeletonData(kBody.skeleton);
  root.AddComponent<eng::SortingGroup>().sortingOrder = kBody.sortingOrder;
  // It flies: the body is only carried along, never pushed or pulled.
  eng::Body& body = root.AddComponent<eng::Body>();
  body.SetType(eng::BodyType::Kinematic);
  HitTargetController& hit = root.AddComponent<HitTargetController>();
  GunTargetController& gun = root.AddComponent<GunTargetController>();
  gun._hitTarget = hit;
  PetController& pet = root.AddComponent<PetController>();
  pet.skeletonPet = skeleton;
  pet.rigi = body;
  pet._HitTarget = hit;
  pet._GunTarget = gun;
}

void BuildShot(eng::GameObject& root, const PetShotRow& row) {
  CombatArt::ProjectileBody(root, row.mass, row.size);
  // Round shots glow as orbs, the others fly as bolts; both in the pet's colour, bright like every player shot.
  const bool orb = row.shape == eng::SpriteShape::Circle;
  CombatArt::Picture(root, "Art", orb ? "effects/glow.svg" : "effects/bolt.svg", orb ? eng::Vec2{64, 64} : eng::Vec2{128, 48},
                     orb ? row.size * 1.4f : eng::Vec2{row.size.x * 1.4f, row.size.y * 1.6f}, CombatArt::kShot)
      .SetColor(eng::Color::Lerp(row.color, eng::Color::White(), 0.2f));
  BulletController& bullet = root.AddComponent<BulletController>();
  bullet.isExplode = row.isExplode;
  bullet.distanceExplode = row.distanceExplode;
  bullet.isDestroy = row.isDestroy;
  // An impact effect always ends a shot, so the one that pierces goes without it.
  if (row.isDestroy) bullet.Eff = kImpact;
}

struct Registrar {
  Registrar() {
    eng::Assets::RegisterTemplate("UIGamePlay/Pet", BuildPet);
    for (const PetShotRow& row : kShots) {
      std::string name = row.name;
      eng::Assets::RegisterTemplate("BulletOther/" + name, [&row](eng::GameObject& root) { BuildShot(root, row); });
      eng::Assets::RegisterTemplate("BulletOther/Eff_GunPet_" + name,
                                    [](eng::GameObject& root) { CombatArt::Burst(root, "pet_eff_muzzle", true); });
    }
    eng::Assets::RegisterTemplate(kImpact, [](eng::GameObject& root) { CombatArt::Burst(root, "pet_eff_hit", true); });
    // The controller loads "SkeletonPet/" + id; the files are pet_<id>.json.
    for (int id = 0; id < static_cast<int>(kShots.size()); ++id)
      eng::Assets::RegisterData(eng::AnimationService::DataItemOf("SkeletonPet/" + std::to_string(id)),
                                {{"extends", "pet_" + std::to_string(id)}, {"animations", nlohmann::json::object()}});
  }
};
const Registrar kRegistrar;

}  // namespace
}  // namespace pet_templates
