/*
 * Checks the health of both bases and what their fall does to the battle. Hits go straight to the
 * components, and the results are read from the bases, GameManager, BattleRecord and the journal.
 * The player's base falling is a loss and the monsters' a win, except on the boss stages tried
 * here, where a boss comes out first.
 */
#include <gtest/gtest.h>

#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

TEST(BaseHealth, ScalesWithTheStage) {
  struct Case {
    int number;
    float mine, monster;
  };
  // HealthFor takes the stage index, one below the number. Monster rows fit index * (index / 10 +
  // 1) * 5000 + 5000 in whole division: stage 11 has index 10, so 10 * 2 * 5000 + 5000 = 105000.
  const Case cases[] = {
      {1, 500, 5000},
      {2, 1500, 10000},
      {11, 10500, 10 * 2 * 5000 + 5000},
      {105, 104 * 1000 + 500, 104 * 11 * 5000 + 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_FLOAT_EQ(MyHouse::HealthFor(c.number - 1), c.mine);
    EXPECT_FLOAT_EQ(MonsterHouse::HealthFor(c.number - 1), c.monster);
  }
}

TEST_F(BattleTest, PlayerBaseFallsAtZeroAndLosesOnce) {
  Build(2);  // stage 3, a defence stage keeps the base
  engine.StepFrames(1);
  EXPECT_FLOAT_EQ(myHouse->healthMaxHouse, 2500);
  myHouse->get_hitEnemy(2499);
  EXPECT_FLOAT_EQ(myHouse->currentHealthHouse, 1);
  EXPECT_FALSE(myHouse->checkHpHouse());
  EXPECT_FALSE(myHouse->isExplode);
  EXPECT_FALSE(GameManager::isWin);
  myHouse->get_hitEnemy(1);  // exactly zero falls
  EXPECT_TRUE(myHouse->isExplode);
  // isWin turns true on a loss too; only the recorded outcome tells the two apart.
  EXPECT_TRUE(GameManager::isWin);
  EXPECT_EQ(BattleRecord::Get().outcome, "lose");
  double ended = BattleRecord::Get().endedAt;
  myHouse->get_hitEnemy(100);  // later hits only lower the number
  EXPECT_FLOAT_EQ(myHouse->currentHealthHouse, -100);
  EXPECT_DOUBLE_EQ(BattleRecord::Get().endedAt, ended);
}

TEST_F(BattleTest, PlayerBaseBarFollowsHealth) {
  Build(2);
  eng::GameObject& barObj = eng::GameObject::CreateUi("clipHealthHouse", nullptr);
  myHouse->clipHealthHouse = &barObj.AddComponent<eng::Image>();
  engine.StepFrames(1);
  myHouse->get_hitEnemy(1250);
  EXPECT_FLOAT_EQ(myHouse->clipHealthHouse->FillAmount(), 0.5f);
  EXPECT_TRUE(myHouse->checkHpHouse());
  myHouse->get_hitEnemy(5000);
  EXPECT_FLOAT_EQ(myHouse->clipHealthHouse->FillAmount(), 0);
}

TEST_F(BattleTest, HalfHealthIsNotAFall) {
  Build(2);
  engine.StepFrames(1);
  myHouse->currentHealthHouse = 1;
  // Zero damage runs the fall check without changing the health, so 0.5 is judged as it is and
  // must not be rounded down to 0.
  myHouse->get_hitEnemy(0);
  myHouse->currentHealthHouse = 0.5f;
  myHouse->get_hitEnemy(0);
  EXPECT_FALSE(myHouse->isExplode);
}

TEST_F(BattleTest, MonsterBaseFallWinsAnOrdinaryStage) {
  for (int number : {3, 4, 1, 76, 79}) {
    SCOPED_TRACE(number);
    ClearScene();
    Build(number - 1);
    engine.StepFrames(1);
    monsterHouse->get_hit(static_cast<int>(monsterHouse->healthMaxHouse) - 1);
    EXPECT_FALSE(GameManager::isWin);
    monsterHouse->get_hit(1);
    EXPECT_TRUE(monsterHouse->isExplode);
    EXPECT_TRUE(GameManager::isWin);
    EXPECT_EQ(BattleRecord::Get().outcome, "win");
    EXPECT_FALSE(monsterHouse->gameObject().ActiveSelf());
    // The journal is not emptied between stages here, so this covers the earlier ones as well.
    EXPECT_TRUE(std::find(journal.releasedType.begin(), journal.releasedType.end(), 12) ==
                journal.releasedType.end());
  }
}

TEST_F(BattleTest, MonsterBaseFallOnABossStageReleasesTheBoss) {
  struct Case {
    int number;
    int boss;
  };
  for (const Case& c : {Case{5, 12}, Case{80, 12}, Case{105, 18}}) {
    SCOPED_TRACE(c.number);
    ClearScene();
    // Assigned in place, so g_journal still points at it; the count below needs a journal without
    // earlier bosses.
    journal = {};
    Build(c.number - 1);
    engine.StepFrames(1);
    monsterHouse->get_hit(1 << 30);
    EXPECT_FALSE(GameManager::isWin);
    ASSERT_FALSE(journal.releasedType.empty());
    EXPECT_EQ(journal.releasedType.back(), c.boss);
    EXPECT_FALSE(spawner->IsScheduled("SinhBoss"));
    monsterHouse->get_hit(1 << 30);  // a second lethal hit calls nothing again
    EXPECT_EQ(std::count(journal.releasedType.begin(), journal.releasedType.end(), c.boss), 1);
  }
}

}  // namespace
}  // namespace battle_test
