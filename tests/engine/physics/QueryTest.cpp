#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {
// Three unit boxes on the x axis: an enemy at x 2, platforms at x 4 and x 6, and a trigger item at x 3.
class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    Platform("enemy", {2, 0}, {1, 1}, Layers::Enemy, "Enemy");
    Platform("near", {4, 0}, {1, 1});
    Platform("far", {6, 0}, {1, 1});
    GameObject& item = Platform("coin", {3, 0}, {0.4f, 0.4f}, Layers::Item, "Untagged");
    item.GetComponent<BoxCollider>()->SetTrigger(true);
  }
  static std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->object->Name() : "-"; }
};

struct CastCase {
  const char* name;
  int mask;
  float distance;
  const char* expect;  // object name, or "-" for no hit
  float hitX;          // x of the touch point on the left face of the box
};

const CastCase kCastCases[] = {
    {"allLayers", Layers::kAllMask, 20, "enemy", 1.5f},
    {"platformOnly", Layers::MaskOf(Layers::Platform), 20, "near", 3.5f},
    {"itemTrigger", Layers::MaskOf(Layers::Item), 20, "coin", 2.8f},
    {"platformOrItem", Layers::MaskOf(Layers::Platform) | Layers::MaskOf(Layers::Item), 20, "coin", 2.8f},
    {"tooShort", Layers::MaskOf(Layers::Platform), 3, "-", 0},
    {"noLayer", Layers::MaskOf(Layers::Bullet), 20, "-", 0},
};
}  // namespace

TEST_F(QueryTest, RaycastReturnsNearestHitOnMaskedLayers) {
  for (const CastCase& c : kCastCases) {
    SCOPED_TRACE(c.name);
    auto hit = Physics::Raycast({0, 0}, {1, 0}, c.distance, c.mask);
    EXPECT_EQ(NameOf(hit), c.expect);
    if (!hit) continue;
    EXPECT_NEAR(hit->point.x, c.hitX, 1e-3f);
    EXPECT_NEAR(hit->distance, c.hitX, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    EXPECT_EQ(hit->collider->gameObject().Name(), c.expect);
  }
}

TEST_F(QueryTest, BoxCastReturnsNearestHitOnMaskedLayers) {
  for (const CastCase& c : kCastCases) {
    SCOPED_TRACE(c.name);
    // A 0.4 tall box: its leading face is 0.2 ahead of its centre.
    auto hit = Physics::BoxCast({0, 0}, {0.4f, 0.4f}, 0, {1, 0}, c.distance, c.mask);
    EXPECT_EQ(NameOf(hit), c.expect);
    if (!hit) continue;
    EXPECT_NEAR(hit->point.x, c.hitX, 0.02f);
    EXPECT_NEAR(hit->distance, c.hitX - 0.2f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
  }
}

TEST_F(QueryTest, OverlapsListTheNearestColliderFirst) {
  struct Case {
    float x;  // centre of a probe that covers both platforms
    const char* first;
  };
  for (Case c : {Case{3.6f, "near"}, Case{6.4f, "far"}}) {
    SCOPED_TRACE(c.x);
    const int platforms = Layers::MaskOf(Layers::Platform);
    auto all = Physics::OverlapBoxAll({c.x, 0}, {4, 1}, 0, platforms);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject().Name(), c.first);
    Ref<BoxCollider> one = Physics::OverlapBox({c.x, 0}, {4, 1}, 0, platforms);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->gameObject().Name(), c.first);
  }
}

TEST_F(QueryTest, TriggersCanBeLeftOutOfQueries) {
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(NameOf(Physics::Raycast({0, 0}, {1, 0}, 20, Layers::MaskOf(Layers::Item))), "-");
  const int notEnemy = Layers::kAllMask & ~Layers::MaskOf(Layers::Enemy);
  EXPECT_EQ(NameOf(Physics::BoxCast({0, 0}, {0.4f, 0.4f}, 0, {1, 0}, 20, notEnemy)), "near");
}

TEST_F(QueryTest, CastsIgnoreTheBoxTheyStartIn) {
  // From inside the enemy box: the first thing found is beyond it.
  EXPECT_EQ(NameOf(Physics::Raycast({2, 0}, {1, 0}, 20, Layers::kAllMask)), "coin");
  EXPECT_EQ(NameOf(Physics::BoxCast({2, 0}, {0.2f, 0.2f}, 0, {1, 0}, 20, Layers::kAllMask)), "coin");
  // Casting left from the near platform finds the enemy, not the platform itself.
  EXPECT_EQ(NameOf(Physics::Raycast({4, 0}, {-1, 0}, 20, Layers::MaskOf(Layers::Enemy) |
                                                             Layers::MaskOf(Layers::Platform))),
            "enemy");
}

TEST_F(QueryTest, DisabledColliderIsNotHitUntilEnabledAgain) {
  GameObject* enemy = GameObject::Find("enemy");
  ASSERT_TRUE(enemy);
  enemy->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(NameOf(Physics::Raycast({0, 0}, {1, 0}, 20, Layers::kAllMask)), "coin");
  enemy->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(NameOf(Physics::Raycast({0, 0}, {1, 0}, 20, Layers::kAllMask)), "enemy");
  enemy->SetActive(false);
  EXPECT_EQ(NameOf(Physics::BoxCast({0, 0}, {0.4f, 0.4f}, 0, {1, 0}, 20, Layers::kAllMask)), "coin");
}

TEST_F(PhysicsTest, ShadowCastFindsThePlatformUnderAFighter) {
  Platform("ground", {0, -0.5f}, {20, 1});
  Platform("ledge", {3, 1.75f}, {4, 0.5f});  // top at 2
  GameObject& hero = Crate("hero", {0, 4.5f}, Layers::Allies);
  hero.GetComponent<Body>()->SetGravityScale(0);
  struct Row { float x; const char* expect; float topY; };
  for (Row r : {Row{0, "ground", 0}, Row{3, "ledge", 2}}) {
    SCOPED_TRACE(r.expect);
    hero.transform.SetPosition({r.x, 4.5f});
    E().Step(0.02f);
    Vec2 from = hero.transform.Position() + Vec2{0, 0.1f};
    auto hit = Physics::BoxCast(from, {0.7f, 0.1f}, 0, {0, -1}, 8, Layers::GetMask({"Platform"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), r.expect);
    EXPECT_NEAR(hit->point.y, r.topY, 0.02f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-3f);
    EXPECT_FALSE(hit->body) << "platforms have no body";
  }
}

TEST_F(PhysicsTest, NewColliderIsQueryableInTheSameFrame) {
  Platform("wall", {5, 0}, {1, 4});
  auto hit = Physics::Raycast({0, 0}, {1, 0}, 10, Layers::kAllMask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->Name(), "wall");
}

TEST_F(PhysicsTest, RotatedBoxCastAndOverlap) {
  Platform("post", {0, 3}, {0.2f, 0.2f});
  // A long thin probe turned upright reaches the post; lying flat it does not.
  EXPECT_TRUE(Physics::OverlapBox({0, 0.5f}, {6, 0.2f}, 90, Layers::kAllMask));
  EXPECT_FALSE(Physics::OverlapBox({0, 0.5f}, {6, 0.2f}, 0, Layers::kAllMask));
  auto all = Physics::OverlapBoxAll({0, 3}, {1, 1}, 0, Layers::kAllMask);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->gameObject().Name(), "post");
}

TEST_F(PhysicsTest, BadCastInputFindsNothingAndIsLogged) {
  Platform("wall", {5, 0}, {1, 4});
  LogCapture log;
  EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 0}, 10));
  EXPECT_FALSE(Physics::Raycast({NAN, 0}, {1, 0}, 10));
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, -1));
  EXPECT_FALSE(Physics::BoxCast({0, 0}, {0, 1}, 0, {1, 0}, 10));
  EXPECT_FALSE(Physics::OverlapBox({0, 0}, {-1, 1}, 0));
  EXPECT_TRUE(Physics::Raycast({0, 0}, {1, 0}));  // unbounded by default
  EXPECT_TRUE(log.Contains("direction has no length"));
  EXPECT_TRUE(log.Contains("box size must be positive"));
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
  EXPECT_EQ(Layers::GetMask({"Enemy", "Nope", "Platform"}),
            Layers::MaskOf(Layers::Enemy) | Layers::MaskOf(Layers::Platform));
  EXPECT_TRUE(log.Contains("no physics layer is named 'Nope'"));
}

// The overlap test for upright boxes is worked out directly, not by Box2D's distance routine; both must give
// the same answer, counting the 0.01 contact skin Box2D keeps around every box, at every kind of gap.
TEST_F(PhysicsTest, UprightOverlapAgreesWithBox2D) {
  Platform("box", {0, 0}, {1, 1});
  struct Case {
    const char* name;
    Vec2 centre;  // of a 1 x 1 probe; the box spans -0.5..0.5 on both axes
    bool overlaps;
  };
  const Case cases[] = {
      {"inside", {0.2f, 0.1f}, true},
      {"edgesMeet", {1.0f, 0}, true},
      {"gapInsideSkin", {1.005f, 0}, true},
      {"gapJustInsideSkin", {1.0095f, 0}, true},
      {"gapJustPastSkin", {1.0105f, 0}, false},
      {"gapPastSkin", {1.02f, 0}, false},
      {"below", {0.3f, -1.008f}, true},
      {"farBelow", {0.3f, -1.5f}, false},
      {"cornerInsideSkin", {1.006f, 1.006f}, true},    // 0.0085 apart on the diagonal
      {"cornerPastSkin", {1.008f, 1.008f}, false},     // 0.0113 apart on the diagonal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Physics::OverlapBoxAll(c.centre, {1, 1}, 0).size(), c.overlaps ? 1u : 0u);
    // A hair of a turn sends the probe through Box2D's own test.
    EXPECT_EQ(Physics::OverlapBoxAll(c.centre, {1, 1}, 1e-4f).size(), c.overlaps ? 1u : 0u);
  }
  // A turned box is left to Box2D: 45 degrees reach 0.707 from its centre.
  GameObject::Find("box")->transform.SetRotation(45);
  E().StepFrames(1);
  EXPECT_EQ(Physics::OverlapBoxAll({1.15f, 0}, {1, 1}, 0).size(), 1u);
  EXPECT_EQ(Physics::OverlapBoxAll({1.25f, 0}, {1, 1}, 0).size(), 0u);
}

TEST_F(PhysicsTest, OverlapListsManyCollidersByDistance) {
  for (int i = 0; i < 40; ++i)
    Platform("p" + std::to_string(i), {Random::Range(-20.f, 20.f), Random::Range(-5.f, 5.f)}, {0.5f, 0.5f});
  // A box that code moved to no place at all stays where it was in the world; it comes last, not anywhere.
  Platform("lost", {0, 0}, {0.5f, 0.5f});
  E().StepFrames(1);
  GameObject::Find("lost")->transform.SetPosition({NAN, NAN});
  E().StepFrames(1);
  const Vec2 from{3, 1};
  auto all = Physics::OverlapBoxAll(from, {60, 20}, 0);
  ASSERT_EQ(all.size(), 41u);
  EXPECT_EQ(all.back()->gameObject().Name(), "lost");
  for (size_t i = 1; i + 1 < all.size(); ++i)
    EXPECT_LE((all[i - 1]->WorldCenter() - from).Length(), (all[i]->WorldCenter() - from).Length()) << i;
}
