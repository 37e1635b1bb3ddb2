/*
 * Checks which contacts are reported, to whom and how often. Boxes from the fixture are stepped
 * until they meet, and their ContactProbe components record the notices as text in order of
 * arrival. The tests compare these records on both sides of a contact, together with resting
 * heights that show whether a box was really stopped. Some handlers destroy their object or switch
 * off its collider while notices are being handed out, which must silence the contacts still to
 * come.
 */
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {
using Seen = std::vector<std::string>;

// A projectile that removes itself on its first trigger contact (the "destroy on impact" kind).
int g_oneShotHits = 0;
// Counts in a global because the component goes away with its object. A test must set the counter
// to 0 before using it.
class OneShot : public Component {
 public:
  void OnTriggerEnter(GameObject&) override {
    ++g_oneShotHits;
    Destroy(gameObject());
  }
};

// Switches its own collider off on the first contact, as a dying fighter does.
class ColliderOffOnHit : public Component {
 public:
  void OnTriggerEnter(GameObject&) override { GetComponent<BoxCollider>()->SetEnabled(false); }
};
}  // namespace

TEST_F(PhysicsTest, LaunchedBodyLandsWithOneContactEachSide) {
  GameObject& ground = Platform("ground", {0, -0.5f}, {20, 1});
  GameObject& hero = Crate("hero", {0, 0.6f});
  // The hero's underside starts 0.1 above the ground and one step of falling covers only about
  // 0.004, so there is no contact yet.
  E().Step(0.02f);  // still in the air, just falling
  float before = BodyOf(hero).Velocity().y;
  BodyOf(hero).AddForce({0, 450});
  E().Step(0.02f);
  // The push adds 450 * 0.02 / 1 = 9, and one step of gravity takes off 0.1962.
  EXPECT_NEAR(BodyOf(hero).Velocity().y, before + 9 - 9.81f * 0.02f, 1e-4f);
  EXPECT_TRUE(Probe(hero).seen.empty()) << "it leaves the ground without a contact";
  E().StepSeconds(3);
  // The hero lies on the ground for much of these three seconds, yet a lasting contact is reported
  // only when it begins.
  EXPECT_EQ(Probe(hero).seen, (Seen{"collision:ground"}));
  EXPECT_EQ(Probe(hero).otherTags, (Seen{"Platform"}));
  EXPECT_EQ(Probe(ground).seen, (Seen{"collision:hero"}));
  EXPECT_EQ(Probe(ground).otherTags, (Seen{"Player"}));
  EXPECT_NEAR(hero.transform.Position().y, 0.5f, 0.02f) << "rests on the top";
  EXPECT_NEAR(BodyOf(hero).Velocity().y, 0, 1e-3f);
}

TEST_F(PhysicsTest, TriggerThroughStaticBoxReportsOnce) {
  for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
    SCOPED_TRACE(type == BodyType::Dynamic ? "dynamic" : "kinematic");
    GameObject& wall = Platform("wall", {3, 0}, {1, 4});
    GameObject& shot = Crate("shot", {0, 0}, Layers::Bullet, "Bullet", {0.3f, 0.3f});
    shot.GetComponent<BoxCollider>()->SetTrigger(true);
    Body& b = BodyOf(shot);
    b.SetType(type);
    b.SetGravityScale(0);
    b.SetVelocity({10, 0});
    E().StepSeconds(1);
    EXPECT_GT(shot.transform.Position().x, 6) << "a trigger is not stopped";
    // At speed 10 the shot moves 0.2 per step and so overlaps the 1 wide wall for several steps,
    // which must still give a single notice.
    EXPECT_EQ(Probe(shot).seen, (Seen{"trigger:wall"}));
    EXPECT_EQ(Probe(wall).seen, (Seen{"trigger:shot"}));
    Destroy(wall);
    Destroy(shot);
    E().Step(0);
  }
}

TEST_F(PhysicsTest, DisabledColliderGetsNoContacts) {
  GameObject& ground = Platform("ground", {0, -0.5f}, {20, 1});
  GameObject& shelf = Platform("shelf", {0, 2}, {4, 0.5f});
  shelf.GetComponent<BoxCollider>()->SetEnabled(false);
  GameObject& crate = Crate("crate", {0, 4});
  E().StepSeconds(2);
  EXPECT_EQ(Probe(crate).seen, (Seen{"collision:ground"})) << "fell through the switched-off shelf";
  EXPECT_TRUE(Probe(shelf).seen.empty());
  (void)ground;
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhoCollides) {
  Platform("ground", {0, -0.5f}, {40, 1});
  Physics::IgnoreLayerCollision(Layers::Enemy, Layers::Platform);
  GameObject& ghost = Crate("ghost", {0, 1}, Layers::Enemy, "Enemy");
  GameObject& ally = Crate("ally", {5, 1}, Layers::Allies, "Player");
  E().StepSeconds(1);
  EXPECT_TRUE(Probe(ghost).seen.empty());
  // Unstopped, it falls about 4.9 in one second, from 1 to well below -1.
  EXPECT_LT(ghost.transform.Position().y, -1);
  EXPECT_EQ(Probe(ally).seen, (Seen{"collision:ground"}));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::Platform, Layers::Enemy)) << "the matrix is symmetric";

  // Switching the pair back on applies to bodies already in the world.
  Physics::IgnoreLayerCollision(Layers::Enemy, Layers::Platform, false);
  GameObject& enemy = Crate("enemy", {-5, 1}, Layers::Enemy, "Enemy");
  E().StepSeconds(1);
  EXPECT_EQ(Probe(enemy).seen, (Seen{"collision:ground"}));

  // An object moved to an ignored layer at run time drops through at once.
  Physics::IgnoreLayerCollision(Layers::Item, Layers::Platform);
  ally.SetLayer(Layers::Item);
  E().StepSeconds(0.5f);
  // Half a second of free fall is about 1.2, which takes the ally from its rest at 0.5 to about
  // -0.7.
  EXPECT_LT(ally.transform.Position().y, -0.5f);
}

TEST_F(PhysicsTest, ChildColliderJoinsTheParentBody) {
  GameObject& ground = Platform("ground", {0, -0.5f}, {20, 1});
  GameObject& enemy = GameObject::Create("enemy");
  enemy.SetTag("Enemy");
  enemy.transform.SetPosition({0, 3});
  enemy.AddComponent<Body>();
  enemy.AddComponent<ContactProbe>();
  GameObject& box = GameObject::Create("box", &enemy);
  // The box is 0.5 high and centred 0.25 up, so its underside is level with the enemy's origin.
  // That is why the enemy comes to rest at y 0.
  box.transform.SetLocalPosition({0, 0.25f});
  box.AddComponent<BoxCollider>().SetSize({0.8f, 0.5f});
  box.AddComponent<ContactProbe>();
  E().StepSeconds(2);
  EXPECT_EQ(Probe(enemy).seen, (Seen{"collision:ground"})) << "the body's object hears its child's contact";
  EXPECT_EQ(Probe(box).seen, (Seen{"collision:ground"}));
  EXPECT_EQ(Probe(ground).seen, (Seen{"collision:enemy"})) << "a collision names the other body's object";
  EXPECT_NEAR(enemy.transform.Position().y, 0, 0.02f);
  EXPECT_EQ(box.GetComponent<BoxCollider>()->AttachedBody(), enemy.GetComponent<Body>());

  // The body stays active but has lost its only collider, so nothing holds it up any more.
  box.SetActive(false);  // hopping down: the standing box is switched off
  E().StepSeconds(0.5f);
  EXPECT_LT(enemy.transform.Position().y, -0.5f);
}

TEST_F(PhysicsTest, OneWayPlatformLetsJumpsThroughAndCatchesTheFall) {
  Platform("ground", {0, -0.5f}, {20, 1});
  GameObject& shelf = Platform("shelf", {0, 2.25f}, {6, 0.5f});  // top at 2.5
  shelf.GetComponent<BoxCollider>()->SetOneWay(true);
  GameObject& hero = Crate("hero", {0, 0.5f});
  E().StepSeconds(0.5f);
  // The hero starts out touching the ground, so that notice is dropped to leave only what the jump
  // causes.
  Probe(hero).seen.clear();
  BodyOf(hero).AddForce({0, 500});  // about 10 m/s up: rises to some 5 m, well above the shelf
  E().StepSeconds(3);
  EXPECT_EQ(Probe(hero).seen, (Seen{"collision:shelf"})) << "one notice, at the landing only";
  // The shelf's top at 2.5 plus half the hero's height gives 3.
  EXPECT_NEAR(hero.transform.Position().y, 3, 0.03f);
  EXPECT_EQ(Probe(shelf).seen, (Seen{"collision:hero"}));
}

TEST_F(PhysicsTest, ObjectDestroyedInAHandlerGetsNoFurtherNotices) {
  GameObject& a = Platform("a", {1, 0}, {1, 1}, Layers::Enemy, "Enemy");
  GameObject& b = Platform("b", {1.2f, 0}, {1, 1}, Layers::Enemy, "Enemy");
  // The shot covers x 1.0 to 1.2, inside both targets (0.5 to 1.5 and 0.7 to 1.7), so two contacts
  // are due at once and the first must cancel the second.
  GameObject& shot = Crate("shot", {1.1f, 0}, Layers::Bullet, "Bullet", {0.2f, 0.2f});
  shot.GetComponent<BoxCollider>()->SetTrigger(true);
  BodyOf(shot).SetGravityScale(0);
  shot.AddComponent<OneShot>();
  g_oneShotHits = 0;
  // The shot destroys itself during the steps, so its plain reference must not be used afterwards.
  // The Ref can still be asked whether the object exists.
  Ref<GameObject> shotRef(shot);
  E().StepFrames(2);
  EXPECT_EQ(g_oneShotHits, 1);
  EXPECT_FALSE(shotRef);
  // Summed because the order of the two targets does not matter, only that one of them was told.
  EXPECT_EQ(Probe(a).seen.size() + Probe(b).seen.size(), 1u) << "the shot stopped at its first target";
}

TEST_F(PhysicsTest, ColliderSwitchedOffInAHandlerStopsTheRestOfTheStep) {
  GameObject& target = Platform("target", {0, 0}, {1, 1}, Layers::Enemy, "Enemy");
  // Platform has already added a ContactProbe, so the target both records the hit and switches
  // itself off.
  target.AddComponent<ColliderOffOnHit>();
  for (int i = 0; i < 2; ++i) {
    // Apart from each other (two triggers touching would tell each other too), both inside the target.
    GameObject& shot = Crate("shot" + std::to_string(i), {i == 0 ? -0.3f : 0.3f, 0}, Layers::Bullet, "Bullet",
                             {0.2f, 0.2f});
    shot.GetComponent<BoxCollider>()->SetTrigger(true);
    BodyOf(shot).SetGravityScale(0);
  }
  E().StepFrames(3);
  EXPECT_EQ(Probe(target).seen.size(), 1u);
  GameObject* second = GameObject::Find("shot1");
  GameObject* first = GameObject::Find("shot0");
  ASSERT_TRUE(first && second);
  // The shot that hit first still hears of its contact although the target's handler switched the
  // collider off. The other shot hears nothing.
  EXPECT_EQ(Probe(*first).seen.size() + Probe(*second).seen.size(), 1u);
}
