#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/DamageNumbers.h"
#include "tests/support/GameTestBase.h"

namespace {

// Numbers as plain objects: where each was made and what it shows.
struct Shown {
  eng::GameObject* number;
  eng::Vec2 at;
  int value;
};

class DamageNumbersTest : public EngineTestBase {
 protected:
  DamageNumbersTest() {
    numbers.make = [](const std::string& kind, eng::Vec2 at) {
      eng::GameObject& o = eng::GameObject::Create(kind);
      o.transform.SetPosition(at);
      return &o;
    };
    numbers.show = [this](eng::GameObject& n, int v) { shown.push_back({&n, n.transform.Position(), v}); };
    numbers.merge = [this](eng::GameObject& n, int total) {
      for (Shown& s : shown)
        if (s.number == &n) s.value = total;
    };
  }
  eng::Engine& engine = engine_;
  DamageNumbers numbers;
  std::vector<Shown> shown;
};

TEST_F(DamageNumbersTest, QuickHitsOnOneUnitAddUpAndLaterOnesStackAside) {
  eng::GameObject& goblin = eng::GameObject::Create("goblin");
  eng::GameObject& imp = eng::GameObject::Create("imp");  // in the goblin's crowd
  eng::GameObject& orc = eng::GameObject::Create("orc");  // far away
  eng::GameObject& hero = eng::GameObject::Create("hero");  // fighting the goblin
  const eng::Vec2 over{0, 1.6f}, overOrc{4, 1.6f};
  struct Hit {
    eng::GameObject* unit;
    const char* kind;
    eng::Vec2 place;
    double at;
    int damage;
  };
  const Hit hits[] = {
      {&goblin, "normal", over, 0.00, 115},
      {&goblin, "normal", over, 0.10, 118},  // within the window: into the first number
      {&goblin, "normal", over, 0.25, 106},
      {&goblin, "crit", over, 0.26, 300},     // a critical hit keeps its own look: a second number
      {&orc, "normal", overOrc, 0.27, 50},    // elsewhere: its own first place
      {&goblin, "normal", over, 0.55, 90},    // after the window: a third number over the goblin
      {&imp, "normal", over + eng::Vec2{0.3f, 0}, 0.56, 7},  // a neighbour's number stacks with them
      {&hero, "hurt", over + eng::Vec2{1.2f, 0}, 0.57, 20},   // a body apart: still too close to print beside
  };
  for (const Hit& h : hits) numbers.Hit(*h.unit, h.kind, h.place, h.damage, h.at);
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[0].value, 115 + 118 + 106);
  EXPECT_EQ(shown[1].value, 300);
  EXPECT_EQ(shown[2].value, 50);
  EXPECT_EQ(shown[3].value, 90);
  EXPECT_EQ(shown[0].at, over);
  EXPECT_EQ(shown[2].at, overOrc);
  // The later numbers of the crowd stand above and to either side of the first, each in its own place.
  EXPECT_GT(shown[1].at.y, shown[0].at.y);
  EXPECT_GT(shown[3].at.y, shown[1].at.y);
  EXPECT_GT(shown[4].at.y, shown[3].at.y);
  EXPECT_NE(shown[5].at.y, over.y) << "the hero's number does not sit in line with the goblin's";
  EXPECT_LT((shown[1].at.x - over.x) * (shown[3].at.x - over.x), 0);
  // Once the first number is gone its place is free again.
  eng::Destroy(shown[0].number);
  engine.StepFrames(1);
  numbers.Hit(goblin, "normal", over, 10, 1.1);
  EXPECT_EQ(shown.back().at, over);
}

TEST_F(DamageNumbersTest, HugeTotalsDoNotOverflow) {
  eng::GameObject& boss = eng::GameObject::Create("boss");
  for (int i = 0; i < 3; ++i) numbers.Hit(boss, "crit", {}, 2000000000, 0.01 * i);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].value, INT_MAX);
}

}  // namespace
