// The bundle window over the hub: each bundle's grant through the store, its "bought" mark and the hub's
// offer buttons, the description lines, store and crossed-out prices, and a confirmation after closing.
#include <gtest/gtest.h>

#include "engine/i18n/Localization.h"
#include "game/meta/MetaUi.h"
#include "game/meta/SetValuePack.h"
#include "game/meta/SystemPack.h"
#include "tests/game/meta/ShopFixture.h"

namespace {

// The tests buy bundles through the real window over the hub, with a scripted store that confirms
// a few frames or a set time later. The grant then changes the static profile, saves it, and hides
// the offer both in the window and on the hub. Grant can also be called without a window, which is
// what lets a late confirmation still pay out. The hub must be open before OpenPack is used.
class PackTest : public ShopFixture {
 protected:
  // Opens the window the way the hub does and gives it 0.6 s to come up before looking it up. The
  // reference is good only until that window closes.
  SystemPack& OpenPack(int id) {
    Hub().OnclickPack(id);
    engine_.StepSeconds(0.6f);
    return *Find<SystemPack>();
  }
};

TEST_F(PackTest, EachBundleGrantsItsContentsIsSavedAtOnceAndIsNotOfferedAgain) {
  struct Case {
    int id;
    int gem, coin;
    std::vector<int> levelPet, levelHero, itemSupport;
  };
  // From a profile with 0 diamonds, 0 gold, no pets, hero 3 locked and one potion of each kind.
  const Case cases[] = {
      {0, 500, 0, {0, 0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0}},
      {1, 0, 80000, {0, 0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0}},
      {2, 0, 0, {0, 0, 0, 1, 0}, {1, 0, 0, 0}, {7, 7, 0}},
      {3, 0, 30000, {0, 0, 0, 0, 1}, {1, 0, 0, 0}, {3, 1, 0}},
      {4, 0, 120000, {0, 0, 0, 0, 0}, {1, 0, 0, 1}, {1, 1, 0}},
  };
  // One hub serves all five cases, so each case sets the whole profile back before it buys.
  OpenHub();
  for (const Case& c : cases) {
    SCOPED_TRACE("bundle " + std::to_string(c.id));
    G::totalGem = 0;
    G::totalCoin = 0;
    G::levelPet = std::vector<int>(5, 0);
    G::levelHero = {1, 0, 0, 0};
    G::itemSupport = {1, 1, 0};
    G::_promoPack = std::vector<int>(6, 0);
    // The entry draw may have left this offer hidden, and the later check that the purchase hides
    // it would then pass without proving anything.
    MetaUi::SetActive(Hub().btnAllPack[static_cast<size_t>(c.id)], true);
    SystemPack& w = OpenPack(c.id);
    ASSERT_TRUE(Click("btnBuyPack" + std::to_string(c.id)));
    // The store's confirmation arrives on a later frame than the press, so the grant cannot be
    // checked right after the click.
    engine_.StepFrames(3);
    EXPECT_EQ(G::totalGem, c.gem);
    EXPECT_EQ(G::totalCoin, c.coin);
    EXPECT_EQ(G::levelPet, c.levelPet);
    EXPECT_EQ(G::levelHero, c.levelHero);
    // The grant adds to what is owned: bundle 2 takes one potion of each of the first two kinds to
    // 1 + 6 = 7, and bundle 3 takes only the first kind to 1 + 2 = 3.
    EXPECT_EQ(G::itemSupport, c.itemSupport);
    EXPECT_EQ(G::_promoPack[static_cast<size_t>(c.id)], 1);
    EXPECT_EQ(SavedArray("_promoPack")[static_cast<size_t>(c.id)], 1) << "saved with the grant";
    EXPECT_EQ(SavedInt("totalCoin"), c.coin);
    EXPECT_FALSE(w.btnBuyPack[static_cast<size_t>(c.id)]->ActiveSelf());
    EXPECT_FALSE(Hub().btnAllPack[static_cast<size_t>(c.id)]->ActiveSelf());
    std::vector<int> offered = Hub().OfferedPacks();
    EXPECT_EQ(std::find(offered.begin(), offered.end(), c.id), offered.end());
    w.OnclickClose();
    // The window needs time to go away. If it were still there, the next case's lookup could
    // return the old one.
    engine_.StepSeconds(0.5f);
    EXPECT_EQ(Find<SystemPack>(), nullptr);
  }
}

TEST_F(PackTest, TheHealthBundleOnAMaxedPetStillGivesThePotions) {
  G::levelPet = {0, 0, 0, 10, 0};
  G::itemSupport = {0, 0, 0};
  // Called directly, with neither hub nor window open. The pet stays at its cap of 10, while the
  // potions go from 0 to 6 and the bundle is still marked as bought.
  SystemPack::Grant(2);
  EXPECT_EQ(G::levelPet[3], 10);
  EXPECT_EQ(G::itemSupport, (std::vector<int>{6, 6, 0}));
  EXPECT_EQ(G::_promoPack[2], 1);
  SystemPack::Grant(9);  // no such bundle
  EXPECT_EQ(G::_promoPack, (std::vector<int>{0, 0, 1, 0, 0, 0}));
}

TEST_F(PackTest, AConfirmationAfterTheWindowClosedStillGrants) {
  StoreScript store = Store();
  // The confirmation takes 1 s, and the window is already gone 0.5 s after closing. The grant
  // therefore arrives with no window to handle it.
  store.confirmSeconds = 1;
  OpenHub(store);
  G::totalCoin = 0;
  SystemPack& w = OpenPack(1);
  ASSERT_TRUE(Click("btnBuyPack1"));
  w.OnclickClose();
  engine_.StepSeconds(0.5f);
  ASSERT_EQ(Find<SystemPack>(), nullptr);
  engine_.StepSeconds(1);
  EXPECT_EQ(G::totalCoin, 80000);
  EXPECT_EQ(G::_promoPack[1], 1);
}

TEST_F(PackTest, ShowsTheContentLinesAndTheStoreAndCrossedOutPrices) {
  OpenHub();
  SystemPack& w = OpenPack(4);
  EXPECT_TRUE(w.allPack[4]->ActiveSelf());
  EXPECT_FALSE(w.allPack[0]->ActiveSelf());
  EXPECT_EQ(TextOf(w.textPriceGem), "$1.99");
  // The crossed-out price is the store price multiplied up: 1.99 x 3 = 5.97 here, and 1.99 x 2 =
  // 3.98 for the gold bundle.
  EXPECT_EQ(TextOf(w.textSalePriceGem), "USD5.97");   // x3
  EXPECT_EQ(TextOf(w.textSalePriceGold), "USD3.98");  // x2
  EXPECT_EQ(TextOf(w.textSalePriceHp), "USD5.98");    // x2
  EXPECT_EQ(TextOf(w.textSalePriceHero), "USD29.97"); // x3

  // Names are looked up by term, so the expected lines follow the translation table and not a copy
  // of its text.
  auto name = [](const char* term) { return eng::Localization::Global().Get(term); };
  struct Line { int id; std::string one, two; };
  const Line lines[] = {
      {0, "Diamonds x300", "Diamonds x200"},
      {1, "Gold x60000", "Gold x20000"},
      {2, "Health Potion x6", "Mana Potion x6\n" + name("HeroandUnit/Name_PetHero2_3")},
      {3, "Health Potion x2", "Gold x30000\n" + name("HeroandUnit/Name_PetHero2_4")},
      {4, "Gold x80000", name("HeroandUnit/Name_Hero2_3")},
  };
  for (const Line& l : lines) {
    // Only the chosen bundle's block is active, so true is passed to search the inactive ones too.
    SetValuePack* block = w.allPack[static_cast<size_t>(l.id)]->GetComponentInChildren<SetValuePack>(true);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(SetValuePack::LineOne(l.id), l.one);
    EXPECT_EQ(SetValuePack::LineTwo(l.id), l.two);
  }
  EXPECT_EQ(TextOf(w.allPack[4]->GetComponentInChildren<SetValuePack>()->textDesOne), "Gold x80000");
}

TEST_F(PackTest, WithoutStorePricesTheConfiguredTextShowsAndTheCrossedOutLabelIsLeft) {
  StoreScript store = Store();
  store.prices = false;
  OpenHub(store);
  SystemPack& w = OpenPack(0);
  EXPECT_EQ(TextOf(w.textPriceUnit), "$4.99");
  // With no store price there is no number to multiply, so the label stays empty while the price
  // itself falls back to the configured text.
  EXPECT_EQ(TextOf(w.textSalePriceUnit), "");
}

}  // namespace
