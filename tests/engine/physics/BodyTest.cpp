/*
 * Checks how a Body turns forces, velocity, gravity and transform changes into motion. Most tests
 * build a crate, set up its Body, step the engine and compare velocity or position with
 * hand-worked numbers. Control passes both ways between transform and body: physics moves the
 * object, but a position written by code or a tween places the body for the next step. Setters may
 * be called before the first step, and what they set must survive until the body joins the world.
 */
#include <cmath>

#include "engine/tween/Tweens.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {
// The expected results are worked out from these two, so they must match the world's gravity and
// the 0.02 s step that PhysicsTest passes to its base.
constexpr float kG = 9.81f;
constexpr float kStep = 0.02f;

// Moves its object to `target` on its first Update, the way a routine or a tween would.
class MoveOnce : public Component {
 public:
  Vec2 target;
  bool done = false;
  void Update() override {
    // Writing only once matters: a write on every frame would pin the object to the target and
    // hide the motion that follows.
    if (done) return;
    transform().SetPosition(target);
    done = true;
  }
};

// Writes the current position back every frame, like the fighters' x clamp does when nothing is clamped.
class ClampInPlace : public Component {
 public:
  void Update() override { transform().SetPosition(transform().Position()); }
};
}  // namespace

// One row of the force table. The name becomes part of the gtest name, so it must be unique and
// hold only letters, digits or underscores.
struct ForceCase {
  const char* name;
  float mass;
  float gravityScale;
  Vec2 colliderSize;
  Vec2 force;
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ForceActsForOneStep) {
  const ForceCase& c = GetParam();
  GameObject& o = Crate("crate", {0, 5}, Layers::Default, "Player", c.colliderSize);
  Body& b = BodyOf(o);
  // Mass is set apart from the collider's size, so the 2 x 3 box in the table must gain the same
  // speed as the 1 x 1 one.
  b.SetMass(c.mass);
  b.SetGravityScale(c.gravityScale);
  b.AddForce(c.force);
  E().Step(kStep);
  Vec2 v = b.Velocity();
  EXPECT_NEAR(v.x, c.force.x * kStep / c.mass, 1e-4f);
  // For the jump row this is 450 * 0.02 / 1 - 9.81 * 0.02 = 8.8038. The doubleJump row has gravity
  // scale 2 and gives 5 - 0.3924 = 4.6076.
  EXPECT_NEAR(v.y, c.force.y * kStep / c.mass - kG * c.gravityScale * kStep, 1e-4f);
  // Only one step got the push: the next one changes the velocity by gravity alone.
  E().Step(kStep);
  EXPECT_NEAR(b.Velocity().y, v.y - kG * c.gravityScale * kStep, 1e-4f);
  EXPECT_NEAR(b.Velocity().x, v.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Physics, ForceModeTest,
                         ::testing::Values(ForceCase{"jump", 1, 1, {1, 1}, {0, 450}},
                                           ForceCase{"doubleJump", 1, 2, {1, 1}, {0, 250}},
                                           ForceCase{"bigBoxSameMass", 1, 1, {2, 3}, {0, 450}},
                                           ForceCase{"heavy", 2.5f, 1, {1, 1}, {400, 0}},
                                           ForceCase{"weightless", 1, 0, {0.3f, 0.3f}, {-350, 280}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ForceWaitsForTheNextStepWhenAFrameHasNone) {
  GameObject& o = Crate("crate", {0, 5});
  Body& b = BodyOf(o);
  b.SetGravityScale(0);
  E().Step(0.01f);  // no step yet: creates the body
  b.AddForce({0, 450});
  E().Step(0.005f);  // still no step
  EXPECT_EQ(b.Velocity().y, 0);
  // The force waits at its full size, not scaled by the short frames that passed without a step.
  EXPECT_EQ(b.PendingForce().y, 450);
  E().Step(0.01f);  // 0.025 s in total: one step
  // 450 * 0.02 / 1 = 9: the force acts for one physics step, whatever the length of the frame that
  // ran it.
  EXPECT_NEAR(b.Velocity().y, 9, 1e-4f);
  EXPECT_EQ(b.PendingForce().y, 0);
}

TEST_F(PhysicsTest, ImpulseAndVelocityBeforeTheBodyExists) {
  GameObject& o = Crate("crate", {0, 5});
  Body& b = BodyOf(o);
  b.SetGravityScale(0);
  b.SetMass(2);
  b.SetVelocity({1, 0});
  b.AddForce({0, 4}, ForceMode::Impulse);
  E().Step(kStep);
  EXPECT_NEAR(b.Velocity().x, 1, 1e-5f);
  // An impulse is divided by mass but not multiplied by the step time: 4 / 2 = 2.
  EXPECT_NEAR(b.Velocity().y, 2, 1e-5f);
}

TEST_F(PhysicsTest, KinematicAndStaticBodiesIgnoreForces) {
  GameObject& k = Crate("kinematic", {0, 5});
  BodyOf(k).SetType(BodyType::Kinematic);
  BodyOf(k).SetVelocity({2, 0});
  BodyOf(k).AddForce({0, 450});
  GameObject& s = Crate("static", {5, 5});
  BodyOf(s).SetType(BodyType::Static);
  BodyOf(s).SetVelocity({3, 0});
  E().StepFrames(50);
  // 50 steps of 0.02 s make one second, so a speed of 2 moves it by 2. A kinematic body follows
  // its set velocity, while the static one below ignores it.
  EXPECT_NEAR(k.transform.Position().x, 2, 1e-3f);
  EXPECT_NEAR(k.transform.Position().y, 5, 1e-5f) << "no gravity, no force";
  EXPECT_EQ(s.transform.Position(), (Vec2{5, 5}));
}

TEST_F(PhysicsTest, TimeScaleSetsHowManyStepsRunPerRealSecond) {
  struct Row { float scale; int steps; };
  for (Row row : {Row{1, 50}, Row{0.5f, 25}, Row{0, 0}}) {
    SCOPED_TRACE(row.scale);
    GameObject& o = Crate("faller" + std::to_string(row.scale), {0, 100});
    E().Step(0);  // the body joins the world
    Time::SetTimeScale(row.scale);
    World().ResetStats();
    // Drops any leftover part of a step, which could otherwise push the count of this row up by
    // one.
    E().Clock().physicsAccumulator = 0;
    Vec2 before = o.transform.Position();
    for (int i = 0; i < 60; ++i) E().Step(1.f / 60);  // one real second
    EXPECT_EQ(World().GetStats().steps, row.steps);
    if (row.steps == 0) EXPECT_EQ(o.transform.Position(), before) << "time scale 0 freezes bodies";
    else EXPECT_LT(o.transform.Position().y, before.y);
    // The time scale outlives the loop pass, so it must go back to 1 before the next row and the
    // tests that follow.
    Time::SetTimeScale(1);
    Destroy(o);
    E().Step(0);
  }
}

TEST_F(PhysicsTest, LongFrameRunsSeveralSteps) {
  GameObject& o = Crate("faller", {0, 100});
  BodyOf(o).SetGravityScale(0);
  BodyOf(o).SetVelocity({0, -1});
  E().Step(0);
  World().ResetStats();
  E().Step(0.1f);
  // 0.1 s holds five steps of 0.02 s. At speed -1 they lower the crate by 0.1 in all, from 100 to
  // 99.9.
  EXPECT_EQ(World().GetStats().steps, 5);
  EXPECT_NEAR(o.transform.Position().y, 99.9f, 1e-4f);
}

TEST_F(PhysicsTest, CodeMovedTransformPlacesTheBodyAndKeepsItsVelocity) {
  GameObject& o = Crate("crate", {0, 5});
  Body& b = BodyOf(o);
  b.SetGravityScale(0);
  b.SetVelocity({1, 0});
  E().StepFrames(10);
  MoveOnce& mover = o.AddComponent<MoveOnce>();
  mover.target = {-3, 2};
  E().Step(kStep);  // Update moves it after this frame's step
  E().Step(kStep);  // the next step starts from there
  // One step at speed 1 from the new place: -3 + 0.02 = -2.98. Starting from the old place would
  // end near x = 0.2.
  EXPECT_NEAR(o.transform.Position().x, -3 + kStep, 1e-4f);
  EXPECT_NEAR(o.transform.Position().y, 2, 1e-4f);
  EXPECT_NEAR(b.Velocity().x, 1, 1e-5f);
}

TEST_F(PhysicsTest, TweenedTransformDragsItsBodyAlong) {
  // The fighters' hop down: a jump arc moves the transform; the body, its collider and casts follow.
  Platform("ground", {0, -0.5f}, {40, 1});
  GameObject& enemy = Crate("enemy", {0, 3}, Layers::Enemy, "Enemy");
  E().StepSeconds(1);
  ASSERT_NEAR(enemy.transform.Position().y, 0.5f, 0.02f);
  // The arc ends at y 0.7, above the resting height of 0.5, so the last check passes only if
  // physics lets the enemy drop again.
  Tweens::Jump(enemy, {4, 0.7f}, 2, 1, 0.4f).SetEase(Ease::Linear);
  E().StepSeconds(0.2f);
  Vec2 mid = enemy.transform.Position();
  // 0.2 s is half of the 0.4 s arc, and with linear easing x is halfway from 0 to 4.
  EXPECT_NEAR(mid.x, 2, 0.1f);
  EXPECT_GT(mid.y, 2);
  E().Step(kStep);  // the step places the body where the tween had put the transform
  // The mask leaves out the ground, so a hit can only come from the enemy's box, whose top is 0.5
  // above its centre.
  auto hit = Physics::Raycast({mid.x, 10}, {0, -1}, 20, Layers::MaskOf(Layers::Enemy));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, mid.y + 0.5f, 0.15f) << "the collider went along";
  E().StepSeconds(1);
  EXPECT_NEAR(enemy.transform.Position().x, 4, 0.01f);
  EXPECT_NEAR(enemy.transform.Position().y, 0.5f, 0.02f) << "and physics took over again at the end";
}

TEST_F(PhysicsTest, RewritingTheSamePositionDoesNotDisturbAFall) {
  GameObject& o = Crate("crate", {0, 50});
  o.AddComponent<ClampInPlace>();
  E().StepFrames(50);
  // One second of undisturbed fall gives -9.81. If rewriting the position reset the velocity, the
  // speed would never build up.
  EXPECT_NEAR(BodyOf(o).Velocity().y, -kG * 50 * kStep, 1e-3f);
  EXPECT_LT(o.transform.Position().y, 50 - 4.5f);
}

TEST_F(PhysicsTest, ChildObjectFollowsItsBodyAndParentMovesIt) {
  GameObject& root = GameObject::Create("root");
  root.transform.SetPosition({10, 0});
  GameObject& o = GameObject::Create("child", &root);
  o.transform.SetLocalPosition({1, 1});
  Body& b = o.AddComponent<Body>();
  b.SetGravityScale(0);
  b.SetVelocity({0, 1});
  E().StepFrames(50);
  // The body works in world space: parent x 10 plus local x 1 is 11, and y goes from 1 to 2 in one
  // second.
  EXPECT_NEAR(o.transform.Position().x, 11, 1e-4f);
  EXPECT_NEAR(o.transform.Position().y, 1 + 50 * kStep, 1e-4f);
  root.transform.SetPosition({0, 0});  // carries the child along; the body follows
  E().Step(kStep);
  EXPECT_NEAR(o.transform.Position().x, 1, 1e-4f);
}

TEST_F(PhysicsTest, DisabledBodyLeavesTheWorldAndResumesItsMotion) {
  GameObject& o = Crate("crate", {0, 5});
  Body& b = BodyOf(o);
  b.SetGravityScale(0);
  b.SetVelocity({2, 0});
  E().StepFrames(5);
  o.SetActive(false);
  float x = o.transform.Position().x;
  E().StepFrames(10);
  // Compared exactly, because an inactive object must not move at all.
  EXPECT_EQ(o.transform.Position().x, x);
  o.SetActive(true);
  E().StepFrames(2);
  EXPECT_NEAR(b.Velocity().x, 2, 1e-5f);
  EXPECT_GT(o.transform.Position().x, x);
}

TEST_F(PhysicsTest, BadNumbersAreRefusedAndLogged) {
  // Must exist before the bad calls below, so that their messages are captured.
  LogCapture log;
  GameObject& o = Crate("crate", {0, 5});
  Body& b = BodyOf(o);
  b.SetVelocity({NAN, 0});
  b.AddForce({0, INFINITY});
  b.SetMass(-1);
  b.SetMass(0);
  // A box with zero width gets no place in the world, yet its body goes on stepping.
  o.GetComponent<BoxCollider>()->SetSize({0, 1});
  E().StepFrames(3);
  EXPECT_TRUE(std::isfinite(b.Velocity().x));
  EXPECT_TRUE(std::isfinite(b.Velocity().y));
  // Neither -1 nor 0 was taken, so the mass is still the one the body started with.
  EXPECT_EQ(b.Mass(), 1);
  EXPECT_FALSE(o.GetComponent<BoxCollider>()->IsInWorld());
  EXPECT_TRUE(log.Contains("velocity is not a finite number"));
  EXPECT_TRUE(log.Contains("mass must be positive"));
  EXPECT_TRUE(log.Contains("too small"));
}

// A box on a body that has been still for a while is not rebuilt every step; each kind of change to what
// shapes it must still reach its fixture by the next step.
TEST_F(PhysicsTest, SettledBodyFollowsEveryChangeToItsBox) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // on the crate they are given.
    void (*change)(GameObject& crate);
    Vec2 probe;  // where a small query box looks after the change
    int mask;
    bool foundAfter;
  };
  const int all = Layers::kAllMask;
  // The crate is 1 wide and ends at x 0.5, so a probe at 1.2 misses it. Width 3 reaches 1.5, and
  // an offset of 1 covers 0.5 to 1.5, so each of these changes brings the box under the probe.
  const Case cases[] = {
      {"size", [](GameObject& o) { o.GetComponent<BoxCollider>()->SetSize({3, 1}); }, {1.2f, 0}, all, true},
      {"offset", [](GameObject& o) { o.GetComponent<BoxCollider>()->SetOffset({1, 0}); }, {1.2f, 0}, all, true},
      {"scale", [](GameObject& o) { o.transform.SetLocalScale({3, 1}); }, {1.2f, 0}, all, true},
      {"layer", [](GameObject& o) { o.SetLayer(Layers::Enemy); }, {0, 0}, Layers::MaskOf(Layers::Enemy), true},
      {"scaledParent",
       [](GameObject& o) {
         GameObject& parent = GameObject::Create("parent");
         parent.transform.SetLocalScale({3, 1});
         // The parent's scale has to reach the crate here, making its box 3 wide in the world
         // although its own scale was not touched.
         o.SetParent(&parent, false);
       },
       {1.2f, 0}, all, true},
      {"bodyOff", [](GameObject& o) { o.GetComponent<Body>()->SetEnabled(false); }, {0, 0}, all, false},
      {"colliderOff", [](GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); }, {0, 0}, all, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& crate = Crate(std::string("crate-") + c.name, {0, 0});
    BodyOf(crate).SetGravityScale(0);
    E().StepFrames(3);
    const bool foundBefore = !Physics::OverlapBoxAll(c.probe, {0.1f, 0.1f}, 0, c.mask).empty();
    // Proves that the probe gave the opposite answer before the change, so the later check cannot
    // pass by accident.
    EXPECT_NE(foundBefore, c.foundAfter);
    c.change(crate);
    E().StepFrames(1);
    EXPECT_EQ(!Physics::OverlapBoxAll(c.probe, {0.1f, 0.1f}, 0, c.mask).empty(), c.foundAfter);
    // All crates stand at the origin, so one left behind would be found by the probe of the next
    // case.
    Destroy(crate);
    E().StepFrames(1);
  }
}
