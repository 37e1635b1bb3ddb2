/*
 * Plays hits, healing and death on the hero that HeroFixture builds, and reads the outcome from
 * the hero, its health bar and the recorded "GetHitEnemy" events. A hit loses the armour, is
 * clamped and is then scaled by a random factor, so the tests check ranges or set the health
 * directly to make an outcome certain. The worked numbers rest on a starting health of 420.
 */
#include <gtest/gtest.h>

#include "tests/game/hero/HeroFixture.h"

namespace {

class HeroDamageTest : public HeroFixture {};

TEST_F(HeroDamageTest, HeroZeroStartsWithItsStatsOnTheBar) {
  EXPECT_FLOAT_EQ(hero->healthMax, 420);
  EXPECT_FLOAT_EQ(hero->currentHealth, 420);
  EXPECT_EQ(hero->damageSword(), 105);
  EXPECT_EQ(eff->damageBullet, 97);
  EXPECT_FLOAT_EQ(bar->HpMax, 420);
  EXPECT_FLOAT_EQ(bar->LastFill(), 1);
  EXPECT_EQ(Anim(), "idle");
  ASSERT_EQ(GameManager::Allies.size(), 1u);
  EXPECT_EQ(GameManager::Allies[0].Get(), &hero->gameObject());
}

// Armour 20, rate bounds 4 and 21 for HP 420: every loss lies in [d x 95 / 100, d x 114 / 100].
struct HitCase {
  int damage;
  int clamped;
};

// A hit of 35 less armour 20 leaves 15, which the factor turns into a loss from 14 to 17. A hit of
// 10 would go negative and is raised to 4, while 41 lands exactly on the upper bound of 21.
TEST_F(HeroDamageTest, ArmourAndTheRateBoundsClampEachHitBeforeTheRandomFactor) {
  const HitCase cases[] = {{10, 4}, {24, 4}, {35, 15}, {41, 21}, {100000, 21}};
  for (const HitCase& c : cases) {
    int lo = 1 << 30, hi = 0;
    for (int i = 0; i < 60; ++i) {
      // Refilled before each hit, so the loss has a fixed base and sixty hits in a row cannot kill
      // the hero.
      hero->currentHealth = 400;
      hero->get_hitEnemy(c.damage);
      const int loss = static_cast<int>(400 - hero->currentHealth);
      lo = std::min(lo, loss);
      hi = std::max(hi, loss);
    }
    EXPECT_GE(lo, c.clamped * 95 / 100) << c.damage;
    EXPECT_LE(hi, c.clamped * 114 / 100) << c.damage;
    // A clamped 4 may come out as 3 or 4 at most, too narrow a range to demand a spread.
    if (c.clamped >= 15) {
      EXPECT_LT(lo, hi) << "the factor varies, " << c.damage;
    }
  }
  // The cap of hero 0: 21 x 114 / 100 = 23.
  hero->currentHealth = 420;
  for (int i = 0; i < 10; ++i) hero->get_hitEnemy(999999);
  EXPECT_GE(hero->currentHealth, 420 - 10 * 23);
}

TEST_F(HeroDamageTest, AHitFlashesRedOnceAndReportsTheLoss) {
  hero->get_hitEnemy(41);
  const float lost = 420 - hero->currentHealth;
  EXPECT_TRUE(hero->IsHitRed());
  EXPECT_EQ(hero->skeletonPlayer()->Tint(), eng::Color::Red());
  ASSERT_EQ(hitEvents->events.size(), 1u);
  // This refers into the recorder's vector, so it has to be read before another hit can append to
  // it.
  const EventParam& e = hitEvents->events[0];
  EXPECT_EQ(e.data.AsObject(), &hero->gameObject());
  EXPECT_FALSE(e.data2.ToBool());
  EXPECT_EQ(e.data3.ToInt(), static_cast<int>(lost));
  EXPECT_NEAR(bar->LastFill(), hero->currentHealth / 420, 1e-5f);

  engine.StepSeconds(0.15f);
  hero->get_hitEnemy(41);  // during the flash: no second flash, the first still ends on time
  engine.StepSeconds(0.12f);
  // This is 0.27 s after the first hit but 0.12 s after the second, so a flash restarted by the
  // second would still be red.
  EXPECT_FALSE(hero->IsHitRed());
  EXPECT_EQ(hero->skeletonPlayer()->Tint(), eng::Color::White());
}

TEST_F(HeroDamageTest, NothingHappensToAHeroInTheMiddleOfASkill) {
  hero->OnclickSkill2();
  ASSERT_EQ(Anim(), "skill2");
  hero->get_hitEnemy(5000);
  EXPECT_FLOAT_EQ(hero->currentHealth, 420);
  EXPECT_FALSE(hero->IsHitRed());
  EXPECT_TRUE(hitEvents->events.empty());
}

TEST_F(HeroDamageTest, HealingStopsAtTheMaximum) {
  hero->currentHealth = 100;
  hero->Buff(50);
  EXPECT_FLOAT_EQ(hero->currentHealth, 150);
  hero->Buff(30000);
  EXPECT_FLOAT_EQ(hero->currentHealth, 420);
  // Regeneration (1 a second for HP 420) also stops there.
  hero->currentHealth = 417;
  // Five seconds would bring 417 to 422 without the cap.
  engine.StepSeconds(5);
  EXPECT_FLOAT_EQ(hero->currentHealth, 420);
}

TEST_F(HeroDamageTest, TheThirdStarNeedsAFifthOfTheHealth) {
  hero->currentHealth = 84;  // exactly 20 %
  EXPECT_TRUE(hero->checkHp());
  hero->currentHealth = 83;
  EXPECT_FALSE(hero->checkHp());
}

TEST_F(HeroDamageTest, LowHealthShowsTheWarningAndDeathLosesTheBattle) {
  eng::GameObject& warning = eng::GameObject::Create("WarningRed");
  warning.SetActive(false);
  ui->WarningRed = eng::Ref<eng::GameObject>(warning);

  hero->currentHealth = 130;  // above 30 % (126)
  // 30 less armour 20 is 10, so the loss is 9 to 11 and the health ends near 120, below the 126
  // that triggers the warning.
  hero->get_hitEnemy(30);
  EXPECT_TRUE(warning.ActiveSelf());
  hero->Buff(300);
  EXPECT_FALSE(warning.ActiveSelf());

  hero->currentHealth = 5;
  // The hit is clamped to 21 and still takes at least 19, more than the 5 left.
  hero->get_hitEnemy(1000);
  EXPECT_TRUE(hero->IsDead());
  EXPECT_EQ(Anim(), "die");
  EXPECT_TRUE(GameManager::isWin);           // the battle driver ended the battle ...
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.5f);  // ... and began its closing zoom
  EXPECT_FALSE(hero->gameObject().GetComponent<eng::BoxCollider>()->Enabled());

  // Dead is final: no input moves it, and it does not fall out of the world without its collider.
  const eng::Vec2 at = HeroPos();
  hero->OnclickJump();
  hero->OnclickAttack();
  hero->OnMoveJoy({1, 0});
  engine.StepSeconds(1);
  EXPECT_EQ(Anim(), "die");
  EXPECT_NEAR(HeroPos().y, at.y, 0.01f);
  EXPECT_NEAR(HeroPos().x, at.x, 0.01f);
  // ... and it does not regenerate.
  const float fallen = hero->currentHealth;
  engine.StepSeconds(5);
  EXPECT_FLOAT_EQ(hero->currentHealth, fallen);
  EXPECT_LE(hero->currentHealth, 0);
}

}  // namespace
