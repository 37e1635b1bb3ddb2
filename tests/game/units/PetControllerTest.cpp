/*
 * Checks the pet that accompanies the hero: its stats, its glide to a fixed spot beside the hero,
 * and its shooting from there. The tests first create the hero, then the pet through the fixture,
 * and usually list a few standing enemies as targets. The pet moves through two flags: isMoving
 * while the glide runs, then isMove once it has arrived and may fight. A hero who gets too far
 * away resets both and starts the chase again.
 */
#include "game/battle/units/PetController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnim.h"
#include "engine/physics/Body.h"
#include "game/battle/combat/BulletController.h"
#include "game/battle/combat/GunTargetController.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using eng::Vec2;

class PetTest : public CombatFixture {
 protected:
  // The hero must exist before this is called, since it is dereferenced here. Level and tier are
  // written to GameManager before the prefab is created, and the link to the hero is set by hand
  // before the first frame.
  PetController& Pet(int id, int level, int tier, Vec2 at) {
    GameManager::idPet = id;
    GameManager::levelPet[id] = level;
    GameManager::levelTierPet[id] = tier;
    eng::GameObject* obj = eng::Assets::Instantiate("UIGamePlay/Pet", at);
    EXPECT_NE(obj, nullptr);
    PetController& pet = *obj->GetComponent<PetController>();
    pet._Player = &hero->gameObject();
    return pet;
  }
  // A listed enemy that only stands there.
  eng::GameObject& Target(const std::string& name, Vec2 at) {
    // The tag and the list entry make it a target, and RecordingEnemy keeps the hits. Entries are
    // added in call order, which decides ties between equally near enemies.
    eng::GameObject& o = eng::GameObject::Create(name);
    o.SetTag("Enemy");
    o.transform.SetPosition(at);
    o.AddComponent<RecordingEnemy>();
    GameManager::AllEnemies.emplace_back(&o);
    return o;
  }
  static int CountNamed(const std::string& name) {
    int n = 0;
    eng::Scene& s = eng::Engine::Get().ActiveScene();
    for (size_t i = 0; i < s.ObjectCount(); ++i)
      if (eng::GameObject* o = s.ObjectAt(i); o && !o->IsDestroyed() && o->Name() == name) ++n;
    return n;
  }
};

TEST_F(PetTest, StatsByLevelAndTier) {
  struct Case {
    int id, level, tier;
    int damage;
    float interval, range;
  };
  // Damage grows by a fixed step per level above 1, so level 0 takes one step away. In these cases
  // the interval drops to 0.75 from tier 2, the bonus tenths begin at tier 3 and the range grows
  // to 7.5 at tier 4. Pet 3 at level 2 has 4148, plus 414 from 414.8 truncated, 4562 in all.
  const std::vector<Case> cases = {
      {0, 1, 1, 515, 1, 5},
      {0, 3, 1, 515 + 2 * 81, 1, 5},
      {1, 1, 2, 1038, 0.75f, 5},
      {2, 1, 3, 1983 + 198, 0.75f, 5},          // a tenth, truncated
      {3, 2, 4, 4148 + 414, 0.75f, 7.5f},       // base 3853 + 295
      {4, 1, 5, 5120 + 2 * 512, 0.75f, 7.5f},   // two tenths at tier 5
      {4, 0, 1, 5120 - 1024, 1, 5},             // a locked pet's level 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pet " + std::to_string(c.id) + " level " + std::to_string(c.level) + " tier " +
                 std::to_string(c.tier));
    PetController::Stats s = PetController::StatsFor(c.id, c.level, c.tier);
    EXPECT_EQ(s.damage, c.damage);
    EXPECT_FLOAT_EQ(s.timeAttack, c.interval);
    EXPECT_FLOAT_EQ(s.range, c.range);
  }
  // In a battle the factory carries the damage, and the pet wears its own skeleton.
  Hero({0, 0});
  PetController& pet = Pet(2, 1, 3, {-1, 0.5f});
  engine.StepFrames(1);
  EXPECT_EQ(pet._GunTarget->damageBullet, 2181);
  EXPECT_EQ(pet.skeletonPet->DataPath(), "SkeletonPet/2");
  EXPECT_EQ(pet.skeletonPet->Figure().label, "P3");
}

TEST_F(PetTest, GlidesToItsSpotBesideTheHeroThenFights) {
  Hero({0, 0});
  PetController& pet = Pet(0, 1, 1, {-3.5f, 0.5f});  // 2.5 from its spot
  engine.StepFrames(2);
  EXPECT_TRUE(pet.isMoving);
  EXPECT_FALSE(pet.isMove);
  EXPECT_EQ(pet.skeletonPet->AnimationName(), "run");
  EXPECT_TRUE(pet.isRight);
  ASSERT_TRUE(RunUntil(1.5f, [&] { return pet.isMove; }));
  // The clock is compared without subtracting a start time, so no frame may be stepped before the
  // pet is created. The glide takes about 0.71 s.
  EXPECT_NEAR(eng::Time::Now(), 2.5 / 3.5, 3 * kDt);
  Vec2 spot = Pos(pet);
  EXPECT_NEAR(spot.x, -1, 1e-3f);
  EXPECT_NEAR(spot.y, 0.5f, 1e-3f);
  // The spot was fixed when the glide started: the hero stepping aside a little does not move the pet.
  hero->gameObject().transform.SetPosition({2, 0});
  // The hero is now 3 units from the pet, still within the 4 that would call it back.
  engine.StepSeconds(0.5f);
  EXPECT_NEAR(Pos(pet).x, -1, 1e-3f);
}

TEST_F(PetTest, ShootsTheNearestEnemyInRangeOnItsRhythm) {
  Hero({0, 0});
  PetController& pet = Pet(0, 1, 1, {-1, 0.5f});  // already at its spot: range 5, one shot a second
  Target("Far", {3.9f, 0});              // 4.9 away
  eng::GameObject& nearer = Target("Nearer", {1, 0});     // 2 away ...
  Target("Tied", {-3, 0});               // ... and 2 away on the other side: the earlier one wins
  Target("AtRange", {4, 0.5f});          // exactly 5: out
  ASSERT_TRUE(RunUntil(0.5f, [&] { return pet.isMove; }));
  // The target is chosen only after arrival, so one more frame is needed before it can be read.
  engine.StepFrames(1);
  EXPECT_EQ(pet.target.Get(), &nearer);

  double t0 = eng::Time::Now();
  int shots = 0;
  std::vector<double> at;
  for (int i = 0; i < static_cast<int>(3.5 / kDt); ++i) {
    engine.StepFrames(1);
    // A rise in the number of live shots marks the moment of firing. This needs each shot to be
    // gone before the next, as it is with a life of 0.6 s and an interval of 1 s.
    int now = CountNamed("BulletPet1");
    if (now > shots) at.push_back(eng::Time::Now() - t0);  // a shot lives 0.6 s: at most one at a time
    shots = now;
  }
  ASSERT_GE(at.size(), 3u);
  EXPECT_NEAR(at[1] - at[0], 1, 2 * kDt);
  EXPECT_NEAR(at[2] - at[1], 1, 2 * kDt);
  EXPECT_TRUE(pet.isRight);  // turned to its target
}

TEST_F(PetTest, KeepsItsDistanceRuleExactlyAtRange) {
  Hero({0, 0});
  PetController& pet = Pet(0, 1, 1, {-1, 0.5f});
  Target("AtRange", {4, 0});  // |(-1) - 4| = 5 = range
  // This is longer than the interval of 1 s, so an enemy counted as in range would have been shot
  // at by now.
  engine.StepSeconds(1.5f);
  EXPECT_FALSE(pet.target);
  EXPECT_EQ(CountNamed("BulletPet1"), 0);
}

TEST_F(PetTest, ATierFourPetReachesFarther) {
  Hero({0, 0});
  PetController& pet = Pet(3, 1, 4, {-1, 0.5f});
  // Seven units is beyond the ordinary range of 5 but inside the 7.5 of tier 4.
  eng::GameObject& far = Target("Far", {6, 0});  // 7 away
  engine.StepSeconds(1);
  EXPECT_EQ(pet.target.Get(), &far);
  EXPECT_GE(CountNamed("BulletPet4"), 1);
}

TEST_F(PetTest, OnlyTheShotThatPiercesGoesOnThroughItsFirstEnemy) {
  struct Case {
    const char* shot;
    bool pierces;
  };
  for (Case c : {Case{"BulletPet1", false}, Case{"BulletPet4", true}}) {
    SCOPED_TRACE(c.shot);
    HitJournal().clear();
    auto enemy = [&](const char* name, float x) -> RecordingEnemy& {
      eng::GameObject& o = Target(name, {x, 0});
      o.SetLayer(eng::Layers::Enemy);
      // The body and the trigger box let a real shot meet the target through physics. The box
      // spans heights 0 to 1.3, so a shot flying at 0.5 passes through it.
      o.AddComponent<eng::Body>().SetType(eng::BodyType::Kinematic);
      eng::BoxCollider& box = o.AddComponent<eng::BoxCollider>();
      box.SetSize({0.6f, 1.3f});
      box.SetOffset({0, 0.65f});
      box.SetTrigger(true);
      return *o.GetComponent<RecordingEnemy>();
    };
    RecordingEnemy& first = enemy("First", 1.5f);
    RecordingEnemy& second = enemy("Second", 4);
    eng::GameObject* shot = eng::Assets::Instantiate(std::string("BulletOther/") + c.shot, Vec2{0, 0.5f});
    ASSERT_NE(shot, nullptr);
    shot->GetComponent<eng::Body>()->SetVelocity({12, 0});
    shot->GetComponent<BulletController>()->damageBl = 40;
    // At 12 units a second the shot covers up to 7.2 units, well past the second enemy at 4. Only
    // stopping at the first can keep it from arriving.
    engine.StepSeconds(0.6f);
    EXPECT_EQ(first.hits, std::vector<int>{40});
    EXPECT_EQ(!second.hits.empty(), c.pierces);
    eng::Destroy(first.gameObject());
    eng::Destroy(second.gameObject());
    GameManager::AllEnemies.clear();
    engine.StepFrames(1);
  }
}

TEST_F(PetTest, RunsAfterAHeroMoreThanFourAwayDroppingItsTarget) {
  Hero({0, 0});
  PetController& pet = Pet(0, 1, 1, {-3.5f, 0.5f});
  Target("Enemy", {1, 0});
  engine.StepFrames(3);
  ASSERT_TRUE(pet.isMoving);
  // Mid-glide the hero dashes off.
  hero->gameObject().transform.SetPosition({6, 0});
  // The pet is still near -3.3, over 9 units from the hero, so a single frame must cancel the
  // glide, both flags and the target.
  engine.StepFrames(1);
  EXPECT_FALSE(pet.isMoving);
  EXPECT_FALSE(pet.isMove);
  EXPECT_FALSE(pet._tweenMove.IsActive());
  EXPECT_FALSE(pet.target);
  float x0 = Pos(pet).x;
  engine.StepSeconds(0.5f);
  EXPECT_NEAR(Pos(pet).x - x0, 3.5f * 0.5f, 0.1f);  // catching up at 3.5 m/s ...
  EXPECT_EQ(pet.skeletonPet->AnimationName(), "run");
  // ... until within 4, then a new glide to the new spot.
  ASSERT_TRUE(RunUntil(4, [&] { return pet.isMove; }));
  // The new spot is worked out from where the hero stands now: 6 - 1 = 5.
  EXPECT_NEAR(Pos(pet).x, 5, 1e-3f);
}

TEST_F(PetTest, FreezesWhileTheBattleIsHeld) {
  Hero({0, 0});
  PetController& pet = Pet(0, 1, 1, {-1, 0.5f});
  Target("Enemy", {1, 0});
  engine.StepFrames(3);
  GameManager::isStop = true;
  // The timer is noted after the hold begins. Two seconds are twice the interval, so a timer that
  // kept running would both change and fire.
  const float time = pet.currentTime;
  engine.StepSeconds(2);
  EXPECT_FLOAT_EQ(pet.currentTime, time);
  EXPECT_EQ(CountNamed("BulletPet1"), 0);
}

}  // namespace
