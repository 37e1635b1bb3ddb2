/*
 * Records the order in which the engine calls component hooks and checks it across frames,
 * destruction, scene changes, activation and template building. Probe components append tagged
 * entries to one shared log, which tests often clear just before the step of interest so that
 * setup entries don't count. Two rules recur: destruction and scene changes take effect at the end
 * of the frame, and waking can be held back until an object is fully built.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/core/CoreFixture.h"

using namespace eng;

namespace {
// Shared by the probes of a test and emptied in SetUp, so entries from an earlier test can't upset
// an exact comparison.
std::vector<std::string> g_log;

// Logs each hook as "tag:hook". Outside a construction scope, AddComponent wakes the component
// before it returns, so a tag assigned afterwards misses create and enable: those are logged as
// "p", and later hooks use the new tag. Scene builders wake their objects later, so there the tag
// is already in place.
class Probe : public Component {
 public:
  std::string tag = "p";
  void OnCreate() override { g_log.push_back(tag + ":create"); }
  void OnEnable() override { g_log.push_back(tag + ":enable"); }
  void OnStart() override {
    g_log.push_back(tag + ":start");
    // A delay of 0 still waits for the timer stage, which comes after Update in the same frame.
    Schedule("t", 0, [this] { g_log.push_back(tag + ":timer"); });
    StartRoutine(Steps());
  }
  void FixedUpdate() override { g_log.push_back(tag + ":fixed"); }
  void Update() override { g_log.push_back(tag + ":update"); }
  void LateUpdate() override { g_log.push_back(tag + ":late"); }
  void OnDisable() override { g_log.push_back(tag + ":disable"); }
  void OnDestroy() override { g_log.push_back(tag + ":destroy"); }
  // Its first wait is for the next frame, so a routine begun in OnStart logs nothing in the frame
  // that starts it. From then on it logs once after Update and once after LateUpdate.
  Routine Steps() {
    for (;;) {
      co_await NextFrame();
      g_log.push_back(tag + ":routine");
      co_await EndOfFrame();
      g_log.push_back(tag + ":eof");
    }
  }
};

class FrameOrder : public CoreTest {
 protected:
  void SetUp() override { g_log.clear(); }
};
}  // namespace

TEST_F(FrameOrder, HooksRunInFrameOrderOverTwoFrames) {
  // Frame step 0.02 = exactly one physics step per frame.
  E().Clock().fixedDeltaTime = 0.02f;
  GameObject& o = GameObject::Create("probe");
  o.AddComponent<Probe>();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:create", "p:enable"}));
  g_log.clear();
  E().Step(0.02f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:start", "p:fixed", "p:update", "p:timer", "p:late"}));
  g_log.clear();
  E().Step(0.02f);
  // Start and the one-shot timer are gone in the second frame, and the routine's two entries
  // appear for the first time.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:fixed", "p:update", "p:routine", "p:late", "p:eof"}));
}

TEST_F(FrameOrder, DestroyTakesEffectAtEndOfFrame) {
  GameObject& o = GameObject::Create("probe");
  Probe& p = o.AddComponent<Probe>();
  Ref<GameObject> ro(o);
  Ref<Probe> rp(p);
  E().Step(0.01f);
  g_log.clear();
  Destroy(o);
  EXPECT_TRUE(ro) << "still readable until the frame ends";
  E().Step(0.01f);
  // Marked objects get no further Update; their hooks run at the end of the frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:disable", "p:destroy"}));
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rp);
}

TEST_F(FrameOrder, TimedDestroyUsesGameClock) {
  GameObject& o = GameObject::Create("x");
  Ref<GameObject> r(o);
  Destroy(o, 0.5f);
  E().StepSeconds(0.4f);
  EXPECT_TRUE(r);
  Time::SetTimeScale(0);
  E().StepSeconds(1.f);
  EXPECT_TRUE(r) << "time scale 0 holds a timed destroy";
  Time::SetTimeScale(1);
  // Only scaled time counts: 0.4 before the pause plus 0.11 after it makes 0.51, just past the 0.5
  // delay.
  E().StepSeconds(0.11f);
  EXPECT_FALSE(r);
}

TEST_F(FrameOrder, ChildrenDieWithParentAndRefsClear) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child", &parent);
  child.AddComponent<Probe>().tag = "c";
  Ref<GameObject> rc(child);
  E().Step(0.01f);
  g_log.clear();
  Destroy(parent);
  E().Step(0.01f);
  EXPECT_FALSE(rc);
  // The parent carries no probe, so these entries come from the child being torn down along with
  // it.
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:disable", "c:destroy"}));
}

TEST_F(FrameOrder, SceneChangeTearsDownAndKeepsPersistentObjects) {
  SceneManager::Register("A", [](Scene& s) { s.CreateObject("inA").AddComponent<Probe>().tag = "a"; });
  SceneManager::Register("B", [](Scene& s) { s.CreateObject("inB").AddComponent<Probe>().tag = "b"; });
  std::string begun;
  // The handler writes to a local string by reference, so it is removed by id at the end of the
  // test, before that string goes out of scope.
  int id = SceneManager::OnSceneChangeBegin().Add([&](const std::string& n) { begun = n; });
  SceneManager::LoadScene("A");
  E().Step(0.01f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
  GameObject& keeper = GameObject::Create("keeper");
  keeper.AddComponent<Probe>().tag = "k";
  DontDestroyOnLoad(keeper);
  Ref<GameObject> inA(GameObject::Find("inA"));
  // Lets the keeper and the old scene's probe run a normal frame before the log is cleared,
  // leaving only entries from the change to B.
  E().Step(0.01f);
  g_log.clear();
  SceneManager::LoadScene("B");
  // The event is raised inside LoadScene itself with the name of the scene to come, ahead of the
  // actual switch.
  EXPECT_EQ(begun, "B");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "A") << "the change waits for the end of the frame";
  E().Step(0.01f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
  EXPECT_FALSE(inA);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_NE(GameObject::Find("inB"), nullptr);
  // The old scene's object is torn down; the new one wakes after its builder has finished.
  auto pos = [&](const std::string& s) { return std::find(g_log.begin(), g_log.end(), s) - g_log.begin(); };
  EXPECT_LT(pos("a:destroy"), pos("b:create"));
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "k:destroy"), 0);
  SceneManager::OnSceneChangeBegin().Remove(id);
}

TEST_F(FrameOrder, UnknownSceneIsLoggedAndIgnored) {
  LogCapture log;
  SceneManager::LoadScene("NoSuchScene");
  E().Step(0.01f);
  EXPECT_TRUE(log.Contains("NoSuchScene"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
}

TEST_F(FrameOrder, AsyncLoadHoldsActivation) {
  SceneManager::Register("Held", [](Scene& s) { s.CreateObject("heldObj"); });
  auto op = SceneManager::LoadSceneAsync("Held");
  // Must be set before the first step, or the scene could activate at once. While held, the load
  // stops at 0.9 and isDone stays false, however many frames pass.
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) E().Step(0.01f);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(SceneManager::ActiveSceneName(), "Held");
  op->allowSceneActivation = true;
  E().Step(0.01f);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Held");
}

TEST_F(FrameOrder, InactiveObjectWakesOnFirstActivationAndStartsThen) {
  GameObject& o = GameObject::Create("late");
  o.SetActive(false);
  o.AddComponent<Probe>();
  E().Step(0.01f);
  EXPECT_TRUE(g_log.empty());
  o.SetActive(true);
  // Create and enable run inside SetActive, without waiting for a step.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:create", "p:enable"}));
  g_log.clear();
  // Hidden again before any step, so the log gains a disable but no start.
  o.SetActive(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:disable"}));
}

TEST_F(FrameOrder, AComponentHiddenInItsFirstFrameStartsOnceWhenShown) {
  // Runs the same check through both ways of hiding: switching off the whole object or just the
  // component.
  struct Case {
    const char* name;
    void (*show)(GameObject&, Probe&, bool);
  };
  const Case cases[] = {
      {"SetActive", [](GameObject& o, Probe&, bool on) { o.SetActive(on); }},
      {"SetEnabled", [](GameObject&, Probe& p, bool on) { p.SetEnabled(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_log.clear();
    GameObject& o = GameObject::Create("hidden");
    Probe& p = o.AddComponent<Probe>();
    c.show(o, p, false);  // in the frame it was added, before its start
    E().Step(0.01f);
    // The second step shows that the pending start is held back while hidden, not merely delayed
    // by a frame. The pair of steps after showing it checks that the start doesn't run twice.
    E().Step(0.01f);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p:start"), 0);
    c.show(o, p, true);
    E().Step(0.01f);
    E().Step(0.01f);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p:start"), 1);
    Destroy(o);
    E().Step(0.01f);
  }
}

TEST_F(FrameOrder, ReactivatingAParentLeavesAnInactiveChildAsleep) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& woke = GameObject::Create("woke");
  GameObject& never = GameObject::Create("never");
  woke.SetParent(&parent);
  never.SetParent(&parent);
  woke.AddComponent<Probe>().tag = "woke";
  never.SetActive(false);
  never.AddComponent<Probe>().tag = "never";
  E().Step(0.01f);
  // One child has been awake and is then switched off; the other was inactive before its probe was
  // added, so it never woke. Both have their own active flag off, so toggling the parent must fire
  // no hook on either.
  woke.SetActive(false);
  g_log.clear();
  parent.SetActive(false);
  parent.SetActive(true);
  E().Step(0.01f);
  EXPECT_EQ(g_log, std::vector<std::string>{});
  EXPECT_FALSE(woke.ActiveInHierarchy());
  EXPECT_FALSE(never.ActiveInHierarchy());
}

TEST_F(FrameOrder, ConstructionScopeDefersWakeUntilFieldsAreSet) {
  struct Fielded : Component {
    int value = 0;
    int seenAtCreate = -1;
    void OnCreate() override { seenAtCreate = value; }
  };
  Fielded* f = nullptr;
  {
    // Without the scope, OnCreate would run inside AddComponent and see 0. Waking waits until the
    // scope closes, after value has become 42; a -1 would mean that OnCreate never ran.
    ConstructionScope scope;
    f = &GameObject::Create("t").AddComponent<Fielded>();
    f->value = 42;
  }
  EXPECT_EQ(f->seenAtCreate, 42);
}

TEST_F(FrameOrder, MissingTemplateReturnsNullAndLogsOnce) {
  LogCapture log;
  EXPECT_EQ(Assets::Instantiate("Nothing/Here"), nullptr);
  EXPECT_EQ(Assets::Instantiate("Nothing/Here"), nullptr);
  size_t first = log.Text().find("Nothing/Here");
  ASSERT_NE(first, std::string::npos);
  // Searching on from just past the first match shows that the second failed call added no
  // message.
  EXPECT_EQ(log.Text().find("Nothing/Here", first + 1), std::string::npos);
}

TEST_F(FrameOrder, TemplatesBuildWholeBeforeWaking) {
  struct Marker : Component {
    int speed = 0, seen = -1;
    void OnCreate() override { seen = speed; }
  };
  Assets::RegisterTemplate("Test/Marker", [](GameObject& root) {
    root.AddComponent<Marker>().speed = 5;
    GameObject::Create("child", &root);
  });
  GameObject* o = Assets::Instantiate("Test/Marker", Vec2{3, 4});
  ASSERT_NE(o, nullptr);
  // The object is named after the last part of the template path, so "Test/Marker" gives "Marker".
  EXPECT_EQ(o->Name(), "Marker");
  // Seeing 5 proves that the builder had set speed before OnCreate ran.
  EXPECT_EQ(o->GetComponent<Marker>()->seen, 5);
  EXPECT_EQ(o->transform.Position(), (Vec2{3, 4}));
  EXPECT_NE(o->FindChild("child"), nullptr);
}
