// The rule that ends a battle: which reported fact wins or loses which mission, and that the first deciding
// fact is the battle's only outcome.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/BattleFacts.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

using Kind = BattleFact::Kind;

// MissionRule is called with a mission and a fact alone, with no scene or engine, so each row
// stands by itself and order plays no part. What happens when several facts follow each other is
// tested in the last test.
TEST(MissionRule, WhatEachFactComesToOnEachMission) {
  // The targets are those of stages 1, 4, 3 and 5. Defence and boss missions carry one as well,
  // though kills do not decide them.
  const UIGamePlay::Mission kill{SpawnEnemy::kModeKill, 18}, coin{SpawnEnemy::kModeCoin, 20},
      defend{SpawnEnemy::kModeDefend, 22}, boss{SpawnEnemy::kModeBoss, 24};
  struct Case {
    const char* name;
    UIGamePlay::Mission mission;
    BattleFact fact;
    BattleOutcome outcome;
  };
  // KillCounted carries the running total, not an increment: against a target of 18, a fact of 17
  // decides nothing and 18 wins. The other kinds are given without a number.
  const Case cases[] = {
      {"kill: one short of the target", kill, {Kind::KillCounted, 17}, BattleOutcome::None},
      {"kill: the target", kill, {Kind::KillCounted, 18}, BattleOutcome::Win},
      {"coin: the target", coin, {Kind::KillCounted, 20}, BattleOutcome::Win},
      {"defence: kills never win it", defend, {Kind::KillCounted, 99}, BattleOutcome::None},
      {"boss: kills never win it", boss, {Kind::KillCounted, 99}, BattleOutcome::None},
      {"defence: the clock ran out", defend, {Kind::ClockRanOut}, BattleOutcome::Win},
      {"kill: no clock to run out", kill, {Kind::ClockRanOut}, BattleOutcome::None},
      {"kill: monster base", kill, {Kind::MonsterBaseFell}, BattleOutcome::Win},
      {"coin: monster base", coin, {Kind::MonsterBaseFell}, BattleOutcome::Win},
      {"defence: monster base", defend, {Kind::MonsterBaseFell}, BattleOutcome::Win},
      {"boss: the monster base only releases the boss", boss, {Kind::MonsterBaseFell}, BattleOutcome::None},
      {"boss: the boss died", boss, {Kind::BossDied}, BattleOutcome::Win},
      {"kill: a boss died all the same", kill, {Kind::BossDied}, BattleOutcome::Win},
      {"kill: the hero fell", kill, {Kind::HeroDied}, BattleOutcome::HeroFell},
      {"boss: the hero fell", boss, {Kind::HeroDied}, BattleOutcome::HeroFell},
      {"defence: the base fell", defend, {Kind::BaseFell}, BattleOutcome::BaseFell},
      {"boss: its release decides nothing", boss, {Kind::BossReleased}, BattleOutcome::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UIGamePlay::MissionRule(c.mission, c.fact), c.outcome);
  }
}

TEST(MissionRule, MissionOfAStage) {
  struct Case {
    int number, mode, killTarget;
  };
  for (const Case& c : {Case{1, SpawnEnemy::kModeKill, 18}, Case{3, SpawnEnemy::kModeDefend, 22},
                        Case{4, SpawnEnemy::kModeCoin, 20}, Case{5, SpawnEnemy::kModeBoss, 24},
                        Case{105, SpawnEnemy::kModeBoss, 150}}) {
    SCOPED_TRACE(c.number);
    // The table holds stage numbers, while MissionFor takes the zero-based index, so stage 105 is
    // asked for as 104.
    UIGamePlay::Mission m = UIGamePlay::MissionFor(c.number - 1);
    EXPECT_EQ(m.mode, c.mode);
    EXPECT_EQ(m.killTarget, c.killTarget);
  }
}

TEST_F(BattleTest, TheFirstDecidingFactIsTheBattlesOnlyOutcome) {
  struct Case {
    const char* name;
    int stageIndex;
    std::vector<BattleFact> facts;
    BattleOutcome outcome;
    const char* record;
  };
  // Each mixed row puts a fact that would decide the other way after the deciding one. On the
  // defence stage the base falls first, so the clock running out no longer wins and the hero's
  // death does not turn BaseFell into HeroFell. The record is coarser than the outcome: both
  // losses are written as lose.
  const Case cases[] = {
      {"kills short of the target", 0, {{Kind::KillCounted, 17}}, BattleOutcome::None, "none"},
      {"the target, then the hero falls", 0, {{Kind::KillCounted, 18}, {Kind::HeroDied}}, BattleOutcome::Win, "win"},
      {"the clock, then the base falls", 2, {{Kind::ClockRanOut}, {Kind::BaseFell}}, BattleOutcome::Win, "win"},
      {"the base falls, then the clock and the hero", 2,
       {{Kind::BaseFell}, {Kind::ClockRanOut}, {Kind::HeroDied}}, BattleOutcome::BaseFell, "lose"},
      {"the hero falls, then the boss dies", 4, {{Kind::HeroDied}, {Kind::BossDied}}, BattleOutcome::HeroFell, "lose"},
      {"the monster base on a boss stage", 4, {{Kind::MonsterBaseFell}}, BattleOutcome::None, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one engine, so the previous battle has to be cleared before the next is
    // built, or its objects would still be in the scene.
    ClearScene();
    Build(c.stageIndex);
    engine.StepFrames(1);
    // The facts are reported back to back with no frame between them, so the first must settle the
    // outcome at once and not at the next update.
    for (const BattleFact& f : c.facts) BattleFacts::Report(f);
    EXPECT_EQ(ui->Outcome(), c.outcome);
    EXPECT_EQ(BattleRecord::Get().outcome, c.record);
    Step(4.1f);  // past the outcome screen's delay at half speed
    // Three facts may be reported but a decided battle opens exactly one screen, and an undecided
    // one opens none. The count is expected to start from zero in each case.
    EXPECT_EQ(BattleRecord::Get().outcomeScreens, c.outcome == BattleOutcome::None ? 0 : 1);
  }
}

}  // namespace
}  // namespace battle_test
