/*
 * Runs the shop's three tabs, each with its own way to pay. Offers priced in diamonds go through
 * Spend, which charges before the caller grants the goods; index -1 on the diamond and gold tabs
 * asks for a rewarded video whose callback grants them; real-money offers are handed to the
 * purchase service. Balances and item counters live in GameManager, and Update rewrites the labels
 * from them, so the handlers change the numbers and refresh no text themselves. OpenFrom must come
 * before OnStart, which reads idbtnShop to pick the opening tab.
 */
#include "game/meta/SystemShop.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/Placement.h"
#include "game/meta/MainController.h"
#include "game/meta/MetaUi.h"
#include "game/services/AdOfferTexts.h"
#include "game/services/AdsController.h"
#include "game/services/IapController.h"

namespace {
using G = GameManager;

void Toast(const eng::Ref<eng::GameObject>& parent, const char* term, int amount) {
  G::ShowNotificationAds(parent, eng::Localization::Global().Get(term) + " +" + std::to_string(amount));
}
}  // namespace

void SystemShop::InitParam(MainController* main, eng::GameObject* parent) {
  _main = eng::Ref<MainController>(main);
  pointParent = eng::Ref<eng::GameObject>(parent);
}

void SystemShop::OpenFrom(const HubScreenParams& params) {
  InitParam(params.main.Get(), params.pointParent.Get());
  // A negative option means no particular tab was asked for, so idbtnShop keeps its value; an
  // option of 1 opens on gold.
  if (params.option >= 0) idbtnShop = params.option;
}

void SystemShop::OnStart() {
  if (eng::GameObject* panel = board.Get()) MetaUi::SlideX(*panel, 0, kSlideSeconds, eng::Ease::Linear);
  // Reuses the press handler, so opening the shop also plays the button click.
  OnclickbtnAllShop(idbtnShop);
  if (IapController* iap = App::Iap.Get())
    for (size_t i = 0; i < txtPriceGem.size(); ++i) MetaUi::SetText(txtPriceGem[i], iap->GetPriceOfProduct(kGemProducts[i]));
}

void SystemShop::Update() {
  MetaUi::SetText(textCoin, std::to_string(G::totalCoin));
  MetaUi::SetText(textGem, std::to_string(G::totalGem));
  // A profile with fewer counters than labels shows "x0" for the missing ones.
  for (size_t i = 0; i < textItemSupport.size(); ++i)
    MetaUi::SetText(textItemSupport[i], "x" + std::to_string(i < G::itemSupport.size() ? G::itemSupport[i] : 0));
}

void SystemShop::OnclickbtnAllShop(int idbtn) {
  AudioController::ButtonClick();
  // The lists are walked separately, so they may differ in length. An idbtn that matches no tab
  // hides all the pages and leaves the unselected looks on.
  for (size_t i = 0; i < btnOn.size(); ++i) MetaUi::SetActive(btnOn[i], static_cast<int>(i) == idbtn);
  for (size_t i = 0; i < btnOFF.size(); ++i) MetaUi::SetActive(btnOFF[i], static_cast<int>(i) != idbtn);
  for (size_t i = 0; i < allShop.size(); ++i) MetaUi::SetActive(allShop[i], static_cast<int>(i) == idbtn);
}

eng::Ref<eng::GameObject> SystemShop::ToastParent() const {
  if (MainController* main = _main.Get()) return main->pointMid2;
  return pointParent;
}

void SystemShop::OnclickBuyGem(int idBuy) {
  AudioController::ButtonClick();
  // The quest counts the press itself, whatever the purchase or the video then does.
  EventManager::TriggerEvent("MissionSystem", kQuestBuy, 1);
  if (idBuy == -1) {
    // The video can outlast the shop, so the callback holds a Ref and checks it instead of using a
    // bare pointer.
    eng::Ref<SystemShop> self(this);
    auto result = [self](bool watched) {
      SystemShop* shop = self.Get();
      if (!watched) {
        if (shop) G::ShowNotificationAds(shop->ToastParent(), kAdFailed);
        return;
      }
      // Granted before the shop is looked at: if the player has closed it meanwhile, the diamonds
      // still arrive and just the toast is dropped.
      G::totalGem += kVideoGem;
      if (shop) Toast(shop->ToastParent(), "UIText/Main_UI_Gem", kVideoGem);
    };
    // Without an ad service the same callback runs at once with false, so the press is answered by
    // the failure toast.
    if (AdsController* ads = App::Ad.Get()) ads->ShowRewardedAd(Placement::SHOP_GEM, result);
    else result(false);
    return;
  }
  if (idBuy < 0 || idBuy >= static_cast<int>(kGemProducts.size())) return;
  if (IapController* iap = App::Iap.Get()) iap->Buy(kGemProducts[static_cast<size_t>(idBuy)]);
  else eng::Log::Warn("SystemShop: no purchase service; ", kGemProducts[static_cast<size_t>(idBuy)], " not bought");
}

// Nothing here can undo a charge, so callers check the index and the place for the goods first. A
// balance equal to the price is enough: 50 diamonds pay for a price of 50 and leave 0.
bool SystemShop::Spend(int price) {
  if (G::totalGem < price) {
    G::ShowNotEnough(Placement::NEED_GEM, 0, pointParent);
    return false;
  }
  G::totalGem -= price;
  EventManager::TriggerEvent("MissionDaily", kQuestSpend, price);
  return true;
}

void SystemShop::OnclickBuyCoin(int idBuy) {
  AudioController::ButtonClick();
  if (idBuy == -1) {
    eng::Ref<SystemShop> self(this);
    auto result = [self](bool watched) {
      SystemShop* shop = self.Get();
      if (!watched) {
        if (shop) G::ShowNotificationAds(shop->ToastParent(), kAdFailed);
        return;
      }
      G::totalCoin += kVideoCoin;
      if (shop) Toast(shop->ToastParent(), "UIText/Main_UI_Coin", kVideoCoin);
    };
    if (AdsController* ads = App::Ad.Get()) ads->ShowRewardedAd(Placement::SHOP_GOLD, result);
    else result(false);
    return;
  }
  if (idBuy < 0 || idBuy >= static_cast<int>(priceChangeGem.size())) return;
  const size_t i = static_cast<size_t>(idBuy);
  // One index serves both tables, which must stay in step: offer 1 takes 100 diamonds and gives
  // 24000 gold.
  if (Spend(priceChangeGem[i])) G::totalCoin += kCoinOffers[i];
}

void SystemShop::OnclickBuySupport(int idBuy) {
  AudioController::ButtonClick();
  if (idBuy < 0 || idBuy >= static_cast<int>(priceItemSupport.size())) return;
  const size_t i = static_cast<size_t>(idBuy);
  // A profile without a counter for this item has nothing to put the purchase in: charge nothing.
  if (i >= G::itemSupport.size()) {
    eng::Log::Warn("SystemShop: the profile keeps no support item ", idBuy, "; nothing sold");
    return;
  }
  if (Spend(priceItemSupport[i])) G::itemSupport[i] += 1;
}

void SystemShop::OnclickClose() {
  AudioController::ButtonClick();
  // Further presses while the panel slides out still click but do not start a second close.
  if (closing_) return;
  closing_ = true;
  MetaUi::CloseWindow(gameObject(), board.Get(), [](eng::GameObject& panel) {
    return MetaUi::SlideX(panel, kGoneX, kSlideSeconds, eng::Ease::Linear);
  });
}
