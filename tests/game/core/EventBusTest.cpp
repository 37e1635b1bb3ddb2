/*
 * Checks the event bus: listeners are registered under a key, a raise passes them up to three
 * payload values, and a removal names the same key, target and handler. Ear is the listener used
 * throughout; several ears can write to one journal, whose order shows who was called and when.
 * The bus belongs to the running engine, so the fixture tests use the engine of their base class,
 * while the plain tests run without one or create their own. The closing tests cover EventValue,
 * the type that carries the payload.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/EventManager.h"
#include "tests/support/GameTestBase.h"

namespace {

// A listener target that records what it heard and can run an extra action inside the handler.
struct Ear : eng::Object {
  std::string name;
  // Not owned and may be null. The fixture's journal outlives the ears, which are locals of the
  // test bodies.
  std::vector<std::string>* journal = nullptr;
  std::function<void()> during;
  std::vector<EventParam> heard;

  explicit Ear(std::string n, std::vector<std::string>* j = nullptr) : name(std::move(n)), journal(j) {}
  void OnEvent(const EventParam& p) {
    heard.push_back(p);
    if (journal) journal->push_back(name);
    // Runs after the ear has recorded itself, so anything a nested raise adds to the journal comes
    // behind this ear's own entry.
    if (during) during();
  }
  // A second handler with its own journal text, so a test can tell which handler of the same ear
  // was called.
  void OnOther(const EventParam&) { if (journal) journal->push_back(name + ".other"); }
};

class EventBusTest : public EngineTestBase {
 protected:
  eng::Engine& engine = engine_;
  std::vector<std::string> journal;
};

TEST_F(EventBusTest, RaiseDeliversThePayloadAndTheKey) {
  eng::GameObject& enemy = eng::GameObject::Create("Enemy_3");
  Ear ear("a");
  EventManager::RegisterListener("GetHit", ear, &Ear::OnEvent);
  EventManager::TriggerEvent("GetHit", enemy.transform, true, 125);
  ASSERT_EQ(ear.heard.size(), 1u);
  const EventParam& p = ear.heard[0];
  EXPECT_EQ(p.key, "GetHit");
  // The raise was given the transform, but the payload hands back the GameObject that owns it.
  EXPECT_EQ(p.data.AsObject(), &enemy);
  EXPECT_TRUE(p.data2.ToBool());
  EXPECT_EQ(p.data3.ToInt(), 125);
}

TEST_F(EventBusTest, ListenersRunInOrderAndTwiceWhenAddedTwice) {
  Ear a("a", &journal), b("b", &journal);
  EventManager::RegisterListener("GetCoin", a, &Ear::OnEvent);
  EventManager::RegisterListener("GetCoin", b, &Ear::OnEvent);
  EventManager::RegisterListener("GetCoin", a, &Ear::OnEvent);
  EventManager::TriggerEvent("GetCoin", 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));

  journal.clear();
  EventManager::RemoveListener("GetCoin", a, &Ear::OnEvent);  // one removal takes out one of the two
  EventManager::TriggerEvent("GetCoin", 3);
  EXPECT_EQ(journal.size(), 2u);
  // Only the count is checked, not the position, so either of the two registrations of a may be
  // the one that goes.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a"), 1);
}

TEST_F(EventBusTest, RemovalMatchesBothTargetAndHandler) {
  Ear a("a", &journal), b("b", &journal);
  EventManager::RegisterListener("MissionDaily", a, &Ear::OnEvent);
  EventManager::RegisterListener("MissionDaily", a, &Ear::OnOther);
  EventManager::RemoveListener("MissionDaily", b, &Ear::OnEvent);     // other target: nothing
  EventManager::RemoveListener("MissionDaily", a, &Ear::OnOther);     // other handler of a
  EventManager::RemoveListener("MissionSystem", a, &Ear::OnEvent);    // key never registered
  EventManager::TriggerEvent("MissionDaily", 0, 1);
  // Of the three removals only the one naming both a and OnOther matched, so a's first handler is
  // left and runs once.
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(EventBusTest, RaiseWithNoListenerDoesNothing) {
  EventManager::TriggerEvent("GetCoin", 3);  // no key yet
  Ear a("a", &journal);
  EventManager::RegisterListener("GetCoin", a, &Ear::OnEvent);
  EventManager::RemoveListener("GetCoin", a, &Ear::OnEvent);
  EventManager::TriggerEvent("GetCoin", 3);  // key without listeners
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventBusTest, NestedRaiseRunsInsideTheHandler) {
  Ear outer("outer", &journal), inner("inner", &journal), late("late", &journal);
  EventManager::RegisterListener("EnemyKiller", outer, &Ear::OnEvent);
  EventManager::RegisterListener("EnemyKiller", late, &Ear::OnEvent);
  EventManager::RegisterListener("MissionSystem", inner, &Ear::OnEvent);
  outer.during = [&] {
    EventManager::TriggerEvent("MissionSystem", 11, 1);
    // A handler that registers a brand-new key must not disturb the raise in progress.
    EventManager::RegisterListener("GetHitEnemy", inner, &Ear::OnEvent);
  };
  EventManager::TriggerEvent("EnemyKiller");
  // "inner" stands before "late" because the nested raise finishes before the outer one moves on.
  // "late" shows that the outer raise still reaches its remaining listener.
  EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner", "late"}));
  EXPECT_EQ(inner.heard[0].key, "MissionSystem");
}

TEST_F(EventBusTest, ChangesDuringARaise) {
  Ear a("a", &journal), b("b", &journal), c("c", &journal);
  EventManager::RegisterListener("GetHit", a, &Ear::OnEvent);
  EventManager::RegisterListener("GetHit", b, &Ear::OnEvent);
  // Registered order is a then b, so b is removed while it is still waiting for its turn.
  a.during = [&] {
    EventManager::RemoveListener("GetHit", b, &Ear::OnEvent);  // b is not called in this raise
    EventManager::RegisterListener("GetHit", c, &Ear::OnEvent);  // c waits for the next raise
    EventManager::RemoveListener("GetHit", a, &Ear::OnEvent);  // removing itself is safe
  };
  EventManager::TriggerEvent("GetHit");
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
  journal.clear();
  EventManager::TriggerEvent("GetHit");
  // a and b have both been removed by now. c appears once because the action that registers it ran
  // only in the first raise.
  EXPECT_EQ(journal, (std::vector<std::string>{"c"}));
}

TEST_F(EventBusTest, DestroyedTargetIsSkippedNotCalled) {
  // The optional lets the test end the ear's life at a chosen moment while its registration stays
  // on the bus.
  std::optional<Ear> gone(std::in_place, "gone", &journal);
  Ear stays("stays", &journal);
  EventManager::RegisterListener("GetCoin", *gone, &Ear::OnEvent);
  EventManager::RegisterListener("GetCoin", stays, &Ear::OnEvent);
  gone.reset();
  eng::LogCapture log;
  EventManager::TriggerEvent("GetCoin", 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"stays"}));
  // The skipped call leaves a message, so a listener that was never removed can be noticed.
  EXPECT_TRUE(log.Contains("without removing its listener"));
}

TEST_F(EventBusTest, ListenerKeepsHearingAfterASceneChange) {
  eng::SceneManager::Register("EventBusTestScene", [](eng::Scene&) {});
  Ear a("a", &journal);
  EventManager::RegisterListener("MissionSystem", a, &Ear::OnEvent);
  eng::SceneManager::LoadScene("EventBusTestScene");
  // The load needs frames to take effect; the assertion below makes sure the scene has really
  // changed before the event is raised.
  engine.StepFrames(2);
  ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "EventBusTestScene");
  EventManager::TriggerEvent("MissionSystem", 30, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST(EventBusWithoutGame, DoesNothingAndSaysSo) {
  // An engine still alive here would provide a bus and make the rest of the test meaningless, so
  // it stops at once.
  ASSERT_FALSE(eng::Engine::Exists());
  Ear a("a");
  eng::LogCapture log;
  EventManager::RegisterListener("GetCoin", a, &Ear::OnEvent);
  EventManager::TriggerEvent("GetCoin", 3);
  EventManager::RemoveListener("GetCoin", a, &Ear::OnEvent);
  EXPECT_TRUE(a.heard.empty());
  EXPECT_EQ(EventManager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("no running game"));
}

TEST(EventBusPerGame, ANewGameStartsWithAnEmptyBus) {
  // Declared outside both engines, so the ear is still alive at the raise and its silence can only
  // mean that the registration is gone.
  Ear a("a");
  {
    // The inner block ends this engine, and its bus with it, before the second one is created.
    eng::Engine first;
    EventManager::RegisterListener("GetCoin", a, &Ear::OnEvent);
  }
  eng::Engine second;
  EventManager::TriggerEvent("GetCoin", 3);
  EXPECT_TRUE(a.heard.empty());
}

TEST(EventValue, TextFormsAndParsing) {
  struct Case {
    EventValue value;
    std::string text;
    std::optional<int> asInt;
    std::optional<bool> asBool;
  };
  // Kinds do not convert into each other: a boolean gives no integer, an integer no boolean, and a
  // default value gives neither.
  const Case cases[] = {
      {EventValue(12), "12", 12, std::nullopt},
      {EventValue(-3), "-3", -3, std::nullopt},
      {EventValue(true), "True", std::nullopt, true},
      {EventValue(false), "False", std::nullopt, false},
      {EventValue(), "", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToString(), c.text);
    EXPECT_EQ(c.value.TryInt(), c.asInt) << c.text;
    EXPECT_EQ(c.value.TryBool(), c.asBool) << c.text;
  }
  eng::LogCapture log;
  // Unlike the Try forms, ToInt and ToBool fall back to 0 and false on the wrong kind and log it.
  // Even true gives 0 and not 1.
  EXPECT_EQ(EventValue(true).ToInt(), 0);
  EXPECT_FALSE(EventValue(7).ToBool());
  EXPECT_TRUE(log.Contains("not an integer"));
  EXPECT_TRUE(log.Contains("not a boolean"));
}

TEST_F(EventBusTest, ObjectValueReadsItsNameAndGoesEmptyWhenDestroyed) {
  eng::GameObject& hero = eng::GameObject::Create("Hero");
  EventValue v(hero);
  EXPECT_TRUE(v.IsObject());
  EXPECT_EQ(v.ToString(), "Hero");
  eng::Destroy(hero);
  // After this frame the destruction is complete, and the value, which does not keep its object
  // alive, reads as empty.
  engine.StepFrames(1);
  EXPECT_EQ(v.AsObject(), nullptr);
  EXPECT_EQ(v.ToString(), "");
  // A null pointer is accepted and yields a value that holds no object; the cast gives the bare
  // nullptr its type.
  EXPECT_FALSE(EventValue(static_cast<eng::GameObject*>(nullptr)).IsObject());
}

}  // namespace
