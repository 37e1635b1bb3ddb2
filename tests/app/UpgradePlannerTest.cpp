// What the bot buys between battles: free things first (pieces, better units already owned), then the
// cheapest affordable level or unlock, in the currency each screen asks at that level; and how one purchase
// turns into presses on the hub and its screen.
#include <gtest/gtest.h>

#include <set>

#include "app/autoplay/UpgradeErrand.h"
#include "app/autoplay/UpgradePlanner.h"
#include "game/core/GameManager.h"
#include "tests/support/GameTestBase.h"

namespace {

using Action = Purchase::Action;
using Currency = Purchase::Currency;
using S = UpgradeScreen;

// A new player's profile.
UpgradeState Fresh() {
  GameManager::ResetProfile();
  return UpgradeState::FromProfile();
}

struct PlannerCase {
  const char* name;
  void (*setup)(UpgradeState&);
  std::optional<Purchase> expect;
};

class UpgradePlannerTest : public GameTestBase, public ::testing::WithParamInterface<PlannerCase> {};

TEST_P(UpgradePlannerTest, Chooses) {
  const UpgradePrices& prices = UpgradePrices::FromScreens();
  UpgradeState s = Fresh();
  GetParam().setup(s);
  const UpgradePlanner planner(prices);
  const std::optional<Purchase> got = planner.Choose(s);
  ASSERT_EQ(got.has_value(), GetParam().expect.has_value()) << (got ? got->Describe() : "nothing");
  if (got) {
    EXPECT_EQ(*got, *GetParam().expect) << got->Describe() << " vs " << GetParam().expect->Describe();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradePlannerTest,
    ::testing::Values(
        // 22000 gold: the hero's level 2 (2400) is cheaper than the gun's (2900), the sword's (3500), a skill's.
        PlannerCase{"fresh", [](UpgradeState&) {}, Purchase{S::Hero, 0, Action::Level, Currency::Gold, 2400}},
        PlannerCase{"hero_level_too_dear", [](UpgradeState& s) { s.gold = 2899; s.levelHero[0] = 2; },
                    std::nullopt},  // hero 5880, gun 2900: nothing in reach, and 10 diamonds buy no unlock
        PlannerCase{"gun_next", [](UpgradeState& s) { s.levelHero[0] = 2; s.gold = 3000; },
                    Purchase{S::Weapon, 5, Action::Level, Currency::Gold, 2900}},
        // Pieces come first, even with money in hand.
        PlannerCase{"hero_pieces", [](UpgradeState& s) { s.pieceHero[1] = 10; },
                    Purchase{S::Hero, 1, Action::Pieces}},
        PlannerCase{"awaken_pieces", [](UpgradeState& s) { s.pieceHero[0] = 5; },
                    Purchase{S::Hero, 0, Action::Pieces}},
        PlannerCase{"weapon_pieces", [](UpgradeState& s) { s.pieceWeapon[6] = 2; },
                    Purchase{S::Weapon, 6, Action::Pieces}},
        PlannerCase{"pet_pieces", [](UpgradeState& s) { s.piecePet[0] = 1; }, Purchase{S::Pet, 0, Action::Pieces}},
        // What is owned and better is picked.
        PlannerCase{"better_hero", [](UpgradeState& s) { s.levelHero[1] = 1; }, Purchase{S::Hero, 1, Action::Pick}},
        PlannerCase{"weaker_hero_kept", [](UpgradeState& s) { s.levelHero[0] = 20; s.levelHero[1] = 1; s.gold = 0; },
                    std::nullopt},
        PlannerCase{"better_gun", [](UpgradeState& s) { s.levelWeapon[7] = 1; },
                    Purchase{S::Weapon, 7, Action::Pick}},
        PlannerCase{"first_pet", [](UpgradeState& s) { s.levelPet[2] = 1; }, Purchase{S::Pet, 2, Action::Pick}},
        // Diamonds: above the gold levels every screen asks diamonds; the cheapest in gold value goes.
        PlannerCase{"diamond_levels",
                    [](UpgradeState& s) {
                      s.levelHero[0] = 10;
                      s.levelWeapon[0] = s.levelWeapon[5] = 5;
                      s.levelSkill[0] = s.levelSkill[1] = 5;
                      s.gold = 1000000;
                      s.diamonds = 60;
                    },
                    Purchase{S::Skill, 0, Action::Level, Currency::Diamonds, 8}},
        PlannerCase{"gold_cannot_pay_diamonds",
                    [](UpgradeState& s) {
                      s.levelHero[0] = 10;
                      s.levelWeapon[0] = s.levelWeapon[5] = 5;
                      s.levelSkill[0] = s.levelSkill[1] = 5;
                      s.gold = 1000000;
                      s.diamonds = 0;
                    },
                    std::nullopt},
        // An unlock with diamonds when it is the cheapest step: the first pet for 100.
        PlannerCase{"pet_unlock",
                    [](UpgradeState& s) {
                      s.gold = 0;
                      s.diamonds = 150;
                      s.levelSkill[0] = s.levelSkill[1] = 10;
                      s.levelWeapon[0] = s.levelWeapon[5] = 10;
                      s.levelHero[0] = 20;
                    },
                    Purchase{S::Pet, 0, Action::Level, Currency::Diamonds, 100}},
        // A stored profile beyond the caps sells nothing more for those units.
        PlannerCase{"beyond_caps",
                    [](UpgradeState& s) {
                      s.levelHero = {25, 21, 30, 99};
                      s.tierHero = {9, 9, 9, 9};
                      s.levelWeapon.fill(12);
                      s.levelSkill.fill(40);
                      s.levelPet.fill(11);
                      s.tierPet.fill(7);
                      s.pieceHero.fill(1000);
                      s.piecePet.fill(1000);
                      s.idHero = 3;
                      s.idSword = 4;
                      s.idGun = 4;
                      s.idPet = 4;
                      s.gold = s.diamonds = 1000000;
                    },
                    std::nullopt},
        PlannerCase{"ids_out_of_range",
                    [](UpgradeState& s) {
                      s.idHero = 9;
                      s.idSword = -3;
                      s.idGun = 17;
                      s.idPet = 12;
                    },
                    // Read as hero 3 (not owned), sword 0, gun 4 (not owned), no pet: back to what is owned.
                    Purchase{S::Hero, 0, Action::Pick}}),
    [](const ::testing::TestParamInfo<PlannerCase>& info) { return std::string(info.param.name); });

TEST(UpgradePlanner, CurrencySwitchesWhereEachScreenSwitches) {
  struct Row {
    S screen;
    int level;
    Currency currency;
  } rows[] = {
      {S::Hero, 0, Currency::Diamonds},   {S::Hero, 1, Currency::Gold},       {S::Hero, 9, Currency::Gold},
      {S::Hero, 10, Currency::Diamonds},  {S::Weapon, 0, Currency::Diamonds}, {S::Weapon, 4, Currency::Gold},
      {S::Weapon, 5, Currency::Diamonds}, {S::Pet, 0, Currency::Diamonds},    {S::Pet, 4, Currency::Gold},
      {S::Pet, 5, Currency::Diamonds},    {S::Skill, 1, Currency::Gold},      {S::Skill, 4, Currency::Gold},
      {S::Skill, 5, Currency::Diamonds},
  };
  for (const Row& r : rows)
    EXPECT_EQ(UpgradePlanner::CurrencyOf(r.screen, r.level), r.currency)
        << static_cast<int>(r.screen) << " at level " << r.level;
}

TEST(UpgradePlanner, SpendingAFreshPurseNeverGoesBelowZeroAndEnds) {
  // Buying what the planner says until it says nothing: the money only goes down to what is left, and the
  // run ends (nothing is offered for ever).
  const UpgradePrices& prices = UpgradePrices::FromScreens();
  const UpgradePlanner planner(prices);
  UpgradeState s = Fresh();
  s.gold = 200000;
  s.diamonds = 500;
  int bought = 0;
  for (; bought < 500; ++bought) {
    std::optional<Purchase> p = planner.Choose(s);
    if (!p) break;
    ASSERT_EQ(p->action, Action::Level) << p->Describe();
    int& purse = p->currency == Currency::Gold ? s.gold : s.diamonds;
    purse -= p->cost;
    ASSERT_GE(purse, 0) << p->Describe();
    switch (p->screen) {
      case S::Hero: ++s.levelHero[static_cast<size_t>(p->unit)]; break;
      case S::Weapon: ++s.levelWeapon[static_cast<size_t>(p->unit)]; break;
      case S::Skill: ++s.levelSkill[static_cast<size_t>(p->unit)]; break;
      case S::Pet:
        if (s.levelPet[static_cast<size_t>(p->unit)]++ == 0) s.tierPet[static_cast<size_t>(p->unit)] = 1;
        s.idPet = p->unit;  // what the next decision would pick anyway
        break;
    }
  }
  EXPECT_LT(bought, 500);
  EXPECT_GT(bought, 10);
  EXPECT_GT(s.levelHero[0], 5);
}

// ---- the presses ----

TEST(UpgradeErrand, PressesOpenChooseBuyAndClose) {
  struct Row {
    Purchase purchase;
    std::vector<std::string> presses;
  } rows[] = {
      {{S::Hero, 1, Action::Pieces}, {"btnHero", "allbtn1", "btnUpgradeTier"}},
      {{S::Weapon, 6, Action::Level}, {"btnWp", "btnTab1", "allbtn6", "btnUpgrade"}},
      {{S::Weapon, 2, Action::Pick}, {"btnWp", "btnTab0", "allbtn2", "btnPick"}},
      {{S::Skill, 3, Action::Level}, {"btnUnit", "allHero1", "btnSkill2", "btnUpgrade"}},
      {{S::Pet, 4, Action::Pieces}, {"btnPet", "allbtn4", "btnUnlock"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.purchase.Describe());
    // Every button is there, except the hub's while the screen is open.
    bool open = false;
    std::vector<std::string> pressed;
    auto probe = [&](const std::string& name) {
      if (name == UpgradeErrand::HubButton(r.purchase.screen)) return !open;
      return open || name == "";
    };
    UpgradeErrand errand;
    errand.Start(r.purchase, 0);
    double t = 0;
    for (; errand.Active() && t < 30; t += 0.1) {
      const std::string press = errand.Next(t, probe);
      if (press.empty()) continue;
      pressed.push_back(press);
      if (press == UpgradeErrand::HubButton(r.purchase.screen)) open = true;
      if (press == "btnClose") open = false;
    }
    EXPECT_FALSE(errand.Active());
    EXPECT_FALSE(errand.Failed());
    std::vector<std::string> expect = r.presses;
    expect.push_back("btnClose");
    EXPECT_EQ(pressed, expect);
  }
}

TEST(UpgradeErrand, AMissingButtonClosesTheScreenAndFails) {
  // The screen opens but has no pick button: the errand gives up after a while, closes the screen and says so.
  bool open = false;
  const std::set<std::string> onScreen = {"allbtn2", "btnClose"};
  auto probe = [&](const std::string& name) {
    if (name == "btnPet") return !open;
    return open && onScreen.count(name) > 0;
  };
  UpgradeErrand errand;
  errand.Start({S::Pet, 2, Action::Pick}, 0);
  std::vector<std::string> pressed;
  for (double t = 0; errand.Active() && t < 30; t += 0.1) {
    const std::string press = errand.Next(t, probe);
    if (press.empty()) continue;
    pressed.push_back(press);
    if (press == "btnPet") open = true;
    if (press == "btnClose") open = false;
  }
  EXPECT_FALSE(errand.Active());
  EXPECT_TRUE(errand.Failed());
  EXPECT_EQ(pressed, (std::vector<std::string>{"btnPet", "allbtn2", "btnClose"}));
}

TEST(UpgradeErrand, AScreenThatNeverOpensEndsTheErrand) {
  // The hub's button is pressed but nothing opens (no such screen): the errand fails without a close press.
  auto probe = [](const std::string& name) { return name == "btnHero"; };
  UpgradeErrand errand;
  errand.Start({S::Hero, 0, Action::Level}, 0);
  std::vector<std::string> pressed;
  for (double t = 0; errand.Active() && t < 30; t += 0.1)
    if (std::string press = errand.Next(t, probe); !press.empty()) pressed.push_back(press);
  EXPECT_FALSE(errand.Active());
  EXPECT_TRUE(errand.Failed());
  EXPECT_EQ(pressed, (std::vector<std::string>{"btnHero"}));
}

}  // namespace
