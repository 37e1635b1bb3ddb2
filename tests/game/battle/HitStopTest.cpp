#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/battle/HitStop.h"
#include "game/core/GameManager.h"

namespace {

class HitStopTest : public ::testing::Test {
 protected:
  static eng::EngineConfig Config() {
    eng::EngineConfig c;
    c.headless = true;
    c.fixedFrameDt = 1.f / 60;
    return c;
  }
  HitStopTest() : engine(Config()) {
    GameManager::isWin = false;
    GameManager::isStop = false;
    stop = &eng::GameObject::Create("hud").AddComponent<HitStop>();
    engine.StepFrames(1);
  }
  ~HitStopTest() override { GameManager::isWin = GameManager::isStop = false; }
  eng::Engine engine;
  HitStop* stop;
};

TEST_F(HitStopTest, HoldsForAFewRealFramesThenHandsTheTimeBack) {
  const double gameBefore = eng::Time::Now();
  ASSERT_TRUE(stop->Trigger(0.07f));
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.05f);
  engine.StepFrames(3);
  EXPECT_TRUE(stop->Holding());
  engine.StepFrames(3);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_LT(eng::Time::Now() - gameBefore, 0.05);  // the battle barely moved on during the hold
  // A blow right after the hold gets none; one a little later does.
  EXPECT_FALSE(stop->Trigger(0.07f));
  engine.StepSeconds(0.35f);
  EXPECT_TRUE(stop->Trigger(0.07f));
}

TEST_F(HitStopTest, LeavesOtherStopsAlone) {
  // A pause opened during a hold stays paused when the hold ends.
  ASSERT_TRUE(stop->Trigger(0.07f));
  eng::Time::SetTimeScale(0);
  engine.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0);
  // No hold starts over a pause, the end's slow motion, a special attack's hold or a decided battle.
  engine.StepSeconds(0.5f);
  struct Case {
    const char* name;
    float scale;
    bool stopped, won;
  };
  const Case cases[] = {
      {"paused", 0, false, false},
      {"endSlowMotion", 0.5f, false, false},
      {"specialHold", 1, true, false},
      {"decided", 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Time::SetTimeScale(c.scale);
    GameManager::isStop = c.stopped;
    GameManager::isWin = c.won;
    EXPECT_FALSE(stop->Trigger(0.07f));
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), c.scale);
  }
}

TEST_F(HitStopTest, LeavingTheSceneDuringAHoldRestoresFullSpeed) {
  ASSERT_TRUE(stop->Trigger(0.5f));
  eng::Destroy(&stop->gameObject());
  engine.StepFrames(2);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
}

}  // namespace
