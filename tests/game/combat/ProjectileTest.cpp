/*
 * Fires projectiles, traps and one-shot effects in a stepped engine and checks where they start,
 * whom they hurt and when they disappear. A test sets the shared ShotSettings, spawns a shot
 * through the gun or through Fire, then steps frames and reads the hits collected by recording
 * allies and enemies. The settings are read while a template is being built, so they must be set
 * before the spawn. SetUp resets them and creates the shooter, whose hit service and damage of 40
 * the shots carry.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationService.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "game/battle/MonsterHouse.h"
#include "game/battle/combat/BulletController.h"
#include "game/battle/combat/BulletEnemyController.h"
#include "game/battle/combat/BulletSpecial.h"
#include "game/battle/combat/BulletTrap.h"
#include "game/battle/combat/FinishAnim.h"
#include "game/battle/combat/GunTargetController.h"
#include "game/battle/combat/HitTargetController.h"
#include "game/battle/hero/SkillPlayerController.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using eng::Vec2;

// Settings of the next projectile made by the test templates.
struct ShotSettings {
  bool isExplode = false;
  bool isExplodeStart = false;
  bool isBuffHp = false;
  bool isDestroy = true;
  float distanceExplode = 0;
  std::string Eff;
};
// A template builder receives only the root object, so the settings reach it through this one
// static instance. It outlives a single test and keeps its values from one shot to the next until
// someone assigns it again.
ShotSettings& NextShot() {
  static ShotSettings settings;
  return settings;
}

// Instantiated once per controller type, so enemy and player shots get the same body, box and
// settings and differ only in the controller under test. Bullet must offer the six fields copied
// below.
template <class Bullet> void BuildTestShot(eng::GameObject& root) {
  root.SetLayer(eng::Layers::Bullet);
  eng::Body& body = root.AddComponent<eng::Body>();
  // Without gravity a shot keeps its height and speed, so the tests can work out arrival times as
  // distance divided by speed.
  body.SetGravityScale(0);
  eng::BoxCollider& box = root.AddComponent<eng::BoxCollider>();
  box.SetSize({0.3f, 0.3f});
  // As a trigger the box reports overlaps without pushing, which lets a shot that is not removed
  // carry on through its target.
  box.SetTrigger(true);
  Bullet& b = root.AddComponent<Bullet>();
  // The values are copied here, so changing NextShot afterwards affects later shots but not one
  // already in flight.
  const ShotSettings& s = NextShot();
  b.isExplode = s.isExplode;
  b.isExplodeStart = s.isExplodeStart;
  b.isBuffHp = s.isBuffHp;
  b.isDestroy = s.isDestroy;
  b.distanceExplode = s.distanceExplode;
  b.Eff = s.Eff;
}

class ProjectileTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    // The static settings survive the previous test; without this reset an explosion flag set
    // there would leak into this one.
    NextShot() = {};
    eng::Assets::RegisterTemplate("BulletOther/TestEnemyShot", BuildTestShot<BulletEnemyController>);
    eng::Assets::RegisterTemplate("BulletOther/TestPlayerShot", BuildTestShot<BulletController>);
    // Empty templates are enough where a test only looks for the spawned object, which is found by
    // the last part of its path, here "Impact".
    eng::Assets::RegisterTemplate("Test/Impact", [](eng::GameObject&) {});
    eng::Assets::RegisterTemplate("BulletOther/TestEffect", [](eng::GameObject&) {});
    eng::Assets::RegisterTemplate("BulletOther/Eff_Gun_TestEffect", [](eng::GameObject&) {});
    eng::Assets::RegisterTemplate("BulletOther/Eff_GunPet_TestPlayerShot", [](eng::GameObject&) {});
    // Callers pass just "TestSkill"; the gun adds the folder and the "Eff_Gun_" prefix, so the
    // registered path has to carry both.
    eng::Assets::RegisterTemplate("BulletOther/Eff_Gun_TestSkill",
                                  [](eng::GameObject& root) { root.AddComponent<SkillPlayerController>(); });
    shooterObj = &eng::GameObject::Create("Shooter");
    // The gun adds its offsets to this position, so a shot offset by 0.9 in height is expected at
    // 0.5 + 0.9 = 1.4.
    shooterObj->transform.SetPosition({0, 0.5f});
    shooterHit = &shooterObj->AddComponent<HitTargetController>();
    gun = &shooterObj->AddComponent<GunTargetController>();
    gun->damageBullet = 40;
  }

  // A shot fired along +x from x0 at `speed`, made as a factory would make it.
  eng::GameObject& Fire(const char* templ, float x0, float speed, float y = 0.5f) {
    eng::GameObject* o = eng::Assets::Instantiate(templ, Vec2{x0, y});
    EXPECT_NE(o, nullptr);
    // Velocity is set directly instead of through a force, so the shot has its exact speed from
    // the first step.
    o->GetComponent<eng::Body>()->SetVelocity({speed, 0});
    // The lookup goes by the base class, so both the enemy and the player controller are armed by
    // the same code.
    if (auto* b = o->GetComponent<BulletBase>()) {
      b->damageBl = 40;
      b->_hitTarget = shooterHit;
    }
    return *o;
  }

  // An enemy stand-in with the trigger box a real enemy has.
  RecordingEnemy& EnemyAt(const std::string& name, Vec2 feet) {
    eng::GameObject& o = eng::GameObject::Create(name);
    o.SetTag("Enemy");
    o.SetLayer(eng::Layers::Enemy);
    o.transform.SetPosition(feet);
    o.AddComponent<eng::Body>().SetType(eng::BodyType::Kinematic);
    eng::BoxCollider& box = o.AddComponent<eng::BoxCollider>();
    box.SetSize({0.6f, 1.3f});
    // Half the height as offset puts the bottom of the box at the feet: for feet at y = 0 it spans
    // 0 to 1.3, and a shot at the default height of 0.5 crosses it.
    box.SetOffset({0, 0.65f});
    box.SetTrigger(true);
    // Explosions look for their victims among the listed enemies, so the collider alone would only
    // make this enemy open to direct contact.
    GameManager::AllEnemies.emplace_back(&o);
    return o.AddComponent<RecordingEnemy>();
  }

  // Unlike EnemyAt, this gives the object a solid box and leaves it out of AllEnemies. The box is
  // 2 wide, so a base at x = 2 has its front at x = 1.
  MonsterHouse& MonsterBase(Vec2 pos) {
    eng::GameObject& o = eng::GameObject::Create("MonsterHouse");
    o.SetTag("MonsterHouse");
    o.SetLayer(eng::Layers::Enemy);
    o.transform.SetPosition(pos);
    eng::BoxCollider& box = o.AddComponent<eng::BoxCollider>();
    box.SetSize({2, 2.5f});
    box.SetOffset({0, 1.25f});
    return o.AddComponent<MonsterHouse>();
  }

  // Steps one frame at a time until the object is gone and returns the engine time that took. If
  // it is never removed the result is about `limit`, so callers need a limit well above the time
  // they expect.
  static double RemovedAfter(eng::Engine& engine, eng::GameObject& obj, float limit) {
    // The weak reference is taken before stepping because `obj` itself may no longer be usable
    // once the object has been destroyed.
    eng::Ref<eng::GameObject> r(&obj);
    double t0 = eng::Time::Now();
    for (int i = 0; i < static_cast<int>(limit / kDt) && r && !r->IsDestroyed(); ++i) engine.StepFrames(1);
    return eng::Time::Now() - t0;
  }

  eng::GameObject* shooterObj = nullptr;
  HitTargetController* shooterHit = nullptr;
  GunTargetController* gun = nullptr;
};

// ---- factory ----

TEST_F(ProjectileTest, FactoryPlacesPushesAndArmsItsShots) {
  gun->LoadBulletEnemyStraight("TestEnemyShot", {0.5f, 0.9f}, 400, /*isright=*/false);
  eng::GameObject* left = eng::GameObject::Find("TestEnemyShot");
  ASSERT_NE(left, nullptr);
  EXPECT_NEAR(left->transform.Position().x, -0.5f, 1e-5f);  // mirrored offset
  EXPECT_NEAR(left->transform.Position().y, 1.4f, 1e-5f);
  EXPECT_EQ(left->transform.LocalScale().x, -1);
  // Read before any frame is stepped, while the push is still pending on the body.
  EXPECT_FLOAT_EQ(left->GetComponent<eng::Body>()->PendingForce().x, -400);  // pushed toward -x
  auto* armed = left->GetComponent<BulletEnemyController>();
  EXPECT_EQ(armed->damageBl, 40);
  EXPECT_EQ(armed->_hitTarget.Get(), shooterHit);  // the factory's own hit service
  // Every shot from this template has the same name, so the old one must go before the next Find
  // can return the new one.
  eng::Destroy(*left);

  // Aimed: turned to the direction, pushed along it; a zero direction means angle 0 and no push.
  gun->LoadBulletEnemyDir("TestEnemyShot", {1, 0}, 500, {0, 2});
  eng::GameObject* up = eng::GameObject::Find("TestEnemyShot");
  ASSERT_NE(up, nullptr);
  EXPECT_NEAR(up->transform.Rotation(), 90, 1e-3f);
  // The direction {0, 2} has length 2, yet the push is 500 and not 1000: only the heading counts.
  EXPECT_NEAR(up->GetComponent<eng::Body>()->PendingForce().y, 500, 1e-3f);
  eng::Destroy(*up);
  gun->LoadBulletEnemyDir("TestEnemyShot", {1, 0}, 500, {0, 0});
  eng::GameObject* still = eng::GameObject::Find("TestEnemyShot");
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->transform.Rotation(), 0);
  EXPECT_EQ(still->GetComponent<eng::Body>()->PendingForce(), Vec2{});
  // Half of the 0.6 s a factory shot lives, so it is still there to show that it has not moved
  // from x = 0 + 1.
  engine.StepSeconds(0.3f);
  EXPECT_NEAR(still->transform.Position().x, 1, 1e-4f);
  eng::Destroy(*still);

  // The pet's shot: muzzle effect on the owner, projectile in the world, both turned to the aim.
  gun->LoadBulletPet("TestPlayerShot", {0.5f, 0.5f}, 500, {-1, -1}, /*isright=*/false);
  eng::GameObject* muzzle = eng::GameObject::FindAny("Eff_GunPet_TestPlayerShot");
  eng::GameObject* pet = eng::GameObject::Find("TestPlayerShot");
  ASSERT_NE(muzzle, nullptr);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(muzzle->Parent(), shooterObj);
  EXPECT_EQ(pet->Parent(), nullptr);
  EXPECT_NEAR(pet->transform.Position().x, -0.5f, 1e-5f);
  // The aim {-1, -1} points down and left, which is -135 degrees. The facing flag mirrors only the
  // offset, from 0.5 to -0.5, and leaves the aim alone.
  EXPECT_NEAR(pet->transform.Rotation(), -135, 1e-3f);
  Vec2 f = pet->GetComponent<eng::Body>()->PendingForce();
  // The diagonal aim is normalised, so each axis gets 500 / sqrt(2), about 353.6.
  EXPECT_NEAR(f.x, -500 / std::sqrt(2.f), 0.01f);
  EXPECT_EQ(pet->GetComponent<BulletController>()->damageBl, 40);

  // Attack effects are always mirrored and carry nothing.
  gun->LoadEffectAttackEnemy("TestEffect", {-2.8f, 0});
  eng::GameObject* effect = eng::GameObject::Find("TestEffect");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform.LocalScale().x, -1);
  // The offset is taken as given, 0 - 2.8, although the scale is mirrored. Mirroring both would
  // put the effect at +2.8.
  EXPECT_NEAR(effect->transform.Position().x, -2.8f, 1e-5f);
}

TEST_F(ProjectileTest, SkillEffectsGetTheFactorysDamageFacingAndHitService) {
  gun->_hitTarget = shooterHit;
  // A value other than the fixture's 40 shows that the damage is read from the gun when the effect
  // is made.
  gun->damageBullet = 10000;
  gun->LoadEffectHaveEvent("TestSkill", {1.5f, 0}, false);
  eng::GameObject* fx = eng::GameObject::Find("Eff_Gun_TestSkill");
  ASSERT_NE(fx, nullptr);
  // Facing left turns the offset of 1.5 into -1.5 and also flips the scale.
  EXPECT_NEAR(fx->transform.Position().x, -1.5f, 1e-5f);
  EXPECT_EQ(fx->transform.LocalScale().x, -1);
  auto* skill = fx->GetComponent<SkillPlayerController>();
  EXPECT_EQ(skill->damage, 10000);
  EXPECT_FALSE(skill->isRight);
  EXPECT_EQ(skill->hitTarget.Get(), shooterHit);
}

TEST_F(ProjectileTest, AMissingTemplateMakesNothing) {
  // Capture has to start before the calls, since the log is how a missing template shows itself;
  // the calls are expected to return normally.
  eng::LogCapture log;
  gun->LoadBulletEnemyStraight("NoSuchShot", {}, 400, true);
  gun->LoadBulletPet("NoSuchShot", {}, 500, {1, 0}, true);
  gun->LoadEffectHaveEvent("NoSuchEffect", {}, true);
  EXPECT_TRUE(log.Contains("NoSuchShot"));
  EXPECT_EQ(eng::GameObject::Find("NoSuchShot"), nullptr);
}

// ---- lifetimes ----

TEST_F(ProjectileTest, AShotLivesUntilTheFirstOfItsRemovals) {
  struct Case {
    const char* how;
    float expected;
  };
  // 0.8 s of its own, 0.6 s from the factory, 0.5 s from the hero's spawner.
  for (Case c : {Case{"own", 0.8f}, Case{"factory", 0.6f}, Case{"hero", 0.5f}}) {
    SCOPED_TRACE(c.how);
    eng::GameObject* shot = nullptr;
    if (std::string(c.how) == "factory") {
      // With no push the shot stays where it was made and meets nothing, so only its timers can
      // end it.
      gun->LoadBulletEnemyStraight("TestEnemyShot", {}, 0, true);
      shot = eng::GameObject::Find("TestEnemyShot");
    } else {
      // This route adds no timer of its own, so the shot shows its built-in 0.8 s unless the hero
      // case below shortens it.
      gun->LoadBulletEnemyOnTarget("TestEnemyShot", {0, 5});
      shot = eng::GameObject::Find("TestEnemyShot");
      // The delayed destroy runs alongside the shot's own timer, and the earlier of the two wins:
      // 0.5 s against 0.8 s.
      if (std::string(c.how) == "hero") eng::Destroy(*shot, 0.5f);
    }
    ASSERT_NE(shot, nullptr);
    // Removal can only happen on a frame boundary, hence a tolerance counted in frames. The limit
    // of 2 s lies well above the longest expected life.
    EXPECT_NEAR(RemovedAfter(engine, *shot, 2), c.expected, 2.5 * kDt);
  }
}

// ---- contacts ----

TEST_F(ProjectileTest, ContactEndingsByImpactEffectAndDestroyFlag) {
  struct Case {
    bool isDestroy;
    const char* eff;
    bool removed;
  };
  // The last case shows that leaving an impact effect removes the shot even though isDestroy is
  // off.
  for (Case c : {Case{true, "", true}, Case{false, "", false}, Case{false, "Test/Impact", true}}) {
    SCOPED_TRACE(std::string("isDestroy ") + (c.isDestroy ? "on" : "off") + ", Eff '" + c.eff + "'");
    GameManager::Allies.clear();
    RecordingAlly& target = Hero({2, 0});
    NextShot().isDestroy = c.isDestroy;
    NextShot().Eff = c.eff;
    eng::Ref<eng::GameObject> shot(&Fire("BulletOther/TestEnemyShot", 0, 10));
    // The hero stands 2 units away and the shot flies at 10 units per second, so contact comes
    // after about 0.2 s of the 0.5 s allowed.
    ASSERT_TRUE(RunUntil(0.5f, [&] { return !target.hits.empty(); }));
    EXPECT_EQ(target.hits, std::vector<int>{40});
    // One more frame lets a removal requested during the contact complete before the shot is
    // checked.
    engine.StepFrames(1);
    EXPECT_EQ(!Alive(shot), c.removed);
    EXPECT_EQ(eng::GameObject::Find("Impact") != nullptr, std::string(c.eff) == "Test/Impact");
    if (Alive(shot)) eng::Destroy(*shot);
    eng::Destroy(target.gameObject());
    // An impact left over from this round would be found by name in the next one and spoil its
    // check.
    if (eng::GameObject* fx = eng::GameObject::Find("Impact")) eng::Destroy(*fx);
    engine.StepFrames(1);
  }
}

TEST_F(ProjectileTest, AShotThatStaysHitsEveryTargetOnItsWayOnce) {
  NextShot().isDestroy = false;
  RecordingEnemy& a = EnemyAt("A", {1.5f, 0});
  RecordingEnemy& b = EnemyAt("B", {3, 0});
  Fire("BulletOther/TestPlayerShot", 0, 10);
  // In 0.6 s the shot covers 6 units, passing the enemies at 1.5 and 3. Comparing the whole hit
  // list also catches a repeated hit during the several frames the boxes overlap.
  engine.StepSeconds(0.6f);
  EXPECT_EQ(a.hits, std::vector<int>{40});
  EXPECT_EQ(b.hits, std::vector<int>{40});
  EXPECT_TRUE(HitJournal()[0].isBullet);
}

TEST_F(ProjectileTest, ShotsIgnoreTheirOwnSide) {
  RecordingEnemy& friendEnemy = EnemyAt("Friend", {1.5f, 0});
  RecordingAlly& target = Hero({3, 0});
  eng::Ref<eng::GameObject> shot(&Fire("BulletOther/TestEnemyShot", 0, 10));
  // After 0.2 s the shot is at x = 2, beyond the friend's box, which spans 1.2 to 1.8, so its
  // silence is not a matter of arriving too early.
  engine.StepSeconds(0.2f);
  EXPECT_TRUE(friendEnemy.hits.empty());
  EXPECT_TRUE(Alive(shot));  // flew on through
  ASSERT_TRUE(RunUntil(0.3f, [&] { return !target.hits.empty(); }));

  GameManager::Allies.clear();
  RecordingAlly& player = Hero({1.5f, 3});
  RecordingEnemy& enemy = EnemyAt("Enemy", {3, 3});
  // The second half uses a lane at y = 3.5, clear of the first friend, whose box ends at y = 1.3.
  eng::Ref<eng::GameObject> mine(&Fire("BulletOther/TestPlayerShot", 0, 10, 3.5f));
  engine.StepSeconds(0.2f);
  EXPECT_TRUE(player.hits.empty());
  EXPECT_TRUE(Alive(mine));
  ASSERT_TRUE(RunUntil(0.3f, [&] { return !enemy.hits.empty(); }));
}

TEST_F(ProjectileTest, PlayerShotsHurtTheMonsterBaseButExplosionsPassItBy) {
  GameManager::stage = 0;
  MonsterHouse& base = MonsterBase({2, 0});
  engine.StepFrames(1);
  // Taken from the base after a frame instead of written as a number, so the test checks the loss
  // of 40 and does not depend on how much health stage 0 gives.
  float full = base.currentHealthHouse;
  Fire("BulletOther/TestPlayerShot", 0, 10);
  ASSERT_TRUE(RunUntil(0.5f, [&] { return base.currentHealthHouse < full; }));
  EXPECT_FLOAT_EQ(base.currentHealthHouse, full - 40);

  // An exploding shot hurts the listed enemies around it, never the base it touched.
  RecordingEnemy& beside = EnemyAt("Beside", {1.6f, 0.25f});  // inside the base, reached only by the area
  NextShot().isExplode = true;
  // The shot touches the base front with its centre near x = 0.85. The enemy at 1.6 is then about
  // 0.75 away, inside the radius of 1, while its box starts only at 1.3 and is not touched.
  NextShot().distanceExplode = 1;
  eng::Ref<eng::GameObject> bomb(&Fire("BulletOther/TestPlayerShot", 0, 10, 0.5f));
  // Waits for the bomb to vanish, not for a hit, so the unchanged health below is read after the
  // explosion is over.
  ASSERT_TRUE(RunUntil(0.5f, [&] { return !Alive(bomb); }));
  EXPECT_FLOAT_EQ(base.currentHealthHouse, full - 40);
  EXPECT_EQ(beside.hits, std::vector<int>{40});
}

TEST_F(ProjectileTest, EnemyExplosionsHurtTheHeroNearbyButNeverThePlayersBase) {
  RecordingAlly& base = House({2, 0});
  RecordingAlly& target = Hero({1.5f, 0});  // behind the base front
  shooterHit->Init(nullptr);  // the factory's service knows the base: explosions still must not reach it
  NextShot().isExplode = true;
  NextShot().distanceExplode = 1.2f;
  eng::Ref<eng::GameObject> bomb(&Fire("BulletOther/TestEnemyShot", 0, 10, 0.5f));
  ASSERT_TRUE(RunUntil(0.5f, [&] { return !Alive(bomb); }));
  EXPECT_TRUE(base.hits.empty());
  EXPECT_EQ(target.hits, std::vector<int>{40});  // by the area, once, though it touched the base first

  // A plain enemy shot on the base hurts it.
  eng::Destroy(target.gameObject());
  engine.StepFrames(1);
  // Without this reset the next shot would explode as well and spare the base.
  NextShot() = {};
  Fire("BulletOther/TestEnemyShot", 0, 10, 0.5f);
  ASSERT_TRUE(RunUntil(0.5f, [&] { return !base.hits.empty(); }));
  EXPECT_EQ(base.hits, std::vector<int>{40});
}

TEST_F(ProjectileTest, StartTimeEffectsFireOnceAtATenthOfASecond) {
  // Both stand 0.5 to either side of the shot and well inside its radius of 1.5, so only the
  // shot's side decides who is affected.
  RecordingAlly& target = Hero({0.5f, 5});
  RecordingEnemy& enemy = EnemyAt("Enemy", {-0.5f, 5});
  struct Case {
    const char* templ;
    bool heal;
  };
  for (Case c : {Case{"BulletOther/TestEnemyShot", false}, Case{"BulletOther/TestEnemyShot", true},
                 Case{"BulletOther/TestPlayerShot", false}, Case{"BulletOther/TestPlayerShot", true}}) {
    SCOPED_TRACE(std::string(c.templ) + (c.heal ? " heal" : " explode"));
    target.hits.clear(), target.heals.clear(), enemy.hits.clear(), enemy.heals.clear();
    NextShot().isExplodeStart = true;
    // The start flag stays on in all four cases; this one turns the timed explosion into a heal.
    NextShot().isBuffHp = c.heal;
    NextShot().distanceExplode = 1.5f;
    // The shot hangs still. Its box spans x -0.15 to 0.15 and the enemy's -0.8 to -0.2, so they
    // never touch and a hit on the enemy must come from the timed effect.
    eng::GameObject& shot = Fire(c.templ, 0, 0, 5);
    engine.StepSeconds(0.08f);
    EXPECT_TRUE(target.hits.empty() && target.heals.empty() && enemy.hits.empty() && enemy.heals.empty());
    // Total time goes from 0.08 s to 0.18 s, so the two checks lie on either side of the 0.1 s
    // mark.
    engine.StepSeconds(0.1f);
    bool enemySide = std::string(c.templ).find("Enemy") != std::string::npos;
    size_t heroHits = target.hits.size(), heroHeals = target.heals.size();
    size_t enemyHits = enemy.hits.size(), enemyHeals = enemy.heals.size();
    if (enemySide) {
      EXPECT_EQ(heroHits, c.heal ? 0u : 1u);      // explosion hurts the hero's side
      EXPECT_EQ(enemyHeals, c.heal ? 1u : 0u);    // heal mends the enemies
      EXPECT_EQ(enemyHits + heroHeals, 0u);
    } else {
      EXPECT_EQ(enemyHits, c.heal ? 0u : 1u);
      EXPECT_EQ(heroHeals, c.heal ? 1u : 0u);
      EXPECT_EQ(heroHits + enemyHeals, 0u);
    }
    // This ends at about 0.68 s, before the shot's own 0.8 s run out, so it is still alive and
    // could have fired again.
    engine.StepSeconds(0.5f);  // never again
    EXPECT_EQ(target.hits.size() + target.heals.size() + enemy.hits.size() + enemy.heals.size(),
              heroHits + heroHeals + enemyHits + enemyHeals);
    eng::Destroy(shot);
    engine.StepFrames(1);
  }
}

TEST_F(ProjectileTest, ADroppedShotFallsToItsLineThenGoes) {
  gun->LoadBulletEnemyDropTarget("TestEnemyShot", {3, 4}, 1);
  eng::GameObject* shot = eng::GameObject::Find("TestEnemyShot");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->GetComponent<BulletEnemyController>()->damageBl, 40);
  eng::Ref<eng::GameObject> r(shot);
  engine.StepSeconds(0.27f);
  ASSERT_TRUE(Alive(r));
  // The last argument is the height of the line: the shot has come down to y = 1 within 0.27 s and
  // kept its x.
  EXPECT_NEAR(r->transform.Position().y, 1, 1e-3f);
  EXPECT_NEAR(r->transform.Position().x, 3, 1e-3f);
  // Around 0.27 + 0.25 = 0.52 s in all, sooner than the 0.8 s a shot lives by itself, so the
  // removal belongs to the drop.
  EXPECT_NEAR(RemovedAfter(engine, *r, 1), 0.25, 2.5 * kDt);
}

// ---- special, trap, finish ----

TEST_F(ProjectileTest, SwipeShotFliesAtTwentyFiveAndLeavesItsImpact) {
  eng::GameObject& obj = eng::GameObject::Create("Swipe");
  BulletSpecial& special = obj.AddComponent<BulletSpecial>();
  special.Eff = "Test/Impact";
  special.AnimRun({5, 0});
  eng::Ref<eng::GameObject> r(&obj);
  engine.StepSeconds(0.1f);
  // A quarter of a hundred units per second for 0.1 s gives 2.5. The tolerance is wide because a
  // single frame already moves the shot by 25 * kDt.
  EXPECT_NEAR(r->transform.Position().x, 2.5f, 0.45f);
  double took = RemovedAfter(engine, obj, 1);
  EXPECT_NEAR(0.1 + took, 0.2, 2.5 * kDt);
  eng::GameObject* impact = eng::GameObject::Find("Impact");
  ASSERT_NE(impact, nullptr);
  // The impact sits on the target point itself and not a frame's travel past it, hence the tight
  // tolerance.
  EXPECT_NEAR(impact->transform.Position().x, 5, 1e-3f);
}

TEST_F(ProjectileTest, TrapGoesOffOnItsEventsWithItsEnemysDamageAndEndsWithItsAnimation) {
  // The animation lasts 0.5 s and raises "boom" twice, at 0.2 s and 0.3 s, so one trap can strike
  // twice before it ends.
  eng::Assets::RegisterData(eng::AnimationService::DataItemOf("test_trap"),
                            nlohmann::json::parse(R"({"animations": {"burst": {"duration": 0.5,
                              "events": [{"name": "boom", "time": 0.2}, {"name": "boom", "time": 0.3}]}}})"));
  RecordingAlly& target = Hero({1, 0});
  EnemyController& owner = Enemy(0, {-5, 0});
  engine.StepFrames(1);
  auto makeTrap = [&](EnemyController* enemy) {
    // The scope lasts until the lambda returns, so the animation and trap fields are all set while
    // it is open.
    eng::ConstructionScope scope;
    eng::GameObject& trap = eng::GameObject::Create("Trap");
    eng::SkeletonAnim& anim = trap.AddComponent<eng::SkeletonAnim>();
    anim.SetSkeletonData("test_trap");
    anim.startingAnimation = "burst";
    anim.startingLoop = false;
    BulletTrap& t = trap.AddComponent<BulletTrap>();
    // The trap sits at the origin and the hero at x = 1, within this reach.
    t.distance = 1.5f;
    t._enemy = enemy;
    return eng::Ref<eng::GameObject>(&trap);
  };
  eng::Ref<eng::GameObject> trap = makeTrap(&owner);
  engine.StepSeconds(0.6f);
  // One hit for each event. The amount is read from the owner, so the test holds whatever damage
  // that enemy has.
  EXPECT_EQ(target.hits, (std::vector<int>{owner.damageEnemy, owner.damageEnemy}));
  EXPECT_FALSE(Alive(trap));

  // With its enemy gone the trap plays out harmlessly.
  eng::Ref<eng::GameObject> orphan = makeTrap(&owner);
  GameManager::AllEnemies.clear();
  // The owner goes before the first event at 0.2 s, so both events find the trap without its
  // enemy.
  eng::Destroy(owner.gameObject());
  engine.StepSeconds(0.6f);
  // Still the two hits of the first trap.
  EXPECT_EQ(target.hits.size(), 2u);
  EXPECT_FALSE(Alive(orphan));
}

TEST_F(ProjectileTest, FinishRemovesOneShotEffectsOnly) {
  eng::Assets::RegisterData(eng::AnimationService::DataItemOf("test_fx"),
                            nlohmann::json::parse(R"({"animations": {"burst": {"duration": 0.3}}})"));
  auto effect = [](bool loop) {
    eng::ConstructionScope scope;
    eng::GameObject& o = eng::GameObject::Create("Fx");
    eng::SkeletonAnim& anim = o.AddComponent<eng::SkeletonAnim>();
    anim.SetSkeletonData("test_fx");
    anim.startingAnimation = "burst";
    anim.startingLoop = loop;
    o.AddComponent<FinishAnim>();
    return eng::Ref<eng::GameObject>(&o);
  };
  eng::Ref<eng::GameObject> once = effect(false), looping = effect(true);
  // Long enough for the 0.3 s animation to run through three times, so the looping effect has
  // passed its end repeatedly and still stays.
  engine.StepSeconds(1);
  EXPECT_FALSE(Alive(once));
  EXPECT_TRUE(Alive(looping));
}

}  // namespace
