#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/hero/HeroFixture.h"

namespace {

class HeroMovesTest : public HeroFixture {
 protected:
  static bool InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
    auto it = seen.begin();
    for (const auto& w : wanted) {
      it = std::find(it, seen.end(), w);
      if (it == seen.end()) return false;
      ++it;
    }
    return true;
  }
  static int CountOf(const std::vector<std::string>& seen, const std::string& name) {
    return static_cast<int>(std::count(seen.begin(), seen.end(), name));
  }
};

TEST_F(HeroMovesTest, HoldingAttackChainsTheWholeComboThroughItsTransitions) {
  StandInEnemy& front = Enemy(HeroPos() + eng::Vec2{2, 0});
  StandInEnemy& behind = Enemy(HeroPos() + eng::Vec2{-2, 0});
  HeldButton("btnAtk", 0, {400, -200});
  In().InjectFingerDown(0, Screen({400, -200}));
  const float x0 = HeroPos().x;
  // The stick pushes on: a swinging sword pins the hero, which only steps forward with its lunges.
  const auto seen = Watch(1.4f, [&] { hero->OnMoveJoy({1, 0}); });
  const float held = HeroPos().x - x0;
  In().InjectFingerUp(0, Screen({400, -200}));
  hero->OnStopPlayer();
  engine.StepSeconds(0.6f);

  EXPECT_TRUE(InOrder(seen, {"attack1", "attack2", "attack3", "idle"})) << ::testing::PrintToString(seen);
  EXPECT_EQ(Anim(), "idle");
  // Every swing deals the sword damage as a melee hit; only the finisher reaches behind the hero.
  ASSERT_GE(front.hits.size(), 3u);
  for (auto& h : front.hits) {
    EXPECT_EQ(h.damage, 105);
    EXPECT_FALSE(h.isBullet);
  }
  EXPECT_EQ(behind.hits.size(), static_cast<size_t>(CountOf(seen, "attack3")));
  EXPECT_LT(held, 0.3f * static_cast<float>(front.hits.size())) << ::testing::PrintToString(seen);
}

TEST_F(HeroMovesTest, ATapSwingsOnceAndLungesForward) {
  const float x0 = HeroPos().x;
  hero->OnclickAttack();
  const auto seen = Watch(0.8f);
  EXPECT_EQ(CountOf(seen, "attack1"), 1);
  EXPECT_EQ(CountOf(seen, "attack2"), 0);  // without a new press the chain ends with the first swing
  const float lunge = HeroPos().x - x0;
  EXPECT_GT(lunge, 0.5f);
  EXPECT_LT(lunge, 1.6f);
}

TEST_F(HeroMovesTest, HoldingGunFiresBackToBackWithoutTurning) {
  hero->gameObject().transform.SetPosition({5, kGroundTop});
  engine.StepFrames(2);
  HeldButton("btnGun", 1, {250, -200});
  In().InjectFingerDown(0, Screen({250, -200}));
  engine.StepFrames(1);
  ASSERT_TRUE(hero->IsGunForm());
  const int before = eff->countBullet;
  const float x0 = HeroPos().x;
  // The stick pulls left while the gun keeps firing to the right.
  const auto seen = Watch(2, [&] { hero->OnMoveJoy({-1, 0}); });
  In().InjectFingerUp(0, Screen({250, -200}));

  const int shots = before - eff->countBullet + 2;  // two bullets came back meanwhile
  EXPECT_GE(shots, 5);
  EXPECT_TRUE(hero->isright());
  EXPECT_FALSE(hero->skeletonPlayer()->FlipX());
  EXPECT_LT(HeroPos().x, x0 - 3);  // it kept walking
  EXPECT_GE(CountOf(seen, "attack_down") + CountOf(seen, "attack"), 2);
}

TEST_F(HeroMovesTest, AttackInGunFormSwitchesToTheSwordShowingIdleFirst) {
  hero->OnclickGun();
  engine.StepSeconds(0.5f);
  ASSERT_TRUE(hero->IsGunForm());
  ASSERT_TRUE(hero->systemBullet.Get() == nullptr || hero->systemBullet->ActiveSelf());

  hero->OnclickAttack();
  EXPECT_FALSE(hero->IsGunForm());
  EXPECT_TRUE(hero->playerchild[0]->ActiveSelf());
  EXPECT_FALSE(hero->playerchild[1]->ActiveSelf());
  EXPECT_EQ(Anim(), "idle");
  engine.StepFrames(1);
  EXPECT_EQ(Anim(), "attack1");
}

TEST_F(HeroMovesTest, AirborneHeroesRefuseAttacksGunsAndSkills) {
  hero->OnclickJump();
  engine.StepFrames(3);
  ASSERT_TRUE(hero->IsJumping());
  hero->OnclickAttack();
  hero->OnclickGun();
  hero->OnclickSkill1();
  hero->OnclickSkill2();
  EXPECT_FALSE(hero->IsAttackRequested());
  EXPECT_FALSE(hero->IsGunForm());
  EXPECT_FALSE(hero->IsInSkill());
  EXPECT_TRUE(skills->btnSkill1->Interactable());  // a refused skill starts no cooldown
  engine.StepFrames(1);
  EXPECT_EQ(Anim(), "jum1");

  // After landing the same presses work, and were not queued meanwhile.
  engine.StepSeconds(1.5f);
  EXPECT_EQ(hero->countJump(), 0);
  EXPECT_EQ(Anim(), "idle");
  hero->OnclickSkill1();
  EXPECT_EQ(Anim(), "skill1");
  EXPECT_FALSE(skills->btnSkill1->Interactable());
}

TEST_F(HeroMovesTest, ADoubleJumpReachesThePlatformAndLandingResetsTheCount) {
  hero->gameObject().transform.SetPosition({platformX, kGroundTop});
  engine.StepSeconds(0.2f);
  hero->OnclickJump();
  engine.StepSeconds(0.3f);
  hero->OnclickJump();
  EXPECT_EQ(hero->countJump(), 2);
  engine.StepFrames(1);
  EXPECT_EQ(Anim(), "jum2");
  engine.StepSeconds(0.1f);
  hero->OnclickJump();  // a third press only counts
  EXPECT_EQ(hero->countJump(), 3);
  float top = HeroPos().y;
  for (int i = 0; i < 75; ++i) {
    engine.StepFrames(1);
    top = std::max(top, HeroPos().y);
  }
  EXPECT_GT(top, kPlatformTop + 0.2f);
  EXPECT_NEAR(HeroPos().y, kPlatformTop, 0.05f);  // standing on the platform
  EXPECT_EQ(hero->countJump(), 0);
  EXPECT_FALSE(hero->IsJumping());
  EXPECT_FLOAT_EQ(hero->Body()->GravityScale(), 2);

  // One jump alone does not get that high.
  hero->gameObject().transform.SetPosition({platformX + 6, kGroundTop});
  engine.StepSeconds(0.3f);
  hero->OnclickJump();
  float single = HeroPos().y;
  for (int i = 0; i < 75; ++i) {
    engine.StepFrames(1);
    single = std::max(single, HeroPos().y);
  }
  EXPECT_LT(single - kGroundTop, kPlatformTop - kGroundTop);
  EXPECT_GT(single - kGroundTop, 1.7f);  // but it clears the low platforms (1.6 - 1.7 above the ground)
}

TEST_F(HeroMovesTest, JumpingAfterWalkingOffAnEdgeStartsTheFirstJump) {
  hero->gameObject().transform.SetPosition({platformX + 6, kGroundTop + 3});  // dropping through the air
  engine.StepSeconds(0.2f);
  ASSERT_TRUE(hero->IsFalling());
  hero->OnclickJump();
  engine.StepFrames(2);
  EXPECT_EQ(Anim(), "jum1");
  EXPECT_GT(hero->Body()->Velocity().y, 0);
}

TEST_F(HeroMovesTest, TheHeroStaysInsideTheField) {
  hero->gameObject().transform.SetPosition({-9, kGroundTop});
  engine.StepFrames(2);
  EXPECT_FLOAT_EQ(HeroPos().x, PlayerController::kMinX);
  hero->maxClamp = 12;
  hero->gameObject().transform.SetPosition({14, kGroundTop});
  engine.StepFrames(2);
  EXPECT_FLOAT_EQ(HeroPos().x, 12);
  // Running into the bound keeps it there.
  for (int i = 0; i < 30; ++i) {
    hero->OnMoveJoy({1, 0});
    engine.StepFrames(1);
  }
  EXPECT_LE(HeroPos().x, 12.1f);
  EXPECT_EQ(Anim(), "run");
  hero->OnStopPlayer();
  engine.StepFrames(1);
  EXPECT_EQ(Anim(), "idle");
}

}  // namespace
