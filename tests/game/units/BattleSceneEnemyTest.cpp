// Enemies in the real battle scene: released by the spawner, they walk to the hero, strike it, and a boss's
// death wins the stage.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "game/battle/BattleRecord.h"
#include "game/battle/hero/PlayerController.h"
#include "game/battle/units/EnemyController.h"
#include "game/battle/units/PetController.h"
#include "game/core/GameManager.h"
#include "tests/support/GameTestBase.h"

namespace {

class BattleSceneEnemyTest : public EngineTestBase {
 protected:
  // RunUntil turns seconds into frames with a factor of 60, so the 1/60 passed here and that
  // factor must change together.
  BattleSceneEnemyTest() : EngineTestBase(1.f / 60.f, 5) {}
  void SetUp() override {
    GameManager::Tutorial = 10;  // past the guided first battle
  }
  // Steps a frame before each check, so the condition is first tested one frame after the call.
  // RunUntil(4, ...) gives up after 240 frames and returns false, which the callers assert on.
  template <class Pred> bool RunUntil(float seconds, Pred pred) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      engine.StepFrames(1);
      if (pred()) return true;
    }
    return false;
  }
  // Returns the first match in list order and skips entries whose object is gone. Null means that
  // no enemy of that sort is listed at the moment.
  static EnemyController* Listed(bool boss) {
    for (auto& r : GameManager::AllEnemies)
      if (eng::GameObject* o = r.Get())
        if (auto* e = o->GetComponent<EnemyController>(); e && e->IsBoss() == boss) return e;
    return nullptr;
  }

  eng::Engine& engine = engine_;
};

TEST_F(BattleSceneEnemyTest, EnemiesMarchOnTheHeroStrikeItAndTheBossDeathWins) {
  GameManager::stage = 4;  // stage 5: a boss stage with kinds 0 and 1 around it
  eng::SceneManager::LoadScene("GamePlay");
  engine.StepFrames(2);
  eng::GameObject* hero = eng::GameObject::FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  PlayerController* pc = hero->GetComponent<PlayerController>();
  ASSERT_NE(pc, nullptr);

  ASSERT_TRUE(RunUntil(4, [] { return Listed(false) != nullptr; })) << "no enemy released";
  EnemyController* grunt = Listed(false);
  const float startX = grunt->gameObject().transform.Position().x;
  engine.StepSeconds(0.5f);
  // It walks toward the hero.
  const float heroX = hero->transform.Position().x;
  // Distances are compared rather than signed x, so the check holds whichever side the enemy comes
  // from.
  EXPECT_LT(std::fabs(grunt->gameObject().transform.Position().x - heroX), std::fabs(startX - heroX) + 1e-3f);

  ASSERT_TRUE(RunUntil(12, [&] { return pc->currentHealth < pc->healthMax; })) << "the hero was never struck";
  ASSERT_TRUE(RunUntil(6, [] { return Listed(true) != nullptr; })) << "no boss came out";
  EXPECT_FALSE(GameManager::isWin);

  EnemyController* boss = Listed(true);
  // The damage is far above any health here, so one call kills. No frame is stepped before the
  // checks: the win and its record must be complete when get_hitPlayer returns.
  boss->get_hitPlayer(100000000, true);
  EXPECT_TRUE(GameManager::isWin);
  EXPECT_EQ(BattleRecord::Get().outcome, "win");
}

TEST_F(BattleSceneEnemyTest, ThePetKeepsBesideTheHeroAndShootsTheEnemies) {
  GameManager::stage = 0;
  // The choice of pet, its level and its tier go into GameManager before the scene loads, because
  // the test takes the pet that the loaded scene holds.
  GameManager::idPet = 1;
  GameManager::levelPet[1] = 1;
  GameManager::levelTierPet[1] = 1;
  eng::SceneManager::LoadScene("GamePlay");
  engine.StepFrames(3);
  PetController* pet = eng::FindObjectOfType<PetController>();
  ASSERT_NE(pet, nullptr);
  eng::GameObject* hero = eng::GameObject::FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(RunUntil(2, [&] { return pet->isMove; }));
  // The pet's place is one unit to the left of the hero.
  EXPECT_NEAR(pet->gameObject().transform.Position().x, hero->transform.Position().x - 1, 0.05f);

  // The first enemy walks into range and takes the pet's shots.
  ASSERT_TRUE(RunUntil(12, [&] {
    // The enemy is looked up again every frame, since none may be out yet and a listed one may
    // leave during the wait.
    EnemyController* e = Listed(false);
    return e && e->currentHealth < e->healthMax;
  })) << "no enemy was hurt by the pet";
}

}  // namespace
