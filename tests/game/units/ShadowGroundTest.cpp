// The shadow's platform comes from a kept list of platform boxes; it must be the one the box cast finds,
// everywhere, including right at platform edges and tops, and follow platforms that come and go.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "game/battle/units/ShadowGround.h"

using namespace eng;

namespace {

GameObject& Platform(const std::string& name, Vec2 top, Vec2 size, int layer = Layers::Platform) {
  GameObject& o = GameObject::Create(name);
  o.SetLayer(layer);
  o.transform.SetPosition(top);  // as in the battle: the object sits at its top surface
  auto& box = o.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetOffset({0, -size.y / 2});
  return o;
}

std::string Exact(Vec2 from) {
  auto hit = Physics::BoxCast(from, {0.7f, 0.1f}, 0, {0, -1}, 8, Layers::MaskOf(Layers::Platform));
  return hit && hit->object ? hit->object->Name() : "-";
}

std::string Kept(Vec2 from) {
  GameObject* o = ShadowGround::Below(from, {0.7f, 0.1f}, 8);
  return o ? o->Name() : "-";
}

}  // namespace

TEST(ShadowGround, FindsWhatTheBoxCastFindsEverywhere) {
  Engine engine;
  Platform("ground", {0, 0}, {40, 1});
  Platform("ledge", {3, 2}, {4, 0.5f});
  Platform("high", {3.2f, 4.1f}, {2, 0.3f});   // above the ledge, nearly the same edges
  Platform("wall", {-6, 3}, {1, 3}, Layers::Default);  // not a platform: shadows fall through it
  engine.StepFrames(1);
  int compared = 0;
  auto sweep = [&] {
    for (float x = -8; x <= 8; x += 0.0625f)
      for (float y = -1; y <= 9.5f; y += 0.03125f) {
        ASSERT_EQ(Kept({x, y}), Exact({x, y})) << "at " << x << ", " << y;
        ++compared;
      }
  };
  sweep();
  // Platforms that come, go and change layer are seen at once.
  GameObject& late = Platform("late", {-3, 1}, {2, 0.2f});
  GameObject* ledge = GameObject::Find("ledge");
  Destroy(*ledge);
  engine.StepFrames(1);
  GameObject::Find("wall")->SetLayer(Layers::Platform);
  sweep();
  late.SetActive(false);
  sweep();
  EXPECT_GT(compared, 100000);
}
