/*
 * Covers the way into a battle and the way its state is read back. StartStageDirect takes a stage
 * number from 1 to 105 and stores it zero-based, and a refused number leaves the stage and loading
 * index alone. The report test drives one fixture battle by hand, with two releases, one death and
 * then a win, and compares the JSON with the live objects.
 */
#include <gtest/gtest.h>

#include "game/battle/BattleLaunch.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

TEST_F(BattleTest, StartStageDirectRefusesNumbersOutsideTheMap) {
  GameManager::stage = 7;
  GameManager::indexLoading = 0;
  for (int bad : {0, -1, 106, 1000}) {
    std::string error;
    EXPECT_FALSE(BattleLaunch::StartStageDirect(bad, &error)) << bad;
    EXPECT_NE(error.find(std::to_string(bad)), std::string::npos);
  }
  EXPECT_EQ(GameManager::stage, 7);
  EXPECT_EQ(GameManager::indexLoading, 0);

  EXPECT_TRUE(BattleLaunch::StartStageDirect(105));
  EXPECT_EQ(GameManager::stage, 104);
  EXPECT_EQ(GameManager::indexLoading, 1);
}

TEST_F(BattleTest, ReportDescribesTheBattle) {
  // Build takes the zero-based stage index, so 2 is the defence stage that the report calls 3.
  Build(2);
  engine.StepFrames(1);
  spawner->SinhPlus(0, {1, 0});
  spawner->SinhPlus(0, {2, 0});
  GameManager::AllEnemies.front()->GetComponent<FakeEnemy>()->Die();
  fakeHero->currentHealth = 640;
  engine.StepFrames(1);

  nlohmann::json r = BattleLaunch::BattleReport(1.5);
  EXPECT_EQ(r["stage"], 3);
  EXPECT_EQ(r["mission"], "defend");
  EXPECT_EQ(r["mission_line"], spawner->MissionLine());
  EXPECT_EQ(r["outcome"], "none");
  EXPECT_EQ(r["stars"], 0);
  EXPECT_EQ(r["kills"], 1);
  EXPECT_EQ(r["enemies_alive"], 1);
  EXPECT_FLOAT_EQ(r["hero_health"].get<float>(), 640);
  EXPECT_EQ(r["frames"], engine.Clock().frameCount);
  EXPECT_DOUBLE_EQ(r["wall_seconds"].get<double>(), 1.5);
  EXPECT_EQ(r["totalCoin"], GameManager::totalCoin);
  EXPECT_EQ(r["totalGem"], GameManager::totalGem);
  for (const char* key : {"scene", "sim_seconds"}) EXPECT_TRUE(r.contains(key)) << key;

  EXPECT_FALSE(BattleLaunch::BattleOutcomeShownFor(0));
  ui->Win();
  // The two steps bracket the screen's age: after 4.1 s it has been up for less than a second,
  // after 5.1 s for at least one.
  Step(4.1f);
  EXPECT_FALSE(BattleLaunch::BattleOutcomeShownFor(1));
  Step(1.0f);
  EXPECT_TRUE(BattleLaunch::BattleOutcomeShownFor(1));
  r = BattleLaunch::BattleReport(0);
  EXPECT_EQ(r["outcome"], "win");
  EXPECT_EQ(r["stars"], 3);
}

}  // namespace
}  // namespace battle_test
