/*
 * Shows one pet at a time from the profile and sells its levels and tiers. OnclickPet switches the
 * pet on show and redraws it through SetInfoPet (level, attack, price) and SetInfoTier (pieces,
 * stars); idPet here is separate from the picked pet in the profile until OnclickPick copies it
 * over. Both purchase handlers test the cap, then MayPay, then the balance, and only then deduct
 * and write the profile. A locked pet can be opened by either of them, with diamonds or with
 * pieces.
 */
#include "game/meta/SystemPet.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ProfileArray.h"
#include "game/meta/MainController.h"
#include "game/meta/MetaUi.h"
#include "game/meta/SystemUpgradeTierPet.h"
#include "game/meta/UpgradeSuccess.h"

namespace {

using G = GameManager;

constexpr int kDiamondsSpentQuest = 3;  // the daily quest counting diamonds spent

using ProfileArray::At;
using ProfileArray::Slot;
bool ValidPet(int p) { return p >= 0 && p < SystemPet::kPets; }

// Stored values beyond their range show as their nearest end.
int LevelOf(int p) { return std::clamp(At(G::levelPet, p), 0, SystemPet::kMaxLevel); }
// The clamp keeps the tier usable as an index: below kMaxTier it selects the piece cost of the
// next step in maxPiecePet.
int TierOf(int p) { return std::clamp(At(G::levelTierPet, p), 0, SystemPet::kMaxTier); }


}  // namespace

// For pet 0, level 0 gives 100 diamonds, level 4 gives 14000 gold and level 5 gives 36 diamonds;
// level 10 gives {0, false}. A negative level is priced as locked.
SystemPet::Price SystemPet::NextPrice(int p, int level) {
  if (!ValidPet(p) || level >= kMaxLevel) return {};
  level = std::max(level, 0);
  return {price[static_cast<size_t>(p)][static_cast<size_t>(level)], level == 0 || level >= kFirstDiamondLevel};
}

// Each level above the first adds one increase, so level 4 is the base attack plus three and
// levels 0 and 1 both show the base. At the cap the table value replaces the sum, which makes the
// attack bar exactly full.
int SystemPet::AttackAt(int p, int level) {
  if (!ValidPet(p)) return 0;
  auto i = static_cast<size_t>(p);
  if (level >= kMaxLevel) return maxAttackPet[i];
  return G::attackPet[i] + G::IncreasePet[i] * (std::max(level, 1) - 1);
}

void SystemPet::InitParam(MainController* main, eng::GameObject* parent) {
  _main = eng::Ref<MainController>(main);
  pointParent = eng::Ref<eng::GameObject>(parent);
}

void SystemPet::OpenFrom(const HubScreenParams& params) { InitParam(params.main.Get(), params.pointParent.Get()); }

void SystemPet::OnStart() {
  if (eng::GameObject* panel = board.Get()) MetaUi::SlideX(*panel, 0, kSlideSeconds, eng::Ease::Linear);
  // No pet picked yet (or one this game does not have): show the first.
  OnclickPet(ValidPet(G::idPet) ? G::idPet : 0);
  // The effect takes over the parent received in OpenFrom, so that call has to come before
  // OnStart.
  if (UpgradeSuccess* fx = _upgradeSuccess.Get()) fx->pointParent = pointParent;
}

// The balances are read anew every frame, so spending or a reward from elsewhere shows up without
// a call to this screen.
void SystemPet::Update() {
  MetaUi::SetText(textCoin, std::to_string(G::totalCoin));
  MetaUi::SetText(textGem, std::to_string(G::totalGem));
}

// OnStart also comes through here, so opening the screen plays the click sound too. An unknown id
// leaves the current pet on show.
void SystemPet::OnclickPet(int idbtn) {
  AudioController::ButtonClick();
  if (!ValidPet(idbtn)) return;
  idPet = idbtn;
  if (eng::Text* name = textName.Get()) name->SetLocalizedTerm("HeroandUnit/Name_PetHero2_" + std::to_string(idPet));
  if (eng::SkeletonAnim* anim = skeletonPet.Get(); anim && anim->SetSkeletonData("SkeletonPet/" + std::to_string(idPet))) {
    anim->SetToSetupPose();
    anim->SetAnimation(0, "idle", true);
  }
  if (eng::GameObject* frame = SelectPet.Get())
    if (eng::GameObject* button = static_cast<size_t>(idPet) < allbtn.size() ? allbtn[static_cast<size_t>(idPet)].Get() : nullptr) {
      // One frame serves all the buttons: it moves under the chosen one, and its scale and offset
      // are reset so that it sits squarely there.
      frame->SetParent(button, false);
      frame->transform.SetLocalScale(1);
      frame->rect.anchoredPosition = {};
      frame->SetAsLastSibling();  // an outline over the portrait and its lock
    }
  SetInfoPet();
  SetInfoTier();
}

void SystemPet::SetInfoPet() {
  for (size_t i = 0; i < LockPet.size(); ++i) MetaUi::SetActive(LockPet[i], At(G::levelPet, static_cast<int>(i)) < 1);
  const int level = LevelOf(idPet);
  // Hidden for a locked pet and for the one already picked, which is why OnclickPick redraws
  // through this method.
  MetaUi::SetActive(btnPick, level > 0 && idPet != G::idPet);
  const int attack = AttackAt(idPet, level);
  MetaUi::SetText(textAttack, std::to_string(attack));
  // The bar is relative to this pet's own maximum, so bars of different pets do not compare: for
  // pet 0 an attack of 622 out of 1244 fills half.
  if (eng::Image* bar = clipStat.Get())
    bar->SetFillAmount(static_cast<float>(attack) / static_cast<float>(maxAttackPet[static_cast<size_t>(idPet)]));
  if (level >= kMaxLevel) {
    MetaUi::SetText(textLevel, "Lv." + std::to_string(kMaxLevel));
    MetaUi::SetActive(btnUpgrade, false);
    return;
  }
  MetaUi::SetText(textLevel, level == 0 ? "Lv.1" : "Lv." + std::to_string(level) + " >> Lv." + std::to_string(level + 1));
  if (eng::Text* t = textUpgrade.Get()) t->SetLocalizedTerm(level == 0 ? "UIText/Main_Button_Unlock" : "UIText/Main_Button_Upgrade");
  // The pet shown before may have been at the cap, which hid the button, so it is switched on
  // again.
  MetaUi::SetActive(btnUpgrade, true);
  Price p = NextPrice(idPet, level);
  MetaUi::SetText(textPrice, std::to_string(p.cost));
  MetaUi::SetNativeImage(ImgPrice, MetaUi::Pick(spritePrice, p.gem ? 1 : 0));
}

void SystemPet::SetInfoTier() {
  const int tier = TierOf(idPet);
  if (tier < kMaxTier) {
    MetaUi::SetActive(btnUnlock, true);
    if (eng::Text* t = textUpgradeTier.Get())
      t->SetLocalizedTerm(LevelOf(idPet) > 0 ? "UIText/Main_Button_Awake" : "UIText/Main_Button_Unlock");
    MetaUi::SetNativeImage(IconPet, eng::SpriteRegistry::Find("IconPiece/icon_pet_" + std::to_string(idPet)));
    MetaUi::SetText(textPiece, std::to_string(At(G::piecePet, idPet)) + "/" +
                                   std::to_string(G::maxPiecePet[static_cast<size_t>(idPet)][static_cast<size_t>(tier)]));
  } else {
    MetaUi::SetActive(btnUnlock, false);
  }
  // Star i is lit below the tier: tier 1 lights one.
  for (size_t i = 0; i < allStars.size(); ++i)
    if (eng::Image* star = allStars[i].Get()) star->SetSprite(MetaUi::Pick(spriteStar, static_cast<int>(i) < tier ? 0 : 1));
}

// Both purchase handlers share this frame stamp. A call that passes uses up the frame even if the
// balance then proves too low, so it belongs after the cap and id checks.
bool SystemPet::MayPay() {
  if (closing_) return false;
  int64_t frame = eng::Time::FrameCount();
  if (frame == lastPayFrame_) return false;
  lastPayFrame_ = frame;
  return true;
}

void SystemPet::OnclickUpgradePet() {
  AudioController::ButtonClick();
  const int level = LevelOf(idPet);
  if (level >= kMaxLevel || !ValidPet(idPet) || !MayPay()) return;
  const Price p = NextPrice(idPet, level);
  if (!p.gem) {
    if (G::totalCoin < p.cost) {
      G::ShowNotEnough("need_gold", 1, pointParent);
      return;
    }
    G::totalCoin -= p.cost;
  } else {
    if (G::totalGem < p.cost) {
      G::ShowNotEnough("need_gem", 0, pointParent);
      return;
    }
    G::totalGem -= p.cost;
    // The event carries the amount spent, not the number of purchases: unlocking pet 0 reports
    // 100.
    EventManager::TriggerEvent("MissionDaily", kDiamondsSpentQuest, p.cost);
    // An unlock also grants the first tier. Level 0 is priced in diamonds, so this branch is the
    // only one that needs it.
    if (level == 0) Slot(G::levelTierPet, idPet) = 1;
  }
  Slot(G::levelPet, idPet) = level + 1;
  SetInfoPet();
  SetInfoTier();
  if (UpgradeSuccess* fx = _upgradeSuccess.Get()) {
    // An unlock gets the general effect; a later step gets the one that shows the attack gained
    // per level.
    if (level + 1 == 1) fx->InstanceEff();
    else fx->InstanceEffSuccessOne(1, G::IncreasePet[static_cast<size_t>(idPet)]);
  }
}

void SystemPet::OnclickUnlock() {
  AudioController::ButtonClick();
  const int tier = TierOf(idPet);
  if (tier >= kMaxTier || !ValidPet(idPet) || !MayPay()) return;
  const int need = G::maxPiecePet[static_cast<size_t>(idPet)][static_cast<size_t>(tier)];
  const bool unlocked = LevelOf(idPet) > 0;
  if (At(G::piecePet, idPet) < need) {
    G::ShowNotification(unlocked ? 2 : 4, pointParent);
    return;
  }
  // Only the cost is taken, so surplus pieces count towards the next tier: 25 pieces with a need
  // of 20 leave 5.
  Slot(G::piecePet, idPet) -= need;
  if (!unlocked) {
    // Pieces alone open the pet at level 1; no diamonds are charged. The tier rises below as in
    // any awakening, from 0 to 1 for a new pet.
    Slot(G::levelPet, idPet) = 1;
    SetInfoPet();
  }
  if (UpgradeSuccess* fx = _upgradeSuccess.Get()) fx->InstanceEff();
  Slot(G::levelTierPet, idPet) = tier + 1;
  // Redrawn after the tier is written, or the stars and the piece count would still show the old
  // step.
  SetInfoTier();
}

void SystemPet::OnclickPick() {
  AudioController::ButtonClick();
  if (closing_ || LevelOf(idPet) < 1) return;  // a locked pet cannot follow the hero
  G::idPet = idPet;
  SetInfoPet();
}

void SystemPet::OnclickShowInfoTier() {
  if (closing_) return;
  eng::GameObject* window = eng::Assets::Instantiate("UIMain/systemUpgradeTierPet");
  if (!window) return;
  if (auto* info = window->GetComponent<SystemUpgradeTierPet>()) info->SetInfo(idPet, pointParent.Get());
  MetaUi::Place(*window, pointParent.Get());
}

void SystemPet::OnclickAddShopGem() {
  if (MainController* main = _main.Get(); main && !closing_) main->OnclickAddShopGem();
}

void SystemPet::OnclickAddShopCoin() {
  if (MainController* main = _main.Get(); main && !closing_) main->OnclickAddShopCoin();
}

void SystemPet::OnclickClose() {
  AudioController::ButtonClick();
  if (closing_) return;
  // From here on purchases, picking, the tier window and the shop buttons are refused while the
  // panel slides out.
  closing_ = true;
  // The slide ends later, so its callback keeps a Ref and destroys the screen only if it still
  // exists.
  eng::Ref<eng::GameObject> self(&gameObject());
  auto gone = [self] {
    if (eng::GameObject* o = self.Get()) eng::Destroy(*o);
  };
  if (eng::GameObject* panel = board.Get()) MetaUi::SlideX(*panel, kGoneX, kSlideSeconds, eng::Ease::Linear, gone);
  else gone();
}
