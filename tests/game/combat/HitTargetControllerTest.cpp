/*
 * Checks which targets each HitTargetController query reaches, using receivers that only record
 * what they are given. The fixture puts an owner with the controller at the origin, and the
 * helpers place targets where the controller looks for them: enemies in GameManager::AllEnemies,
 * the hero in GameManager::Allies, and the base by its tag alone. Results are read from a
 * receiver's own lists, or from the shared HitJournal when the order between receivers matters.
 * The base takes part only after Init has looked it up.
 */
#include "game/battle/combat/HitTargetController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "tests/game/combat/CombatStandIns.h"
#include "tests/support/GameTestBase.h"

namespace {

using eng::GameObject;
using eng::Vec2;

class HitTargetTest : public EngineTestBase {
 protected:
  void SetUp() override {
    // The journal is a function-local static shared by the whole test program, so entries from an
    // earlier test would still be in it.
    HitJournal().clear();
    owner = &GameObject::Create("Owner");
    hit = &owner->AddComponent<HitTargetController>();
    engine.StepFrames(1);
  }

  RecordingEnemy& Enemy(const std::string& name, Vec2 pos) {
    GameObject& o = GameObject::Create(name);
    o.transform.SetPosition(pos);
    // Enemies join the list in the order they are created, which is the order in which the queries
    // are expected to visit them.
    GameManager::AllEnemies.emplace_back(&o);
    return o.AddComponent<RecordingEnemy>();
  }
  RecordingAlly& Hero(Vec2 pos) {
    GameObject& o = GameObject::Create("Hero");
    o.SetTag("Player");
    o.transform.SetPosition(pos);
    GameManager::Allies.emplace_back(&o);
    return o.AddComponent<RecordingAlly>();
  }
  // Unlike the hero, the base isn't added to GameManager::Allies, so a query that only walks that
  // list can't reach it.
  RecordingAlly& House(Vec2 pos) {
    GameObject& o = GameObject::Create("House");
    o.SetTag("MyHouse");
    o.transform.SetPosition(pos);
    return o.AddComponent<RecordingAlly>();
  }

  eng::Engine& engine = engine_;
  GameObject* owner = nullptr;
  HitTargetController* hit = nullptr;
};

// One enemy placed relative to the owner at the origin, one query, hit or not.
struct EnemyCase {
  const char* what;
  Vec2 at;
  // The controller is passed in when the case runs, so the table can hold calls to different
  // queries, each with its own reach and facing.
  std::function<void(HitTargetController&)> query;
  bool hit;
};

TEST_F(HitTargetTest, EnemyRegionsAreStrictBoxesInFrontOfTheOwner) {
  // Limits are strict: with a reach of 4, an enemy at 3.99 is hit and one at 4 is missed, and
  // heights and the band's minimum work the same way. An enemy at the owner's own x counts as in
  // front only when the owner faces right. A negative minimum doesn't extend the band behind the
  // owner.
  const std::vector<EnemyCase> cases = {
      {"just inside the reach", {3.99f, 0}, [](auto& h) { h.KillEnemy(4, 0.5f, 10, false, true); }, true},
      {"exactly at the reach", {4, 0}, [](auto& h) { h.KillEnemy(4, 0.5f, 10, false, true); }, false},
      {"exactly at the height", {1, 0.5f}, [](auto& h) { h.KillEnemy(4, 0.5f, 10, false, true); }, false},
      {"behind a right-facing owner", {-1, 0}, [](auto& h) { h.KillEnemy(4, 0.5f, 10, false, true); }, false},
      {"same x, facing right", {0, 0}, [](auto& h) { h.KillEnemy(4, 0.5f, 10, false, true); }, true},
      {"same x, facing left", {0, 0}, [](auto& h) { h.KillEnemy(4, 0.5f, 10, false, false); }, false},
      {"left of a left-facing owner", {-2, 0.25f}, [](auto& h) { h.KillEnemy(4, 0.5f, 10, false, false); }, true},
      {"gun, same x, facing left", {0, 0}, [](auto& h) { h.KillEnemyGun(6.5f, 0.4f, 10, false); }, false},
      {"gun in front", {6, 0.25f}, [](auto& h) { h.KillEnemyGun(6.5f, 0.4f, 10, true); }, true},
      {"two-way, behind", {-3, 0.75f}, [](auto& h) { h.KillEnemy2Dir(4, 1, 10, false); }, true},
      {"two-way, at the height", {-3, 1}, [](auto& h) { h.KillEnemy2Dir(4, 1, 10, false); }, false},
      {"band, negative minimum, close", {0, 0}, [](auto& h) { h.KillEnemyRegion(-2, 4, 1.5f, 10, false, true); },
       true},
      {"band, at the minimum", {1, 0}, [](auto& h) { h.KillEnemyRegion(1, 4, 1.5f, 10, false, true); }, false},
      {"band, behind", {-1, 0}, [](auto& h) { h.KillEnemyRegion(-2, 4, 1.5f, 10, false, true); }, false},
      // The explosion point, not the owner, is the centre.
      {"explosion near its point", {10, 5.25f}, [](auto& h) { h.KillEnemyExplode({10, 5}, 1, 0.5f, 10, true); },
       true},
      {"explosion, owner-near but point-far", {0, 0}, [](auto& h) { h.KillEnemyExplode({10, 5}, 1, 0.5f, 10, true); },
       false},
      {"explosion behind its point", {9.5f, 5}, [](auto& h) { h.KillEnemyExplode({10, 5}, 1, 0.5f, 10, true); },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Destroying an enemy doesn't take its entry off the list, so it is emptied to leave each case
    // with exactly one enemy.
    GameManager::AllEnemies.clear();
    RecordingEnemy& e = Enemy("E", c.at);
    c.query(*hit);
    EXPECT_EQ(e.hits.size(), c.hit ? 1u : 0u);
    eng::Destroy(e.gameObject());
    engine.StepFrames(1);
  }
}

TEST_F(HitTargetTest, EveryMatchingEnemyIsHitInListOrderWithTheBulletFlagPassedOn) {
  Enemy("A", {1, 0});
  Enemy("Far", {9, 0});
  Enemy("B", {2, 0.25f});
  // The reach of 4 leaves out "Far" at 9, which stands between the other two in the list, so the
  // query has to carry on after a miss.
  hit->KillEnemy(4, 0.5f, 77, true, true);
  ASSERT_EQ(HitJournal().size(), 2u);
  EXPECT_EQ(HitJournal()[0].who, "A");
  EXPECT_EQ(HitJournal()[1].who, "B");
  EXPECT_EQ(HitJournal()[1].amount, 77);
  EXPECT_TRUE(HitJournal()[1].isBullet);
}

TEST_F(HitTargetTest, DestroyedEntriesAreSkipped) {
  RecordingEnemy& gone = Enemy("Gone", {1, 0});
  RecordingEnemy& dying = Enemy("Dying", {1, 0});
  Enemy("Alive", {1, 0});
  eng::Destroy(gone.gameObject());
  engine.StepFrames(1);  // really gone: the list holds a dead handle
  eng::Destroy(dying.gameObject());  // marked this frame
  // All three enemies stand on the same spot within range, so only their state can explain who is
  // left out. The two calls together give one hit and one heal, both for "Alive".
  hit->KillEnemy2Dir(4, 1, 5, false);
  hit->BuffHpEnemies({1, 0}, 1, 5);
  ASSERT_EQ(HitJournal().size(), 2u);
  EXPECT_EQ(HitJournal()[0].who, "Alive");
  EXPECT_EQ(HitJournal()[1].who, "Alive");
  EXPECT_TRUE(HitJournal()[1].heal);
}

TEST_F(HitTargetTest, EnemyQueriesOnAnEmptyListDoNothing) {
  // The ranges are huge, so the empty list is the only reason nothing gets recorded.
  hit->KillEnemy(100, 100, 5, false, true);
  hit->KillEnemy2Dir(100, 100, 5, false);
  hit->KillEnemyExplode({0, 0}, 100, 100, 5, false);
  hit->BuffHpEnemies({0, 0}, 100, 5);
  EXPECT_TRUE(HitJournal().empty());
}

TEST_F(HitTargetTest, HealsReachTheirEdgeWhileExplosionsStopShortOfIt) {
  RecordingAlly& hero = Hero({3, 4});  // 5 from the origin
  RecordingEnemy& enemy = Enemy("E", {3, 4});
  // Offsets of 3 and 4 give a distance of exactly 5. A heal of radius 5 includes that edge and an
  // explosion of radius 5 does not, while 5.01 does reach the hero. For allies the explosion is a
  // circle, unlike the width and height box used for enemies.
  hit->BuffHpAllies({0, 0}, 5, 30);
  hit->BuffHpEnemies({0, 0}, 5, 40);
  hit->KillAlliesExplode({0, 0}, 5, 50, true);
  EXPECT_EQ(hero.heals, std::vector<int>{30});
  EXPECT_EQ(enemy.heals, std::vector<int>{40});
  EXPECT_TRUE(hero.hits.empty());
  hit->KillAlliesExplode({0, 0}, 5.01f, 50, true);
  EXPECT_EQ(hero.hits, std::vector<int>{50});
}

TEST_F(HitTargetTest, OnlyTheBoxAttacksReachThePlayersBase) {
  RecordingAlly& hero = Hero({1, 0});
  RecordingAlly& house = House({2, 0});
  // Looks up the base by its tag, so it has to come after House has created it.
  hit->Init(nullptr);
  ASSERT_TRUE(hit->HasHouse());

  hit->KillAllies(4, 0.5f, 10, true);
  EXPECT_EQ(hero.hits, std::vector<int>{10});
  EXPECT_EQ(house.hits, std::vector<int>{10});
  ASSERT_EQ(HitJournal().size(), 2u);
  EXPECT_EQ(HitJournal()[0].who, "Hero");  // the allies first, then the base

  hit->KillAllies(4, 0.5f, 11, false);  // both are behind a left-facing owner
  hit->KillAllies2Dir(4, 0.5f, 12);
  EXPECT_EQ(house.hits, (std::vector<int>{10, 12}));

  // Hero and base are at distances 1 and 0 from this point, both well inside the radius of 3, yet
  // only the hero may take the 13.
  hit->KillAlliesExplode({2, 0}, 3, 13, true);
  hit->KillAlliesRegion(-1, 3, 14);  // hero is right of the owner: missed
  EXPECT_EQ(house.hits, (std::vector<int>{10, 12}));
  EXPECT_EQ(hero.hits, (std::vector<int>{10, 12, 13}));
}

TEST_F(HitTargetTest, RingBehindTheOwnerHitsOnlyTheHero) {
  RecordingAlly& hero = Hero({-2, 0});
  House({-2, 0});
  hit->Init(nullptr);
  // The region lies to the left of the owner and runs from the minimum to the maximum distance.
  // The hero at -2 is 2 away, which is between 1 and 3 and so a hit.
  hit->KillAlliesRegion(1, 3, 9);
  hit->KillAlliesRegion(2, 3, 8);  // distance 2 is not above the minimum
  EXPECT_EQ(hero.hits, std::vector<int>{9});
}

TEST_F(HitTargetTest, BaseIsNeverHitWithoutOneFoundByInitOrAfterItIsGone) {
  RecordingAlly& house = House({1, 0});
  // The base is within reach at distance 1, so only the missing Init keeps it from being hit.
  hit->KillAllies2Dir(4, 1, 10);  // Init not called yet
  EXPECT_TRUE(house.hits.empty());
  hit->Init(nullptr);
  eng::Destroy(house.gameObject());
  engine.StepFrames(1);
  // The controller found this base earlier and now has to notice that it is gone and pass over it.
  hit->KillAllies2Dir(4, 1, 10);
  EXPECT_FALSE(hit->HasHouse());

  GameManager::ResetRun();
  // A new controller is used so that nothing the first one found can carry over. Init has to cope
  // with finding no base and simply report that there is none.
  HitTargetController& lonely = GameObject::Create("Other").AddComponent<HitTargetController>();
  lonely.Init(nullptr);  // no object tagged MyHouse at all
  EXPECT_FALSE(lonely.HasHouse());
}

}  // namespace
