/*
 * Shows the page of one bundle with its store prices, and keeps starting a purchase apart from
 * granting it. OpenFrom must run before OnStart, which picks the visible page by idPack. BuyPack
 * only asks the purchase service and changes nothing in the profile. Grant does that part: it is
 * static, writes the contents and the bought mark, then updates the open bundle windows and the
 * hub.
 */
#include "game/meta/SystemPack.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/meta/MainController.h"
#include "game/meta/MetaUi.h"
#include "game/services/IapController.h"

namespace {
using G = GameManager;

// Adds to a profile entry; an entry the stored profile lacks is left alone (logged).
void Add(std::vector<int>& v, size_t i, int amount, const char* what) {
  if (i < v.size()) v[i] += amount;
  else eng::Log::Warn("SystemPack: the profile has no ", what, "[", i, "]");
}

// One level more for a unit the bundle hands over, while it is below the cap.
void LevelUp(std::vector<int>& levels, size_t i, const char* what) {
  // A level at the cap stays as it is without a warning, and the rest of the bundle is still
  // handed over: 9 becomes 10, 10 remains 10.
  if (i < levels.size() && levels[i] < SystemPack::kMaxLevel) levels[i] += 1;
  else if (i >= levels.size()) eng::Log::Warn("SystemPack: the profile has no ", what, "[", i, "]");
}
}  // namespace

void SystemPack::OpenFrom(const HubScreenParams& params) {
  _main = params.main;
  idPack = params.option;
}

eng::Ref<eng::Text> SystemPack::PriceLabel(int b) const {
  // The order is that of the bundle ids and must match kBundles, or a price would land on another
  // bundle's page.
  const std::array<const eng::Ref<eng::Text>*, kPacks> labels = {&textPriceGem, &textPriceGold, &textPriceHp,
                                                                 &textPriceUnit, &textPriceHero};
  return b >= 0 && b < kPacks ? *labels[static_cast<size_t>(b)] : eng::Ref<eng::Text>();
}

eng::Ref<eng::Text> SystemPack::SaleLabel(int b) const {
  const std::array<const eng::Ref<eng::Text>*, kPacks> labels = {&textSalePriceGem, &textSalePriceGold,
                                                                 &textSalePriceHp, &textSalePriceUnit,
                                                                 &textSalePriceHero};
  return b >= 0 && b < kPacks ? *labels[static_cast<size_t>(b)] : eng::Ref<eng::Text>();
}

void SystemPack::OnStart() {
  if (eng::GameObject* panel = board.Get()) {
    panel->transform.SetLocalScale(kStartScale);
    eng::Tweens::Scale(*panel, kOpenScale, kOpenSeconds).SetEase(eng::Ease::Linear);
  }
  for (size_t i = 0; i < allPack.size(); ++i) MetaUi::SetActive(allPack[i], static_cast<int>(i) == idPack);
  for (int b = 0; b < kPacks; ++b) {
    // The buy button shows while the bundle's mark is 0; a profile too short to hold the mark
    // counts as not bought.
    MetaUi::SetActive(btnBuyPack.size() > static_cast<size_t>(b) ? btnBuyPack[static_cast<size_t>(b)]
                                                                  : eng::Ref<eng::GameObject>(),
                      static_cast<size_t>(b) < G::_promoPack.size() ? G::_promoPack[static_cast<size_t>(b)] == 0 : true);
    IapController* iap = App::Iap.Get();
    // The button state is already set by now, so without a purchase service only the price labels
    // keep their template text.
    if (!iap) continue;
    const Bundle& bundle = kBundles[static_cast<size_t>(b)];
    MetaUi::SetText(PriceLabel(b), iap->GetPriceOfProduct(bundle.product));
    if (auto sale = iap->GetPriceOfProduct(bundle.product, bundle.saleMultiplier)) MetaUi::SetText(SaleLabel(b), *sale);
  }
}

void SystemPack::BuyPack(int b) {
  if (b < 0 || b >= kPacks) return;
  if (IapController* iap = App::Iap.Get()) iap->Buy(kBundles[static_cast<size_t>(b)].product);
  else eng::Log::Warn("SystemPack: no purchase service; ", kBundles[static_cast<size_t>(b)].product, " not bought");
}

// Call it once per confirmed purchase, since each call adds the contents again.
void SystemPack::Grant(int b) {
  switch (b) {
    case 0:
      G::totalGem += 500;
      break;
    case 1:
      G::totalCoin += 80000;
      break;
    case 2:
      LevelUp(G::levelPet, 3, "levelPet");
      Add(G::itemSupport, 0, 6, "itemSupport");
      Add(G::itemSupport, 1, 6, "itemSupport");
      break;
    case 3:
      LevelUp(G::levelPet, 4, "levelPet");
      Add(G::itemSupport, 0, 2, "itemSupport");
      G::totalCoin += 30000;
      break;
    case 4:
      LevelUp(G::levelHero, 3, "levelHero");
      G::totalCoin += 120000;
      break;
    default:
      eng::Log::Warn("SystemPack: no bundle ", b, " to grant");
      // Leaving here keeps an unknown id from reaching the marks below.
      return;
  }
  const size_t i = static_cast<size_t>(b);
  // New entries are 0, so the bundles in between stay on offer: with two marks stored, granting
  // bundle 4 grows the list to five and sets only the last.
  if (i >= G::_promoPack.size()) G::_promoPack.resize(i + 1, 0);
  G::_promoPack[i] = 1;
  for (SystemPack* window : eng::FindObjectsOfType<SystemPack>())
    if (i < window->btnBuyPack.size()) MetaUi::SetActive(window->btnBuyPack[i], false);
  if (MainController* main = eng::FindObjectOfType<MainController>()) main->SetBtnPack();
}

void SystemPack::OnclickClose() {
  AudioController::ButtonClick();
  // The window lives on while it shrinks, so a second press must not start another close.
  if (closing_) return;
  closing_ = true;
  MetaUi::CloseWindow(gameObject(), board.Get(), [](eng::GameObject& panel) {
    return eng::Tweens::Scale(panel, kStartScale, kCloseSeconds).SetEase(eng::Ease::Linear);
  });
}
