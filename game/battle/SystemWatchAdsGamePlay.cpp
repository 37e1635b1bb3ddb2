/*
 * Picks one booster when the offer opens and gives it to the battle driver once a video has been
 * watched or gems have been paid. The driver normally arrives through HandOver before OnStart,
 * which searches the scene only when none was given. Ways out of the offer go through Close,
 * because that is where the game clock starts again.
 */
#include "game/battle/SystemWatchAdsGamePlay.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "game/battle/OverlaySlide.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/core/ProfileLimits.h"
#include "game/core/Placement.h"
#include "game/services/AdOfferTexts.h"
#include "game/services/AdsController.h"

namespace {
constexpr int kLastSwordBooster = 3;
constexpr int kLastGunBooster = 7;
constexpr int kHealthPotion = 8, kManaPotion = 9;
}  // namespace

// Booster b is listed from the equipped ids upward, guns being shifted by 4. Sword 2 and gun 3
// give {2, 3, 7}; sword 4 and gun 4 give an empty list, which makes OnStart choose a potion.
std::vector<int> SystemWatchAdsGamePlay::StrongerBoosters(int idSword, int idGun) {
  std::vector<int> list;
  for (int b = idSword; b <= kLastSwordBooster; ++b) list.push_back(b);
  for (int b = idGun + 4; b <= kLastGunBooster; ++b) list.push_back(b);
  return list;
}

void SystemWatchAdsGamePlay::HandOver(eng::GameObject& offer, BattleDriverPort& driver) {
  if (auto* booster = offer.GetComponent<BoosterOfferPort>()) booster->OfferFor(driver);
}

void SystemWatchAdsGamePlay::OnStart() {
  if (!_UIGamePlay)
    if (BattleDriverPort* driver = eng::FindObjectOfType<BattleDriverPort>()) _UIGamePlay = *driver;
  // Negative ids are raised to 0 first: a gun id of -1 would start the gun loop at 3, which is a
  // sword booster.
  listBonus = StrongerBoosters(std::max(0, GameManager::idSword), std::max(0, GameManager::idGun));
  if (listBonus.empty()) idBonus = eng::Random::Range(kHealthPotion, kManaPotion + 1);
  else idBonus = listBonus[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(listBonus.size())))];

  size_t b = static_cast<size_t>(idBonus);
  if (eng::Image* image = imageBonus.Get(); image && b < spriteBonus.size() && spriteBonus[b]) {
    image->SetSprite(spriteBonus[b]);
    image->SetNativeSize();
  }
}

void SystemWatchAdsGamePlay::OnclickWatch() {
  AudioController::ButtonClick();
  // The video can finish after this screen is gone, so the callback holds a Ref and looks the
  // screen up again instead of keeping a raw this.
  eng::Ref<SystemWatchAdsGamePlay> self(this);
  auto done = [self](bool watched) {
    SystemWatchAdsGamePlay* offer = self.Get();
    if (!offer) return;
    if (watched) {
      if (BattleDriverPort* driver = offer->_UIGamePlay.Get()) driver->WatchVideoSuccess(offer->idBonus);
      offer->Notice(kGiftReceived);
    } else {
      offer->Notice(kAdFailedInBattle);
    }
    offer->Close();
  };
  // Without an ad service the callback runs at once as a failure, so the player still gets the
  // notice and the battle resumes.
  if (AdsController* ads = App::Ad.Get()) ads->ShowRewardedAd(Placement::FLY_REWARD, done);
  else done(false);
}

void SystemWatchAdsGamePlay::OnclickGem() {
  AudioController::ButtonClick();
  if (GameManager::totalGem < kGemPrice) {
    Notice(eng::Localization::Global().Get("Notification/Notifice_DontHaveGem"));
    return;  // stays open, the battle still held
  }
  // The driver is checked before the gems are taken, so a missing battle costs nothing.
  BattleDriverPort* driver = _UIGamePlay.Get();
  if (!driver) {
    eng::Log::Warn("SystemWatchAdsGamePlay: no battle to give the booster to; nothing spent");
    Close();
    return;
  }
  ProfileLimits::AddCurrency(GameManager::totalGem, -kGemPrice);
  driver->WatchVideoSuccess(idBonus);
  Close();
}

void SystemWatchAdsGamePlay::OnclickCancel() {
  AudioController::ButtonClick();
  Close();
}

void SystemWatchAdsGamePlay::Close() {
  eng::Time::SetTimeScale(1);
  OverlaySlide::CloseOverlay(gameObject());
}

void SystemWatchAdsGamePlay::Notice(const std::string& message) {
  eng::Ref<eng::GameObject> parent;
  if (BattleDriverPort* driver = _UIGamePlay.Get()) parent = driver->OverlayParent();
  // Falls back to the offer's own parent, not the offer, since OnclickWatch closes the offer right
  // after the notice.
  if (!parent && gameObject().Parent()) parent = eng::Ref<eng::GameObject>(gameObject().Parent());
  GameManager::ShowNotificationAds(parent, message);
}
