// The allied unit from its real template: whom it chases, its attack rhythm and strike, the hop down, its 30 s
// life and standing while the battle is held.
#include "game/battle/units/UnitController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnim.h"
#include "game/battle/combat/GunTargetController.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using eng::Vec2;

class UnitTest : public CombatFixture {
 protected:
  UnitController& Unit(Vec2 at) {
    eng::GameObject* o = eng::Assets::Instantiate("UIGamePlay/AllyUnit", at);
    EXPECT_NE(o, nullptr);
    unitRef = o;
    return *o->GetComponent<UnitController>();
  }
  // A listed enemy that only stands there and records the blows.
  RecordingEnemy& Target(const std::string& name, Vec2 at) {
    eng::GameObject& o = eng::GameObject::Create(name);
    o.SetTag("Enemy");
    o.transform.SetPosition(at);
    GameManager::AllEnemies.emplace_back(&o);
    return o.AddComponent<RecordingEnemy>();
  }
  static std::string Anim(UnitController& u) { return u.skeletonUnit->AnimationName(); }
  // Game times (from now) at which `enemy` took a blow, over `seconds`.
  std::vector<double> BlowTimes(RecordingEnemy& enemy, float seconds) {
    std::vector<double> at;
    const double t0 = eng::Time::Now();
    size_t seen = enemy.hits.size();
    RunUntil(seconds, [&] {
      if (enemy.hits.size() != seen) at.push_back(eng::Time::Now() - t0);
      seen = enemy.hits.size();
      return false;
    });
    return at;
  }
  eng::Ref<eng::GameObject> unitRef;
};

TEST_F(UnitTest, ChasesOnlyTheNearestEnemyWithinThirty) {
  struct Case {
    const char* name;
    std::vector<float> enemiesX;  // on the ground; the unit starts at x 0
    int chosen;                   // index of the enemy chased, -1 none
  };
  const Case cases[] = {
      {"none listed", {}, -1},
      {"just out of sight", {30}, -1},
      {"nearest of three", {-12, 8, 20}, 1},
      {"a tie goes to the earlier", {6, -6}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::AllEnemies.clear();
    std::vector<eng::GameObject*> enemies;
    for (size_t i = 0; i < c.enemiesX.size(); ++i)
      enemies.push_back(&Target("E" + std::to_string(i), {c.enemiesX[i], 0}).gameObject());
    UnitController& u = Unit({0, 0});
    engine.StepSeconds(0.5f);
    EXPECT_EQ(u._target.Get(), c.chosen < 0 ? nullptr : enemies[size_t(c.chosen)]);
    if (c.chosen < 0) {
      EXPECT_EQ(Anim(u), "stand");
      EXPECT_NEAR(Pos(u).x, 0, 0.01f) << "with nothing in sight it stands still";
    } else {
      EXPECT_EQ(Anim(u), "walk");
      EXPECT_EQ(u.isRight, c.enemiesX[size_t(c.chosen)] > 0);
      EXPECT_GT(std::fabs(Pos(u).x), 0.5f);
    }
    eng::Destroy(u.gameObject());
    for (eng::GameObject* e : enemies) eng::Destroy(*e);
    engine.StepFrames(1);
  }
}

TEST_F(UnitTest, StrikesAtOnceInRangeThenOneAndAHalfSecondsAfterEachAttack) {
  RecordingEnemy& enemy = Target("Foe", {1.2f, 0});
  UnitController& u = Unit({0, 0});
  engine.StepFrames(2);
  EXPECT_EQ(u.damage, 10000);
  EXPECT_EQ(u._GunTarget->damageBullet, 10000);
  std::vector<double> at = BlowTimes(enemy, 6);
  ASSERT_GE(at.size(), 3u);
  const float attack = u.skeletonUnit->Data()->FindAnimation("attack1")->duration;
  const float event = 0.35f;  // the strike's moment in the unit's skeleton data
  // The first attack starts on reaching range (its timer starts at 3); the strike hits on its event and the
  // strike effect's own one, a tenth later.
  EXPECT_NEAR(at[0], event + 0.1f, 0.1f);
  EXPECT_NEAR(at[1] - at[0], attack + UnitController::kAttackEvery, 0.1f);
  EXPECT_NEAR(at[2] - at[1], attack + UnitController::kAttackEvery, 0.1f);
  EXPECT_EQ(enemy.hits[0], 10000);
  EXPECT_TRUE(u.isRight);
}

TEST_F(UnitTest, AboveItsTargetItHopsDownToIt) {
  Floor("Ledge", "Platform", {0, 2.5f}, 3, true);
  RecordingEnemy& enemy = Target("Below", {1.4f, 0});
  UnitController& u = Unit({0, 2.5f});
  ASSERT_TRUE(RunUntil(1, [&] { return u.isKet; })) << "in range but above: it hops down";
  ASSERT_TRUE(RunUntil(2, [&] { return !enemy.hits.empty(); }));
  EXPECT_NEAR(Pos(u).y, 0, 0.1f);
  EXPECT_TRUE(u.box->ActiveSelf()) << "its feet are back after the hop";
}

TEST_F(UnitTest, DiesAtThirtySecondsEvenMidAttackAndIsRemoved) {
  struct Case {
    const char* name;
    bool enemy;
  };
  for (Case c : {Case{"idle", false}, Case{"fighting", true}}) {
    SCOPED_TRACE(c.name);
    if (c.enemy) Target("Foe", {1.2f, 0});
    UnitController& u = Unit({0, 0});
    engine.StepFrames(1);
    const double born = eng::Time::Now();
    if (c.enemy) {
      // Step until an attack is playing just before the 30 s are up.
      ASSERT_TRUE(RunUntil(30, [&] { return eng::Time::Now() - born > 28.5 && u.isAttacking; }));
    }
    RunUntil(30, [&] { return eng::Time::Now() - born >= 30 - kDt * 1.5; });
    EXPECT_FALSE(u.isDeath) << "alive just before 30 s";
    engine.StepFrames(2);
    EXPECT_TRUE(u.isDeath);
    EXPECT_EQ(Anim(u), "dead");
    engine.StepSeconds(1);
    EXPECT_FALSE(Alive(unitRef)) << "removed when the death animation ends";
    GameManager::AllEnemies.clear();
  }
}

TEST_F(UnitTest, StandsWhileTheBattleIsHeld) {
  struct Case {
    const char* name;
    bool* flag;
  };
  for (Case c : {Case{"paused", &GameManager::isStop}, Case{"won", &GameManager::isWin}}) {
    SCOPED_TRACE(c.name);
    RecordingEnemy& enemy = Target("Far", {8, 0});
    UnitController& u = Unit({0, 0});
    engine.StepSeconds(0.5f);
    ASSERT_EQ(Anim(u), "walk");
    *c.flag = true;
    engine.StepFrames(2);
    const float x = Pos(u).x;
    engine.StepSeconds(4);
    EXPECT_EQ(Anim(u), "stand");
    EXPECT_NEAR(Pos(u).x, x, 0.05f);
    EXPECT_TRUE(enemy.hits.empty());
    *c.flag = false;
    eng::Destroy(u.gameObject());
    eng::Destroy(enemy.gameObject());
    GameManager::AllEnemies.clear();
    engine.StepFrames(1);
  }
}

}  // namespace
