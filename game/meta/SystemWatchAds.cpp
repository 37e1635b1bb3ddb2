/*
 * Pays a gift for a watched video and then offers the same gift once more for a second one. Each
 * button asks for a video and leaves the payment to its callback, which checks the shared paid
 * flags, grants, and then moves the window on if it still exists. The second offer opens only
 * after the first payment, and each offer restarts the delay before the dismiss button.
 */
#include "game/meta/SystemWatchAds.h"

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/core/Placement.h"
#include "game/meta/MainController.h"
#include "game/meta/MetaUi.h"
#include "game/services/AdOfferTexts.h"
#include "game/services/AdsController.h"

namespace {
using G = GameManager;

constexpr float kOpenScale = 0.3f, kOpenSeconds = 0.25f;

// The gift is diamonds only for BonusGift 1; anything else is gold.
bool GiftIsGem() { return G::BonusGift == 1; }

// With no ads controller the callback runs at once with false, so the caller shows its usual
// failure message and pays nothing.
void RequestVideo(const char* placement, std::function<void(bool)> result) {
  if (AdsController* ads = App::Ad.Get()) ads->ShowRewardedAd(placement, std::move(result));
  else result(false);
}
}  // namespace

void SystemWatchAds::OpenFrom(const HubScreenParams& params) {
  _main = params.main;
  pointParent = params.pointParent;
}

void SystemWatchAds::OnStart() {
  size_t shown = GiftIsGem() ? 1 : 0;
  for (size_t i = 0; i < bonus.size(); ++i) MetaUi::SetActive(bonus[i], i == shown);
  MetaUi::SetActive(btnOk, true);
  MetaUi::SetActive(btnOk_X2, false);
  MetaUi::SetActive(btnNoThanks, false);
  if (eng::GameObject* panel = board.Get()) {
    panel->transform.SetLocalScale(kOpenScale);
    // Unscaled, so the panel still opens while game time is stopped.
    eng::Tweens::Scale(*panel, 1.f, kOpenSeconds).SetEase(eng::Ease::OutBack).SetUnscaled();
  }
  StartDismissDelay();
}

eng::Ref<eng::GameObject> SystemWatchAds::ToastParent() const {
  if (MainController* main = _main.Get()) return main->pointMid;
  return pointParent;
}

// Static because it may run after the window is gone. The total is compared before adding, so it
// stops at INT32_MAX instead of overflowing: with 10 diamonds to add, any total above 2147483637
// becomes the maximum.
void SystemWatchAds::Grant(const eng::Ref<eng::GameObject>& toastParent) {
  bool gem = GiftIsGem();
  if (gem) G::totalGem = G::totalGem > INT32_MAX - kGem ? INT32_MAX : G::totalGem + kGem;
  else G::totalCoin = G::totalCoin > INT32_MAX - kGold ? INT32_MAX : G::totalCoin + kGold;
  std::string name = eng::Localization::Global().Get(gem ? "UIText/Main_UI_Gem" : "UIText/Main_UI_Coin");
  G::ShowNotificationAds(toastParent, name + " +" + std::to_string(gem ? kGem : kGold));
}

void SystemWatchAds::OnclickWatch() {
  AudioController::ButtonClick();
  if (paid_->first) return;
  eng::Ref<SystemWatchAds> self(this);
  eng::Ref<MainController> main = _main;
  // The callback owns a share of the paid flags and a toast parent looked up now, so it can pay
  // without the window. Window and hub are held as refs and checked before use.
  RequestVideo(Placement::GIFT_REWARD, [self, main, paid = paid_, toast = ToastParent()](bool watched) {
    if (!watched) {
      G::ShowNotificationAds(toast, kAdFailed);
      return;
    }
    // Two presses before the first result can both start a request; this second check lets only
    // one of them pay.
    if (paid->first) return;
    paid->first = true;
    Grant(toast);
    if (MainController* hub = main.Get()) hub->HideGift();
    if (SystemWatchAds* w = self.Get()) w->ShowSecondOffer();
  });
}

void SystemWatchAds::ShowSecondOffer() {
  if (eng::Text* desc = txtDesc.Get()) desc->SetText(kGiftReceived);
  MetaUi::SetActive(btnOk, false);
  MetaUi::SetActive(btnNoThanks, false);
  MetaUi::SetActive(btnOk_X2, true);
  StartDismissDelay();
}

void SystemWatchAds::OnclickWatchX2() {
  AudioController::ButtonClick();
  // The second gift needs the first one paid, and is itself paid once.
  if (!paid_->first || paid_->second) return;
  eng::Ref<SystemWatchAds> self(this);
  RequestVideo(Placement::GIFT_REWARD_X2, [self, paid = paid_, toast = ToastParent()](bool watched) {
    if (!watched) {
      G::ShowNotificationAds(toast, kAdFailed);
      return;
    }
    if (paid->second) return;
    paid->second = true;
    Grant(toast);
    if (SystemWatchAds* w = self.Get()) eng::Destroy(w->gameObject());
  });
}

void SystemWatchAds::OnclickCancel() {
  AudioController::ButtonClick();
  eng::Destroy(gameObject());
}

void SystemWatchAds::StartDismissDelay() {
  // A routine left from the first offer would bring the dismiss button back too early in the
  // second.
  if (dismissRoutine_) StopRoutine(dismissRoutine_);
  dismissRoutine_ = StartRoutine(ShowDismissAfter(eng::Random::Range(kDismissMin, kDismissMax)));
}

eng::Routine SystemWatchAds::ShowDismissAfter(float seconds) {
  co_await eng::WaitUnscaled(seconds);
  MetaUi::SetActive(btnNoThanks, true);
}
