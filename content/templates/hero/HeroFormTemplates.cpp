// The hero's two forms for every hero and weapon: "PlayerSword/Hero" + h + "_Sword" + s and "PlayerGun/Hero" + h +
// "_Gun" + g, and the sword slashes "EffSword/Eff" + step + "Sword" + s. Each is a skeleton figure; the skeleton
// files (content/skeletons/hero_sword, hero_gun, hero_slash) hold the moves, their event times and one skin per
// hero and weapon; the slashes are drawn arcs in the sword's colour.
#include <string>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/render/SortingGroup.h"
#include "game/battle/hero/EffectAttackPlayer.h"
#include "game/battle/hero/PlayerController.h"

namespace hero_form_templates {
namespace {

constexpr int kHeroes = 4;
constexpr int kWeapons = 5;   // swords and guns each
constexpr int kComboSteps = 3;
constexpr int kSlashSorting = 45;  // in front of the fighters it cuts through

void BuildForm(eng::GameObject& root, const char* skeleton, const std::string& skin) {
  auto& anim = root.AddComponent<eng::SkeletonAnim>();
  anim.initialSkin = skin;
  anim.startingAnimation = "idle";
  anim.startingLoop = true;
  anim.SetSkeletonData(skeleton);
}

void BuildSlash(eng::GameObject& root, int step, int sword) {
  auto& anim = root.AddComponent<eng::SkeletonAnim>();
  anim.initialSkin = "Eff" + std::to_string(step) + "Sword" + std::to_string(sword);
  anim.startingAnimation = "slash";
  anim.startingLoop = false;
  anim.SetSkeletonData("hero_slash");
  root.AddComponent<eng::SortingGroup>().sortingOrder = kSlashSorting;
  root.AddComponent<EffectAttackPlayer>().idAttack = step;
}

struct Registrar {
  Registrar() {
    for (int h = 0; h < kHeroes; ++h)
      for (int w = 0; w < kWeapons; ++w) {
        const std::string sword = "Hero" + std::to_string(h) + "_Sword" + std::to_string(w);
        const std::string gun = "Hero" + std::to_string(h) + "_Gun" + std::to_string(w);
        eng::Assets::RegisterTemplate(PlayerController::SwordFormPath(h, w),
                                      [sword](eng::GameObject& root) { BuildForm(root, "hero_sword", sword); });
        eng::Assets::RegisterTemplate(PlayerController::GunFormPath(h, w),
                                      [gun](eng::GameObject& root) { BuildForm(root, "hero_gun", gun); });
      }
    for (int step = 0; step < kComboSteps; ++step)
      for (int s = 0; s < kWeapons; ++s)
        eng::Assets::RegisterTemplate("EffSword/Eff" + std::to_string(step) + "Sword" + std::to_string(s),
                                      [step, s](eng::GameObject& root) { BuildSlash(root, step, s); });
  }
};
const Registrar kRegistrar;

}  // namespace
}  // namespace hero_form_templates
