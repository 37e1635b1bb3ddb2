/*
 * Sets the window up for one missing currency and turns its buttons into a close, a jump to the
 * shop or a rewarded video. SetData has to run before a button is pressed, because the shop tab
 * and the ad placement come from what it stores. A watched video credits the profile first and
 * only then looks for the window, so the reward does not depend on the window still being open.
 */
#include "game/meta/SystemNotEnough.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/meta/MainController.h"
#include "game/meta/MetaUi.h"
#include "game/services/AdOfferTexts.h"
#include "game/services/AdsController.h"

namespace {
using G = GameManager;
}  // namespace

// A type other than 0 or 1 is stored but leaves the message and both video buttons as the template
// has them.
void SystemNotEnough::SetData(int type, const std::string& placementId) {
  m_Type = type;
  m_PlacementId = placementId;
  if (type == 1) {
    MetaUi::SetActive(btnGoldAds, true);
    MetaUi::SetActive(btnGemAds, false);
    MetaUi::SetText(txtMessage, eng::Localization::Global().Get("Notification/Notifice_DontHaveCoin"));
  } else if (type == 0) {
    MetaUi::SetActive(btnGoldAds, false);
    MetaUi::SetActive(btnGemAds, true);
    MetaUi::SetText(txtMessage, eng::Localization::Global().Get("Notification/Notifice_DontHaveGem"));
  }
  m_MainController = eng::Ref<MainController>(eng::FindObjectOfType<MainController>());
}

void SystemNotEnough::OnClickClose() {
  AudioController::ButtonClick();
  eng::Destroy(gameObject());
}

void SystemNotEnough::OnClickShop() {
  AudioController::ButtonClick();
  if (MainController* main = m_MainController.Get()) main->ShowShop(m_Type == 1 ? 1 : 0);
}

void SystemNotEnough::OnClickGoldAds() { WatchFor(true); }
void SystemNotEnough::OnClickGemAds() { WatchFor(false); }

eng::Ref<eng::GameObject> SystemNotEnough::ToastParent() const {
  return eng::Ref<eng::GameObject>(gameObject().Parent());
}

void SystemNotEnough::WatchFor(bool gold) {
  AudioController::ButtonClick();
  // The result may arrive after the window is gone, so the callback holds a Ref and checks it
  // instead of using this.
  eng::Ref<SystemNotEnough> self(this);
  auto result = [self, gold](bool watched) {
    SystemNotEnough* w = self.Get();
    if (!watched) {
      if (w) G::ShowNotificationAds(w->ToastParent(), kAdFailed);
      return;
    }
    // The bonus is the player's even if the window went away while the video played.
    const std::string term = gold ? "UIText/Main_UI_Coin" : "UIText/Main_UI_Gem";
    if (gold) G::totalCoin += kVideoCoin;
    else G::totalGem += kVideoGem;
    if (!w) return;
    // The toast needs the window's parent, so it is shown before the window is destroyed.
    G::ShowNotificationAds(w->ToastParent(), eng::Localization::Global().Get(term) +
                                                 (gold ? " +" + std::to_string(kVideoCoin) : " +" + std::to_string(kVideoGem)));
    eng::Destroy(w->gameObject());
  };
  // Without an ad service the press counts as an unwatched video: the failure toast appears and
  // the window stays open.
  if (AdsController* ads = App::Ad.Get()) ads->ShowRewardedAd(m_PlacementId, result);
  else result(false);
}
