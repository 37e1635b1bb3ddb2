/*
 * Checks the static data behind the game: the values a new player starts from, the two resets that
 * bring them back, and the tables for stages, heroes, weapons and quests. The profile tests share
 * one set of static members, so each works on whatever state its fixture hands over. The table
 * tests only read, which is why they do without a fixture. They combine table cells with the
 * formulas used on them, so a shifted row or column shows up as a wrong result.
 */
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "game/core/DataController.h"
#include "tests/support/GameTestBase.h"

namespace {

using G = GameManager;

class GameManagerTest : public GameTestBase {};

// No reset is called here, so the test relies on the static members holding their fresh values on
// entry, whatever ran before it.
TEST_F(GameManagerTest, FreshProfileIsTheNewPlayersProfile) {
  EXPECT_EQ(G::totalCoin, 22000);
  EXPECT_EQ(G::totalGem, 10);
  EXPECT_EQ(G::key_sound, 1);
  EXPECT_EQ(G::key_stage, 0);  // stage 1 is the only unlocked stage
  EXPECT_EQ(G::idHero, 0);
  EXPECT_EQ(G::idPet, -1);
  EXPECT_EQ(G::idSword, 0);
  EXPECT_EQ(G::idGun, 0);
  EXPECT_EQ(G::Tutorial, 0);
  EXPECT_EQ(G::levelHero, (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(G::levelTierHero, (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(G::levelSkillHero, std::vector<int>(8, 1));
  // Swords take weapon ids 0 to 4 and guns 5 to 9, so the two entries at level 1 belong to the
  // selected sword 0 and gun 0.
  EXPECT_EQ(G::levelWeapon, (std::vector<int>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(G::itemSupport, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(G::idPieceShop, std::vector<int>(6, -1));
  EXPECT_EQ(G::soldOutPieceShop, std::vector<int>(6, 0));
  EXPECT_EQ(G::_promoPack, std::vector<int>(6, 0));
  EXPECT_EQ(G::key_star, std::vector<int>(105, 0));
  EXPECT_EQ(G::BonusStage, std::vector<int>(105, 0));
  EXPECT_EQ(G::BonusDailyRewards, std::vector<int>(7, 0));
  EXPECT_EQ(G::pieceWeapon, std::vector<int>(10, 0));
  EXPECT_EQ(G::piecePet, std::vector<int>(5, 0));
  EXPECT_EQ(G::pieceHero, std::vector<int>(4, 0));
  EXPECT_EQ(G::levelPet, std::vector<int>(5, 0));
  EXPECT_EQ(G::levelTierPet, std::vector<int>(5, 0));
  EXPECT_EQ(G::saveTimePieceShop, "");
}

// Both resets run before the first check, so the test pins down their joint result and not which
// of the two restores a given member.
TEST_F(GameManagerTest, ResetsUndoEveryChange) {
  G::totalCoin = 5;
  G::idPet = 3;
  G::levelHero = {9, 9};
  // 120 entries are more than the fresh 105, and levelHero above has fewer than its fresh four, so
  // a reset must restore the length as well as the contents.
  G::key_star.assign(120, 3);
  G::saveTimePieceShop = "42";
  DataController::ListSystemQuest.push_back(QuestMain::Create(0, 1, 2, 0));
  G::stage = 77;
  G::isTestGame = true;
  G::indexMain = 1;
  G::isWin = true;

  G::ResetProfile();
  G::ResetRun();

  EXPECT_EQ(G::totalCoin, 22000);
  EXPECT_EQ(G::idPet, -1);
  EXPECT_EQ(G::levelHero, (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(G::key_star, std::vector<int>(105, 0));
  EXPECT_EQ(G::saveTimePieceShop, "");
  EXPECT_TRUE(DataController::ListSystemQuest.empty());
  EXPECT_EQ(G::stage, 0);
  EXPECT_FALSE(G::isTestGame) << "the test aids stay off unless --test-game turns them on";
  EXPECT_EQ(G::indexMain, -1);
  EXPECT_FALSE(G::isWin);
}

TEST_F(GameManagerTest, ANewProfileStartsWithoutQuests) {
  // One list is filled per pass while both are checked, so a reset that clears just one of them
  // fails on the other pass.
  for (auto* list : {&DataController::ListSystemQuest, &DataController::ListQuestDaily}) {
    list->push_back(QuestMain::Create(0, 1, 2, 0));
    G::ResetProfile();
    EXPECT_TRUE(DataController::ListSystemQuest.empty());
    EXPECT_TRUE(DataController::ListQuestDaily.empty());
  }
}

TEST_F(GameManagerTest, InitialArrayIsTheFreshValueEvenAfterAChange) {
  // The argument tells which member is meant and its contents play no part: levelWeapon holds {7}
  // here, yet its ten fresh values come back. A vector that is no profile member gives an empty
  // result.
  G::levelWeapon = {7};
  EXPECT_EQ(G::InitialArray(G::levelWeapon), (std::vector<int>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(G::InitialArray(G::idPieceShop), std::vector<int>(6, -1));
  std::vector<int> notAMember{1, 2};
  EXPECT_TRUE(G::InitialArray(notAMember).empty());
}

// The users' formulas applied to the tables.
TEST(GameManagerTables, EnemyStatsThroughTheFormulas) {
  // The product is a float and the cast drops its fraction, so a product just below a whole number
  // would lose a full point. Health stays a float and is compared with a tolerance.
  auto damage = [](int stage, int type) {
    return static_cast<int>(G::hesoDamage[stage] * static_cast<float>(G::damageAllEnemy[type]));
  };
  auto health = [](int stage, int type) { return G::hesoMau[stage] * static_cast<float>(G::healthAllEnemy[type]); };
  EXPECT_EQ(damage(0, 0), 27);  // 0.3 x 90, truncated
  EXPECT_FLOAT_EQ(health(104, 17), 10'000'000.f);
  EXPECT_EQ(damage(104, 17), 2288);  // 8.8 x 260
  EXPECT_FLOAT_EQ(health(0, 0), 300.f);
}

TEST(GameManagerTables, HeroZeroStats) {
  const int h = 0;
  // Levels count from 1, so level 1 adds no increase and level 10 adds nine: 420 + 80 * 9 = 1140
  // for column 0.
  auto stat = [&](int column, int level) {
    return G::infoPlayer[h][column] + G::IncreaseinfoPlayer[h][column] * (level - 1);
  };
  EXPECT_EQ(stat(0, 1), 420);
  EXPECT_EQ(stat(1, 1), 65);
  EXPECT_EQ(stat(2, 1), 20);
  EXPECT_EQ(stat(0, 10), 420 + 80 * 9);
  EXPECT_EQ(stat(1, 10), 65 + 20 * 9);
  // Sword 0 and gun 0 (weapon id 5) at level 1 on a level-1 hero 0.
  EXPECT_EQ(stat(1, 1) + G::attackWeapon[0], 105);
  // Swords and guns share one attack table. With the hero's 65 taken off, the sums leave 40 for
  // entry 0 and 32 for entry 5.
  EXPECT_EQ(stat(1, 1) + G::attackWeapon[5], 97);
  EXPECT_EQ(G::maxPieceHero[0][0], 0);  // hero 0 needs no pieces to unlock
  EXPECT_EQ(G::maxBulletGun[0], 60.f);
}

TEST(GameManagerTables, PerStageTablesFollowTheFiveStageRhythm) {
  // The tables count from 0 and stages from 1, so the rhythm has to be tested on the number: index
  // 3 is stage 4 with enemy 10 alone, index 4 is stage 5 with a boss.
  for (int index = 0; index < 105; ++index) {
    const int number = index + 1;
    const std::vector<int>& enemies = G::DataEnemy[index];
    ASSERT_GE(enemies.size(), 1u) << "stage " << number;
    ASSERT_LE(enemies.size(), 4u) << "stage " << number;
    // Types from 12 up count as bosses, and a type listed twice counts twice.
    const auto bosses = std::count_if(enemies.begin(), enemies.end(), [](int t) { return t >= 12; });
    for (int t : enemies) {
      EXPECT_TRUE(t >= 0 && t <= 18) << "stage " << number;
    }
    if (number % 5 == 4) {
      EXPECT_EQ(enemies, std::vector<int>{10}) << "stage " << number;
    }
    if (number % 5 == 0) {
      EXPECT_EQ(bosses, 1) << "stage " << number;
      EXPECT_GE(G::idDropStage[index], 0) << "stage " << number;
    } else {
      EXPECT_EQ(bosses, 0) << "stage " << number;
      EXPECT_EQ(G::idDropStage[index], -1) << "stage " << number;
    }
    EXPECT_GT(G::goldStage[index], 0);
    EXPECT_GT(G::hesoMau[index], 0.f);
    EXPECT_GT(G::hesoDamage[index], 0.f);
  }
  // A few cells from the middle and the ends of the tables.
  EXPECT_EQ(G::DataEnemy[9], (std::vector<int>{1, 3, 4, 15}));
  EXPECT_EQ(G::DataEnemy[104], (std::vector<int>{3, 9, 18}));
  EXPECT_EQ(G::goldStage[13], 2000);
  EXPECT_EQ(G::goldStage[104], 5500);
  // These are indices, so 4 and 84 mean stages 5 and 85, both boss stages and therefore allowed a
  // drop other than -1.
  EXPECT_EQ(G::idDropStage[4], 14);
  EXPECT_EQ(G::idDropStage[84], 4);
  EXPECT_FLOAT_EQ(G::hesoMau[23], 19.f);
  EXPECT_FLOAT_EQ(G::hesoDamage[35], 3.15f);
}

TEST(GameManagerTables, QuestTables) {
  // The sum equals the number of diamond quests only while the entries are 0 or 1.
  EXPECT_EQ(std::accumulate(G::idbonusSystemQuest.begin(), G::idbonusSystemQuest.end(), 0), 13);  // 13 pay diamonds
  EXPECT_EQ(G::bonusSystemQuest[15], 50000);
  EXPECT_EQ(G::maxProgressSystemMission[15], 40000);
  EXPECT_EQ(G::maxProgressSystemMission[30], 1);
  EXPECT_EQ(G::bonusSystemQuest[30], 200);
  EXPECT_EQ(G::idbonusDailyQuest[5], 1);
  EXPECT_EQ(G::bonusDailyQuest[5], 10);
  EXPECT_EQ(G::maxProgressDailyission[2], 100);
}

}  // namespace
