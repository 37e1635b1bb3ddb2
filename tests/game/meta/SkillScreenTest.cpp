// The skill screen: prices and currency by (skill, level), the cooldown it shows being the one the battle uses,
// the level cap, the hero buttons, the skill preview and presses that must pay once at most.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnim.h"
#include "engine/ui/Image.h"
#include "game/battle/hero/SkillUIController.h"
#include "game/meta/MainController.h"
#include "game/meta/SystemSkill.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

class SkillScreenTest : public MetaFixture {
 protected:
  SkillScreenTest() {
    G::Tutorial = 20;
    G::countDailyReward = 1;  // the calendar has shown itself this run: the hub opens nothing over the screen
    StandIn("UIMain/systemNotEnough");
  }
  // Entering the hub again on every call gives a new screen that reads the profile as it is then.
  // Tests therefore set levels and balances before calling this.
  SystemSkill& Open() {
    Enter("Main");
    Find<MainController>()->OnclickSkill();
    engine_.StepSeconds(0.4f);
    SystemSkill* s = Find<SystemSkill>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // The first cooldown of the battle's skill bar for the profile as it is now.
  float BattleCooldown(int skill) {
    // A throwaway bar is built because it takes its cooldowns from the profile when it starts,
    // hence the frame before reading. The second frame after destroying it clears it away before
    // the next call.
    eng::GameObject& host = eng::GameObject::Create("SkillBar");
    SkillUIController& bar = host.AddComponent<SkillUIController>();
    engine_.StepFrames(1);
    float t = skill == 0 ? bar.maxTimeSkill1 : bar.maxTimeSkill2;
    eng::Destroy(host);
    engine_.StepFrames(1);
    return t;
  }
  static bool PriceInGems(SystemSkill& s) { return s.ImgPrice->GetSprite() == s.spritePrice[1]; }
};

TEST_F(SkillScreenTest, PricesAndCurrencyBySkillAndLevel) {
  struct Case {
    int hero, skill, level, cost;
    bool gems;
  };
  // In these rows levels 1 to 4 are paid in gold and levels 5 to 9 in diamonds, for every hero
  // listed.
  const Case cases[] = {
      {0, 0, 1, 3700, false}, {0, 1, 4, 8250, false}, {0, 0, 5, 8, true},     {0, 1, 9, 42, true},
      {1, 0, 2, 8400, false}, {1, 1, 6, 20, true},    {2, 0, 3, 19500, false}, {2, 1, 8, 54, true},
      {3, 0, 4, 37500, false}, {3, 1, 9, 80, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hero " << c.hero << " skill " << c.skill << " level " << c.level);
    G::levelSkillHero = std::vector<int>(8, 1);
    // Level 1 unlocks all four heroes, so each row's hero button is there to press.
    G::levelHero = {1, 1, 1, 1};
    Daily(3).progress = 0;
    // Skill levels lie in one flat list, two per hero: hero 2 with skill 1 is entry 5. The other
    // seven entries stay at 1, so reading the wrong one would show the wrong level for rows above
    // level 1.
    const size_t k = static_cast<size_t>(c.hero * 2 + c.skill);
    G::levelSkillHero[k] = c.level;
    G::totalCoin = 100000;
    G::totalGem = 1000;
    SystemSkill& s = Open();
    ASSERT_TRUE(Click("allHero" + std::to_string(c.hero)));
    // A fresh screen starts on the first skill, so only the second needs a press.
    if (c.skill == 1) {
      ASSERT_TRUE(Click("btnSkill2"));
    }
    EXPECT_EQ(TextOf(s.textLevel), "Lv." + std::to_string(c.level) + " >> Lv." + std::to_string(c.level + 1));
    EXPECT_EQ(TextOf(s.textPrice), std::to_string(c.cost));
    EXPECT_EQ(PriceInGems(s), c.gems);
    ASSERT_TRUE(Click("btnUpgrade"));
    EXPECT_EQ(G::levelSkillHero[k], c.level + 1);
    // Exactly one balance may change. The other is checked too, so a charge in both currencies
    // would fail.
    EXPECT_EQ(G::totalCoin, 100000 - (c.gems ? 0 : c.cost));
    EXPECT_EQ(G::totalGem, 1000 - (c.gems ? c.cost : 0));
    EXPECT_EQ(Daily(3).progress, c.gems ? c.cost : 0) << "diamonds spent count toward the daily quest";
  }
}

TEST_F(SkillScreenTest, TheCooldownShownIsTheOneTheBattleUses) {
  G::totalCoin = 1000000;
  G::totalGem = 10000;
  SystemSkill& s = Open();
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(G::levelSkillHero[0], level);
    const int shown = std::stoi(TextOf(s.textInfoCurrent));
    // The first skill's cooldown is 21 minus its level: 20 s at level 1 and 11 s at level 10.
    EXPECT_EQ(shown, 21 - level);
    EXPECT_FLOAT_EQ(BattleCooldown(0), static_cast<float>(shown));
    // The bar is measured against the best cooldown, 11 s: level 1 fills 11/20 = 0.55 and level 10
    // fills it completely.
    EXPECT_NEAR(s.clipStat->FillAmount(), 11.f / static_cast<float>(shown), 1e-5f);
    // Called directly because the button is hidden at level 10, where the last turn still tries to
    // upgrade. The wait that follows is needed, as a second upgrade straight after the first is
    // ignored.
    s.OnclickUgrade();
    engine_.StepSeconds(0.35f);
  }
  EXPECT_EQ(G::levelSkillHero[0], 10) << "no step beyond the cap";
  EXPECT_EQ(TextOf(s.textLevel), "Lv.10");
  EXPECT_FALSE(Shown("btnUpgrade"));
  EXPECT_FLOAT_EQ(s.clipStat->FillAmount(), 1);
  ASSERT_TRUE(Click("btnSkill2"));
  EXPECT_EQ(TextOf(s.textInfoCurrent), "30") << "the second skill has its own level";
  EXPECT_FLOAT_EQ(BattleCooldown(1), 30);
}

TEST_F(SkillScreenTest, AStoredLevelBeyondTheCapShowsTheTopAndSellsNothing) {
  // Entry 1 is the second skill of hero 0. The screen limits only what it shows: the stored 44 is
  // neither corrected nor raised by the press below.
  G::levelSkillHero[1] = 44;
  G::totalGem = 1000;
  SystemSkill& s = Open();
  ASSERT_TRUE(Click("btnSkill2"));
  EXPECT_EQ(TextOf(s.textLevel), "Lv.10");
  EXPECT_EQ(TextOf(s.textInfoCurrent), "21");
  s.OnclickUgrade();
  EXPECT_EQ(G::levelSkillHero[1], 44);
  EXPECT_EQ(G::totalGem, 1000);
}

TEST_F(SkillScreenTest, OnlyUnlockedHeroesAndTheirOwnSkills) {
  // Level 0 means locked, so only heroes 0 and 2 may have a button.
  G::levelHero = {1, 0, 3, 0};
  G::idSword = 2;
  SystemSkill& s = Open();
  EXPECT_TRUE(Shown("allHero0"));
  EXPECT_FALSE(Shown("allHero1"));
  EXPECT_TRUE(Shown("allHero2"));
  EXPECT_FALSE(Shown("allHero3"));
  ASSERT_TRUE(Click("allHero2"));
  // Icons are numbered like the skill levels, hero * 2 + skill, which gives 4 and 5 for hero 2.
  EXPECT_EQ(s.ImgSkill[0]->GetSprite()->name, "IconSkill/4");
  EXPECT_EQ(s.ImgSkill[1]->GetSprite()->name, "IconSkill/5");
  EXPECT_EQ(TextOf(s.textNameHero), eng::Localization::Global().Get("HeroandUnit/Name_Hero2_2"));
  EXPECT_EQ(s.SelectHero->Parent(), s.allbtn[2].Get());
  EXPECT_EQ(s.skeletonHero->DataPath(), "SkeletonHero/Sword2");
  // Skin names count from 1 while `idSword` counts from 0, so sword 2 wears "set 3".
  EXPECT_EQ(s.skeletonHero->Skin(), "set 3") << "wearing the equipped sword";
}

TEST_F(SkillScreenTest, ASkillPlaysOnceWithItsEffectAndHoldsTheOtherButton) {
  SystemSkill& s = Open();
  eng::SkeletonAnim& anim = *s.skeletonHero;
  ASSERT_TRUE(Click("btnSkill2"));
  EXPECT_EQ(anim.AnimationName(), "skill2");
  EXPECT_EQ(s.idSkill, 1);
  EXPECT_TRUE(s.isSKill);
  ASSERT_TRUE(Click("btnSkill1"));  // while the second plays: nothing changes
  EXPECT_EQ(anim.AnimationName(), "skill2");
  EXPECT_EQ(s.idSkill, 1);
  EXPECT_EQ(s.selectSkill->Parent(), &s.ImgSkill[1]->gameObject());

  bool effect = false;
  // The limit of 120 frames ends the loop even if the animation never does, and the idle check
  // below then fails. The effect is looked for after every frame because it may be gone again by
  // the end.
  for (int i = 0; i < 120 && anim.AnimationName() == "skill2"; ++i) {
    engine_.StepFrames(1);
    if (anim.gameObject().FindChild("Skill2_Player1")) effect = true;
  }
  EXPECT_TRUE(effect) << "the skill's event shows hero 1's effect";
  EXPECT_EQ(anim.AnimationName(), "idle");
  EXPECT_FALSE(s.isSKill);
  ASSERT_TRUE(Click("btnSkill1"));
  EXPECT_EQ(anim.AnimationName(), "skill1");

  // The asset number is not simply the hero index plus one: hero 1 uses Player2, but hero 3 uses
  // Player3. An animation that is not a skill gives an empty asset name.
  EXPECT_EQ(SystemSkill::EffectOf("skill1", 1).asset, "PlayerUISkill/Skill1_Player2");
  EXPECT_EQ(SystemSkill::EffectOf("skill1", 3).asset, "PlayerUISkill/Skill1_Player3");
  EXPECT_FLOAT_EQ(SystemSkill::EffectOf("skill1", 0).offset.x, 3);
  EXPECT_TRUE(SystemSkill::EffectOf("idle", 0).asset.empty());
}

TEST_F(SkillScreenTest, ShortOfMoneyOrADoubleTapOrAClosingScreenPaysNothingMore) {
  // One coin less than the 3700 that the first step costs.
  G::totalCoin = 3699;
  SystemSkill& s = Open();
  ASSERT_TRUE(Click("btnUpgrade"));
  EXPECT_EQ(G::levelSkillHero[0], 1);
  EXPECT_EQ(G::totalCoin, 3699);
  EXPECT_NE(s.pointParent->FindChild("systemNotEnough"), nullptr);

  engine_.StepSeconds(0.35f);
  G::totalCoin = 3700 + 4500;  // enough for two steps
  ASSERT_TRUE(Click("btnUpgrade"));
  // No time passes between the two taps. The 4500 left would pay for the second step, so only the
  // hold after an upgrade can have refused it.
  ASSERT_TRUE(Click("btnUpgrade"));
  EXPECT_EQ(G::levelSkillHero[0], 2);
  EXPECT_EQ(G::totalCoin, 4500);
  // Waiting out that hold means the refusal below comes from the screen closing and not from the
  // earlier tap.
  engine_.StepSeconds(0.35f);
  ASSERT_TRUE(Click("btnClose"));
  ASSERT_TRUE(Click("btnUpgrade"));
  EXPECT_EQ(G::levelSkillHero[0], 2);
  EXPECT_EQ(G::totalCoin, 4500);
}

}  // namespace
