/*
 * Fills the pet tier window from the profile: SetInfo rejects an id outside the piece table,
 * starts the preview, then passes tier and pieces to the methods of TierInfoWindow.
 */
#include "game/meta/SystemUpgradeTierPet.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnim.h"
#include "game/core/GameManager.h"
#include "game/core/ProfileArray.h"

namespace {
using G = GameManager;
using ProfileArray::At;
}  // namespace

void SystemUpgradeTierPet::SetInfo(int id, eng::GameObject* parent) {
  pointParent = eng::Ref<eng::GameObject>(parent);
  if (id < 0 || id >= static_cast<int>(G::maxPiecePet.size())) return;
  idPet = id;
  if (eng::SkeletonAnim* anim = skeletonPet.Get(); anim && anim->SetSkeletonData("SkeletonPet/" + std::to_string(id)))
    anim->SetAnimation(0, "idle", true);
  // The stored tier is clamped before use, since it also picks the entry of needs below; a tier
  // past the end of that list reads its last entry.
  const int tier = std::clamp(At(G::levelTierPet, id), 0, kMaxTier);
  SetTextTier(tier);
  const auto& needs = G::maxPiecePet[static_cast<size_t>(id)];
  SetImageBook("IconPiece/icon_pet_" + std::to_string(id), At(G::piecePet, id),
               needs[static_cast<size_t>(std::min(tier, static_cast<int>(needs.size()) - 1))], tier);
}
