/*
 * Runs the skill bar without a hero: waits derived from skill levels, the overlays that drain, the
 * locked summon and the icons. A test sets the hero id and levels in GameManager, builds the bar
 * and steps one frame so that it can start up, then triggers cooldowns and watches the buttons. A
 * countdown ticks in tenths of a second and makes its button usable again when it runs out.
 */
#include "game/battle/hero/SkillUIController.h"

#include <gtest/gtest.h>

#include "tests/game/hero/HeroTestBase.h"

namespace {

class SkillCooldownTest : public HeroTestBase {
 protected:
  // Wires up the references before the first frame is stepped. The profile values must already be
  // set by then, since the bar takes its waits and icons from them.
  SkillUIController& MakeBar() {
    eng::GameObject& host = eng::GameObject::Create("UIGamePlay");
    SkillUIController& bar = host.AddComponent<SkillUIController>();
    bar.btnSkill1 = eng::Ref<eng::Button>(MakeButton("btnSkill1"));
    bar.btnSkill2 = eng::Ref<eng::Button>(MakeButton("btnSkill2"));
    bar.btnSummonMaster = eng::Ref<eng::Button>(MakeButton("btnSpecial"));
    for (auto* layer : {&bar.LayerSkill1, &bar.LayerSkill2, &bar.LayerSummonMaster}) {
      eng::Image& img = Ui("Layer").AddComponent<eng::Image>();
      img.fillMethod = eng::FillMethod::Radial360;
      img.gameObject().SetActive(false);
      *layer = eng::Ref<eng::Image>(img);
    }
    bar.IconSkill[0] = eng::Ref<eng::Image>(Ui("Icon0").AddComponent<eng::Image>());
    bar.IconSkill[1] = eng::Ref<eng::Image>(Ui("Icon1").AddComponent<eng::Image>());
    return bar;
  }

  // Seconds from the call until the button is usable again, to the frame.
  float TimeUntilReady(eng::Button& button) {
    float t = 0;
    // The limit of 100 s ends the loop if a button never comes back, and the returned time then
    // fails the comparison.
    while (!button.Interactable() && t < 100) {
      engine.StepFrames(1);
      t += 0.02f;
    }
    return t;
  }
};

struct LevelCase {
  int hero;
  int level1, level2;
  float wait1, wait2;
};

// The waits are 21 and 31 seconds less the level, with the level held between 1 and 10. A stored
// 50 therefore counts as 10 and gives 11 s, and -3 counts as 1 and gives 30 s.
TEST_F(SkillCooldownTest, CooldownsShortenBySecondAPerSkillLevel) {
  const LevelCase cases[] = {
      {0, 1, 1, 20, 30},
      {0, 10, 10, 11, 21},
      {2, 4, 7, 17, 24},  // hero 2 reads its own pair of levels (entries 4 and 5)
      {1, 50, -3, 11, 30},  // a stored profile beyond the levels reads as the nearest one
  };
  for (const LevelCase& c : cases) {
    GameManager::idHero = c.hero;
    GameManager::levelSkillHero = std::vector<int>(8, 1);
    // Each hero owns two neighbouring entries, so hero 2 uses 4 and 5.
    GameManager::levelSkillHero[size_t(2 * c.hero)] = c.level1;
    GameManager::levelSkillHero[size_t(2 * c.hero + 1)] = c.level2;
    SkillUIController& bar = MakeBar();
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(bar.maxTimeSkill1, c.wait1);
    EXPECT_FLOAT_EQ(bar.maxTimeSkill2, c.wait2);

    bar.CooldownSkill1();
    bar.CooldownSKill2();
    EXPECT_FALSE(bar.btnSkill1->Interactable());
    EXPECT_FALSE(bar.btnSkill2->Interactable());
    EXPECT_NEAR(TimeUntilReady(*bar.btnSkill1), c.wait1, 0.03f) << "hero " << c.hero;
    // Both cooldowns began together and the first wait has already passed, so just the difference
    // is left, for example 30 - 20 = 10 s.
    EXPECT_NEAR(TimeUntilReady(*bar.btnSkill2), c.wait2 - c.wait1, 0.03f) << "hero " << c.hero;
    // Removed before the next case builds its own bar, so that two bars do not run side by side.
    eng::Destroy(bar.gameObject());
    engine.StepFrames(1);
  }
}

TEST_F(SkillCooldownTest, TheSummonIsLockedForTheFirstFiftySeconds) {
  SkillUIController& bar = MakeBar();
  engine.StepFrames(1);
  EXPECT_FALSE(bar.btnSummonMaster->Interactable());
  EXPECT_TRUE(bar.LayerSummonMaster->gameObject().ActiveSelf());
  engine.StepSeconds(49.5f);
  EXPECT_FALSE(bar.btnSummonMaster->Interactable());
  engine.StepSeconds(0.6f);
  EXPECT_TRUE(bar.btnSummonMaster->Interactable());
  EXPECT_FALSE(bar.LayerSummonMaster->gameObject().ActiveSelf());
  // The skills themselves start ready.
  EXPECT_TRUE(bar.btnSkill1->Interactable());
  EXPECT_TRUE(bar.btnSkill2->Interactable());
}

TEST_F(SkillCooldownTest, TheOverlayEmptiesInTenthsAndHidesBelowZero) {
  SkillUIController& bar = MakeBar();
  engine.StepFrames(1);
  bar.CooldownSkill1();
  eng::Image& layer = *bar.LayerSkill1;
  EXPECT_TRUE(layer.gameObject().ActiveSelf());
  EXPECT_NEAR(layer.FillAmount(), 19.9f / 20, 1e-4f);  // the first tick runs at once
  // A hundred further ticks leave 9.9 of 20 s, a fill of 0.495.
  engine.StepSeconds(10);
  EXPECT_NEAR(layer.FillAmount(), 0.5f, 0.01f);
  EXPECT_NEAR(bar.countTimeSkill1, 9.9f, 0.06f);
  engine.StepSeconds(10.2f);
  EXPECT_FALSE(layer.gameObject().ActiveSelf());
  EXPECT_LT(bar.countTimeSkill1, 0);
}

TEST_F(SkillCooldownTest, ARestartRunsOneCountdownNotTwo) {
  SkillUIController& bar = MakeBar();
  engine.StepFrames(1);
  bar.CooldownSkill1();
  engine.StepSeconds(5);
  bar.CooldownSkill1();
  engine.StepSeconds(5);
  // One countdown from the restart: about 15 s left, not 10 (two ticking chains).
  EXPECT_NEAR(bar.countTimeSkill1, 14.9f, 0.11f);
  EXPECT_FALSE(bar.btnSkill1->Interactable());
  engine.StepSeconds(11);
  EXPECT_FALSE(bar.btnSkill1->Interactable()) << "21 s: the replaced countdown would have ended at 20 s";
  // Now 20.1 s have passed since the restart, just over one full wait.
  engine.StepSeconds(4.1f);
  EXPECT_TRUE(bar.btnSkill1->Interactable());
}

// Hero 3 takes pictures 2 x 3 = 6 and the one after it.
TEST_F(SkillCooldownTest, IconsShowTheHerosSkillPictures) {
  GameManager::idHero = 3;
  SkillUIController& bar = MakeBar();
  engine.StepFrames(1);
  ASSERT_TRUE(bar.IconSkill[0]->GetSprite());
  ASSERT_TRUE(bar.IconSkill[1]->GetSprite());
  EXPECT_EQ(bar.IconSkill[0]->GetSprite()->name, "IconSkill/6");
  EXPECT_EQ(bar.IconSkill[1]->GetSprite()->name, "IconSkill/7");
}

}  // namespace
