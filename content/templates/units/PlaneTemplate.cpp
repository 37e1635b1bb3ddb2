// The support plane "UIGamePlay/PlaneSupport": a small propeller aircraft drawn by its skeleton
// (plane_support.json), with a gift box slung under it that it drops over the hero.
#include <memory>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/units/PlaneSupport.h"

namespace plane_template {
namespace {

constexpr int kOrder = 12;  // above the fighters and their shots, below the damage numbers
// The box on its rope, hanging under the plane's belly.
constexpr eng::Vec2 kGiftSize{0.5f, 0.8f};
constexpr eng::Vec2 kGiftAt{0.1f, 0.95f};

void BuildPlane(eng::GameObject& root) {
  // Flown over the fighters' heads: the template's origin is on the ground line under it; the skeleton draws
  // the plane and its propeller, and its "attack" animation times the drop.
  eng::GameObject& art = eng::GameObject::Create("Skeleton", &root);
  eng::SkeletonAnim& skeleton = art.AddComponent<eng::SkeletonAnim>();
  skeleton.SetSkeletonData("plane_support");
  skeleton.startingAnimation = "run_gift";
  art.AddComponent<eng::SortingGroup>().sortingOrder = kOrder;

  eng::GameObject& gift = eng::GameObject::Create("Gift", &root);
  gift.transform.SetLocalPosition(kGiftAt);
  eng::SpriteRenderer& box = gift.AddComponent<eng::SpriteRenderer>();
  box.SetSprite(std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Art("units/plane_gift.svg", kGiftSize * 100.f)));
  box.size = kGiftSize;
  box.sortingOrder = kOrder - 1;

  PlaneSupport& plane = root.AddComponent<PlaneSupport>();
  plane.skeletonFly = skeleton;
  plane.gift = gift;
}

struct Registrar {
  Registrar() { eng::Assets::RegisterTemplate("UIGamePlay/PlaneSupport", BuildPlane); }
};
const Registrar kRegistrar;

}  // namespace
}  // namespace plane_template
