// The bot's index of objects by name and tag must answer as a walk over the scenes would, frame after frame,
// while objects arrive, die, are renamed, retagged, hidden and moved to the persistent scene.
#include <gtest/gtest.h>

#include "app/autoplay/ObjectIndex.h"
#include "engine/core/Engine.h"

namespace {

std::vector<eng::GameObject*> WalkNamed(const std::string& name) {
  std::vector<eng::GameObject*> out;
  for (eng::Scene* s : eng::Engine::Get().LoadedScenes())
    for (size_t i = 0; i < s->ObjectCount(); ++i)
      if (eng::GameObject* o = s->ObjectAt(i); o && o->Name() == name && !o->IsDestroyed() && o->ActiveInHierarchy())
        out.push_back(o);
  return out;
}

TEST(ObjectIndex, AnswersAsAWalkOverTheScenesThroughChanges) {
  eng::Engine engine;
  ObjectIndex index;
  const ObjectIndex::NameKey btn = index.KeyOf("btn"), ghost = index.KeyOf("ghost");
  auto same = [&] {
    EXPECT_EQ(index.Named("btn"), WalkNamed("btn"));
    EXPECT_EQ(index.Named(btn), WalkNamed("btn")) << "a kept key answers as its name";
    EXPECT_EQ(index.Named(ghost), WalkNamed("ghost"));
    EXPECT_EQ(index.Tagged("Platform"), eng::GameObject::FindAllWithTag("Platform"));
  };
  eng::GameObject& a = eng::GameObject::Create("btn");
  eng::GameObject& group = eng::GameObject::Create("group");
  eng::GameObject& deep = eng::GameObject::Create("floor", &group);
  deep.SetTag("Platform");
  eng::GameObject& top = eng::GameObject::Create("ledge");
  top.SetTag("Platform");
  same();

  eng::GameObject& b = eng::GameObject::Create("btn");  // arrives after the first look-up
  index.KeyOf("late");                                  // more names: the kept keys stay good
  eng::GameObject::Create("ghost");
  eng::GameObject::Create("other").SetName("btn");      // renamed into the key
  same();
  group.SetAsLastSibling();  // the depth-first order changes without any arrival
  a.SetActive(false);
  same();
  eng::DontDestroyOnLoad(b);  // now after everything in the active scene
  a.SetActive(true);
  top.SetTag("Untagged");
  same();
  eng::Destroy(a);
  same();
  engine.Step(1.f / 60.f);
  same();
  EXPECT_EQ(index.Named("btn").size(), 2u);
}

}  // namespace
