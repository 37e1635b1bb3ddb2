#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "game/battle/combat/BulletController.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

// An exact tenth counts as the one below it: 30 of 60 is 0.5 and lights 4 icons, while 31 of 60
// lights 5. A full magazine is the exception and lights all ten, although 59 of 60 already drops
// to 9.
TEST(AmmoDisplay, LightsOneIconPerFullTenthExceptAtTheBoundary) {
  struct Case {
    int left, capacity, lit;
  };
  const Case cases[] = {
      {60, 60, 10}, {59, 60, 9}, {55, 60, 9}, {54, 60, 8},  // 54 / 60 is exactly 0.9: not above it
      {31, 60, 5},  {30, 60, 4}, {7, 60, 1},  {6, 60, 0},   // 6 / 60 is exactly 0.1
      {0, 60, 0},   {150, 150, 10}, {136, 150, 9}, {135, 150, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EffectPlayerController::LitIcons(static_cast<float>(c.left) / static_cast<float>(c.capacity)), c.lit)
        << c.left << "/" << c.capacity;
  EXPECT_EQ(EffectPlayerController::CapacityText(60), "60");
  EXPECT_EQ(EffectPlayerController::CapacityText(150), "150");
}

class HeroGunTest : public HeroFixture {
 protected:
  // The base has to run first, because hero and eff are null until it has built the hero. The ammo
  // panel starts hidden so that a test can see the gun form show it.
  void SetUp() override {
    HeroFixture::SetUp();
    eng::GameObject& ammo = Ui("systemBullet");
    for (int i = 0; i < 10; ++i) eff->bulletGunAll.emplace_back(&Ui("bulletGun" + std::to_string(i), {}, {8, 20}, &ammo));
    eff->textCountBullet = eng::Ref<eng::Text>(Ui("textCountBullet", {}, {80, 30}, &ammo).AddComponent<eng::Text>());
    hero->systemBullet = eng::Ref<eng::GameObject>(ammo);
    ammo.SetActive(false);
  }
  // Counts the icons by their own active flag, so the result holds even while the panel around
  // them is hidden.
  int Lit() const {
    int n = 0;
    for (auto& icon : eff->bulletGunAll) n += icon->ActiveSelf() ? 1 : 0;
    return n;
  }
  // Shoots once from the gun form (the form switch happens on the first press) and waits the shot out.
  void Shoot() {
    hero->OnclickGun();
    engine.StepSeconds(0.45f);
  }
  static size_t Count(const std::string& name) {
    size_t n = 0;
    for (auto* s : eng::Engine::Get().LoadedScenes())
      for (size_t i = 0; i < s->ObjectCount(); ++i)
        if (auto* o = s->ObjectAt(i); o && !o->IsDestroyed() && o->Name() == name) ++n;
    return n;
  }
};

TEST_F(HeroGunTest, TheMagazineRefillsOneASecondAndTheDisplayFollows) {
  EXPECT_EQ(eff->countBullet, 60);
  eff->countBullet = 54;
  // The count was written straight into the field, so the display has to be refreshed by hand.
  eff->Checkbangdan();
  EXPECT_EQ(Lit(), 8);
  EXPECT_EQ(eff->textCountBullet->GetText(), "54/60");
  engine.StepSeconds(1.01f);
  EXPECT_EQ(eff->countBullet, 55);
  EXPECT_EQ(Lit(), 9);
  // Five more bullets fill the magazine, and the remaining five seconds must add nothing.
  engine.StepSeconds(10);
  EXPECT_EQ(eff->countBullet, 60);  // never past the capacity
  EXPECT_EQ(Lit(), 10);
}

TEST_F(HeroGunTest, AShotSpendsABulletAndSendsAProjectileWithTheGunDamage) {
  const int before = eff->countBullet;
  hero->OnclickGun();
  EXPECT_TRUE(hero->systemBullet->ActiveSelf());
  // Catch the projectile while it flies.
  eng::GameObject* shot = nullptr;
  // The projectile need not exist on the frame of the press, so this polls for up to 20 frames
  // (0.4 s). It looks by name first and then for any live object that carries a BulletController.
  for (int i = 0; i < 20 && !shot; ++i) {
    engine.StepFrames(1);
    shot = eng::GameObject::Find("BulletPlayer/BulletGun1_0");
    if (!shot)
      for (auto* s : engine.LoadedScenes())
        for (size_t k = 0; k < s->ObjectCount() && !shot; ++k)
          if (auto* o = s->ObjectAt(k); o && !o->IsDestroyed() && o->GetComponent<BulletController>()) shot = o;
  }
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->GetComponent<BulletController>()->damageBl, 97);
  EXPECT_EQ(eff->countBullet, before - 1);
  const float x = shot->transform.Position().x;
  engine.StepFrames(3);
  EXPECT_GT(shot->transform.Position().x, x);  // flying to the right, the way the hero faces
}

TEST_F(HeroGunTest, AnEmptyMagazineFiresNothingButAnEmptyLaserStillHurts) {
  StandInEnemy& target = Enemy(HeroPos() + eng::Vec2{3, 0});
  eff->countBullet = 0;
  eff->TinhLaiBullet(0);
  // Zeroed again after the call, so that the shot starts from an empty magazine whatever the call
  // did to the count.
  eff->countBullet = 0;
  Shoot();
  EXPECT_TRUE(target.hits.empty());  // guns 0-2 hurt only through their projectiles
  EXPECT_EQ(eff->countBullet, 0);

  // Gun 3 (a laser) on trial.
  hero->changePlayerSDAGun(3);
  EXPECT_EQ(eff->countBullet, 100);
  // Level 0 lies one level step below level 1: 65 + 2400 - 192 = 2273.
  EXPECT_EQ(hero->damageGun(), 65 + 2400 - 192);  // not owned: level 0
  EXPECT_EQ(eff->damageBullet, hero->damageGun());
  eff->countBullet = 0;
  engine.StepSeconds(0.3f);
  // The 0.3 s of waiting may have refilled a bullet, which would spoil the empty-magazine case.
  eff->countBullet = 0;
  Shoot();
  ASSERT_EQ(target.hits.size(), 1u);
  EXPECT_EQ(target.hits[0].damage, hero->damageGun());
  EXPECT_TRUE(target.hits[0].isBullet);
}

TEST_F(HeroGunTest, ThePowerStateSpendsNoBulletsAndLastsFifteenSecondsFromTheFirstPotion) {
  hero->BuffMana();
  EXPECT_TRUE(hero->isPower);
  const eng::Color power{0.5f, 0, 0, 1};
  EXPECT_EQ(hero->skeletonPlayer()->Tint(), power);
  const int before = eff->countBullet;
  Shoot();
  Shoot();
  EXPECT_EQ(eff->countBullet, before);
  EXPECT_FLOAT_EQ(hero->skeletonPlayer()->TimeScale(), 1.5f);  // the gun form shoots faster meanwhile

  // A hit neither flashes red nor loses the power colour.
  hero->get_hitEnemy(100);
  EXPECT_FALSE(hero->IsHitRed());
  EXPECT_EQ(hero->skeletonPlayer()->Tint(), power);

  engine.StepSeconds(8);
  hero->BuffMana();  // does not extend the first one
  // The shots took about 0.9 s, so with 8 s and 6.3 s the clock stands near 15.2 s. That is just
  // past the end of the first potion, while a state extended by the second would run to about 23.9
  // s.
  engine.StepSeconds(6.3f);
  EXPECT_FALSE(hero->isPower);
  EXPECT_EQ(hero->skeletonPlayer()->Tint(), eng::Color::White());
  EXPECT_FLOAT_EQ(hero->skeletonPlayer()->TimeScale(), 1);
  Shoot();
  EXPECT_LT(eff->countBullet, 60);

  // A fresh potion gets its whole 15 s: the ignored one at 8 s ends nothing of it.
  engine.StepSeconds(1.7f);
  hero->BuffMana();
  // The fresh potion was taken near 17.4 s, so nine seconds carry the clock past 23.9 s, where a
  // timer left over from the ignored potion would have cut the state short.
  engine.StepSeconds(9);
  EXPECT_TRUE(hero->isPower) << "25 s, nine into the power state begun at 16 s";
}

TEST_F(HeroGunTest, ATrialSwordReplacesTheSwordFormAndItsDamage) {
  hero->OnclickGun();
  engine.StepSeconds(0.5f);
  hero->changePlayerSDASword(2);
  engine.StepFrames(1);
  EXPECT_FALSE(hero->IsGunForm());
  EXPECT_FALSE(hero->systemBullet->ActiveSelf());
  ASSERT_TRUE(hero->playerchild[0]);
  EXPECT_TRUE(hero->playerchild[0]->ActiveSelf());
  EXPECT_EQ(hero->playerchild[0]->GetComponent<eng::SkeletonAnim>()->Skin(), "Hero0_Sword2");
  // The active skeleton must be the one on the replacement, not a pointer kept from the form it
  // took the place of.
  EXPECT_EQ(hero->skeletonPlayer(), hero->playerchild[0]->GetComponent<eng::SkeletonAnim>());
  EXPECT_EQ(hero->damageSword(), 65 + 1500 - 120);
  EXPECT_EQ(eff->idSword, 2);

  StandInEnemy& target = Enemy(HeroPos() + eng::Vec2{2, 0});
  hero->OnclickAttack();
  engine.StepSeconds(0.5f);
  ASSERT_FALSE(target.hits.empty());
  EXPECT_EQ(target.hits[0].damage, 65 + 1500 - 120);
}

// The hero is turned left and stopped before the swing, so the slash has to be mirrored by a scale
// of -1. It has no parent, which keeps it in place when the hero moves on.
TEST_F(HeroGunTest, SlashesStayWhereTheSwingWasAndFaceTheSwing) {
  hero->OnMoveJoy({-1, 0});
  engine.StepFrames(2);
  hero->OnStopPlayer();
  hero->OnclickAttack();
  engine.StepFrames(1);
  eng::GameObject* slash = nullptr;
  for (auto* s : engine.LoadedScenes())
    for (size_t k = 0; k < s->ObjectCount() && !slash; ++k)
      if (auto* o = s->ObjectAt(k); o && !o->IsDestroyed() && o->GetComponent<EffectAttackPlayer>()) slash = o;
  ASSERT_NE(slash, nullptr);
  EXPECT_EQ(slash->GetComponent<eng::SkeletonAnim>()->Skin(), "Eff0Sword0");
  EXPECT_FLOAT_EQ(slash->transform.LocalScale().x, -1);
  EXPECT_EQ(slash->Parent(), nullptr);
  // The reference turns empty once the object is destroyed, whereas the raw pointer could not be
  // tested after that.
  eng::Ref<eng::GameObject> ref(slash);
  engine.StepSeconds(0.4f);
  EXPECT_FALSE(ref);  // gone with the end of its animation
}

}  // namespace
