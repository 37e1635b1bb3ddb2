// The purchase controller over the store stand-in: each way a purchase can end (bought, cancelled, failed,
// store not initialised, no network), a press while one is open, prices, and the hand-over of transactions
// a previous run left unfinished (granted once, never twice).
#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "game/core/App.h"
#include "game/services/IapController.h"
#include "platform/NativeAlert.h"
#include "platform/TransactionRecord.h"
#include "tests/game/meta/ShopFixture.h"

namespace {

// Adds to the shop fixture a start of the services under a chosen store script, and a view of the
// native alerts shown so far.
class IapControllerTest : public ShopFixture {
 protected:
  IapController& Start(const StoreScript& store) {
    G::Tutorial = 20;
    // The script must be in place before the services start, because the controller opens the
    // store in the frames that follow.
    PurchaseService::Get().SetScript(store);
    StartServices();
    engine_.StepFrames(2);  // the controller starts the store; unfinished transactions arrive
    return *App::Iap.Get();
  }
  // Returns the whole history, oldest first, so a test that makes several purchases has to compare
  // sizes before and after.
  static std::vector<std::string> Alerts() {
    std::vector<std::string> out;
    for (const auto& a : NativeAlert::Get().History()) out.push_back(a.message);
    return out;
  }
};

TEST_F(IapControllerTest, EachWayAPurchaseEnds) {
  struct Case {
    const char* name;
    const char* words;
    int gemGained;
    bool sheet;
    const char* alert;  // "" = none
  };
  const Case cases[] = {
      {"bought", "buy", 80, true, "The purchase of product 80 Diamonds has completed successfully."},
      {"cancelled", "cancel", 0, true, ""},
      {"failed", "fail", 0, true, ""},
      {"no network", "buy,no-network", 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto script = StoreScript::Parse(c.words, error);
    ASSERT_TRUE(script);
    // Only the first case starts the services. Later cases find the controller alive and just swap
    // the store script under it.
    if (!App::Iap) Start(*script);
    PurchaseService::Get().SetScript(*script);
    IapController& iap = *App::Iap.Get();
    // Gems and alerts pile up over the cases, so each case measures its own difference from here.
    const int gem = G::totalGem;
    const size_t alerts = Alerts().size();
    iap.Buy("80 Diamonds");
    // Sampled right after Buy, before any frame runs, because the scripted answer closes the sheet
    // during the steps below.
    const bool sawSheet = Shown("StoreSheet");
    engine_.StepFrames(3);
    EXPECT_EQ(sawSheet, c.sheet);
    EXPECT_EQ(G::totalGem - gem, c.gemGained);
    EXPECT_FALSE(iap.IsPurchasePending());
    std::vector<std::string> now = Alerts();
    if (*c.alert) {
      ASSERT_EQ(now.size(), alerts + 1);
      EXPECT_EQ(now.back(), c.alert);
    } else {
      EXPECT_EQ(now.size(), alerts);
    }
    // Reachability belongs to the device and not to the script, so it is put back here to keep a
    // no-network case from spoiling a later one.
    Device::Get().SetInternetReachable(true);
  }
}

TEST_F(IapControllerTest, AStoreThatNeverInitialisedSaysSo) {
  StoreScript store;
  store.initialises = false;
  IapController& iap = Start(store);
  iap.Buy("80 Diamonds");
  EXPECT_FALSE(Shown("StoreSheet"));
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0], "The purchase of product has not been initialized.");
  EXPECT_EQ(NativeAlert::Get().History()[0].title, "Defence Hero");
  EXPECT_EQ(iap.GetPriceOfProduct("Gold Package"), "$1.99") << "the configured text";
  // The form with a quantity has no configured text to fall back on, so it yields no value while
  // the store is not initialised.
  EXPECT_FALSE(iap.GetPriceOfProduct("Gold Package", 2));
}

TEST_F(IapControllerTest, APressWhileAPurchaseIsOpenStartsNoSecond) {
  // With the Person answer the sheet stays open until the test clicks a button, which keeps the
  // first purchase pending while the second is tried.
  IapController& iap = Start(Store(StoreScript::Answer::Person));
  const int gem = G::totalGem;
  iap.Buy("80 Diamonds");
  // Dropped, not queued: after the first purchase completes, the gain is 80 gems and no other
  // sheet opens.
  iap.Buy("4000 Diamonds");
  engine_.StepFrames(2);
  EXPECT_TRUE(iap.IsPurchasePending());
  ASSERT_TRUE(Click("StoreBuy"));
  engine_.StepFrames(2);
  EXPECT_EQ(G::totalGem, gem + 80);
  EXPECT_FALSE(Shown("StoreSheet")) << "no second sheet followed";
  // Once the first purchase has finished, the same product can be bought again, so the pending
  // state was released.
  iap.Buy("4000 Diamonds");
  EXPECT_TRUE(Shown("StoreSheet"));
}

TEST_F(IapControllerTest, UnfinishedTransactionsOfTheLastRunAreGrantedOnceAtStart) {
  int64_t granted = 0;
  {
    TransactionRecord book(dataDir_);
    book.AddConfirmed("800 Diamonds");
    // The id is kept so that this one transaction can be marked as granted in the profile below.
    granted = book.AddConfirmed("Gold Package").id;
    book.AddConfirmed("Bogus Product");  // the game does not sell it
  }
  // The last run saved the gold bundle's grant but died before the store heard back.
  {
    eng::SettingsStore profile(dataDir_);
    // Granted ids are saved with the profile. At start the controller must skip the grant for an
    // id listed here, yet still finish the transaction with the store.
    profile.SetIntArray(IapController::kGrantedKey, {static_cast<int>(granted)});
    ASSERT_TRUE(profile.Commit());
  }
  G::totalGem = 0;
  G::totalCoin = 0;
  const int quest = System(30).progress;
  Start(Store());
  // The gems come from the 800 Diamonds transaction alone: the gold bundle was already granted and
  // the bogus product is not sold.
  EXPECT_EQ(G::totalGem, 1600);
  EXPECT_EQ(G::totalCoin, 0) << "already granted last run";
  // Three transactions are finished but one is granted, so the quest moves by one step.
  EXPECT_EQ(System(30).progress - quest, 1);
  EXPECT_EQ(SavedInt("totalGem"), 1600);
  EXPECT_TRUE(PurchaseService::Get().Unacknowledged().empty()) << "all three finished";
}

TEST_F(IapControllerTest, PricesComeFromTheStoreAndUnknownNamesHaveNone) {
  IapController& iap = Start(Store());
  EXPECT_EQ(iap.Products.size(), 10u);
  EXPECT_EQ(iap.GetPriceOfProduct("1600 Diamonds"), "$19.99");
  // The quantity multiplies the unit price: 3 times 4.99 is 14.97.
  EXPECT_EQ(iap.GetPriceOfProduct("Unit Package", 3), "USD14.97");
  // An unknown name gives an empty string here, while the form with a quantity gives no value at
  // all.
  EXPECT_EQ(iap.GetPriceOfProduct("Bogus"), "");
  EXPECT_FALSE(iap.GetPriceOfProduct("Bogus", 2));
  EXPECT_FALSE(IapController::Grant("Bogus"));
  const int gem = G::totalGem;
  iap.Buy("Bogus");  // the store refuses it: nothing pending, nothing granted
  EXPECT_FALSE(iap.IsPurchasePending());
  engine_.StepFrames(2);
  EXPECT_EQ(G::totalGem, gem);
}

}  // namespace
