/*
 * Pins down the lifetime rules of a per-type singleton component: created on first use, adopted if
 * already placed, kept across scene loads, and refused once the application quits or the instance
 * was destroyed. Two empty types are used so that one can be destroyed while the other shows
 * whether state leaks between types. The fixture tests drive the engine by stepping frames, while
 * the final test uses no fixture and expects null plus the logged message.
 */
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/GameTestBase.h"

// Global, like the game's services, so their type names read as the game's would.
class SingletonTestRadio : public Singleton<SingletonTestRadio> {};
class SingletonTestClock : public Singleton<SingletonTestClock> {};

namespace {

// Walks each loaded scene slot by slot, skipping empty slots and destroyed objects. Inactive
// objects still count. The first test expects 1 for an object in the persistent scene, so
// LoadedScenes() has to include that scene.
int CountNamed(const std::string& name) {
  int n = 0;
  for (eng::Scene* s : eng::Engine::Get().LoadedScenes())
    for (size_t i = 0; i < s->ObjectCount(); ++i)
      if (eng::GameObject* o = s->ObjectAt(i); o && !o->IsDestroyed() && o->Name() == name) ++n;
  return n;
}

class SingletonTest : public EngineTestBase {
 protected:
  eng::Engine& engine = engine_;
};

TEST_F(SingletonTest, FirstUseCreatesOnePersistentInstance) {
  // Has to come before the first Instance() call. True here means that no live instance exists,
  // not that one was created and then lost.
  EXPECT_TRUE(SingletonTestRadio::IsDestroyed());
  SingletonTestRadio* radio = SingletonTestRadio::Instance();
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(radio->gameObject().Name(), "SingletonTestRadio");
  EXPECT_EQ(&radio->gameObject().GetScene(), &engine.PersistentScene());
  EXPECT_EQ(SingletonTestRadio::Instance(), radio);
  EXPECT_EQ(CountNamed("SingletonTestRadio"), 1);
  EXPECT_TRUE(SingletonTestRadio::HasInstance());
}

TEST_F(SingletonTest, TakesTheObjectAlreadyInTheScene) {
  eng::GameObject& placed = eng::GameObject::Create("PlacedRadio");
  SingletonTestRadio& existing = placed.AddComponent<SingletonTestRadio>();
  EXPECT_EQ(&placed.GetScene(), &engine.PersistentScene());  // marked on creation
  EXPECT_EQ(SingletonTestRadio::Instance(), &existing);
  // An instance made on demand is named after its type, so zero objects of that name shows the
  // placed one was adopted and no second was built.
  EXPECT_EQ(CountNamed("SingletonTestRadio"), 0);
}

TEST_F(SingletonTest, EachTypeKeepsItsOwnInstance) {
  SingletonTestRadio* radio = SingletonTestRadio::Instance();
  SingletonTestClock* clock = SingletonTestClock::Instance();
  ASSERT_NE(radio, nullptr);
  ASSERT_NE(clock, nullptr);
  EXPECT_NE(&radio->gameObject(), &clock->gameObject());
  EXPECT_EQ(SingletonTestRadio::Instance(), radio);
  EXPECT_EQ(SingletonTestClock::Instance(), clock);
}

TEST_F(SingletonTest, SurvivesASceneChange) {
  eng::SceneManager::Register("SingletonTestScene", [](eng::Scene&) {});
  SingletonTestRadio* radio = SingletonTestRadio::Instance();
  eng::SceneManager::LoadScene("SingletonTestScene");
  engine.StepFrames(2);
  // Stops the test if the load never happened; otherwise the pointer check below would pass
  // without any scene change.
  ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "SingletonTestScene");
  EXPECT_EQ(SingletonTestRadio::Instance(), radio);
}

// Appended directly to the type name, hence the leading space. The two literals join into one
// string that must match the logged text exactly.
constexpr const char* kGoneText =
    " [Singleton] is already destroyed. Returning null. Please check HasInstance first before accessing instance "
    "in destructor.";

TEST_F(SingletonTest, NoInstanceOnceTheApplicationQuits) {
  // An instance must exist before quitting, so that the false from HasInstance() below is caused
  // by the quit and not by an empty start.
  ASSERT_NE(SingletonTestRadio::Instance(), nullptr);
  engine.NotifyQuit();
  EXPECT_FALSE(SingletonTestRadio::HasInstance());
  eng::LogCapture log;
  EXPECT_EQ(SingletonTestRadio::Instance(), nullptr);
  EXPECT_EQ(SingletonTestClock::Instance(), nullptr);  // never created: none is made while quitting
  EXPECT_TRUE(log.Contains(std::string("SingletonTestRadio") + kGoneText));
  EXPECT_TRUE(log.Contains(std::string("SingletonTestClock") + kGoneText));
}

TEST_F(SingletonTest, NoNewInstanceAfterTheInstanceWasDestroyed) {
  SingletonTestRadio* radio = SingletonTestRadio::Instance();
  eng::Destroy(radio->gameObject());
  // The object is only expected to be gone after a frame has been stepped.
  engine.StepFrames(1);
  eng::LogCapture log;
  EXPECT_EQ(SingletonTestRadio::Instance(), nullptr);
  EXPECT_TRUE(SingletonTestRadio::IsDestroyed());
  // Returning null is not enough: the refused call must not leave a new object behind either.
  EXPECT_EQ(CountNamed("SingletonTestRadio"), 0);
  EXPECT_TRUE(log.Contains(std::string("SingletonTestRadio") + kGoneText));
  EXPECT_NE(SingletonTestClock::Instance(), nullptr);  // other types are unaffected
}

TEST(SingletonWithoutGame, ReturnsNull) {
  eng::LogCapture log;
  EXPECT_EQ(SingletonTestRadio::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("[Singleton] is already destroyed"));
}

}  // namespace
