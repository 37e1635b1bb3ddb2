// The weapon screen: prices and their currency by (weapon, level), unlocking with diamonds or with pieces, the
// level cap, equipping, the shortfall paths, the diamonds-spent quest and presses that must pay once at most.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnim.h"
#include "engine/ui/Image.h"
#include "game/battle/hero/HeroStats.h"
#include "game/meta/MainController.h"
#include "game/meta/SystemWeapon.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

// Tests drive the screen the way a player does, by the names of its buttons, then compare the
// saved profile in G with what the widgets show. Handlers are called directly where a press has to
// arrive although its button is hidden or the weapon is already owned.
class WeaponScreenTest : public MetaFixture {
 protected:
  WeaponScreenTest() {
    G::Tutorial = 20;
    G::countDailyReward = 1;  // the calendar has shown itself this run: the hub opens nothing over the screen
    StandIn("UIMain/systemNotEnough");
  }
  // Opens the screen from the hub and lets it slide in.
  SystemWeapon& Open() {
    // The step must outlast the slide, because a press made while the screen is still coming in
    // buys nothing; the double-tap test at the end relies on exactly that.
    Enter("Main");
    Find<MainController>()->OnclickWeapon();
    engine_.StepSeconds(0.4f);
    SystemWeapon* s = Find<SystemWeapon>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // Shows weapon w, switching to its tab by its button.
  static void Show(SystemWeapon&, int w) {
    // The tab comes first, since the buttons of the other tab are hidden until it is chosen.
    // Weapon 8 is saved as gun 3, so weapons 0 to 4 are swords and guns start at 5. A failed
    // ASSERT here leaves this helper but not the test that called it.
    ASSERT_TRUE(Click(w < SystemWeapon::kSwords ? "btnTab0" : "btnTab1"));
    ASSERT_TRUE(Click("allbtn" + std::to_string(w)));
  }
  // The currency is told by which sprite the price icon holds: entry 1 of spritePrice is the
  // diamond.
  static bool PriceInGems(SystemWeapon& s) { return s.ImgPrice->GetSprite() == s.spritePrice[1]; }
  // A second upgrade press three frames after the first is still refused, so a test that wants two
  // purchases steps past that window between them.
  void NextPress() { engine_.StepSeconds(0.35f); }  // beyond the double-tap guard
  // Live objects of that name the screen opened above itself (dialogs, upgrade feedback).
  static int Above(SystemWeapon& s, const std::string& name) {
    int n = 0;
    // Destroyed children are skipped, so a dialog that has gone does not add to the count.
    for (eng::GameObject* c : s.pointParent->Children())
      if (c->Name() == name && !c->IsDestroyed()) ++n;
    return n;
  }
  static int NotEnoughWindows(SystemWeapon& s) { return Above(s, "systemNotEnough"); }
};

TEST_F(WeaponScreenTest, PricesAndCurrencyByWeaponAndLevel) {
  struct Case {
    int weapon, level, cost;
    bool gems;
  };
  // Gold grows with the level: sword 0 costs 3500 at level 1 and 4 x 3500 = 14000 at level 4. From
  // level 5 the rows are priced in diamonds, and so are the level 0 rows, which are unlocks.
  const Case cases[] = {
      {0, 1, 3500, false}, {0, 4, 14000, false}, {0, 5, 36, true},   {0, 9, 110, true},  {4, 2, 26000, false},
      {5, 1, 2900, false}, {6, 4, 16000, false}, {7, 5, 84, true},   {9, 8, 450, true},  {3, 0, 500, true},
      {8, 0, 400, true},   {6, 0, 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " level " << c.level);
    // Every case starts from a fresh profile, so levels and money from the case before cannot leak
    // in. The reset covers the tutorial step too, which is why it is set again.
    G::ResetProfile();
    G::Tutorial = 20;
    G::levelWeapon[static_cast<size_t>(c.weapon)] = c.level;
    // Both purses exceed the dearest row (26000 gold, 500 diamonds), so no case ends in the
    // shortfall path.
    G::totalCoin = 100000;
    G::totalGem = 1000;
    SystemWeapon& s = Open();
    Show(s, c.weapon);
    EXPECT_EQ(TextOf(s.textPrice), std::to_string(c.cost));
    EXPECT_EQ(PriceInGems(s), c.gems);
    // A locked weapon shows the level it would get, "Lv.1"; an owned one shows the step on sale,
    // for example "Lv.4 >> Lv.5".
    EXPECT_EQ(TextOf(s.textLevel), c.level == 0 ? "Lv.1" : "Lv." + std::to_string(c.level) + " >> Lv." +
                                                               std::to_string(c.level + 1));
    EXPECT_EQ(TextOf(s.textUpgrade), c.level == 0 ? "Unlock" : "Upgrade");
    ASSERT_TRUE(Click("btnUpgrade"));
    EXPECT_EQ(G::levelWeapon[static_cast<size_t>(c.weapon)], c.level + 1);
    EXPECT_EQ(Above(s, "ItemSuccess"), c.level == 0 ? 0 : 1) << "a level shows its attack gain";
    // Both purses are checked, so a price taken from the wrong one, or from both, fails.
    EXPECT_EQ(G::totalCoin, 100000 - (c.gems ? 0 : c.cost));
    EXPECT_EQ(G::totalGem, 1000 - (c.gems ? c.cost : 0));
    // Level 1 has the base attack and each further level adds one increase. After a purchase at
    // level 4 the weapon is at 5 and shows the base plus 4 increases, hence the factor is the old
    // level.
    EXPECT_EQ(TextOf(s.textAttack), std::to_string(G::attackWeapon[static_cast<size_t>(c.weapon)] +
                                                   G::IncreaseWeapon[static_cast<size_t>(c.weapon)] * c.level))
        << "the shown attack moved on with the level";
  }
}

TEST_F(WeaponScreenTest, ANewProfileShowsTheFirstSwordWornAtLevelOne) {
  SystemWeapon& s = Open();
  EXPECT_EQ(s.idbtnWeapon, 0);
  EXPECT_EQ(TextOf(s.textAttack), std::to_string(G::attackWeapon[0]));
  // About 0.129 of the bar; at the level cap it is full.
  EXPECT_NEAR(s.clipStat->FillAmount(), 40.f / 310.f, 1e-4f);
  EXPECT_FALSE(Shown("btnPick")) << "already worn";
  EXPECT_FALSE(Shown("btnUnlock"));
  EXPECT_EQ(s.skeletonHero->DataPath(), "SkeletonHero/Sword0");
  EXPECT_EQ(s.skeletonHero->Skin(), "set 1");
  EXPECT_EQ(s.skeletonHero->AnimationName(), "idle");
  EXPECT_TRUE(Shown("LockWeapon1"));
  EXPECT_FALSE(Shown("LockWeapon0"));

  Show(s, 7);  // a gun: the gun skeleton with that gun's skin
  EXPECT_TRUE(s.isGun);
  EXPECT_EQ(s.skeletonHero->DataPath(), "SkeletonHero/Gun0");
  // Skins count from 1 within each kind: weapon 7 is gun 7 - 5 = 2, so it wears set 3, just as
  // sword 0 wears set 1.
  EXPECT_EQ(s.skeletonHero->Skin(), "set 3");
  // The selection marker is moved under the chosen weapon's button, so its parent tells which
  // weapon is selected.
  EXPECT_EQ(s.Select->Parent(), s.allbtn[7].Get());
  EXPECT_FALSE(Shown("allbtn0")) << "the sword tab is hidden";
}

TEST_F(WeaponScreenTest, TheLevelCapShowsTheTopAndSellsNothing) {
  for (int stored : {10, 37}) {  // 37: a stored profile beyond the cap
    SCOPED_TRACE(stored);
    G::levelWeapon[2] = stored;
    G::totalCoin = G::totalGem = 100000;
    SystemWeapon& s = Open();
    Show(s, 2);
    EXPECT_EQ(TextOf(s.textLevel), "Lv.10");
    // With 37 stored, the base plus 36 increases would overshoot; the screen must show the top
    // value instead.
    EXPECT_EQ(TextOf(s.textAttack), std::to_string(SystemWeapon::maxAttackWeapon[2]));
    EXPECT_FLOAT_EQ(s.clipStat->FillAmount(), 1);
    EXPECT_FALSE(Shown("btnUpgrade"));
    s.OnclickUpgradeWeapon();  // even pressed while hidden
    // The cap applies to what is shown and sold. The stored level itself is left alone, even at
    // 37.
    EXPECT_EQ(G::levelWeapon[2], stored);
    EXPECT_EQ(G::totalCoin, 100000);
    EXPECT_EQ(G::totalGem, 100000);
  }
  // Level 10 is exactly the shown top attack, in battle too.
  G::levelWeapon[2] = 10;
  // Ties the table of top attacks to the attack computed for level 10, so a change to one without
  // the other fails here.
  EXPECT_EQ(SystemWeapon::Attack(2, 10), SystemWeapon::maxAttackWeapon[2]);
  // The battle side is not handed a level; it reads the one just stored in the profile.
  EXPECT_EQ(HeroStats::WeaponDamage(0, 2), SystemWeapon::maxAttackWeapon[2]);
  G::levelWeapon[2] = 37;
  EXPECT_EQ(HeroStats::WeaponDamage(0, 2), SystemWeapon::maxAttackWeapon[2]) << "a stored level beyond the cap";
}

TEST_F(WeaponScreenTest, UnlockWithDiamondsOrWithPieces) {
  // Enough for one diamond unlock at 300, with 50 left over. Weapon 3 gets exactly the pieces it
  // needs, so the two ways can be tried on two weapons.
  G::totalGem = 350;
  G::pieceWeapon[3] = 50;
  SystemWeapon& s = Open();
  Show(s, 2);
  EXPECT_TRUE(Shown("btnUnlock")) << "a locked weapon offers both ways";
  EXPECT_TRUE(Shown("btnUpgrade"));
  EXPECT_EQ(TextOf(s.textPiece), "0/10");
  EXPECT_EQ(s.IconWeapon->GetSprite()->name, "IconPiece/icon_weapon_2");

  // On a locked weapon the upgrade button is the diamond unlock; the piece unlock has a button of
  // its own.
  ASSERT_TRUE(Click("btnUpgrade"));  // diamonds
  EXPECT_EQ(G::levelWeapon[2], 1);
  EXPECT_EQ(Above(s, "EffUpgradeSuccess") + Above(s, "ItemSuccess"), 0) << "a diamond unlock shows no feedback";
  EXPECT_EQ(G::totalGem, 50);
  EXPECT_EQ(Daily(3).progress, 300) << "diamonds spent count toward the daily quest";
  EXPECT_FALSE(Shown("btnUnlock"));
  EXPECT_TRUE(Shown("btnPick"));
  EXPECT_FALSE(Shown("LockWeapon2"));

  NextPress();
  // Taken before the piece unlock, to show that this way costs no gold.
  const int coin = G::totalCoin;
  Show(s, 3);  // pieces: 50 of 50
  EXPECT_EQ(TextOf(s.textPiece), "50/50");
  ASSERT_TRUE(Click("btnUnlock"));
  EXPECT_EQ(G::levelWeapon[3], 1);
  EXPECT_EQ(G::pieceWeapon[3], 50) << "the pieces are not spent";
  EXPECT_EQ(Above(s, "EffUpgradeSuccess"), 1) << "a burst, and no stat badge";
  EXPECT_EQ(Above(s, "ItemSuccess"), 0);
  EXPECT_EQ(G::totalGem, 50);
  EXPECT_EQ(G::totalCoin, coin);
  EXPECT_EQ(Daily(3).progress, 300);

  // The tutorial may press unlock on an owned weapon: its level stays.
  NextPress();
  G::levelWeapon[3] = 6;
  // The pieces are still 50 of 50, so the piece count would not stop this press. Unlocking again
  // must not put level 6 back to 1.
  s.OnclickUnlock();
  EXPECT_EQ(G::levelWeapon[3], 6);
}

TEST_F(WeaponScreenTest, TooFewPiecesOrTooLittleMoneyPaysNothing) {
  StandIn("NotificeToast");
  // Each amount is one short of its price: 3499 of 3500 gold, 199 of 200 diamonds, 1 of 2 pieces.
  // A comparison that is off by one would let a purchase through.
  G::totalCoin = 3499;
  G::totalGem = 199;
  G::pieceWeapon[6] = 1;
  SystemWeapon& s = Open();
  ASSERT_TRUE(Click("btnUpgrade"));  // sword 0, level 1: 3500 gold
  EXPECT_EQ(G::levelWeapon[0], 1);
  EXPECT_EQ(G::totalCoin, 3499);
  EXPECT_EQ(NotEnoughWindows(s), 1);

  NextPress();
  Show(s, 6);
  ASSERT_TRUE(Click("btnUpgrade"));  // unlock: 200 diamonds
  EXPECT_EQ(G::levelWeapon[6], 0);
  EXPECT_EQ(G::totalGem, 199);
  // The window from the gold shortfall is still up, so the diamond one makes two.
  EXPECT_EQ(NotEnoughWindows(s), 2);
  // A refused purchase must not count as diamonds spent for the quest.
  EXPECT_EQ(Daily(3).progress, 0);

  NextPress();
  ASSERT_TRUE(Click("btnUnlock"));  // 1 of 2 pieces
  EXPECT_EQ(G::levelWeapon[6], 0);
  EXPECT_EQ(G::pieceWeapon[6], 1);
  EXPECT_EQ(G::totalCoin, 3499);
  EXPECT_EQ(G::totalGem, 199);
}

TEST_F(WeaponScreenTest, EquipSwordAndGunApart) {
  G::levelWeapon[2] = 3;
  G::levelWeapon[8] = 1;
  SystemWeapon& s = Open();
  Show(s, 2);
  ASSERT_TRUE(Click("btnPick"));
  EXPECT_EQ(G::idSword, 2);
  EXPECT_EQ(G::idGun, 0);
  EXPECT_FALSE(Shown("btnPick"));
  Show(s, 8);
  ASSERT_TRUE(Click("btnPick"));
  // Guns are saved by their own number, 8 - 5 = 3, and wearing one leaves the sword slot as it
  // was.
  EXPECT_EQ(G::idGun, 3);
  EXPECT_EQ(G::idSword, 2);
  Show(s, 4);  // locked: nothing to equip
  EXPECT_FALSE(Shown("btnPick"));
  // The handler has to refuse a locked weapon by itself, not just rely on its button being hidden.
  s.OnclickPick();
  EXPECT_EQ(G::idSword, 2);

  // The next battle's hero wears them and hits with them.
  HeroStats stats = HeroStats::FromProfile();
  HeroStats bare = HeroStats::Compute(0, 1, 1, 0, 0);
  // Taking off the hero's own damage leaves the weapon's share. Sword 2 is at level 3, so that is
  // its base plus 2 increases.
  EXPECT_EQ(stats.damageSword - stats.damage, G::attackWeapon[2] + 2 * G::IncreaseWeapon[2]);
  // Gun 8 is at level 1, so its share is the bare base attack.
  EXPECT_EQ(stats.damageGun - stats.damage, G::attackWeapon[8]);
  EXPECT_NE(stats.damageSword, bare.damageSword);
}

TEST_F(WeaponScreenTest, ADoubleTapASlideOrAClosingScreenPaysOnce) {
  G::totalCoin = 100000;
  // The steps of Open are repeated by hand, because Open waits until the slide is over and this
  // test needs a press in the middle of it.
  Enter("Main");
  Find<MainController>()->OnclickWeapon();
  engine_.StepFrames(2);
  SystemWeapon& s = *Find<SystemWeapon>();
  // Click reports success although nothing is bought, so the level and the gold are what prove the
  // refusal.
  ASSERT_TRUE(Click("btnUpgrade", &s.gameObject()));  // still sliding in
  EXPECT_EQ(G::levelWeapon[0], 1);
  EXPECT_EQ(G::totalCoin, 100000);

  engine_.StepSeconds(0.4f);
  ASSERT_TRUE(Click("btnUpgrade"));
  ASSERT_TRUE(Click("btnUpgrade"));  // the same tap landing twice
  engine_.StepFrames(3);
  ASSERT_TRUE(Click("btnUpgrade"));
  // Three presses, one level: 1 became 2, and 3500 was paid once.
  EXPECT_EQ(G::levelWeapon[0], 2);
  EXPECT_EQ(G::totalCoin, 100000 - 3500);

  NextPress();
  ASSERT_TRUE(Click("btnClose"));
  ASSERT_TRUE(Click("btnUpgrade"));  // on the way out
  s.OnclickUnlock();
  // A second close during the slide out must do no harm either.
  ASSERT_TRUE(Click("btnClose"));
  EXPECT_EQ(G::levelWeapon[0], 2);
  EXPECT_EQ(G::totalCoin, 100000 - 3500);
  engine_.StepSeconds(0.4f);
  EXPECT_EQ(Find<SystemWeapon>(), nullptr) << "gone after its slide";
}

}  // namespace
