#pragma once
// The shop, an overlay of the hub (and of the stage map) with three tabs: diamonds for real money or for a
// video, gold for diamonds or for a video, and battle support items for diamonds. A shortfall of diamonds
// opens the not-enough window under pointParent and charges nothing. Purchases started here still complete
// after the shop has closed (the purchase service grants them).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/meta/HubScreen.h"

namespace eng {
class Text;
}
class MainController;

class SystemShop : public eng::Component, public HubScreen {
 public:
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kGoneX = -2000;
  static constexpr int kQuestBuy = 30;    // system quest: presses on the diamond tab
  static constexpr int kQuestSpend = 3;   // daily quest: diamonds spent
  static constexpr int kVideoGem = 10;    // the free offers
  static constexpr int kVideoCoin = 1000;

  // The shop's own tables, by offer index.
  static constexpr std::array<const char*, 5> kGemProducts = {"80 Diamonds", "400 Diamonds", "800 Diamonds",
                                                             "1600 Diamonds", "4000 Diamonds"};
  static constexpr std::array<int, 4> kCoinOffers = {10000, 24000, 60000, 100000};  // gold for priceChangeGem[i]

  int idbtnShop = 0;  // tab shown on opening: 0 diamonds, 1 gold, 2 support items
  std::array<int, 4> priceChangeGem = {50, 100, 200, 300};
  std::array<int, 3> priceItemSupport = {30, 20, 100};  // health potion, mana potion, ally call

  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;
  std::vector<eng::Ref<eng::GameObject>> btnOn, btnOFF, allShop;  // per tab
  eng::Ref<eng::Text> textGem, textCoin;
  std::array<eng::Ref<eng::Text>, 5> txtPriceGem;  // objects txtPriceGem1 .. txtPriceGem5
  // How many of each support item the player holds (objects textItemSupport0 .. 2), so a buyer sees the stock grow.
  std::array<eng::Ref<eng::Text>, 3> textItemSupport;
  // ---- given by the opener ----
  eng::Ref<MainController> _main;       // empty when the stage map opened the shop
  eng::Ref<eng::GameObject> pointParent;  // parent of the not-enough window

  void InitParam(MainController* main, eng::GameObject* pointParent);
  void OpenFrom(const HubScreenParams& params) override;

  void OnclickbtnAllShop(int idbtn);
  void OnclickBuyGem(int idBuy);
  void OnclickBuyCoin(int idBuy);
  void OnclickBuySupport(int idBuy);
  void OnclickClose();

  void OnStart() override;
  void Update() override;

 private:
  // Where the videos' toasts go, success or failure: the hub's pointMid2 (else pointParent), above the shop. Under
  // the hub's pointMid a failure would lie beneath the open shop, unseen.
  eng::Ref<eng::GameObject> ToastParent() const;
  // Takes `price` diamonds and counts them for the daily quest; false (not-enough window) when short.
  bool Spend(int price);
  bool closing_ = false;
};
