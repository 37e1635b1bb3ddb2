// The pet screen over the hub, where it differs from the hero screen: a new profile with no pet, prices with
// the currency switch at level 5, the level cap at 10, stars lit below the tier, the one-badge feedback,
// picking, and the pet tier window.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnim.h"
#include "engine/ui/Image.h"
#include "game/core/Notification.h"
#include "game/meta/ItemSuccess.h"
#include "game/meta/SystemPet.h"
#include "game/meta/SystemUpgradeTierPet.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

// Each test prepares the profile, opens the pet screen through the hub's own button, and then
// compares the screen's labels with the static profile after each press. The screen chooses its
// pet when it opens, so a profile changed later shows only after a pet is selected again. Press
// runs a frame after the click so that the labels catch up. Click alone is used where two presses
// must fall in the same frame.
class PetScreenTest : public MetaFixture {
 protected:
  PetScreenTest() {
    // Without this, entering the hub would count as a day change: the daily quests would be
    // cleared and a reward made ready, which at Tutorial 20 opens its own window over the hub.
    G::_saveDay = 40;
    G::Tutorial = 20;
  }
  SystemPet& Open() {
    Enter("Main");
    EXPECT_TRUE(Click("btnPet"));
    engine_.StepSeconds(0.3f);
    SystemPet* s = Find<SystemPet>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  bool Press(const std::string& button) {
    bool ok = Click(button);
    engine_.StepFrames(1);
    return ok;
  }
  // spriteStar[0] is the lit picture, so this counts the stars that show it.
  static int LitStars(SystemPet& s) {
    int n = 0;
    for (auto& star : s.allStars) n += star->GetSprite() == s.spriteStar[0] ? 1 : 0;
    return n;
  }
};

TEST_F(PetScreenTest, ANewProfileOpensOnTheFirstPetLockedAndUnlocksItWithOnePiece) {
  // One piece is exactly what the first pet needs, shown as "1/1" below.
  G::piecePet[0] = 1;
  SystemPet& s = Open();
  EXPECT_EQ(s.idPet, 0);
  EXPECT_EQ(TextOf(s.textLevel), "Lv.1");
  EXPECT_EQ(TextOf(s.textUpgrade), "Unlock");
  EXPECT_EQ(TextOf(s.textUpgradeTier), "Unlock");
  EXPECT_EQ(TextOf(s.textPrice), "100");
  // spritePrice[1] is the diamond icon and spritePrice[0] the gold one.
  EXPECT_EQ(s.ImgPrice->GetSprite(), s.spritePrice[1]);
  EXPECT_EQ(TextOf(s.textPiece), "1/1");
  EXPECT_EQ(TextOf(s.textAttack), "515");
  EXPECT_EQ(s.skeletonPet->DataPath(), "SkeletonPet/0");
  EXPECT_TRUE(Shown("LockPet0"));
  EXPECT_FALSE(Shown("btnPick"));

  ASSERT_TRUE(Press("btnUnlock"));
  EXPECT_EQ(G::levelPet[0], 1);
  EXPECT_EQ(G::levelTierPet[0], 1);
  EXPECT_EQ(G::piecePet[0], 0);
  // The unlock is paid with the piece alone. The 10 diamonds would not have covered the displayed
  // price of 100, and they are untouched.
  EXPECT_EQ(G::totalGem, 10);
  EXPECT_EQ(TextOf(s.textPiece), "0/2");
  EXPECT_EQ(LitStars(s), 1) << "tier 1 lights one star";
  EXPECT_FALSE(Shown("LockPet0"));
  EXPECT_TRUE(Shown("btnPick"));
  ASSERT_TRUE(Press("btnPick"));
  EXPECT_EQ(G::idPet, 0);
  EXPECT_FALSE(Shown("btnPick"));
}

TEST_F(PetScreenTest, EachLevelStepCostsItsPriceInItsCurrency) {
  struct Case {
    int pet, level, cost;
    bool gem;
  };
  // Level 0, the unlock, costs diamonds, the steps from levels 1 to 4 cost gold, and diamonds
  // return from level 5. For pet 0, the step from level 4 takes 14000 gold and the next one takes
  // 36 diamonds, leaving 1964 of 2000.
  const Case cases[] = {{0, 0, 100, true},    {0, 4, 14000, false}, {0, 5, 36, true},    {1, 0, 180, true},
                        {2, 1, 7900, false},  {3, 9, 430, true},    {4, 0, 1200, true},  {4, 4, 70000, false}};
  SystemPet& s = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pet " << c.pet << " level " << c.level);
    G::levelPet[static_cast<size_t>(c.pet)] = c.level;
    // An owned pet has at least tier 1 and a locked one has tier 0, so the stored pair stays
    // consistent.
    G::levelTierPet[static_cast<size_t>(c.pet)] = c.level > 0 ? 1 : 0;
    G::totalCoin = 100000;
    G::totalGem = 2000;
    // The daily quest keeps adding up from case to case, so only the difference made by this
    // purchase is compared.
    int questBefore = Daily(3).progress;
    // The profile was changed while the screen was open, and selecting the pet makes the screen
    // read it again.
    ASSERT_TRUE(Press("allbtn" + std::to_string(c.pet)));
    EXPECT_EQ(TextOf(s.textPrice), std::to_string(c.cost));
    EXPECT_EQ(s.ImgPrice->GetSprite(), s.spritePrice[c.gem ? 1 : 0]);
    ASSERT_TRUE(Press("btnUpgrade"));
    EXPECT_EQ(G::levelPet[static_cast<size_t>(c.pet)], c.level + 1);
    EXPECT_EQ(G::totalCoin, c.gem ? 100000 : 100000 - c.cost);
    EXPECT_EQ(G::totalGem, c.gem ? 2000 - c.cost : 2000);
    EXPECT_EQ(Daily(3).progress - questBefore, c.gem ? c.cost : 0) << "only diamonds count for the daily quest";
    // Buying the first level with diamonds also gives tier 1, just as unlocking with pieces does.
    if (c.level == 0) {
      EXPECT_EQ(G::levelTierPet[static_cast<size_t>(c.pet)], 1);
    }
  }
}

TEST_F(PetScreenTest, ALevelUpShowsOneAttackBadgeAndTheCapSellsNothing) {
  G::levelPet[2] = 3;
  G::levelTierPet[2] = 1;
  G::totalCoin = 30000;
  SystemPet& s = Open();
  s.OnclickPet(2);
  engine_.StepFrames(1);
  ASSERT_TRUE(Press("btnUpgrade"));
  std::vector<ItemSuccess*> badges = eng::FindObjectsOfType<ItemSuccess>();
  ASSERT_EQ(badges.size(), 1u);
  EXPECT_EQ(badges[0]->type, 1);
  EXPECT_EQ(badges[0]->increase, 234);
  // Each level above the first adds 234, so level 4 shows 1983 + 3 x 234 = 2685 and level 10 shows
  // 1983 + 9 x 234 = 4089.
  EXPECT_EQ(TextOf(s.textAttack), std::to_string(1983 + 234 * 3));

  // 10 is the cap itself and 14 a stored value beyond it. Both display as level 10, and the stored
  // number is left alone.
  for (int level : {10, 14}) {
    G::levelPet[2] = level;
    G::levelTierPet[2] = 8;  // beyond the cap in a stored profile
    s.OnclickPet(2);
    engine_.StepFrames(1);
    EXPECT_EQ(TextOf(s.textLevel), "Lv.10");
    EXPECT_EQ(TextOf(s.textAttack), "4089");
    EXPECT_FLOAT_EQ(s.clipStat->FillAmount(), 1.f);
    EXPECT_FALSE(Shown("btnUpgrade"));
    EXPECT_FALSE(Shown("btnUnlock"));
    EXPECT_EQ(LitStars(s), 5);
    // Both buttons are hidden by now, so the handlers are called directly to prove that they
    // refuse on their own.
    s.OnclickUpgradePet();
    s.OnclickUnlock();
    EXPECT_EQ(G::levelPet[2], level);
    EXPECT_EQ(G::levelTierPet[2], 8);
  }
}

TEST_F(PetScreenTest, AShortfallPaysNothingAndALockedPetCannotBePicked) {
  SystemPet& s = Open();
  // One diamond short of the 100 needed, and with no pieces, so both ways of getting the pet fail.
  G::totalGem = 99;
  ASSERT_TRUE(Press("btnUpgrade"));
  ASSERT_TRUE(Press("btnUnlock"));
  EXPECT_EQ(G::levelPet[0], 0);
  EXPECT_EQ(G::totalGem, 99);
  std::vector<int> toasts;
  for (Notification* n : eng::FindObjectsOfType<Notification>()) toasts.push_back(n->typeNotifice);
  // Two refused presses leave a single notification on screen, not one for each press.
  EXPECT_EQ(toasts, (std::vector<int>{4}));
  s.OnclickPick();
  EXPECT_EQ(G::idPet, -1);
}

TEST_F(PetScreenTest, ADoubleTapOrAPressWhileClosingPaysOnce) {
  G::totalGem = 1000;
  SystemPet& s = Open();
  // No frame runs between the two clicks, so the second one meets the screen before it has
  // refreshed. Only one payment of 100 goes through, leaving 900.
  ASSERT_TRUE(Click("btnUpgrade"));
  ASSERT_TRUE(Click("btnUpgrade"));
  EXPECT_EQ(G::levelPet[0], 1);
  EXPECT_EQ(G::totalGem, 900);
  // Running a frame ends the double-tap situation, so the refusal below comes from the closing
  // alone. Level 1 to 2 would cost gold, which is why the gold is checked.
  engine_.StepFrames(1);
  ASSERT_TRUE(Click("btnClose"));
  s.OnclickUpgradePet();
  EXPECT_EQ(G::levelPet[0], 1);
  EXPECT_EQ(G::totalCoin, 22000);
  engine_.StepSeconds(0.3f);
  EXPECT_EQ(Find<SystemPet>(), nullptr);
}

TEST_F(PetScreenTest, TheTierWindowShowsThePetsPiecesAndBonuses) {
  G::levelPet[3] = 2;
  G::levelTierPet[3] = 3;
  G::piecePet[3] = 7;
  G::idPet = 3;
  SystemPet& s = Open();
  EXPECT_EQ(s.idPet, 3) << "opens on the picked pet";
  ASSERT_TRUE(Press("btnShowInfoTier"));
  SystemUpgradeTierPet* w = Find<SystemUpgradeTierPet>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(TextOf(w->textPiece), "7/45");
  std::vector<bool> green;
  // A line whose colour has no red is one already earned; at tier 3 those are the first two of the
  // four.
  for (auto& line : w->textDesThreeTier) green.push_back(line->Color().r == 0);
  EXPECT_EQ(green, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(w->skeletonPet->DataPath(), "SkeletonPet/3");
}

}  // namespace
