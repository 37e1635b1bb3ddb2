#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/battle/hero/PointRed.h"
#include "game/battle/hero/WarningRed.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

class HeldButtonTest : public HeroFixture {};

TEST_F(HeldButtonTest, OnlyATouchThatPicksTheButtonItselfDrivesTheHero) {
  eng::GameObject& btn = HeldButton("btnAtk", 0, {300, -200});
  // A touch on the button's own label counts; the label lets touches through to the button anyway.
  Ui("Label", {}, {60, 30}, &btn).AddComponent<eng::Text>().SetText("ATK");

  // Covered by a panel drawn above it: the panel is picked, so nothing happens.
  eng::GameObject& cover = Ui("Panel", {300, -200}, {300, 300});
  cover.AddComponent<eng::Image>();
  In().InjectFingerDown(0, Screen({300, -200}));
  engine.StepFrames(5);
  EXPECT_FALSE(hero->IsAttackRequested());
  In().InjectFingerUp(0, Screen({300, -200}));
  engine.StepFrames(2);

  cover.SetActive(false);
  In().InjectFingerDown(0, Screen({300, -200}));
  engine.StepFrames(2);
  EXPECT_TRUE(hero->IsAttackRequested());
  In().InjectFingerUp(0, Screen({300, -200}));
  engine.StepSeconds(1);

  // A disabled button sends nothing.
  btn.GetComponent<ButtonAttackGunController>()->SetEnabled(false);
  In().InjectFingerDown(0, Screen({300, -200}));
  engine.StepFrames(3);
  EXPECT_FALSE(hero->IsAttackRequested());
  In().InjectFingerUp(0, Screen({300, -200}));
}

class HudPiecesTest : public HeroTestBase {};

TEST_F(HudPiecesTest, TheBarFillIsHealthOverItsMaximumAndANegativeHealthShowsEmpty) {
  eng::GameObject& barObj = Ui("BarHp");
  BarHpController& bar = barObj.AddComponent<BarHpController>();
  eng::Image& fill = Ui("clipHP", {}, {100, 10}, &barObj).AddComponent<eng::Image>();
  fill.fillMethod = eng::FillMethod::Horizontal;
  bar.clipHP = eng::Ref<eng::Image>(fill);
  bar.SetHpMax(400);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1);
  bar.SetClipHp(100);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
  bar.SetClipHp(-40);
  EXPECT_FLOAT_EQ(bar.LastFill(), -0.1f);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0);
  // A bar that never got a maximum shows empty instead of dividing by zero.
  BarHpController& fresh = Ui("Other").AddComponent<BarHpController>();
  fresh.clipHP = eng::Ref<eng::Image>(fill);
  fresh.SetClipHp(10);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0);
}

TEST_F(HudPiecesTest, TheWarningPulsesToTransparentAndTheDotWobbles) {
  eng::Image& overlay = Ui("WarningRed").AddComponent<eng::Image>();
  overlay.SetColor({1, 0, 0, 0.6f});
  overlay.gameObject().AddComponent<WarningRed>();
  eng::GameObject& dot = eng::GameObject::Create("point_red");
  dot.AddComponent<PointRed>();
  engine.StepFrames(1);
  engine.StepSeconds(0.5f);
  EXPECT_NEAR(overlay.Color().a, 0, 0.05f);
  EXPECT_NEAR(dot.transform.Rotation(), -30, 1.5f);
  engine.StepSeconds(0.5f);
  EXPECT_NEAR(overlay.Color().a, 0.6f, 0.05f);  // and back
  EXPECT_NEAR(dot.transform.Rotation(), 0, 1.5f);
}

}  // namespace
