// The support plane from its real template, launched by the battle driver: its flight, the stop over the hero,
// the drop that opens the video offer, and its way out.
#include "game/battle/units/PlaneSupport.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnim.h"
#include "game/battle/SystemWatchAdsGamePlay.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

class PlaneTest : public BattleTest {
 protected:
  void SetUp() override {
    Build(7);
    ui->planeSupport = "UIGamePlay/PlaneSupport";
    hero->transform.SetPosition({2, 0});
    engine.StepFrames(1);
  }
  PlaneSupport* Plane() { return eng::FindObjectOfType<PlaneSupport>(); }
  static int Offers() { return static_cast<int>(eng::FindObjectsOfType<SystemWatchAdsGamePlay>().size()); }
  static std::string Anim(PlaneSupport& p) { return p.skeletonFly->AnimationName(); }
};

TEST_F(PlaneTest, FliesInOverTheHeroDropsTheOfferAndLeaves) {
  ui->SpawnPlaneSupport();
  Step(4.9f);
  EXPECT_EQ(Plane(), nullptr) << "it comes 5 s after the call";
  Step(0.15f);
  PlaneSupport* plane = Plane();
  ASSERT_NE(plane, nullptr);
  eng::Ref<eng::GameObject> ref(plane->gameObject());
  EXPECT_NEAR(plane->transform().Position().y, -0.5f, 1e-4f);
  const float x0 = plane->transform().Position().x;
  EXPECT_NEAR(x0, -10, 0.1f);
  Step(2);
  EXPECT_NEAR(plane->transform().Position().x - x0, 3, 0.05f) << "1.5 a second";
  EXPECT_EQ(Anim(*plane), "run_gift");

  // Past the hero's x it stops and drops; the drop stops the clock and opens the offer.
  ASSERT_TRUE(StepUntil([&] { return !plane->isfly; }, 10));
  const float stopAt = plane->transform().Position().x;
  EXPECT_GT(stopAt, 2);
  EXPECT_LT(stopAt, 2.1f);
  EXPECT_EQ(Anim(*plane), "attack");
  ASSERT_TRUE(StepUntil([&] { return plane->isdrop; }, 3));
  EXPECT_EQ(Offers(), 1);
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  EXPECT_FALSE(plane->gift->ActiveSelf());
  Step(1);
  EXPECT_NEAR(plane->transform().Position().x, stopAt, 0.01f) << "held while the offer is open";

  // The offer closed, it flies on and is gone past x 40.
  eng::Time::SetTimeScale(1);
  Step(1);
  EXPECT_EQ(Anim(*plane), "run");
  EXPECT_GT(plane->transform().Position().x, stopAt + 1.4f);
  const float x = plane->transform().Position().x;
  Step((39.9f - x) / 1.5f);
  EXPECT_TRUE(ref && !ref->IsDestroyed());
  EXPECT_EQ(Offers(), 1) << "one drop, one offer";
  Step(0.2f);
  EXPECT_FALSE(ref && !ref->IsDestroyed());
}

TEST_F(PlaneTest, OverAWonBattleItLeavesWithoutAnOfferAndItIgnoresTheStopFlag) {
  GameManager::isStop = true;  // the special attack's hold: the plane flies on regardless
  ui->SpawnPlaneSupport();
  Step(6);
  PlaneSupport* plane = Plane();
  ASSERT_NE(plane, nullptr);
  EXPECT_GT(plane->transform().Position().x, -9);
  GameManager::isStop = false;
  GameManager::isWin = true;
  ASSERT_TRUE(StepUntil([&] { return plane->isdrop; }, 15));
  EXPECT_EQ(Offers(), 0);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  const float x = plane->transform().Position().x;
  Step(1);
  EXPECT_GT(plane->transform().Position().x, x + 1.4f);
}

}  // namespace
}  // namespace battle_test
