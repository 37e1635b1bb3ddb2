/*
 * Checks the arithmetic that turns hero, level, tier and weapon ids into battle stats, without
 * building a hero object. FromProfile reads the stored profile, while Compute takes the ids
 * directly but still looks up weapon levels in GameManager, so a test sets those before calling
 * it.
 */
#include "game/battle/hero/HeroStats.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "tests/support/GameTestBase.h"

namespace {

class HeroStatsTest : public GameTestBase {};

// The rate bounds follow from the health: 420 / 100 is cut to 4 and 420 / 20 is 21.
TEST_F(HeroStatsTest, FreshHeroZeroMatchesTheWorkedExample) {
  HeroStats s = HeroStats::FromProfile();
  EXPECT_FLOAT_EQ(s.hp, 420);
  EXPECT_EQ(s.damage, 65);
  EXPECT_EQ(s.armor, 20);
  EXPECT_EQ(s.damageSword, 105);
  EXPECT_EQ(s.damageGun, 97);
  EXPECT_EQ(s.damageRateMin, 4);
  EXPECT_EQ(s.damageRateMax, 21);
  EXPECT_EQ(s.hpBuffPerSecond, 1);
}

// Hero 1 at level 3: health 900 + 2 x 144 = 1188, damage 255 + 120 = 375, armour 54 + 36 = 90.
struct TierCase {
  int tier;
  float hp;
  int damage;
  int armor;
};

TEST_F(HeroStatsTest, TierBonusesAddTenthsOfTheUnboostedValues) {
  const TierCase cases[] = {
      {1, 1188, 375, 90},
      {2, 1188 + 118, 375, 90},            // health +10 % (truncated)
      {3, 1188 + 118, 375, 90 + 9},        // then armour
      {4, 1188 + 118, 375 + 37, 99},       // then a tenth of the damage ...
      {5, 1188 + 118, 375 + 37 + 37, 99},  // ... twice, both from the damage before either bonus
  };
  for (const TierCase& c : cases) {
    HeroStats s = HeroStats::Compute(1, 3, c.tier, 0, 0);
    EXPECT_FLOAT_EQ(s.hp, c.hp) << "tier " << c.tier;
    EXPECT_EQ(s.damage, c.damage) << "tier " << c.tier;
    EXPECT_EQ(s.armor, c.armor) << "tier " << c.tier;
    // The bounds use the boosted health: tier 1 gives 11 and 59 from 1188, tier 2 gives 13 and 65
    // from 1306.
    EXPECT_EQ(s.damageRateMin, static_cast<int>(c.hp / 100)) << "tier " << c.tier;
    EXPECT_EQ(s.damageRateMax, static_cast<int>(c.hp / 20)) << "tier " << c.tier;
  }
}

TEST_F(HeroStatsTest, WeaponLevelsAddTheirGainAndAnUnownedTrialWeaponCountsLevelZero) {
  // Entry 0 is sword 0 at level 3, which gains two steps of 30; entry 5 is gun 0 at level 2, which
  // gains one step of 24.
  GameManager::levelWeapon = {3, 0, 0, 0, 0, 2, 0, 0, 0, 0};
  HeroStats s = HeroStats::Compute(0, 1, 1, 0, 0);
  EXPECT_EQ(s.damageSword, 65 + 40 + 2 * 30);
  EXPECT_EQ(s.damageGun, 65 + 32 + 24);
  // Sword 3 (not owned): 3000 - 240.
  EXPECT_EQ(HeroStats::WeaponDamage(65, 3), 65 + 3000 - 240);
  // Gun 2 is weapon 7 (not owned): 1200 - 96.
  EXPECT_EQ(HeroStats::Compute(0, 1, 1, 0, 2).damageGun, 65 + 1200 - 96);
}

// An unknown weapon adds nothing to the base damage of 65.
TEST_F(HeroStatsTest, AnIdOutsideTheTablesDoesNotReadPastThem) {
  EXPECT_EQ(HeroStats::WeaponDamage(65, 42), 65);
  EXPECT_FLOAT_EQ(HeroStats::Compute(7, 1, 1, 0, 0).hp, 420);  // falls back to hero 0
}

}  // namespace
