#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "game/battle/combat/BulletSpecial.h"
#include "game/battle/hero/SkillPlayerController.h"
#include "game/battle/hero/Special.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

class SwipeLayerTest : public HeroTestBase {
 protected:
  Special& OpenLayer() {
    eng::GameObject* layer = eng::Assets::Instantiate("UIGamePlay/Ultimate", &Canvas());
    EXPECT_NE(layer, nullptr);
    layer->rect.Stretch();
    return *layer->GetComponent<Special>();
  }
  static size_t LiveShots() { return eng::FindObjectsOfType<BulletSpecial>().size(); }
};

TEST_F(SwipeLayerTest, FiresAtMostOneShotATenthOfASecondWhileTheFingerDrags) {
  Special& special = OpenLayer();
  engine.StepFrames(1);
  auto& in = engine.Service<eng::Input>();
  eng::Vec2 p{200, 300};
  in.InjectFingerDown(0, p);
  for (int i = 0; i < 50; ++i) {  // one second of dragging at 50 frames a second
    p.x += 12;
    in.InjectFingerMove(0, p);
    engine.StepFrames(1);
  }
  // A shot each 0.1 s gives at most 10 in the second just played; the lower bound of 8 leaves room
  // for rounding in the summed frame times.
  EXPECT_GE(special.count, 8);
  EXPECT_LE(special.count, 10);
  EXPECT_EQ(special.textCount->GetText(), std::to_string(special.count));
  EXPECT_GE(LiveShots(), 1u);

  // One long frame still fires once.
  const int before = special.count;
  // The finger is still down from the loop. The next frame spans five intervals of 0.1 s, yet the
  // count may rise by one only: missed shots are not made up.
  p.x += 30;
  in.InjectFingerMove(0, p);
  engine.Step(0.5f);
  EXPECT_EQ(special.count, before + 1);

  // A fresh layer starts counting from zero.
  in.InjectFingerUp(0, p);
  engine.StepFrames(1);
  special.gameObject().SetActive(false);
  special.gameObject().SetActive(true);
  EXPECT_EQ(special.count, 0);
}

TEST_F(SwipeLayerTest, TheLayerGoesWhenTheSpecialAttackEnds) {
  Special& special = OpenLayer();
  eng::Ref<eng::GameObject> layer(special.gameObject());
  // Brackets the end of the layer: still there after 3.3 s, gone by 3.5 s.
  engine.StepSeconds(3.3f);
  EXPECT_TRUE(layer);
  engine.StepSeconds(0.2f);
  EXPECT_FALSE(layer);
}

class SkillEffectTest : public HeroFixture {
 protected:
  // A skill effect object with a short animation that raises "attack" once.
  SkillPlayerController& Effect(const std::string& nameSkill, bool withService) {
    // The data must be registered before SetSkeletonData asks for it. It is stored under
    // "skeletons/" but requested without that prefix.
    eng::Assets::RegisterData("skeletons/test_skill_effect",
                              nlohmann::json::parse(R"({"animations": {"play": {"duration": 0.3,
                                 "events": [{"name": "attack", "time": 0.1}, {"name": "other", "time": 0.15}]}}})"));
    eng::GameObject& o = eng::GameObject::Create("SkillEffect");
    o.transform.SetPosition(HeroPos());
    auto& anim = o.AddComponent<eng::SkeletonAnim>();
    anim.startingAnimation = "play";
    anim.startingLoop = false;
    anim.SetSkeletonData("test_skill_effect");
    auto& skill = o.AddComponent<SkillPlayerController>();
    skill.nameSkill = nameSkill;
    skill.SetDamage(10000, true, withService ? hero->_HitTarget.Get() : nullptr);
    return skill;
  }
};

TEST_F(SkillEffectTest, TheNamedRowPicksTheRegionAndTheEffectRemovesItself) {
  StandInEnemy& front = Enemy(HeroPos() + eng::Vec2{2.5f, 0.8f});
  StandInEnemy& behind = Enemy(HeroPos() + eng::Vec2{-2.5f, 0.8f});
  eng::Ref<eng::GameObject> one(Effect("ThienThanHoaQua", true).gameObject());  // KillEnemy 3 x 1, a projectile hit
  eng::Ref<eng::GameObject> two(Effect("Skill2_Player3", true).gameObject());   // KillEnemy2Dir 6 x 2
  engine.StepSeconds(0.5f);
  // One hit from each effect. Had the "other" event at 0.15 s dealt damage too, there would be
  // more. The half second also outlasts the 0.3 s animation, so both effects have had time to go.
  ASSERT_EQ(front.hits.size(), 2u);
  EXPECT_EQ(front.hits[0].damage, 10000);
  EXPECT_TRUE(front.hits[0].isBullet);
  EXPECT_EQ(behind.hits.size(), 1u);  // only the two-sided one reaches behind
  EXPECT_FALSE(one);
  EXPECT_FALSE(two);
}

TEST_F(SkillEffectTest, AnUnknownNameOrAMissingServiceDealsNothingButStillEnds) {
  StandInEnemy& front = Enemy(HeroPos() + eng::Vec2{1, 0});
  eng::Ref<eng::GameObject> unknown(Effect("Skill9_Nobody", true).gameObject());
  eng::Ref<eng::GameObject> orphan(Effect("Skill1_Player1", false).gameObject());
  engine.StepSeconds(0.5f);
  EXPECT_TRUE(front.hits.empty());
  EXPECT_FALSE(unknown);
  EXPECT_FALSE(orphan);
  EXPECT_EQ(SkillPlayerController::Find("Skill9_Nobody"), nullptr);
  ASSERT_NE(SkillPlayerController::Find("Skill_Wing3"), nullptr);
  EXPECT_EQ(SkillPlayerController::Find("Skill_Wing3")->distanceAttackX, 6);
}

}  // namespace
