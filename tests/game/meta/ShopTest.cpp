// The shop and the not-enough window over the hub: every offer's price and grant, the videos, the quest
// counts, the shortfalls, the store products, and the not-enough window's ways out.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/meta/SelectMapController.h"
#include "game/meta/SystemShop.h"
#include "game/meta/SystemShopPiece.h"
#include "platform/NativeAlert.h"
#include "tests/game/meta/ShopFixture.h"

namespace {

// The three numbers are changes measured across the press, not totals, and `toast` must equal a
// live toast's text exactly. `quest30` is the step expected in the progress of `System(30)`.
struct VideoCase {
  const char* button;
  int gemGained, coinGained, quest30;
  const char* toast;
};

class ShopTest : public ShopFixture {
 protected:
  // Needs `OpenHub()` first, because the hub and the new shop are both dereferenced without a
  // check. The 0.3 s lets the board finish sliding in, so positions and buttons are read at rest.
  SystemShop& OpenShop(int tab) {
    Hub().ShowShop(tab);
    engine_.StepSeconds(0.3f);
    return *Find<SystemShop>();
  }
  // Presses a free offer of a freshly opened shop and checks what it gave, the quest count and the toast.
  void CheckVideo(const VideoCase& c) {
    SCOPED_TRACE(c.button);
    // The tab follows from the button's name: "btnBuyGemVideo" contains "Gem" and opens tab 0,
    // while "btnBuyCoinVideo" opens tab 1.
    SystemShop& shop = OpenShop(std::string(c.button).find("Gem") != std::string::npos ? 0 : 1);
    engine_.StepSeconds(1.2f);  // the next video becomes available, if any
    // The baselines are taken after the wait and just before the press, so the differences below
    // hold only what this one press did. The quest count carries over between cases and has to be
    // compared this way.
    const int gem = G::totalGem, coin = G::totalCoin, quest = System(30).progress;
    ASSERT_TRUE(Click(c.button));
    engine_.StepSeconds(1.2f);  // the test video runs 1 s; its toast is still up
    EXPECT_EQ(G::totalGem - gem, c.gemGained);
    EXPECT_EQ(G::totalCoin - coin, c.coinGained);
    EXPECT_EQ(System(30).progress - quest, c.quest30);
    std::vector<std::string> toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), c.toast), toasts.end());
    eng::GameObject* toast = ToastReading(c.toast);
    // A failed ASSERT returns from this helper only, so the calling test's loop would still go on
    // to its next case.
    ASSERT_NE(toast, nullptr);
    // Drawing order is compared by child positions from the root down: a toast at path {0, 3} is
    // above a shop at {0, 2}, whatever lies deeper in either.
    EXPECT_TRUE(DrawnAbove(*toast, shop.gameObject())) << "the toast shows over the open shop";
    shop.OnclickClose();
    // The wait keeps the cases apart. Both failing videos show the same text, so a toast left over
    // from the first would satisfy the second one's check.
    engine_.StepSeconds(3);  // shop and toasts gone
  }
};

TEST_F(ShopTest, OpensOnTheAskedTabWithStorePrices) {
  OpenHub();
  SystemShop& shop = OpenShop(1);
  EXPECT_EQ(shop.gameObject().Parent(), Hub().pointMid2.Get());
  EXPECT_NEAR(shop.board->rect.anchoredPosition.x, 0, 1e-3);
  EXPECT_FALSE(shop.allShop[0]->ActiveSelf());
  EXPECT_TRUE(shop.allShop[1]->ActiveSelf());
  EXPECT_TRUE(shop.btnOn[1]->ActiveSelf());
  EXPECT_FALSE(shop.btnOFF[1]->ActiveSelf());
  EXPECT_EQ(TextOf(shop.txtPriceGem[0]), "$0.99");
  EXPECT_EQ(TextOf(shop.txtPriceGem[4]), "$49.99");
  // Switching tabs has to hide the old page as well as show the new one, so both are checked.
  ASSERT_TRUE(Click("btnAllShop2"));
  EXPECT_TRUE(shop.allShop[2]->ActiveSelf());
  EXPECT_FALSE(shop.allShop[1]->ActiveSelf());
}

TEST_F(ShopTest, DiamondOffersChargeTheirPriceAndCountForDailyQuest3) {
  struct Case {
    const char* button;
    int gem;  // diamonds before
    int gemAfter, coinGained, healthGained, manaGained, allyGained;
  };
  // The price is the difference between the two diamond columns: btnBuyCoin1 goes from 150 to 50
  // and costs 100, btnBuySupport1 from 25 to 5 and costs 20. Rows that end at 0 prove that a
  // balance equal to the price is enough.
  const Case cases[] = {
      {"btnBuyCoin0", 50, 0, 10000, 0, 0, 0},
      {"btnBuyCoin1", 150, 50, 24000, 0, 0, 0},
      {"btnBuyCoin2", 200, 0, 60000, 0, 0, 0},
      {"btnBuyCoin3", 300, 0, 100000, 0, 0, 0},  // exactly enough
      {"btnBuySupport0", 30, 0, 0, 1, 0, 0},
      {"btnBuySupport1", 25, 5, 0, 0, 1, 0},
      {"btnBuySupport2", 100, 0, 0, 0, 0, 1},
  };
  OpenHub();
  SystemShop& shop = OpenShop(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // One shop serves all the cases, so each starts by setting both balances and the stock again.
    // The stock of {1, 1, 0} is where the 1 in the expected health and mana counts comes from.
    G::totalGem = c.gem;
    G::totalCoin = 1000;
    G::itemSupport = {1, 1, 0};
    int daily = Daily(3).progress;
    shop.OnclickbtnAllShop(std::string(c.button).find("Support") != std::string::npos ? 2 : 1);
    ASSERT_TRUE(Click(c.button));
    EXPECT_EQ(G::totalGem, c.gemAfter);
    EXPECT_EQ(G::totalCoin, 1000 + c.coinGained);
    EXPECT_EQ(G::itemSupport, (std::vector<int>{1 + c.healthGained, 1 + c.manaGained, c.allyGained}));
    // The quest moves by the diamonds spent, not by the number of purchases: the 150 to 50 row
    // must add 100. Its progress is never reset here, hence the difference.
    EXPECT_EQ(Daily(3).progress - daily, c.gem - c.gemAfter);
    EXPECT_EQ(NotEnough(), nullptr);
    // The cards are read only after a frame has run, because their texts need not change within
    // the press itself.
    engine_.StepFrames(1);  // the support cards show the stock the purchase left
    for (size_t i = 0; i < shop.textItemSupport.size(); ++i) {
      eng::Text* owned = shop.textItemSupport[i].Get();
      ASSERT_NE(owned, nullptr) << "support item " << i;
      EXPECT_EQ(owned->GetText(), "x" + std::to_string(G::itemSupport[i])) << "support item " << i;
    }
  }
}

TEST_F(ShopTest, TooFewDiamondsOpenTheNotEnoughWindowAndChargeNothing) {
  OpenHub();
  SystemShop& shop = OpenShop(1);
  for (const char* button : {"btnBuyCoin3", "btnBuySupport2"}) {
    SCOPED_TRACE(button);
    // 99 is short of both prices, 300 for btnBuyCoin3 and 100 for btnBuySupport2. For the second
    // it is a single diamond too few, which tests the edge of the comparison.
    G::totalGem = 99;
    G::totalCoin = 1000;
    G::itemSupport = {1, 1, 0};
    shop.OnclickbtnAllShop(std::string(button).find("Support") != std::string::npos ? 2 : 1);
    ASSERT_TRUE(Click(button));
    SystemNotEnough* w = NotEnough();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject().Parent(), Hub().pointMid2.Get());
    // Type 0 is the diamond shortfall and type 1 the gold one. The type goes with the message and
    // with which of the two video buttons is active.
    EXPECT_EQ(w->m_Type, 0);
    EXPECT_EQ(w->m_PlacementId, "need_gem");
    EXPECT_EQ(TextOf(w->txtMessage), "Not enough diamonds!");
    EXPECT_TRUE(w->btnGemAds->ActiveSelf());
    EXPECT_FALSE(w->btnGoldAds->ActiveSelf());
    EXPECT_EQ(G::totalGem, 99);
    EXPECT_EQ(G::totalCoin, 1000);
    EXPECT_EQ(G::itemSupport, (std::vector<int>{1, 1, 0}));
    w->OnClickClose();
    // The frame lets the closed window go, so that `NotEnough()` in the next turn finds the new
    // window and not this one.
    engine_.StepFrames(1);
  }
}

TEST_F(ShopTest, AProfileWithoutTheThirdCounterSellsNoAllyCall) {
  OpenHub();
  SystemShop& shop = OpenShop(2);
  G::itemSupport = {4, 4};  // a damaged or foreign profile
  G::totalGem = 500;
  // Index 2 lies just past the two stored counters and 7 far past them. With 500 diamonds at hand
  // the price of 100 is covered, so the refusal can only come from the index, and the list must
  // not grow either.
  shop.OnclickBuySupport(2);
  shop.OnclickBuySupport(7);
  EXPECT_EQ(G::totalGem, 500);
  EXPECT_EQ(G::itemSupport, (std::vector<int>{4, 4}));
}

TEST_F(ShopTest, WatchedFreeVideosGiveTheirFixedBonus) {
  OpenHub();
  // The diamond video also moves quest 30 by one, and the gold video leaves it alone.
  const VideoCase cases[] = {
      {"btnBuyGemVideo", 10, 0, 1, "Diamonds +10"},
      {"btnBuyCoinVideo", 0, 1000, 0, "Gold +1000"},
  };
  for (const VideoCase& c : cases) CheckVideo(c);
}

TEST_F(ShopTest, UnavailableVideosGiveNothingButTheDiamondPressStillCounts) {
  AdScript ads;
  ads.rewardedAvailable = false;
  OpenHub(Store(), ads);
  // Quest 30 still gains 1 in the first row: it counts the press on the diamond offer, whether or
  // not a video can be shown.
  const VideoCase cases[] = {
      {"btnBuyGemVideo", 0, 0, 1, "Failed! Please try again later!"},
      {"btnBuyCoinVideo", 0, 0, 0, "Failed! Please try again later!"},
  };
  for (const VideoCase& c : cases) CheckVideo(c);
}

TEST_F(ShopTest, ADiamondProductArrivesWhenTheStoreConfirmsAndIsSavedAtOnce) {
  OpenHub();
  OpenShop(0);
  G::totalGem = 5;
  const int quest = System(30).progress;
  ASSERT_TRUE(Click("btnBuyGem1"));  // "400 Diamonds"
  EXPECT_EQ(G::totalGem, 5) << "nothing before the store confirms";
  EXPECT_TRUE(Shown("StoreSheet"));
  // The store's answer comes in later frames, never inside the click, which is why the balance was
  // still 5 above.
  engine_.StepFrames(3);
  // The title in the store's message is not the amount granted: the balance goes from 5 to 605, a
  // gain of 600.
  EXPECT_EQ(G::totalGem, 605);
  // This reads the file through a separate connection, so it passes only if the purchase was
  // committed without waiting for a later save. A missing key would read -12345.
  EXPECT_EQ(SavedInt("totalGem"), 605);
  EXPECT_EQ(System(30).progress - quest, 2) << "the press and the confirmation";
  ASSERT_FALSE(NativeAlert::Get().History().empty());
  EXPECT_EQ(NativeAlert::Get().History().back().message,
            "The purchase of product 400 Diamonds has completed successfully.");
}

TEST_F(ShopTest, TheNotEnoughWindowLeadsToTheShopAndPaysItsVideo) {
  OpenHub();
  G::ShowNotEnough("need_gold", 1, Hub().pointMid);
  SystemNotEnough* w = NotEnough();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(TextOf(w->txtMessage), "Not enough gold!");
  EXPECT_TRUE(w->btnGoldAds->ActiveSelf());
  EXPECT_FALSE(w->btnGemAds->ActiveSelf());

  ASSERT_TRUE(Click("btnShop", &w->gameObject()));
  engine_.StepSeconds(0.3f);
  SystemShop* shop = Find<SystemShop>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->allShop[1]->ActiveSelf()) << "the gold tab";
  // The pointer is compared with `w` to show that the same window survived, not that another one
  // was opened.
  EXPECT_EQ(NotEnough(), w) << "the window stays";

  const int coin = G::totalCoin;
  ASSERT_TRUE(Click("btnGoldAds", &w->gameObject()));
  // Two seconds cover the 1 s video and the closing of the window, and the toast is still up
  // afterwards.
  engine_.StepSeconds(2);
  EXPECT_EQ(G::totalCoin, coin + 1000);
  EXPECT_EQ(NotEnough(), nullptr) << "closed after the video";
  std::vector<std::string> toasts = Toasts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Gold +1000"), toasts.end());
}

// Under the hub's pointMid, and under pointMid2 where the upgrade screens open it over themselves.
TEST_F(ShopTest, AFailedNotEnoughVideoKeepsTheWindow) {
  AdScript ads;
  ads.rewardedAvailable = false;
  OpenHub(Store(), ads);
  for (bool overAScreen : {false, true}) {
    SCOPED_TRACE(overAScreen ? "pointMid2" : "pointMid");
    G::ShowNotEnough("need_gem", 0, overAScreen ? Hub().pointMid2 : Hub().pointMid);
    SystemNotEnough* w = NotEnough();
    ASSERT_NE(w, nullptr);
    const int gem = G::totalGem;
    ASSERT_TRUE(Click("btnGemAds", &w->gameObject()));
    engine_.StepSeconds(1);
    EXPECT_EQ(G::totalGem, gem);
    EXPECT_EQ(NotEnough(), w);
    std::vector<std::string> toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Failed! Please try again later!"), toasts.end());
    eng::GameObject* toast = ToastReading("Failed! Please try again later!");
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(DrawnAbove(*toast, w->gameObject())) << "the failure shows over the window it answers";
    w->OnClickClose();
    // The second pass looks for the same failure text, so this toast has to be gone before it
    // starts.
    engine_.StepSeconds(3);  // window and toast gone
  }
}

TEST_F(ShopTest, OnTheMapTheShopOpensButTheNotEnoughShopButtonDoesNothing) {
  G::Tutorial = 20;
  PurchaseService::Get().SetScript(Store());
  StartServices();
  Enter("SelectMap");
  SelectMapController* map = Find<SelectMapController>();
  ASSERT_TRUE(Click("btnAddShopCoin"));
  engine_.StepSeconds(0.3f);
  SystemShop* shop = Find<SystemShop>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->gameObject().Parent(), map->pointMid.Get());
  EXPECT_TRUE(shop->allShop[1]->ActiveSelf());
  // Without diamonds the 50 that btnBuyCoin0 costs cannot be paid, which is what brings up the
  // window on the map.
  G::totalGem = 0;
  ASSERT_TRUE(Click("btnBuyCoin0"));
  SystemNotEnough* w = NotEnough();
  ASSERT_NE(w, nullptr);
  w->OnClickShop();
  engine_.StepFrames(2);
  // The shop opened above is still there, so a count of one means that the press neither added a
  // second shop nor closed the first.
  EXPECT_EQ(eng::FindObjectsOfType<SystemShop>().size(), 1u);
}

}  // namespace
