/*
 * Fills the hero tier window from the profile: SetInfo checks the hero id, dresses the preview,
 * then hands the clamped tier and the piece counts to the methods of TierInfoWindow.
 */
#include "game/meta/SystemUpgradeTier.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnim.h"
#include "game/core/GameManager.h"
#include "game/core/ProfileArray.h"

namespace {
using G = GameManager;
using ProfileArray::At;
}  // namespace

void SystemUpgradeTier::SetInfo(int id, eng::GameObject* parent) {
  pointParent = eng::Ref<eng::GameObject>(parent);
  if (id < 0 || id >= static_cast<int>(G::maxPieceHero.size())) return;
  idHr = id;
  // Skin and animation are set only once the skeleton data has loaded. Skins count from 1, so
  // idSword 0 wears "set 1".
  if (eng::SkeletonAnim* anim = skeletonHero.Get(); anim && anim->SetSkeletonData("SkeletonHero/Sword" + std::to_string(id))) {
    anim->SetSkin("set " + std::to_string(G::idSword + 1));
    anim->SetAnimation(0, "idle", true);
  }
  const int tier = std::clamp(At(G::levelTierHero, id), 0, kMaxTier);
  SetTextTier(tier);
  const auto& needs = G::maxPieceHero[static_cast<size_t>(id)];
  // The need is read at the tier, held to the last entry: with five entries, tier 5 reads entry 4.
  SetImageBook("IconPiece/icon_hero_" + std::to_string(id), At(G::pieceHero, id),
               needs[static_cast<size_t>(std::min(tier, static_cast<int>(needs.size()) - 1))], tier);
}
