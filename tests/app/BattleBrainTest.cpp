// How the bot fights, from what it sees: the stick, the held attack and gun, the one button it taps, and the
// special attack's swipe, for one frame of a battle or a few in a row.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/autoplay/BattleBrain.h"
#include "game/battle/SpawnEnemy.h"
#include "tests/support/GameTestBase.h"

namespace {

using eng::Vec2;

// The hero of the first kind standing at the origin of a wide ground, facing right, healthy, with ammunition.
BattleView Field() {
  BattleView v;
  v.present = true;
  v.hero = {0, 0};
  v.health = v.healthMax = 100;
  v.ammo = 10;
  v.mode = SpawnEnemy::kModeKill;
  // Left end, right end, height: the ground runs from x = -8 to 17 at height 0, so the hero at 0
  // has room to both sides.
  v.platforms.push_back({-8, 17, 0});
  return v;
}

// The enemy gets an empty object reference, so enemies added this way cannot be told apart by
// object; the test about keeping a target fills in real ones.
void AddEnemy(BattleView& v, Vec2 pos, bool boss = false) { v.enemies.push_back({{}, pos, boss, 10}); }

// The defaults mean standing still with nothing held or tapped, so an expected {} is "do nothing"
// and {1} is "walk right" and no more.
struct Decision {
  float move = 0;
  bool attack = false, gun = false;
  std::string tap;
};

// A row's set edits a fresh Field(), so it states only what differs from a healthy, armed hero
// facing right.
struct Situation {
  const char* what;
  std::function<void(BattleView&)> set;
  Decision expect;
};

class BattleBrainTest : public EngineTestBase {
 protected:
  // The single-frame rows are all decided at this time; the tests over several frames count on
  // from it.
  static constexpr double kNow = 10;

  // The stick is compared exactly, so a partial push such as 0.9 would fail a row that expects 1.
  // The swipe point is not compared here.
  static void Expect(const BattleIntent& got, const Decision& want, const char* what) {
    EXPECT_EQ(got.move, want.move) << what;
    EXPECT_EQ(got.attack, want.attack) << what;
    EXPECT_EQ(got.gun, want.gun) << what;
    EXPECT_EQ(got.tap, want.tap) << what;
  }
  // Gives an enemy an object of its own, which lets the brain know it again in a later frame after
  // its position has changed.
  eng::Ref<eng::GameObject> Unit(const std::string& name) { return eng::Ref<eng::GameObject>(eng::GameObject::Create(name)); }
};

TEST_F(BattleBrainTest, OneFrameOfASituationGivesItsMoves) {
  // The rows pin the choice by distance: with nothing else set, an enemy at 1.5 gets the sword,
  // one at 5 the gun, and one at -12 is only walked toward. Many rows come in pairs that differ in
  // one fact, so a failure points at the condition that decides, such as a boss or a lone enemy
  // for the special attack.
  const Situation cases[] = {
      {"no battle", [](BattleView& v) { v.present = false; AddEnemy(v, {1, 0}); }, {}},
      {"battle over", [](BattleView& v) { v.ended = true; AddEnemy(v, {1, 0}); }, {}},
      {"hero dead", [](BattleView& v) { v.dead = true; AddEnemy(v, {1, 0}); }, {}},
      {"the guided battle points at a button",
       [](BattleView& v) { v.tutorialButton = "btnJump"; AddEnemy(v, {1, 0}); }, {0, false, false, "btnJump"}},
      {"nothing to fight and no base to reach: stand", [](BattleView&) {}, {}},
      {"enemy up close: sword", [](BattleView& v) { AddEnemy(v, {1.5f, 0}); }, {1, true, false, ""}},
      {"enemy at range: gun", [](BattleView& v) { AddEnemy(v, {5, 0}); }, {1, false, true, ""}},
      {"enemy at range, no ammunition: walk up", [](BattleView& v) { v.ammo = 0; AddEnemy(v, {5, 0}); }, {1}},
      {"enemy at range behind the gun form: turn before shooting",
       [](BattleView& v) { v.gunForm = true; v.facingRight = false; AddEnemy(v, {5, 0}); }, {1}},
      {"enemy far away on the left: walk there", [](BattleView& v) { AddEnemy(v, {-12, 0}); }, {-1}},
      {"the nearer of two enemies", [](BattleView& v) { AddEnemy(v, {9, 0}); AddEnemy(v, {-4, 0}); },
       {-1, false, true, ""}},
      {"a boss a little further is preferred", [](BattleView& v) { AddEnemy(v, {-5, 0}); AddEnemy(v, {6, 0}, true); },
       {1, false, true, ""}},
      {"a skill ready and an enemy in its reach ahead", [](BattleView& v) { v.skill1Ready = true; AddEnemy(v, {3, 0}); },
       {1, false, false, "btnSkill1"}},
      {"the second skill when the first is spent", [](BattleView& v) { v.skill2Ready = true; AddEnemy(v, {3, 0}); },
       {1, false, false, "btnSkill2"}},
      {"a skill ready, enemy behind: turn first",
       [](BattleView& v) { v.skill1Ready = true; v.facingRight = false; AddEnemy(v, {3, 0}); }, {1}},
      {"a skill ready during a swing: wait for the swing, facing the enemy",
       [](BattleView& v) { v.skill1Ready = true; v.attacking = true; AddEnemy(v, {3, 0}); }, {1}},
      {"a skill ready in the air: fight on", [](BattleView& v) { v.skill1Ready = true; v.airborne = true; AddEnemy(v, {1.5f, 0}); },
       {1, true, false, ""}},
      {"low health and a health potion", [](BattleView& v) { v.health = 30; v.potionReady[0] = true; AddEnemy(v, {1.5f, 0}); },
       {1, true, false, "btnItemSupport0"}},
      {"shooting into a crowd with a power potion",
       [](BattleView& v) { v.potionReady[1] = true; for (float x : {4.f, 5.f, 5.5f}) AddEnemy(v, {x, 0}); },
       {1, false, true, "btnItemSupport1"}},
      {"already powered: no second potion",
       [](BattleView& v) { v.powered = true; v.potionReady[1] = true; for (float x : {4.f, 5.f, 5.5f}) AddEnemy(v, {x, 0}); },
       {1, false, true, ""}},
      {"a power potion is not for the sword",
       [](BattleView& v) { v.potionReady[1] = true; for (float x : {1.f, 1.5f, 2.f}) AddEnemy(v, {x, 0}); },
       {1, true, false, ""}},
      {"the special attack against a boss", [](BattleView& v) { v.specialReady = true; AddEnemy(v, {1.5f, 0}, true); },
       {1, true, false, "btnSpecial"}},
      {"the special attack is kept for a crowd", [](BattleView& v) { v.specialReady = true; AddEnemy(v, {1.5f, 0}); },
       {1, true, false, ""}},
      {"hurt, no potion, a crowd on the left: back off to the right shooting",
       [](BattleView& v) { v.health = 30; v.facingRight = false; AddEnemy(v, {-2, 0}); }, {1, false, true, ""}},
      {"hurt and backing off, but facing away: turn to the crowd first",
       [](BattleView& v) { v.health = 30; AddEnemy(v, {-2, 0}); }, {-1}},
      {"hurt with the wall behind: fight on",
       [](BattleView& v) { v.health = 30; v.hero.x = 16; v.facingRight = false; AddEnemy(v, {12, 0}); }, {-1, false, true, ""}},
      {"hurt and hemmed in: fight on", [](BattleView& v) { v.health = 30; AddEnemy(v, {-2, 0}); AddEnemy(v, {1.5f, 0}); },
       {1, true, false, ""}},
      {"defending: the enemy at the base before the nearer one",
       [](BattleView& v) {
         // The enemy at 2 is nearer the hero (2 against 5), but the one at -5 stands 2 from the
         // base at -7 while the other is 9 away. Going left shows that the distance to the base
         // decides.
         v.mode = SpawnEnemy::kModeDefend;
         v.myBase = true;
         v.myBasePos = {-7, 0};
         AddEnemy(v, {2, 0});
         AddEnemy(v, {-5, 0});
       },
       {-1, false, true, ""}},
      {"nothing left: walk to the monster base",
       [](BattleView& v) { v.monsterBase = true; v.monsterBasePos = {14, 0}; v.maxX = 9; }, {1}},
      {"nothing left, the monster base in reach: shoot it",
       [](BattleView& v) { v.monsterBase = true; v.monsterBasePos = {5, 0}; v.maxX = 9; }, {0, false, true, ""}},
      {"nothing left, the monster base in reach behind: turn first",
       [](BattleView& v) { v.monsterBase = true; v.monsterBasePos = {5, 0}; v.maxX = 9; v.facingRight = false; }, {1}},
      {"the monster base beyond the view's edge: wait",
       [](BattleView& v) { v.monsterBase = true; v.monsterBasePos = {20, 0}; v.maxX = 9; }, {}},
      {"defence clock: no base to shoot",
       [](BattleView& v) { v.mode = SpawnEnemy::kModeDefend; v.monsterBase = true; v.monsterBasePos = {5, 0}; v.maxX = 9; }, {}},
      {"target below the hero's platform: walk off its nearer end",
       [](BattleView& v) {
         // The hero at x = 1 is 0.5 from the platform's right end and 2.5 from its left. The
         // answer is right, although the target at x = 0 lies to the left: it is the way down that
         // is chosen, not the side of the target.
         v.platforms.push_back({-1.5f, 1.5f, 2.5f});
         v.hero = {1, 2.5f};
         AddEnemy(v, {0, 0});
       },
       {1}},
  };
  for (const Situation& c : cases) {
    // Both the view and the brain are new for each row, because a brain remembers its target and
    // its last taps between calls and would carry them into the next situation.
    BattleView v = Field();
    c.set(v);
    BattleBrain brain;
    Expect(brain.Decide(v, kNow), c.expect, c.what);
  }
}

TEST_F(BattleBrainTest, ATargetOnAPlatformAboveIsReachedByWaitingUnderItThenJumpingTwice) {
  BattleView v = Field();
  v.platforms.push_back({-1.5f, 1.5f, 2.5f});
  // The enemy stands at the platform's own height, 2.5, and within its ends, so it counts as being
  // up there, nearly straight above the hero.
  AddEnemy(v, {0.5f, 2.5f});
  BattleBrain brain;
  double t = kNow;
  EXPECT_EQ(brain.Decide(v, t).tap, "") << "enemies hop about: it must stay up there a moment";
  // Half a second with the target still on the platform is enough for the jump that the first
  // frame held back.
  t += 0.5;
  BattleIntent jump = brain.Decide(v, t);
  EXPECT_EQ(jump.tap, "btnJump");
  // Rising on the first jump, not yet level with the platform: steer, no second jump yet.
  v.airborne = true;
  // One jump is used and the hero rises at speed 4 from height 2, which is still below 2.5.
  // Tapping now would waste the second jump while the first is still lifting him.
  v.jumps = 1;
  v.hero = {0.1f, 2};
  v.heroVelocity = {0, 4};
  t += 0.1;
  EXPECT_EQ(brain.Decide(v, t).tap, "");
  // At the top of the first jump, still under the platform's top: the second one.
  v.heroVelocity = {0, 1};
  t += 0.3;
  EXPECT_EQ(brain.Decide(v, t).tap, "btnJump");
  // A target far to the side of a platform is walked under first.
  BattleView far = Field();
  // The platform starts at x = 4 and the hero stands at 0. The second call comes after the same
  // half second that released the jump above, so only the distance can be holding it back here.
  far.platforms.push_back({4, 8, 2.5f});
  AddEnemy(far, {6, 2.5f});
  BattleBrain other;
  other.Decide(far, kNow);
  const BattleIntent walk = other.Decide(far, kNow + 0.5);
  EXPECT_EQ(walk.move, 1);
  EXPECT_EQ(walk.tap, "") << "too far from under it to jump";
}

TEST_F(BattleBrainTest, KeepsItsTargetUntilAnotherIsClearlyNearer) {
  BattleView v = Field();
  // Real objects are needed here: positions change between the calls, and the reference is what
  // ties an enemy to the target chosen before.
  const auto a = Unit("a"), b = Unit("b");
  v.enemies.push_back({a, {-4, 0}, false, 10});
  v.enemies.push_back({b, {6, 0}, false, 10});
  BattleBrain brain;
  ASSERT_EQ(brain.Decide(v, kNow).move, -1) << "a is nearer";
  // Now a is 6.5 away and b 6. A brain choosing afresh would turn right; the half unit is too
  // small a gain to give up the target. At 12 against 6 the switch is due.
  v.enemies[0].pos.x = -6.5f;  // b is now a little nearer: not worth turning round for
  EXPECT_EQ(brain.Decide(v, kNow + 0.1).move, -1);
  v.enemies[0].pos.x = -12;    // clearly further
  EXPECT_EQ(brain.Decide(v, kNow + 0.2).move, 1);
}

TEST_F(BattleBrainTest, TheSameButtonIsNotTappedAgainAtOnce) {
  BattleView v = Field();
  v.health = 30;
  // The health stays low and the potion ready throughout, so the empty answer one second later can
  // come only from the brain's own memory of its tap.
  v.potionReady[0] = true;
  AddEnemy(v, {1.5f, 0});
  BattleBrain brain;
  EXPECT_EQ(brain.Decide(v, kNow).tap, "btnItemSupport0");
  EXPECT_EQ(brain.Decide(v, kNow + 1).tap, "") << "the potion's effect shows first";
  EXPECT_EQ(brain.Decide(v, kNow + 2.1).tap, "btnItemSupport0");
  // The guided button takes the place of the potion and is a different name, so the potion's tap
  // 0.9 seconds earlier does not delay it. Its own wait is shorter: silent after 0.5 seconds,
  // tapped again after 1.1, where the potion was still silent after 1.
  v.tutorialButton = "btnAtk";
  EXPECT_EQ(brain.Decide(v, kNow + 3).tap, "btnAtk");
  EXPECT_EQ(brain.Decide(v, kNow + 3.5).tap, "");
  EXPECT_EQ(brain.Decide(v, kNow + 4.1).tap, "btnAtk");
}

TEST_F(BattleBrainTest, TheSpecialAttackSwipesAcrossTheEnemiesInTurn) {
  BattleView v = Field();
  v.held = true;
  v.swipeLayer = true;
  AddEnemy(v, {2, 0});
  AddEnemy(v, {5, 1});
  BattleBrain brain;
  std::vector<float> seen;
  // Steps of 0.05 over 0.6 seconds give about twelve frames, enough for the swipe to stay on an
  // enemy for several frames and still move on more than once.
  for (double t = kNow; t < kNow + 0.6; t += 0.05) {
    BattleIntent i = brain.Decide(v, t);
    // This must stop the test when it fails, since the lines below read through swipeAt.
    ASSERT_TRUE(i.swipeAt);
    EXPECT_EQ(i.tap, "");
    EXPECT_FALSE(i.attack || i.gun);
    // Only changes are noted, so a swipe resting on one enemy leaves a single entry. With two
    // enemies, three entries mean that it went across and came back.
    if (seen.empty() || seen.back() != i.swipeAt->x) seen.push_back(i.swipeAt->x);
  }
  EXPECT_GE(seen.size(), 3u) << "it moves from one enemy to the next";
  // Exact equality holds the swipe to the enemies' own positions; a point on the way between them,
  // such as 3.5, would fail.
  for (float x : seen) EXPECT_TRUE(x == 2 || x == 5) << x;
  // Held without the swipe layer (the special attack's strike): hands off.
  v.swipeLayer = false;
  EXPECT_FALSE(brain.Decide(v, kNow + 1).swipeAt);
}

TEST_F(BattleBrainTest, SkillReachFollowsEachHerosShapes) {
  struct Case {
    // The direction is given apart from the view: Field() faces right, yet the row with -1 reaches
    // the enemy on the left. So a caller can ask about a turn before making it.
    int hero, skill, dir;
    Vec2 enemy;
    int expect;
  };
  // Pairs of rows close in on each limit: for hero 0, skill 1 reaches 6 but not 7, and skill 2
  // misses at 1 but hits at 3. Hero numbers start at 0, skill numbers at 1. Changing a reach may
  // need these positions moved too.
  const Case cases[] = {
      {0, 1, 1, {6, 0}, 1},     // ahead, in reach
      {0, 1, 1, {-2, 0}, 0},    // behind
      {0, 1, -1, {-2, 0}, 1},   // turned toward it
      {0, 1, 1, {7, 0}, 0},     // too far
      {0, 1, 1, {2, 1.2f}, 0},  // too high
      {0, 2, 1, {1, 0}, 0},     // inside the first hero's ring
      {0, 2, 1, {3, 0}, 1},     // on the ring
      {2, 2, 1, {-4, 2}, 1},    // the third hero's second skill reaches both sides and higher
      {3, 2, 1, {-5.5f, 0}, 0}, // the fourth's is narrower
  };
  for (const Case& c : cases) {
    BattleView v = Field();
    v.heroId = c.hero;
    AddEnemy(v, c.enemy);
    EXPECT_EQ(BattleBrain::InSkillReach(v, c.skill, c.dir), c.expect)
        << "hero " << c.hero << " skill " << c.skill << " dir " << c.dir << " enemy " << c.enemy.x << "," << c.enemy.y;
  }
}

}  // namespace
