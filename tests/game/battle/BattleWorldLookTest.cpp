/*
 * Checks that the battlefield's art follows its state. The first test pins the health thresholds
 * as a pure function, the second hits two real bases and reads the sprite each one then shows, and
 * the last swaps backgrounds and reads the ledge tiles. The art file names are the observable
 * result, so the tests run headless and never look at pixels.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/templates/battle/BaseDamageLook.h"
#include "content/templates/battle/BattleWorld.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/MonsterHouse.h"
#include "game/battle/MyHouse.h"
#include "game/core/GameManager.h"

namespace {

using State = BaseDamageLook::State;

TEST(BaseDamageLook, StateFollowsTheShareOfHealthLeft) {
  struct Case {
    float current, maximum;
    State state;
  };
  // The cases sit on both sides of each limit: 667 of 1000 is just above two thirds and intact,
  // 666 is just below and damaged, and exactly a quarter, 250, already counts as ruined. Health
  // below zero stays ruined.
  const Case cases[] = {
      {1000, 1000, State::Intact}, {667, 1000, State::Intact}, {666, 1000, State::Damaged},
      {251, 1000, State::Damaged}, {250, 1000, State::Ruined}, {0, 1000, State::Ruined},
      {-300, 1000, State::Ruined}, {5, 0, State::Intact},  // no maximum yet: the base has not been set up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " / " << c.maximum);
    EXPECT_EQ(BaseDamageLook::For(c.current, c.maximum), c.state);
  }
}

// Gives an empty string when the look, its picture or the sprite is absent, so a broken base fails
// the comparison instead of crashing the test.
std::string ShownArt(const eng::GameObject& base) {
  const auto* look = base.GetComponent<BaseDamageLook>();
  if (!look || !look->picture || !look->picture->GetSprite()) return "";
  return look->picture->GetSprite()->art;
}

TEST(BaseDamageLook, BothBasesShowTheirDamageAsTheyAreHit) {
  eng::EngineConfig cfg;
  cfg.headless = true;
  eng::Engine engine(cfg);
  GameManager::ResetRun();
  GameManager::stage = 2;
  BattleWorld::Bases bases = BattleWorld::BuildBases();
  ASSERT_TRUE(bases.mine && bases.monster);
  engine.StepFrames(1);
  EXPECT_EQ(ShownArt(bases.mine->gameObject()), "bases/my_base_intact.svg");
  EXPECT_EQ(ShownArt(bases.monster->gameObject()), "bases/monster_base_intact.svg");

  // Half the health gone leaves a share of 0.5, between a quarter and two thirds, so damaged.
  // Taking 0.8 leaves 0.2, below a quarter, so ruined. The picture is read after a frame has run.
  bases.mine->get_hitEnemy(static_cast<int>(bases.mine->healthMaxHouse * 0.5f));
  bases.monster->get_hit(static_cast<int>(bases.monster->healthMaxHouse * 0.8f));
  engine.StepFrames(1);
  EXPECT_EQ(ShownArt(bases.mine->gameObject()), "bases/my_base_damaged.svg");
  EXPECT_EQ(ShownArt(bases.monster->gameObject()), "bases/monster_base_ruined.svg");

  bases.mine->get_hitEnemy(static_cast<int>(bases.mine->healthMaxHouse));  // fallen: stays in ruins
  engine.StepFrames(1);
  EXPECT_TRUE(bases.mine->isExplode);
  EXPECT_EQ(ShownArt(bases.mine->gameObject()), "bases/my_base_ruined.svg");
}

}  // namespace

namespace {

// The ledges of every platform take the art of the battle's theme; the defence lands keep their land's ledges.
TEST(BattleWorldLook, PlatformsTakeTheirBackgroundsLedges) {
  eng::EngineConfig cfg;
  cfg.headless = true;
  eng::Engine engine(cfg);
  eng::GameObject& field = BattleWorld::BuildField();
  // Walks field, platform and tile, and keeps the art of tiles whose name begins with Ledge. The
  // set folds repeats, so one platform left with the old theme would show up as an extra entry.
  auto ledgeArt = [&field] {
    std::set<std::string> files;
    for (eng::GameObject* plat : field.Children())
      for (eng::GameObject* tile : plat->Children())
        if (tile->Name().rfind("Ledge", 0) == 0) files.insert(tile->GetComponent<eng::SpriteRenderer>()->GetSprite()->art);
    return files;
  };
  EXPECT_EQ(ledgeArt(), (std::set<std::string>{"platforms/forest_ledge_cap.svg", "platforms/forest_ledge_mid.svg"}));
  // Earlier backgrounds are not removed, so the newest one must win. No frame is stepped before
  // reading, so the ledges have to change while the background is being instantiated.
  for (auto [background, ledge] : {std::pair{"bgIceDefense", "ice"}, {"bgGold", "gold"}, {"bgOldTower", "oldtower"}}) {
    eng::GameObject& bg = eng::GameObject::Create("pointBg");
    eng::Assets::Instantiate(std::string("UIGamePlay/") + background, &bg);
    EXPECT_EQ(ledgeArt(), (std::set<std::string>{std::string("platforms/") + ledge + "_ledge_cap.svg",
                                                 std::string("platforms/") + ledge + "_ledge_mid.svg"}))
        << background;
  }
}

}  // namespace
