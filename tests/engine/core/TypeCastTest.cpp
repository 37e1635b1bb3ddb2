// Component type checks answer exactly as dynamic_cast would, also after the answer is remembered.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "tests/engine/core/CoreFixture.h"

using namespace eng;

namespace {

struct Hittable {  // an interface a component may implement, as the combat receivers are
  virtual ~Hittable() = default;
  virtual std::string Who() const = 0;
};
struct Counter {
  virtual ~Counter() = default;
  int count = 41;
};
struct Plain : Component {};
struct Wall : Component, Hittable {
  std::string Who() const override { return "wall"; }
};
// The interface sits behind another base, at a different offset than in Wall.
struct Tower : Component, Counter, Hittable {
  std::string Who() const override { return "tower"; }
};
struct BigTower : Tower {};

}  // namespace

class TypeCast : public CoreTest {};

TEST_F(TypeCast, LookUpsFindBaseClassesAndInterfacesAtTheirOwnOffsets) {
  auto& a = GameObject::Create("a");
  a.AddComponent<Plain>();
  auto& tower = a.AddComponent<BigTower>();
  auto& wall = a.AddComponent<Wall>();
  auto& b = GameObject::Create("b");
  b.AddComponent<Plain>();
  for (int pass = 0; pass < 3; ++pass) {  // the first pass asks dynamic_cast, the later ones the memo
    SCOPED_TRACE(pass);
    EXPECT_EQ(a.GetComponent<Tower>(), &tower);
    ASSERT_NE(a.GetComponent<Hittable>(), nullptr);
    EXPECT_EQ(a.GetComponent<Hittable>()->Who(), "tower");
    EXPECT_EQ(a.GetComponent<Counter>()->count, 41);
    auto all = a.GetComponents<Hittable>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Who(), "wall");
    EXPECT_EQ(all[1], static_cast<Hittable*>(&wall));
    EXPECT_EQ(b.GetComponent<Hittable>(), nullptr);
    EXPECT_EQ(b.GetComponent<Wall>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Hittable>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Tower>().size(), 1u);

    Ref<Component> ref(&tower);
    EXPECT_EQ(ref.Cast<Tower>().Get(), &tower);
    EXPECT_FALSE(ref.Cast<Wall>());
    EXPECT_EQ(eng::TypeCast<Hittable>(ref.Get()), static_cast<Hittable*>(&tower));
    EXPECT_FALSE(Ref<GameObject>(&b).Cast<Component>());  // not a component at all: no, without a crash
  }
}

TEST_F(TypeCast, DestroyedComponentsAndObjectsAnswerNo) {
  auto& a = GameObject::Create("a");
  auto& tower = a.AddComponent<Tower>();
  Ref<Component> ref(&tower);
  EXPECT_TRUE(ref.Cast<Tower>());
  Destroy(tower);
  EXPECT_EQ(a.GetComponent<Hittable>(), nullptr);  // gone for look-ups at once
  E().StepFrames(1);
  EXPECT_FALSE(ref.Cast<Tower>());
  EXPECT_EQ(eng::TypeCast<Hittable>(ref.Get()), nullptr);

  auto& b = GameObject::Create("b");
  Ref<Component> wall(&b.AddComponent<Wall>());
  Destroy(b);
  E().StepFrames(1);
  EXPECT_FALSE(wall.Cast<Wall>());
  EXPECT_TRUE(FindObjectsOfType<Hittable>(true).empty());
}
