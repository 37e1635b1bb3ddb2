#pragma once
// The bundle window, an overlay of the hub: one page per one-time bundle with its contents, its store price
// and a crossed-out "before" price, and the button that starts its purchase. The grant (Grant, also reached
// through the BuySuccess operations) is what the purchase service calls when the store confirms a bundle; it
// works whether or not a bundle window is open, and marks the bundle bought so it is never offered again.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/meta/HubScreen.h"

namespace eng {
class Text;
}
class MainController;

class SystemPack : public eng::Component, public HubScreen {
 public:
  static constexpr int kPacks = 5;
  static constexpr float kStartScale = 0.3f;
  static constexpr float kOpenScale = 1.1f;
  static constexpr float kOpenSeconds = 0.5f;
  static constexpr float kCloseSeconds = 0.25f;
  static constexpr int kMaxLevel = 10;  // a bundle raises a level only while it is below this

  // Product and crossed-out price multiplier by bundle id.
  struct Bundle {
    const char* product;
    float saleMultiplier;
  };
  static constexpr std::array<Bundle, kPacks> kBundles = {{
      {"Diamond Package", 3},
      {"Gold Package", 2},
      {"Health Package", 2},
      {"Unit Package", 3},
      {"Hero Package", 3},
  }};

  int idPack = 0;  // bundle shown, set by the hub
  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;
  std::vector<eng::Ref<eng::GameObject>> allPack;     // page by bundle id
  std::vector<eng::Ref<eng::GameObject>> btnBuyPack;  // buy button by bundle id
  eng::Ref<eng::Text> textPriceGem, textPriceGold, textPriceHp, textPriceUnit, textPriceHero;
  eng::Ref<eng::Text> textSalePriceGem, textSalePriceGold, textSalePriceHp, textSalePriceUnit, textSalePriceHero;
  // ---- given by the hub ----
  eng::Ref<MainController> _main;

  void OpenFrom(const HubScreenParams& params) override;

  void OnclickBuyPackGem() { BuyPack(0); }
  void OnclickBuyPackGold() { BuyPack(1); }
  void OnclickBuyPackHp() { BuyPack(2); }
  void OnclickBuyPackWing() { BuyPack(3); }
  void OnclickBuyPackHero3() { BuyPack(4); }
  void BuySuccessGem() { Grant(0); }
  void BuySuccessGold() { Grant(1); }
  void BuySuccessHp() { Grant(2); }
  void BuySuccessPackWing() { Grant(3); }
  void BuySuccessHero3() { Grant(4); }
  void OnclickClose();

  // Adds bundle b's contents to the profile and marks it bought; hides b's buy button in any open bundle
  // window and refreshes the hub's offer buttons. An id outside 0..4 does nothing (logged).
  static void Grant(int b);

  void OnStart() override;

 private:
  void BuyPack(int b);
  eng::Ref<eng::Text> PriceLabel(int b) const;
  eng::Ref<eng::Text> SaleLabel(int b) const;
  bool closing_ = false;
};
