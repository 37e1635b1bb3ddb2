// The hero screen over the hub: prices and currencies by level, unlocking by diamonds or by pieces, the level
// and tier caps, picking, the not-enough paths, the diamond quest, presses that must pay once, and the tier
// window it opens.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnim.h"
#include "engine/ui/Image.h"
#include "game/core/Notification.h"
#include "game/meta/ItemSuccess.h"
#include "game/meta/MainController.h"
#include "game/meta/SystemHero.h"
#include "game/meta/SystemUpgradeTier.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

// Opens the hero screen from the hub and compares what it shows and sells with the profile held in
// the G globals. Tests change those globals directly, and where the labels must follow they select
// the hero again afterwards. Presses go through Press, which ends with a frame, while direct calls
// to the handlers reach them when their button is hidden or the screen is closing. The reference
// from Open holds only while that screen lives, so a test that opens a second one takes a new
// reference.
class HeroScreenTest : public MetaFixture {
 protected:
  HeroScreenTest() {
    G::_saveDay = 40;
    // At 20 the hub puts up no tutorial pointer, which would otherwise hold the touches.
    G::Tutorial = 20;
  }
  SystemHero& Open() {
    Enter("Main");
    EXPECT_TRUE(Click("btnHero"));
    engine_.StepSeconds(0.3f);  // the panel slides in
    SystemHero* s = Find<SystemHero>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // A press, then a frame so the next press is a new tap.
  bool Press(const std::string& button) {
    bool ok = Click(button);
    engine_.StepFrames(1);
    return ok;
  }
  // Reads the currency from the price icon, where sprite 1 stands for diamonds.
  static bool ShowsGem(SystemHero& s) { return s.ImgPrice->GetSprite() == s.spritePrice[1]; }
  static std::vector<int> Toasts() {
    std::vector<int> types;
    for (Notification* n : eng::FindObjectsOfType<Notification>()) types.push_back(n->typeNotifice);
    return types;
  }
  static int LitStars(SystemHero& s) {
    int n = 0;
    // Sprite 0 is the lit star. Tier 1 lights two stars, tier 2 three, and the cap five.
    for (auto& star : s.allStars) n += star->GetSprite() == s.spriteStar[0] ? 1 : 0;
    return n;
  }
};

TEST_F(HeroScreenTest, EachLevelStepCostsItsPriceInItsCurrency) {
  struct Case {
    int hero, level, cost;
    bool gem;
  };
  // The level is the one before the purchase. Level 0 is an unlock and costs diamonds, levels 1 to
  // 9 cost gold, and from level 10 on it is diamonds again: hero 0 pays 18500 gold at level 9 but
  // 50 diamonds at level 10.
  const Case cases[] = {
      {0, 1, 2400, false}, {0, 9, 18500, false}, {0, 10, 50, true},  {0, 19, 140, true},
      {1, 0, 300, true},   {1, 5, 19000, false}, {2, 9, 60500, false}, {2, 10, 170, true},
      {3, 0, 800, true},   {3, 14, 330, true},
  };
  SystemHero& s = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hero " << c.hero << " level " << c.level);
    G::levelHero[static_cast<size_t>(c.hero)] = c.level;
    // Keeps the record consistent: a locked hero has level 0 and tier 0, an owned one at least
    // tier 1.
    G::levelTierHero[static_cast<size_t>(c.hero)] = c.level > 0 ? 1 : 0;
    // Both purses are refilled for each case, so neither runs short and the currency not used must
    // stay at its full amount.
    G::totalCoin = 100000;
    G::totalGem = 1000;
    ASSERT_TRUE(Press("allbtn" + std::to_string(c.hero)));
    EXPECT_EQ(TextOf(s.textPrice), std::to_string(c.cost));
    EXPECT_EQ(ShowsGem(s), c.gem);
    EXPECT_EQ(TextOf(s.textLevel), c.level == 0 ? "Lv.1"
                                                : "Lv." + std::to_string(c.level) + " >> Lv." + std::to_string(c.level + 1));
    ASSERT_TRUE(Press("btnUpgrade"));
    EXPECT_EQ(G::levelHero[static_cast<size_t>(c.hero)], c.level + 1);
    EXPECT_EQ(G::totalCoin, c.gem ? 100000 : 100000 - c.cost);
    EXPECT_EQ(G::totalGem, c.gem ? 1000 - c.cost : 1000);
  }
}

TEST_F(HeroScreenTest, TheShownStatsFollowTheLevelAndFillTheirBars) {
  SystemHero& s = Open();
  G::levelHero[1] = 5;
  s.OnclickAllHeroes(1);
  // level 5: level-1 row plus four steps
  EXPECT_EQ(TextOf(s.textInfoCurrent[0]), std::to_string(900 + 144 * 4));
  EXPECT_EQ(TextOf(s.textInfoCurrent[1]), std::to_string(255 + 60 * 4));
  EXPECT_EQ(TextOf(s.textInfoCurrent[2]), std::to_string(54 + 18 * 4));
  // The bar is full at the level cap of 20: 900 + 144 * 19 = 3636. Level 5 gives 1476, about 0.41
  // of it.
  EXPECT_FLOAT_EQ(s.clipStat[0]->FillAmount(), (900.f + 144 * 4) / 3636.f);
  EXPECT_EQ(TextOf(s.textNameHero), "Blaze");
  EXPECT_EQ(s.SelectHero->Parent(), s.allbtn[1].Get());
  EXPECT_EQ(s.skeletonHero->DataPath(), "SkeletonHero/Sword1");
  EXPECT_EQ(s.skeletonHero->AnimationName(), "idle");

  G::levelHero[2] = 0;
  s.OnclickAllHeroes(2);
  EXPECT_EQ(TextOf(s.textLevel), "Lv.1") << "a locked hero shows its level-1 values";
  EXPECT_EQ(TextOf(s.textInfoCurrent[0]), "1740");
}

TEST_F(HeroScreenTest, HeroOneUnlocksWithDiamondsOrWithPiecesAndNothingElseIsSpent) {
  {
    SystemHero& s = Open();
    G::totalGem = 300;
    // Fewer than the 10 pieces an unlock takes, and they must survive a purchase made with
    // diamonds.
    G::pieceHero[1] = 4;
    s.OnclickAllHeroes(1);
    // LockHero0 is the lock of hero 1, not of hero 0.
    EXPECT_TRUE(Shown("LockHero0"));
    ASSERT_TRUE(Press("btnUpgrade"));
    EXPECT_EQ(G::levelHero[1], 1);
    EXPECT_EQ(G::levelTierHero[1], 1);
    EXPECT_EQ(G::totalGem, 0);
    EXPECT_EQ(G::pieceHero[1], 4);
    EXPECT_EQ(G::totalCoin, 22000);
    EXPECT_FALSE(Shown("LockHero0"));
    // The gain items of a level-up would be up by now, so finding none means something.
    engine_.StepSeconds(0.6f);
    EXPECT_TRUE(eng::FindObjectsOfType<ItemSuccess>().empty()) << "an unlock shows the burst alone";
  }
  // Locks hero 1 again and restores the starting purse, so the second way to unlock starts from 10
  // diamonds.
  G::ResetProfile();
  {
    SystemHero& s = Open();
    G::pieceHero[1] = 13;
    s.OnclickAllHeroes(1);
    EXPECT_EQ(TextOf(s.textExpTier), "13/10");
    ASSERT_TRUE(Press("btnUpgradeTier"));
    EXPECT_EQ(G::levelHero[1], 1);
    EXPECT_EQ(G::levelTierHero[1], 1);
    EXPECT_EQ(G::pieceHero[1], 3) << "the surplus stays";
    EXPECT_EQ(G::totalGem, 10);
    EXPECT_EQ(TextOf(s.textExpTier), "3/10");
    EXPECT_EQ(TextOf(s.textLevel), "Lv.1 >> Lv.2");
    engine_.StepSeconds(0.6f);
    EXPECT_TRUE(eng::FindObjectsOfType<ItemSuccess>().empty());
  }
}

TEST_F(HeroScreenTest, ALevelUpShowsTheThreeGainsOfTheHero) {
  SystemHero& s = Open();
  ASSERT_TRUE(Press("btnUpgrade"));  // hero 0, level 1 -> 2
  (void)s;
  engine_.StepSeconds(0.46f);  // all three are up, the first about to go
  // A gain that never appears stays at -1 and fails the comparison; each item is filed by its
  // type, so the order found does not matter.
  std::vector<int> gains(3, -1);
  for (ItemSuccess* b : eng::FindObjectsOfType<ItemSuccess>()) gains[static_cast<size_t>(b->type)] = b->increase;
  EXPECT_EQ(gains, (std::vector<int>{80, 20, 10}));
}

TEST_F(HeroScreenTest, AtTheCapNothingIsSoldEvenFromAStoredProfileBeyondIt) {
  struct Case {
    int level, tier;
  };
  // The second case lies beyond both caps: the screen must show level 20 and five stars, yet leave
  // the stored 27 and 9 untouched.
  for (Case c : {Case{20, 5}, Case{27, 9}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " tier " << c.tier);
    G::levelHero[0] = c.level;
    G::levelTierHero[0] = c.tier;
    // Plenty of pieces, so a refused awakening can only come from the cap.
    G::pieceHero[0] = 500;
    SystemHero& s = Open();
    EXPECT_EQ(TextOf(s.textLevel), "Lv.20");
    EXPECT_EQ(TextOf(s.textInfoCurrent[0]), "1940");
    EXPECT_EQ(TextOf(s.textInfoCurrent[2]), "210");
    EXPECT_FLOAT_EQ(s.clipStat[1]->FillAmount(), 1.f);
    EXPECT_FALSE(Shown("btnUpgrade"));
    EXPECT_FALSE(Shown("btnUpgradeTier"));
    EXPECT_EQ(LitStars(s), 5);
    // Called directly because the buttons are hidden: the handlers must refuse by themselves.
    s.OnclickUgrade();
    s.OnclickUpgradeTier();
    EXPECT_EQ(G::levelHero[0], c.level);
    EXPECT_EQ(G::levelTierHero[0], c.tier);
    EXPECT_EQ(G::pieceHero[0], 500);
    EXPECT_EQ(G::totalCoin, 22000);
    EXPECT_EQ(G::totalGem, 10);
  }
}

TEST_F(HeroScreenTest, StarsAreLitUpToTheTierAndAwakeningSpendsThePieces) {
  SystemHero& s = Open();
  EXPECT_EQ(LitStars(s), 2) << "tier 1 lights stars 0 and 1";
  // Awakening hero 0 from tier 1 takes 5 pieces, so 7 leave 2, and the next tier asks for 10.
  G::pieceHero[0] = 7;
  ASSERT_TRUE(Press("btnUpgradeTier"));
  EXPECT_EQ(G::levelTierHero[0], 2);
  EXPECT_EQ(G::pieceHero[0], 2);
  EXPECT_EQ(LitStars(s), 3);
  EXPECT_EQ(TextOf(s.textExpTier), "2/10");
  EXPECT_EQ(TextOf(s.textUpgradeTier), "Awaken");
  EXPECT_EQ(G::levelHero[0], 1) << "awakening is not a level";
}

TEST_F(HeroScreenTest, AShortfallPaysNothingAndSaysWhy) {
  SystemHero& s = Open();
  // One coin short of the 2400 this step costs.
  G::totalCoin = 2399;
  ASSERT_TRUE(Press("btnUpgrade"));  // gold step of hero 0
  EXPECT_EQ(G::levelHero[0], 1);
  EXPECT_EQ(G::totalCoin, 2399);

  s.OnclickAllHeroes(1);
  engine_.StepFrames(1);
  ASSERT_TRUE(Press("btnUpgrade"));  // 300 diamonds, 10 held
  ASSERT_TRUE(Press("btnUpgradeTier"));  // 10 pieces, none held
  EXPECT_EQ(G::levelHero[1], 0);
  EXPECT_EQ(G::levelTierHero[1], 0);
  EXPECT_EQ(G::totalGem, 10);
  EXPECT_EQ(Toasts(), (std::vector<int>{4})) << "the unlock toast for a locked hero";
  EXPECT_EQ(Daily(3).progress, 0);

  s.OnclickAllHeroes(0);
  engine_.StepFrames(1);
  ASSERT_TRUE(Press("btnUpgradeTier"));  // 5 pieces to awaken, none held
  std::vector<int> toasts = Toasts();
  // Counts only type 2, since the earlier unlock toast may still be on screen.
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), 2), 1) << "the awaken toast for an unlocked hero";
}

TEST_F(HeroScreenTest, DiamondsSpentCountForTheDailyQuestAndGoldDoesNot) {
  SystemHero& s = Open();
  ASSERT_TRUE(Press("btnUpgrade"));  // gold
  EXPECT_EQ(Daily(3).progress, 0);
  G::totalGem = 1000;
  // Jumps to the first level whose step costs diamonds.
  G::levelHero[0] = 10;
  s.OnclickAllHeroes(0);
  engine_.StepFrames(1);
  ASSERT_TRUE(Press("btnUpgrade"));  // 50 diamonds
  s.OnclickAllHeroes(2);
  engine_.StepFrames(1);
  ASSERT_TRUE(Press("btnUpgrade"));  // 500 diamonds: the unlock
  // The quest adds up the diamonds, not the purchases: 50 for the level and 500 for the unlock.
  EXPECT_EQ(Daily(3).progress, 550);
}

TEST_F(HeroScreenTest, PickingNeedsAnUnlockedHeroOtherThanThePickedOne) {
  SystemHero& s = Open();
  EXPECT_FALSE(Shown("btnPick")) << "hero 0 is already picked";
  s.OnclickAllHeroes(1);
  EXPECT_FALSE(Shown("btnPick")) << "hero 1 is locked";
  // The button is hidden for a locked hero, so the handler is called directly and must leave the
  // pick alone.
  s.OnclickPickHero();
  EXPECT_EQ(G::idHero, 0);
  G::levelHero[1] = 3;
  s.OnclickAllHeroes(1);
  ASSERT_TRUE(Press("btnPick"));
  EXPECT_EQ(G::idHero, 1);
  EXPECT_FALSE(Shown("btnPick"));
}

TEST_F(HeroScreenTest, ADoubleTapOrAPressWhileClosingPaysOnce) {
  SystemHero& s = Open();
  ASSERT_TRUE(Click("btnUpgrade"));
  // This click lands too, but only one level is paid for: 22000 - 2400 = 19600.
  ASSERT_TRUE(Click("btnUpgrade"));  // the same frame
  EXPECT_EQ(G::levelHero[0], 2);
  EXPECT_EQ(G::totalCoin, 22000 - 2400);
  // Ends the frame of the double tap, so the refusals below come from the closing screen and not
  // from the same-frame rule.
  engine_.StepFrames(1);

  ASSERT_TRUE(Click("btnClose"));
  s.OnclickUgrade();
  s.OnclickUpgradeTier();
  ASSERT_TRUE(Click("btnClose"));
  EXPECT_EQ(G::levelHero[0], 2);
  EXPECT_EQ(G::totalCoin, 22000 - 2400);
  engine_.StepSeconds(0.3f);
  EXPECT_EQ(Find<SystemHero>(), nullptr) << "slid out and gone";
  EXPECT_EQ(System(0).progress, 2) << "the hub counted the new level for the hero quest";
}

TEST_F(HeroScreenTest, TheTierWindowMarksTheReachedBonuses) {
  struct Case {
    int tier, pieces;
    std::vector<bool> green;
    const char* text;
  };
  // One bonus line turns green for each tier above the first, so tier 2 marks one and tier 5 all
  // four. The text is pieces held over pieces needed; at tier 5 nothing is left to buy and only
  // the count remains.
  const Case cases[] = {
      {0, 3, {false, false, false, false}, "3/10"},
      {1, 3, {false, false, false, false}, "3/10"},
      {2, 25, {true, false, false, false}, "25/20"},
      {5, 12, {true, true, true, true}, "12"},
  };
  SystemHero& s = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tier " << c.tier);
    G::levelTierHero[1] = c.tier;
    G::pieceHero[1] = c.pieces;
    // Selects hero 1 again after its record changes, before the tier window is opened from the
    // screen.
    s.OnclickAllHeroes(1);
    s.OnclickShowInfoTier();
    SystemUpgradeTier* w = Find<SystemUpgradeTier>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject().Parent(), s.pointParent.Get());
    EXPECT_EQ(TextOf(w->textPiece), c.text);
    std::vector<bool> green;
    // Green means full green and no red; blue is not checked.
    for (auto& line : w->textDesThreeTier) green.push_back(line->Color().g == 1 && line->Color().r == 0);
    EXPECT_EQ(green, c.green);
    EXPECT_EQ(w->skeletonHero->DataPath(), "SkeletonHero/Sword1");
    w->OnclickClose();
    // The window must be gone before the next case, or Find could return the old one.
    engine_.StepSeconds(0.3f);
    EXPECT_EQ(Find<SystemUpgradeTier>(), nullptr);
  }
}

}  // namespace
