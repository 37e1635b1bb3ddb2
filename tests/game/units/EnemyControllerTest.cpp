/*
 * Runs single enemies on a bare combat stage and checks how they pick a target, walk, strike, take
 * hits and die. Most tests place a hero or a base, create an enemy of a given kind, step frames
 * and then read the enemy's public state, its current animation and the hits recorded on the
 * target. Damage goes in through get_hitPlayer, and the events it raises are read from the
 * fixture's ear, which keeps them in order. The stage index, the hold flag and the enemy list are
 * global GameManager state, so a stage must be set before the enemy is created, and loops over
 * kinds empty the list between cases.
 */
#include "game/battle/units/EnemyController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnim.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/UIGamePlay.h"
#include "game/battle/combat/GunTargetController.h"
#include "game/battle/combat/ItemDrop.h"
#include "game/battle/combat/CoinDrop.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using eng::Vec2;

class EnemyTest : public CombatFixture {
 protected:
  // Objects whose name is `name`, alive now.
  static int CountNamed(const std::string& name) {
    // The scan allows for empty slots and for objects already marked destroyed but still held by
    // the scene; counting those would include effects that are on their way out.
    int n = 0;
    eng::Scene& s = eng::Engine::Get().ActiveScene();
    for (size_t i = 0; i < s.ObjectCount(); ++i)
      if (eng::GameObject* o = s.ObjectAt(i); o && !o->IsDestroyed() && o->Name() == name) ++n;
    return n;
  }
  // Returns the first live match in scene order, or null, so callers check it before use. When
  // several objects share the name, the later ones are not seen.
  static eng::GameObject* FindNamed(const std::string& name) {
    eng::Scene& s = eng::Engine::Get().ActiveScene();
    for (size_t i = 0; i < s.ObjectCount(); ++i)
      if (eng::GameObject* o = s.ObjectAt(i); o && !o->IsDestroyed() && o->Name() == name) return o;
    return nullptr;
  }
  template <class T> static int CountWith() { return static_cast<int>(eng::FindObjectsOfType<T>().size()); }
};

// ---- stats ----

TEST_F(EnemyTest, StatsScaleWithTheStage) {
  struct Case {
    // The index counts from zero: 14 is stage 15.
    int kind, stageIndex;
    float health;
    int damage;
  };
  const std::vector<Case> cases = {
      {0, 0, 300, 27},          // 0.3 x 90
      {2, 1, 312, 36},          // 1.2 x 260; 0.35 x 105 = 36.75 truncated
      {9, 8, 3000, 105},        // 0.7 x 150 in float is 105
      {13, 14, 40500, 220},     // a boss on stage 15
      {17, 104, 10000000, 2288},  // 2000 x 5000; 8.8 x 260
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " stage index " + std::to_string(c.stageIndex));
    EXPECT_FLOAT_EQ(EnemyController::HealthFor(c.kind, c.stageIndex), c.health);
    EXPECT_EQ(EnemyController::DamageFor(c.kind, c.stageIndex), c.damage);
  }
  // In a battle the enemy starts full and hands its damage to its projectile factory.
  GameManager::stage = 1;
  // The stage is set before the enemy is made, and the stats are read only after a first frame.
  // With index 1 the health is 1.2 x 300 = 360.
  EnemyController& archer = Enemy(1, {0, 0});
  engine.StepFrames(1);
  EXPECT_FLOAT_EQ(archer.healthMax, 1.2f * 300);
  EXPECT_FLOAT_EQ(archer.currentHealth, archer.healthMax);
  EXPECT_EQ(archer.damageEnemy, 31);  // 0.35 x 90 = 31.5
  ASSERT_TRUE(archer._GunTarget);
  // The projectile factory must hold the truncated value too, or shots would hurt by a different
  // amount than damageEnemy says.
  EXPECT_EQ(archer._GunTarget->damageBullet, 31);
}

// ---- targets ----

TEST_F(EnemyTest, GoesForTheNearerOfHeroAndBaseAndATieGoesToTheBase) {
  // Hero and base stand 4 to either side of the middle. The enemy at -0.5 is 3.5 from the hero and
  // 4.5 from the base, the one at 0.5 the reverse, and the one at 0 is 4 from both.
  Hero({-4, 0});
  House({4, 0});
  EnemyController& tie = Enemy(0, {0, 0});
  EnemyController& nearHero = Enemy(0, {-0.5f, 0});
  EnemyController& nearHouse = Enemy(0, {0.5f, 0});
  engine.StepFrames(1);
  // The first frame only takes the hero.
  EXPECT_EQ(tie._target.Get(), &hero->gameObject());
  EXPECT_EQ(Skeleton(tie).AnimationName(), "");
  engine.StepFrames(1);
  EXPECT_EQ(tie._target.Get(), &house->gameObject());
  EXPECT_EQ(nearHero._target.Get(), &hero->gameObject());
  EXPECT_EQ(nearHouse._target.Get(), &house->gameObject());
  EXPECT_EQ(Skeleton(tie).AnimationName(), "run");

  // Without a base the hero is the only target.
  eng::Destroy(house->gameObject());
  engine.StepFrames(2);
  EXPECT_EQ(tie._target.Get(), &hero->gameObject());
  // This enemy had chosen the base, so it has to drop a target that no longer exists and not just
  // keep the hero it already had.
  EXPECT_EQ(nearHouse._target.Get(), &hero->gameObject());
}

// ---- moving ----

TEST_F(EnemyTest, ReachesAHeroOnAPlatformAndComesBackDown) {
  Floor("Ledge", "Platform", {4, 1.6f}, 3, /*oneWay=*/true);
  Hero({4, 1.6f});
  EnemyController& e = Enemy(0, {-3, 0});

  // Waiting for a hit rather than a position proves the whole path: the enemy gets up to the
  // ledge, comes into range and lands a blow.
  ASSERT_TRUE(RunUntil(10, [&] { return !hero->hits.empty(); })) << "never struck the hero on the ledge";
  EXPECT_NEAR(Pos(e).y, 1.6f, 0.1f);  // it got up there
  EXPECT_LT(std::fabs(Pos(e).x - 4), e.distanceAttack);

  // The hero drops to the ground just under the ledge: the enemy, above and within reach, hops down to it
  // (its standing box off for the arc) and strikes again.
  hero->gameObject().transform.SetPosition({Pos(e).x - 0.4f, 0});
  // Earlier hits stay in the list, so only growth beyond this count shows a blow struck after the
  // hero moved down.
  size_t before = hero->hits.size();
  bool hopped = false;
  ASSERT_TRUE(RunUntil(6, [&] {
    // The box is off only during the arc, so the flag is sampled every frame and kept once seen.
    // Looking only at the end would find the box on again.
    hopped = hopped || !e.box->ActiveSelf();
    return hero->hits.size() > before;
  })) << "never struck the hero below";
  EXPECT_TRUE(hopped);
  EXPECT_NEAR(Pos(e).y, 0, 0.1f);
  // After landing, the jump count and the standing box must be back in their resting state.
  EXPECT_EQ(e.countJump, 0);
  EXPECT_TRUE(e.box->ActiveSelf());
}

TEST_F(EnemyTest, StaysWithinItsWalkableStretch) {
  Hero({12, 0});
  EnemyController& e = Enemy(2, {6, 0});
  // The hero at 12 lies beyond this limit, so the enemy keeps being drawn past it. The two bounds
  // below require that it really reaches the limit, within half a unit, and does not cross it.
  e.maxClamp = 8;  // a narrowed stage
  engine.StepSeconds(3);
  EXPECT_LE(Pos(e).x, 8.0001f);
  EXPECT_GT(Pos(e).x, 7.5f);
}

// ---- attacking ----

TEST_F(EnemyTest, FirstAttackAtOnceThenOneAndAHalfSecondsAfterEachAttackEnds) {
  Hero({1.2f, 0});
  EnemyController& e = Enemy(0, {0, 0});
  std::vector<double> starts, ends;
  std::string last;
  // One cycle is 0.8 s of attack and 1.5 s of waiting, 2.3 s in all. Six seconds therefore hold
  // starts near 0, 2.3 and 4.6 s, and a fourth would come only near 6.9 s.
  for (int i = 0; i < 6 * 60; ++i) {
    engine.StepFrames(1);
    const std::string& now = Skeleton(e).AnimationName();
    // Only changes of the animation name are noted. An attack followed at once by another attack
    // would look like a single long one.
    if (now == "attack" && last != "attack") starts.push_back(eng::Time::Now());
    if (now != "attack" && last == "attack") ends.push_back(eng::Time::Now());
    last = now;
  }
  ASSERT_GE(starts.size(), 3u);
  ASSERT_GE(ends.size(), 2u);
  // Frame 1 takes the target; frame 2 is level and in range: the blow starts there.
  EXPECT_LE(starts[0], 2.5 * kDt);
  // The attack animation lasts 0.8 s; the next one comes 1.5 s after it ended.
  EXPECT_NEAR(ends[0] - starts[0], 0.8, 2 * kDt);
  EXPECT_NEAR(starts[1] - ends[0], 1.5, 2 * kDt);
  EXPECT_NEAR(starts[2] - ends[1], 1.5, 2 * kDt);
  // Each finished attack must have landed exactly one hit. If the run stops during an attack, that
  // last one is left out of the expected count.
  EXPECT_EQ(hero->hits.size(), starts.size() - (ends.size() < starts.size() ? 1u : 0u));
}

// A hop down lands exactly on the target's x; the blow must still count there.
TEST_F(EnemyTest, StrikesATargetStandingAtExactlyItsX) {
  Hero({-20, 0});
  House({2, 0});
  // The base is at distance 0 and the hero at 22, so the base is the target. With no difference in
  // x there is no side to turn to, and the enemy must end up facing right with the target still
  // inside its reach.
  EnemyController& e = Enemy(0, {2, 0});
  ASSERT_TRUE(RunUntil(1, [&] { return !house->hits.empty(); }));
  EXPECT_TRUE(e.isRight);
}

TEST_F(EnemyTest, TurnsToAHeroThatSlipsBehindItBetweenBlows) {
  Hero({1, 0});
  EnemyController& e = Enemy(0, {0, 0});
  ASSERT_TRUE(RunUntil(1, [&] { return hero->hits.size() == 1; }));
  hero->gameObject().transform.SetPosition({-1, 0});  // still in reach, now behind
  // Blows of one enemy follow each other after about 2.3 s, so 3 s leaves room for exactly the
  // next one.
  ASSERT_TRUE(RunUntil(3, [&] { return hero->hits.size() == 2; }));
  EXPECT_FALSE(e.isRight);
  // The skeleton is flipped when the enemy faces right, so the flag and the picture have to change
  // together.
  EXPECT_TRUE(Skeleton(e).FlipX() == e.isRight);
}

TEST_F(EnemyTest, AttackChoiceByKindAndCounters) {
  struct Case {
    int kind, countAttack, countSkill;
    const char* expected;
  };
  // The counters are those before the attack. Kind 12 uses its skill whether countSkill is 0 or 1,
  // while kind 18 goes from "skill" at 0 to "skill1" at 1.
  const std::vector<Case> cases = {
      {12, 0, 0, "attack"},  // the first attack is always "attack"
      {12, 1, 0, "skill"},   {12, 1, 1, "skill"},  {13, 1, 0, "skill"},
      {14, 1, 1, "attack"},  // never a skill
      {16, 1, 0, "skill"},   {18, 1, 0, "skill"},  {18, 1, 1, "skill1"},
      {9, 1, 1, "attack"},   // ordinary kinds have no skills
  };
  Hero({1, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    EnemyController& e = Enemy(c.kind, {0, 0});
    // Both counters are set before the first frame is stepped, as the attack is chosen within the
    // next three frames and must already see them.
    e.countAttack = c.countAttack;
    e.countSkill = c.countSkill;
    engine.StepFrames(3);
    EXPECT_EQ(Skeleton(e).AnimationName(), c.expected);
    // All cases use the same spot and the same hero. The finished enemy leaves the list and the
    // scene before the next kind is made.
    GameManager::AllEnemies.clear();
    eng::Destroy(e.gameObject());
    engine.StepFrames(1);
  }
}

// What each kind's blow reaches: a melee box in front (or on both sides), a projectile, an effect.
TEST_F(EnemyTest, AttackTablesByKind) {
  struct Case {
    int kind;
    const char* animation;
    float reachX, reachY;  // 0: no melee
    bool bothSides;
    const char* spawn;     // projectile or effect under BulletOther/, or nullptr
    Vec2 offset;           // where it appears, as the enemy faces right
  };
  // A kind can appear once per animation, because reach and spawn belong to the animation and not
  // to the kind. Kind 12 shoots with "attack" but strikes up to 7 units ahead with "skill". Kinds
  // 5 and 10 have neither melee nor spawn here.
  const std::vector<Case> cases = {
      {0, "attack", 2.2f, 0.5f, false, nullptr, {}},
      {1, "attack", 0, 0, false, "Bullet_Enemy2", {0.5f, 0.9f}},
      {3, "attack", 2.8f, 0.5f, false, nullptr, {}},
      {4, "attack", 3.2f, 0.5f, false, "Eff_Attack_Enemy5", {-2.8f, 0}},
      {5, "attack", 0, 0, false, nullptr, {}},
      {6, "attack", 4.2f, 0.5f, false, nullptr, {}},
      {7, "attack", 0, 0, false, "Bullet_Enemy8", {0.3f, 0.6f}},
      {9, "attack", 2.4f, 0.5f, false, nullptr, {}},
      {10, "attack", 0, 0, false, nullptr, {}},
      {12, "attack", 0, 0, false, "Bullet_Boss12", {0.4f, 0.8f}},
      {12, "skill", 7, 0.4f, false, nullptr, {}},
      {13, "attack", 3.8f, 0.5f, false, "Eff_Attack_Boss13", {-2.5f, 0.8f}},
      {13, "skill", 4.5f, 1.5f, false, nullptr, {}},
      {14, "attack", 0, 0, false, "Bullet_Boss14", {0.5f, 0.8f}},
      {15, "attack", 0, 0, false, "Bullet_Boss15", {0.5f, 0.85f}},
      {15, "skill", 6, 1.2f, false, nullptr, {}},
      {16, "attack", 2.5f, 0.5f, false, nullptr, {}},
      {17, "skill", 6, 2, false, nullptr, {}},
      {18, "attack", 2.8f, 0.5f, false, nullptr, {}},
      {18, "skill1", 6, 3, true, nullptr, {}},
  };
  // At 100 the hero is out of reach of each kind in the table, so the setup frame starts no blow
  // of its own.
  Hero({100, 0});  // placed per probe below
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + " " + c.animation);
    EnemyController& e = Enemy(c.kind, {0, 0});
    engine.StepFrames(1);
    // The facing is forced because reach and offsets in the table are given for an enemy that
    // faces right.
    e.isRight = true;
    e.isDeath = false;
    eng::SkeletonAnim& sk = Skeleton(e);
    const eng::SkeletonAnimation* anim = sk.Data()->FindAnimation(c.animation);
    ASSERT_NE(anim, nullptr);
    const float firstEvent = anim->events.at(0).time;
    // Fire the animation's first blow with the hero at a probe point.
    auto blowAt = [&](Vec2 heroAt) {
      // Each probe starts with an empty hit list, so the returned size is the number of hits from
      // this blow alone.
      hero->hits.clear();
      hero->gameObject().transform.SetPosition(heroAt);
      sk.SetAnimation(0, c.animation, false);
      // The skeleton is advanced directly, without an engine frame, so the enemy cannot walk, turn
      // or choose another attack. One millisecond past the first event fires that event and stops
      // before later blows of a combo.
      sk.Advance(firstEvent + 0.001f);
      return hero->hits.size();
    };
    if (c.reachX > 0) {
      // For kind 0, with reach 2.2 by 0.5, the probes are (2.15, 0.45) for a hit, then (2.25, 0),
      // (0.5, 0.55) and (-0.5, 0) for misses. Each miss breaks just one limit of the box.
      EXPECT_EQ(blowAt({c.reachX - 0.05f, c.reachY - 0.05f}), 1u) << "inside the reach";
      EXPECT_EQ(blowAt({c.reachX + 0.05f, 0}), 0u) << "beyond the reach";
      EXPECT_EQ(blowAt({0.5f, c.reachY + 0.05f}), 0u) << "above the reach";
      EXPECT_EQ(blowAt({-0.5f, 0}), c.bothSides ? 1u : 0u) << "behind";
    } else {
      EXPECT_EQ(blowAt({0.5f, 0}), 0u) << "a kind without melee";
    }
    if (c.spawn) {
      eng::GameObject* made = FindNamed(c.spawn);
      ASSERT_NE(made, nullptr);
      // The offset is taken from the enemy's own position, so the table stays valid wherever the
      // enemy stands.
      Vec2 at = made->transform.Position() - Pos(e);
      EXPECT_NEAR(at.x, c.offset.x, 1e-3f);
      EXPECT_NEAR(at.y, c.offset.y, 1e-3f);
      // The engine has not stepped since the shot was made, so its push is still pending on the
      // body. After a frame it could no longer be read this way.
      if (auto* body = made->GetComponent<eng::Body>()) EXPECT_GT(body->PendingForce().x, 0);  // shot forward
      else EXPECT_EQ(made->transform.LocalScale().x, -1);  // effects are always mirrored
    }
    GameManager::AllEnemies.clear();
    eng::Destroy(e.gameObject());
    engine.StepFrames(1);
    // Projectiles and effects of this case go before the next.
    eng::Scene& s = engine.ActiveScene();
    // A search with rfind from position 0 is a test for the prefix. A leftover shot of the same
    // name would otherwise be found first by FindNamed in a later case.
    for (size_t i = 0; i < s.ObjectCount(); ++i)
      if (eng::GameObject* o = s.ObjectAt(i); o && !o->Parent() && o->Name().rfind("Bullet_", 0) == 0) eng::Destroy(*o);
    engine.StepFrames(1);
  }
}

TEST_F(EnemyTest, BlademasterEffectOnlyOnTheFirstCutOfItsCombo) {
  Hero({1, 0});
  EnemyController& e = Enemy(13, {0, 0});
  engine.StepFrames(1);
  e.isRight = true;
  eng::SkeletonAnim& sk = Skeleton(e);
  sk.SetAnimation(0, "attack", false);
  // Stopping 0.01 s before the end passes every blow of the combo but does not finish the
  // animation, which could move the enemy on to another state.
  sk.Advance(sk.Duration() - 0.01f);  // all three cuts
  EXPECT_EQ(hero->hits.size(), 3u);
  EXPECT_EQ(CountNamed("Eff_Attack_Boss13"), 1);
  EXPECT_EQ(e.countA, 3);
}

// ---- taking hits ----

TEST_F(EnemyTest, HitsRollCriticalsAndARandomFactor) {
  GameManager::stage = 104;  // plenty of health
  // This kind has 10000000 health on this stage, and 2000 hits of at most 171 take no more than
  // 342000, so it survives the loop. The values also stay below 2^24, where a float still holds
  // every whole number and the subtraction is exact.
  EnemyController& e = Enemy(17, {0, 0});
  engine.StepFrames(1);
  int criticals = 0;
  // At a true rate of 0.19, 2000 rolls have a standard deviation of about 0.009, so the tolerance
  // of 0.04 used below is more than four of them.
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    float before = e.currentHealth;
    e.get_hitPlayer(100, true);
    ASSERT_EQ(ear->hits.size(), static_cast<size_t>(i + 1));
    const BattleEar::Hit& h = ear->hits.back();
    EXPECT_EQ(h.unit, &e.gameObject());
    if (h.critical) {
      ++criticals;
      // The critical range is the ordinary one times 1.5: 95 gives 142.5, truncated to 142, and
      // 114 gives 171.
      EXPECT_GE(h.damage, 142);
      EXPECT_LE(h.damage, 171);
    } else {
      EXPECT_GE(h.damage, 95);
      EXPECT_LE(h.damage, 114);
    }
    // The number reported to listeners must be the health really lost, after the critical and the
    // random factor.
    EXPECT_FLOAT_EQ(before - e.currentHealth, static_cast<float>(h.damage));
  }
  // 19 in 100 are critical.
  EXPECT_NEAR(criticals / static_cast<double>(n), 0.19, 0.04);
  // The red tint is a short state: set by the hit, and gone 0.3 s after the last one.
  EXPECT_TRUE(e.isHitRed);
  EXPECT_EQ(Skeleton(e).Tint(), eng::Color::Red());
  engine.StepSeconds(0.3f);
  EXPECT_FALSE(e.isHitRed);
  EXPECT_EQ(Skeleton(e).Tint(), eng::Color::White());
}

TEST_F(EnemyTest, ARollAboveEightyIsCritical) {
  GameManager::stage = 104;
  EnemyController& e = Enemy(17, {0, 0});
  engine.StepFrames(1);
  struct Case {
    int roll;
    bool critical;
  };
  // 80 and 81 are the two sides of the limit. Rolls 81 to 99 are 19 values of 100, which gives the
  // rate measured in the previous test.
  for (Case c : {Case{80, false}, Case{81, true}}) {
    SCOPED_TRACE(c.roll);
    // Draw until the next 0..99 roll, the one the hit makes, is the wanted one.
    for (int i = 0; i < 10000; ++i) {
      // The copy is drawn from instead of the engine's generator, so looking ahead uses nothing
      // up. An unwanted roll is then thrown away from the real one. This works only while the
      // critical roll is the first draw that a hit makes.
      eng::Rng peek = engine.Rng();
      if (peek.Range(0, 100) == c.roll) break;
      engine.Rng().Range(0, 100);
    }
    ASSERT_EQ(eng::Rng(engine.Rng()).Range(0, 100), c.roll);
    e.get_hitPlayer(100, true);
    ASSERT_FALSE(ear->hits.empty());
    EXPECT_EQ(ear->hits.back().critical, c.critical);
  }
}

TEST_F(EnemyTest, GhostsAndTheDeadIgnoreHits) {
  EnemyController& e = Enemy(0, {0, 0});
  engine.StepFrames(1);
  // A ghost has its collider off, yet the call below bypasses physics, so get_hitPlayer itself has
  // to refuse the damage.
  e.returnGhost();
  EXPECT_FALSE(e.GetComponent<eng::BoxCollider>()->Enabled());
  EXPECT_FLOAT_EQ(Skeleton(e).Alpha(), 0.7f);
  e.get_hitPlayer(100000, true);
  EXPECT_FLOAT_EQ(e.currentHealth, e.healthMax);
  EXPECT_TRUE(ear->hits.empty());
  EXPECT_FALSE(e.isDeath);

  // Coming back restores the health bar and lets hits count again; the same damage that was
  // ignored above now kills.
  e.returnNormal();
  ASSERT_NE(e._canvasHp.Get(), nullptr);
  EXPECT_TRUE(e._canvasHp->gameObject().ActiveSelf());
  e.get_hitPlayer(100000, true);
  EXPECT_TRUE(e.isDeath);
  EXPECT_FALSE(e._canvasHp->gameObject().ActiveSelf());  // no empty bar over the body
  // Health is noted after the fatal hit, so the second hit must change neither it nor the count of
  // events.
  float after = e.currentHealth;
  e.get_hitPlayer(100000, true);
  EXPECT_FLOAT_EQ(e.currentHealth, after);
  EXPECT_EQ(ear->hits.size(), 1u);
  EXPECT_EQ(ear->Count("EnemyKiller"), 1);  // a second death cannot happen
}

TEST_F(EnemyTest, MeleeHitsSparkAndBulletHitsDoNot) {
  EnemyController& e = Enemy(3, {0, 0});
  engine.StepFrames(1);
  e.get_hitPlayer(1, true);
  EXPECT_EQ(CountNamed("EffHitEnemy"), 0);
  // The second argument tells a bullet hit (true) from a melee hit (false), and only the latter
  // makes the spark.
  e.get_hitPlayer(1, false);
  EXPECT_EQ(CountNamed("EffHitEnemy"), 1);
}

TEST_F(EnemyTest, HealsUpToTheMaximum) {
  EnemyController& e = Enemy(0, {0, 0});
  engine.StepFrames(1);
  e.currentHealth = 100;
  e.Buff(50);
  EXPECT_FLOAT_EQ(e.currentHealth, 150);
  e.Buff(100000);
  EXPECT_FLOAT_EQ(e.currentHealth, e.healthMax);
  // Each heal shows its effect, including the one that was cut off at the maximum.
  EXPECT_EQ(CountNamed("EffHp"), 2);
}

// ---- dying ----

TEST_F(EnemyTest, DeathRaisesTheQuestEventsBeforeTheKillAndLeavesAfterItsAnimation) {
  EnemyController& e = Enemy(2, {0, 0});
  engine.StepFrames(1);
  e.get_hitPlayer(1000000, true);
  // The whole journal is compared, so an extra, missing or reordered event fails. All of it is
  // raised inside the fatal get_hitPlayer call, as no frame is stepped in between.
  const std::vector<std::string> expected = {"GetHit",          "MissionSystem:11", "MissionSystem:12",
                                             "MissionSystem:13", "MissionSystem:14", "MissionSystem:15",
                                             "MissionDaily:2",  "EnemyKiller"};
  EXPECT_EQ(ear->journal, expected);
  EXPECT_FALSE(e.GetComponent<eng::BoxCollider>()->Enabled());
  EXPECT_EQ(Skeleton(e).AnimationName(), "die");
  // A Ref can be asked whether its object still exists, while the plain reference e must not be
  // used once the body has left.
  eng::Ref<eng::GameObject> body(&e.gameObject());
  ASSERT_EQ(GameManager::AllEnemies.size(), 1u);
  engine.StepSeconds(0.5f);
  EXPECT_TRUE(Alive(body));  // still listed while it falls
  EXPECT_EQ(GameManager::AllEnemies.size(), 1u);
  // Together with the half second above this makes 1.1 s, so the body has to leave the scene and
  // the list between 0.5 and 1.1 s after death.
  engine.StepSeconds(0.6f);
  EXPECT_FALSE(Alive(body));
  EXPECT_TRUE(GameManager::AllEnemies.empty());
}

TEST_F(EnemyTest, DropsFollowTheRollAndTheCoinCarrierAlwaysPaysEightCoins) {
  Hero({-20, 0});
  int withItems = 0, withCoins = 0, withNothing = 0;
  for (int round = 0; round < 40; ++round) {
    EnemyController& e = Enemy(round % 2 == 0 ? 10 : 0, {0, 0});
    engine.StepFrames(1);
    // Counts are taken just before the kill and subtracted afterwards, so drops still lying around
    // from an earlier round do not matter.
    int items0 = CountWith<ItemDrop>(), coins0 = CountWith<CoinDrop>();
    e.get_hitPlayer(1000000, true);
    // Eight coins at one per frame need eight frames; twelve leave a margin while the pieces are
    // still there to be counted.
    engine.StepFrames(12);  // the coins come one per frame
    int items = CountWith<ItemDrop>() - items0, coins = CountWith<CoinDrop>() - coins0;
    if (e.typeOfEnemy == 10) {
      EXPECT_EQ(coins, 8);
      EXPECT_EQ(items, 0);
    } else {
      EXPECT_TRUE((items == 3 && coins == 0) || (items == 0 && coins == 8) || (items == 0 && coins == 0))
          << items << " items, " << coins << " coins";
      // Only the kind 0 rounds, twenty of the forty, feed these three tallies. The coin carrier
      // has a fixed result and would distort them.
      withItems += items == 3;
      withCoins += coins == 8;
      withNothing += items == 0 && coins == 0;
    }
    engine.StepSeconds(3);  // pieces fade, the body leaves
  }
  // 40 / 20 / 40 in 100: over twenty deaths each outcome shows up.
  EXPECT_GT(withItems, 0);
  EXPECT_GT(withCoins, 0);
  EXPECT_GT(withNothing, 0);
}

TEST_F(EnemyTest, ABossDeathWinsTheBattleBetweenItsQuestEventsAndTheKill) {
  eng::GameObject& hud = eng::GameObject::Create("UIGamePlay");
  hud.AddComponent<UIGamePlay>();  // the driver hears the boss's death and declares the win
  engine.StepFrames(1);
  EnemyController& boss = Enemy(12, {0, 0});
  boss.InitParam(nullptr, nullptr);
  engine.StepFrames(1);
  std::vector<std::string> wonAt;
  // The hook notes only events heard while the battle is already won. An entry from the quests
  // would show that the win was declared too early, and an empty list that it came after the kill.
  ear->onEvent = [&](const std::string& entry) { if (GameManager::isWin) wonAt.push_back(entry); };
  boss.get_hitPlayer(100000000, true);
  EXPECT_TRUE(GameManager::isWin);
  // A boss raises its own set of quest events, 25 to 29 and daily 1, in place of the 11 to 15 and
  // daily 2 of an ordinary enemy.
  for (int id = 25; id <= 29; ++id) EXPECT_EQ(ear->Count("MissionSystem:" + std::to_string(id)), 1);
  EXPECT_EQ(ear->Count("MissionDaily:1"), 1);
  EXPECT_EQ(ear->Count("MissionSystem:11"), 0);
  EXPECT_EQ(wonAt, std::vector<std::string>{"EnemyKiller"});  // Win comes after the quests, before the kill
}

TEST_F(EnemyTest, HeldBattleStandsEveryEnemyInIdle) {
  Hero({6, 0});
  EnemyController& e = Enemy(2, {0, 0});
  engine.StepSeconds(0.5f);
  ASSERT_EQ(Skeleton(e).AnimationName(), "run");
  GameManager::isStop = true;
  // Two frames let the enemy take up the hold before its position is noted, so movement from the
  // switch itself is not counted.
  engine.StepFrames(2);
  float x = Pos(e).x;
  engine.StepSeconds(0.5f);
  EXPECT_EQ(Skeleton(e).AnimationName(), "idle");
  EXPECT_NEAR(Pos(e).x, x, 1e-3f);
  GameManager::isStop = false;
  // Clearing the flag is enough to set the enemy walking again; it keeps its target through the
  // hold.
  engine.StepSeconds(0.2f);
  EXPECT_GT(Pos(e).x, x);
}

}  // namespace
