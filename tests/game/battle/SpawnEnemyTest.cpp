#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

std::string KillLine(int killed, int target) {
  return eng::Localization::Global().Get("UIText/GamePlay_Mission_KillEnemies") + ": " + std::to_string(killed) +
         "/" + std::to_string(target);
}
std::string ProtectLine(const char* clock) {
  return eng::Localization::Global().Get("UIText/GamePlay_Mission_Protect") + " " + clock;
}

TEST(SpawnEnemyRules, MissionByStageNumber) {
  struct Case {
    int number;
    int mode;
    const char* name;
  };
  // Stages 76-105 keep the five-stage rotation of 1-75, so only multiples of 5 are boss stages there.
  const Case cases[] = {
      {1, SpawnEnemy::kModeKill, "kill"},     {2, SpawnEnemy::kModeKill, "kill"},
      {3, SpawnEnemy::kModeDefend, "defend"}, {4, SpawnEnemy::kModeCoin, "coin"},
      {5, SpawnEnemy::kModeBoss, "boss"},     {73, SpawnEnemy::kModeDefend, "defend"},
      {75, SpawnEnemy::kModeBoss, "boss"},    {76, SpawnEnemy::kModeKill, "kill"},
      {78, SpawnEnemy::kModeDefend, "defend"}, {79, SpawnEnemy::kModeCoin, "coin"},
      {80, SpawnEnemy::kModeBoss, "boss"},    {104, SpawnEnemy::kModeCoin, "coin"},
      {105, SpawnEnemy::kModeBoss, "boss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(SpawnEnemy::MissionOf(c.number - 1), c.mode);
    EXPECT_STREQ(SpawnEnemy::MissionName(c.mode), c.name);
    EXPECT_EQ(SpawnEnemy::IsBossStage(c.number - 1), c.mode == SpawnEnemy::kModeBoss);
  }
  // Every boss stage has a boss to release, so every stage can be won.
  for (int s = 0; s < 105; ++s)
    if (SpawnEnemy::IsBossStage(s)) {
      const auto& list = GameManager::DataEnemy[s];
      EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](int t) { return t >= 12; })) << "stage " << s + 1;
    }
}

TEST_F(BattleTest, MissionLineAndBaseBySetUp) {
  struct Case {
    int number;
    bool houseStays;
    std::string line;
    int idMode;
    bool narrowed;  // field and view end at x 8 / 9
  };
  const Case cases[] = {
      {1, false, KillLine(0, 18), SpawnEnemy::kModeKill, false},
      {3, true, ProtectLine(" 1:30"), SpawnEnemy::kModeDefend, true},
      {4, false, KillLine(0, 20), SpawnEnemy::kModeCoin, true},
      {5, false, Term("UIText/GamePlay_Mission_KillBoss"), SpawnEnemy::kModeBoss, false},
      {76, false, KillLine(0, 120), SpawnEnemy::kModeKill, false},
      {78, true, ProtectLine(" 1:30"), SpawnEnemy::kModeDefend, true},
      {80, false, Term("UIText/GamePlay_Mission_KillBoss"), SpawnEnemy::kModeBoss, false},
      {105, false, Term("UIText/GamePlay_Mission_KillBoss"), SpawnEnemy::kModeBoss, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ClearScene();
    Build(c.number - 1);
    engine.StepFrames(2);
    EXPECT_EQ(spawner->idMode, c.idMode);
    EXPECT_EQ(spawner->MissionLine(), c.line);
    EXPECT_EQ(spawner->textCount->GetText(), c.line);
    EXPECT_EQ(eng::GameObject::FindWithTag("MyHouse") != nullptr, c.houseStays);
    EXPECT_EQ(BattleRecord::Get().missionLine, c.line);
    EXPECT_FLOAT_EQ(spawner->maxClamp, c.narrowed ? 8 : 16);
    EXPECT_FLOAT_EQ(rig->Room(0).x + rig->Room(0).w, c.narrowed ? 9.4f : 18.5f);
  }
}

TEST_F(BattleTest, DefenceAndCoinStagesNarrowTheField) {
  Build(3);  // stage 4, coin
  engine.StepFrames(1);
  EXPECT_FLOAT_EQ(spawner->maxClamp, 8);
  eng::Rect room = rig->Room(0);
  // The view keeps the player's base and the hero's whole narrowed range, -7.5 .. 8.
  EXPECT_FLOAT_EQ(room.x, -9.8f);
  EXPECT_FLOAT_EQ(room.w, 19.2f);
  EXPECT_FLOAT_EQ(room.y, -1.6f);  // heights stay
  EXPECT_NE(std::find(journal.calls.begin(), journal.calls.end(), "HeroClamp 8"), journal.calls.end());
  ASSERT_TRUE(StepUntil([] { return Alive() > 0; }, 3));
  auto* e = GameManager::AllEnemies.back()->GetComponent<FakeEnemy>();
  EXPECT_EQ(e->type, 10);         // the coin stage's only type
  EXPECT_FLOAT_EQ(e->maxClamp, 8);  // enemies stay inside the narrowed field too
}

TEST_F(BattleTest, KillMissionReleasesNearTheHeroOnItsCadence) {
  Build(1);  // stage 2: types 0 and 2, target 20
  hero->transform.SetPosition({2, 0});
  Step(30);
  // Nobody dies: releases stop at eight alive.
  ASSERT_EQ(journal.releasedAt.size(), 8u);
  EXPECT_NEAR(journal.releasedAt[0], 2.0, 0.02);
  for (size_t i = 1; i < journal.releasedAt.size(); ++i) {
    double gap = journal.releasedAt[i] - journal.releasedAt[i - 1];
    EXPECT_GE(gap, 1.4 - 0.02);
    EXPECT_LE(gap, 2.2 + 0.02);
  }
  for (size_t i = 0; i < journal.releasedPos.size(); ++i) {
    EXPECT_TRUE(journal.releasedType[i] == 0 || journal.releasedType[i] == 2);
    float dx = journal.releasedPos[i].x - 2;
    EXPECT_NEAR(std::fabs(dx), 3, 1e-4);
    EXPECT_FLOAT_EQ(journal.releasedPos[i].y, 0);
  }
  EXPECT_EQ(Alive(), 8);

  // One death makes room for exactly one more.
  auto* first = GameManager::AllEnemies.front()->GetComponent<FakeEnemy>();
  first->Die();
  Step(2.3f);
  EXPECT_EQ(journal.releasedAt.size(), 9u);
  EXPECT_EQ(spawner->countEnemyInstance, 9);
}

TEST_F(BattleTest, KillMissionReleasesAtMostItsTargetAndWinsOnTheLastKill) {
  Build(0);  // stage 1: type 0 only, target 18
  hero->transform.SetPosition({-7, 0});
  // Kill them one by one as they come, up to 17; the releases stop at 18.
  for (int i = 0; i < 60; ++i) {
    Step(1);
    while (spawner->countEnemyDie < 17 && Alive() > 0)
      GameManager::AllEnemies.front()->GetComponent<FakeEnemy>()->Die();
  }
  EXPECT_EQ(spawner->countEnemyInstance, 18);
  EXPECT_FALSE(GameManager::isWin);
  for (auto& p : journal.releasedPos) EXPECT_GE(p.x, spawner->minClamp);  // clamped at the left edge
  for (int t : journal.releasedType) EXPECT_EQ(t, 0);
  EXPECT_EQ(spawner->MissionLine(), KillLine(17, 18));

  Step(5);
  EXPECT_EQ(journal.releasedAt.size(), 18u);
  KillAll();
  EXPECT_EQ(spawner->MissionLine(), KillLine(18, 18));
  EXPECT_TRUE(spawner->win);
  EXPECT_TRUE(GameManager::isWin);
  EXPECT_EQ(BattleRecord::Get().outcome, "win");
  EXPECT_EQ(BattleRecord::Get().kills, 18);
}

TEST_F(BattleTest, KillTargetReachedByOtherDeathsWinsOnce) {
  Build(0);
  Step(0.1f);
  // Deaths counted from anywhere (the tutorial's enemies, say) reach the target while nothing is alive.
  for (int i = 0; i < 25; ++i) EventManager::TriggerEvent("EnemyKiller");
  EXPECT_TRUE(GameManager::isWin);
  EXPECT_EQ(spawner->countEnemyDie, 25);
  EXPECT_EQ(ui->star, 3);
}

TEST_F(BattleTest, DefenceClockCountsDownPausesAndWinsAtZero) {
  Build(2);  // stage 3
  engine.StepFrames(1);
  EXPECT_EQ(spawner->MissionLine(), ProtectLine(" 1:30"));
  Step(2.05f);
  EXPECT_EQ(spawner->timeProtect, 89);  // first tick at once when the clock starts
  EXPECT_EQ(spawner->MissionLine(), ProtectLine(" 1:29"));

  Step(29);
  EXPECT_EQ(spawner->timeProtect, 60);
  EXPECT_EQ(spawner->MissionLine(), ProtectLine(" 1:00"));
  GameManager::isStop = true;  // the special attack holds the clock
  Step(5);
  EXPECT_EQ(spawner->timeProtect, 60);
  GameManager::isStop = false;
  Step(50);
  EXPECT_EQ(spawner->timeProtect, 10);
  EXPECT_EQ(spawner->MissionLine(), ProtectLine(" 0:10"));
  EXPECT_FALSE(GameManager::isWin);
  KillAll();

  ASSERT_TRUE(StepUntil([&] { return spawner->timeProtect == 0; }, 11));
  EXPECT_TRUE(GameManager::isWin);  // on the very tick that reached zero
  EXPECT_EQ(spawner->MissionLine(), ProtectLine(" 0:00"));
  Step(4);  // the clock keeps ticking after the win and stays at zero
  EXPECT_EQ(spawner->timeProtect, 0);
  EXPECT_EQ(spawner->MissionLine(), ProtectLine(" 0:00"));
  EXPECT_EQ(BattleRecord::Get().outcome, "win");
}

TEST_F(BattleTest, DefenceEdgeReleasesEveryTwoToThreeSecondsWhileAtMostSeven) {
  Build(2);  // stage 3: types 0 and 1
  Step(40);
  // At most seven alive allows an eighth release, then no more.
  ASSERT_EQ(journal.releasedAt.size(), 8u);
  EXPECT_NEAR(journal.releasedAt[0], 2.0, 0.02);
  for (size_t i = 1; i < journal.releasedAt.size(); ++i) {
    double gap = journal.releasedAt[i] - journal.releasedAt[i - 1];
    EXPECT_GE(gap, 2 - 0.02);
    EXPECT_LE(gap, 3 + 0.02);
  }
  for (auto& p : journal.releasedPos) EXPECT_TRUE(p.x == spawner->minClamp || p.x == 8) << p.x;
  EXPECT_EQ(spawner->countEnemyInstance, 0);  // edge releases do not count toward the kill target

  KillAll();
  GameManager::isStop = true;  // held: no edge releases
  Step(6);
  EXPECT_EQ(journal.releasedAt.size(), 8u);
  GameManager::isStop = false;
  Step(3.1f);
  EXPECT_EQ(journal.releasedAt.size(), 9u);
  EXPECT_TRUE(myHouse->gameObject().ActiveInHierarchy());
}

TEST_F(BattleTest, BossComesFiveSecondsInWithCompanions) {
  Build(4);  // stage 5: types 0, 1 and boss 12
  Step(4.9f);
  size_t before = journal.releasedAt.size();
  EXPECT_GE(before, 1u);  // edge releases until the boss
  for (int t : journal.releasedType) EXPECT_LT(t, 12);
  Step(0.2f);
  auto boss = std::find(journal.releasedType.begin(), journal.releasedType.end(), 12);
  ASSERT_NE(boss, journal.releasedType.end());
  size_t b = static_cast<size_t>(boss - journal.releasedType.begin());
  ASSERT_GE(b, before);
  // The first companion comes with the boss, then the boss at the centre.
  EXPECT_EQ(journal.releasedPos[b], (eng::Vec2{0, 0}));
  EXPECT_NEAR(journal.releasedAt[b], 5.0, 0.02);
  EXPECT_LT(journal.releasedType[b - 1], 12);
  EXPECT_DOUBLE_EQ(journal.releasedAt[b - 1], journal.releasedAt[b]);
  EXPECT_FALSE(spawner->IsScheduled("Instance1"));

  // Companions only while at most five are alive.
  Step(30);
  EXPECT_EQ(Alive(), 6);
  for (size_t i = b + 1; i < journal.releasedType.size(); ++i) {
    EXPECT_TRUE(journal.releasedType[i] == 0 || journal.releasedType[i] == 1);
    EXPECT_GE(journal.releasedAt[i] - journal.releasedAt[i - 1], 2 - 0.02);
  }
  EXPECT_EQ(std::count(journal.releasedType.begin(), journal.releasedType.end(), 12), 1);
  int alive = Alive();
  Step(10);
  EXPECT_EQ(Alive(), alive);  // full: nothing more comes
}

TEST_F(BattleTest, FallenMonsterBaseReleasesTheBossAtOnce) {
  Build(4);
  Step(1);
  monsterHouse->get_hit(static_cast<int>(monsterHouse->healthMaxHouse));
  EXPECT_EQ(journal.releasedType.back(), 12);
  EXPECT_FALSE(GameManager::isWin);
  EXPECT_FALSE(monsterHouse->gameObject().ActiveSelf());
  Step(10);
  EXPECT_EQ(std::count(journal.releasedType.begin(), journal.releasedType.end(), 12), 1);  // no second boss
}

TEST_F(BattleTest, EdgeReleasesStopAfterTheEnd) {
  Build(4);
  Step(6);
  KillAll();
  ui->Lose();
  size_t count = journal.releasedAt.size();
  Step(8);
  EXPECT_EQ(journal.releasedAt.size(), count);
  EXPECT_FALSE(spawner->IsScheduled("STogetherBoss"));
}

TEST_F(BattleTest, StopAndContinueInstance) {
  Build(0);
  Step(0.5f);
  spawner->StopInstance();
  Step(5);
  EXPECT_TRUE(journal.releasedAt.empty());
  spawner->ContinueInstance();  // the tutorial hands the battle over: one now, then on the cadence
  EXPECT_EQ(journal.releasedAt.size(), 1u);
  Step(2.3f);
  EXPECT_EQ(journal.releasedAt.size(), 2u);
}

TEST_F(BattleTest, FirstBattleWithoutTutorialOverlayStillPlays) {
  GameManager::Tutorial = 0;
  Build(0);  // no jump button to point at, so no overlay
  Step(0.1f);
  EXPECT_FALSE(ui->btnPause->ActiveSelf());
  EXPECT_EQ(journal.releasedAt.size(), 1u);
  EXPECT_TRUE(spawner->IsScheduled("Instance"));
}

TEST_F(BattleTest, StageBeyondTheTablesPlaysTheNearestStage) {
  eng::LogCapture log;
  Build(105);  // one past the last stage
  Step(3);
  EXPECT_EQ(spawner->crrstage, 104);
  EXPECT_EQ(spawner->idMode, SpawnEnemy::kModeBoss);
  EXPECT_TRUE(log.Contains("has no enemy list"));
}

TEST_F(BattleTest, MissingEnemyTemplateReleasesNothing) {
  Build(0);
  spawner->enemyAssetPrefix = "NoSuchEnemies/";
  Step(10);
  EXPECT_TRUE(GameManager::AllEnemies.empty());
  EXPECT_EQ(spawner->countEnemyInstance, 0);
  EXPECT_EQ(spawner->SinhPlus(0, {1, 0}), nullptr);
}

}  // namespace
}  // namespace battle_test
