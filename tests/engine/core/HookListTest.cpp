// The frame passes visit only the components that need a hook, yet must call them exactly as a walk over every
// object would; the look-ups by type answer from kept lists, yet must find what a walk over the scenes finds.
#include <string>
#include <vector>

#include "tests/engine/core/CoreFixture.h"

using namespace eng;

namespace {
std::vector<std::string> g_calls;

class Mover : public Component {
 public:
  explicit Mover(std::string name) : name_(std::move(name)) {}
  void Update() override {
    g_calls.push_back(name_);
    if (onUpdate) {
      auto fn = std::move(onUpdate);
      onUpdate = nullptr;
      fn();
    }
  }
  std::function<void()> onUpdate;

 private:
  std::string name_;
};

class Silent : public Component {};

struct Shape {
  virtual ~Shape() = default;
};
class Box : public Component, public Shape {};
class BigBox : public Box {};

class HookLists : public CoreTest {
 protected:
  void SetUp() override { g_calls.clear(); }
  Mover& Add(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent).AddComponent<Mover>(name);
  }
  std::vector<std::string> Frame() {
    g_calls.clear();
    E().Step(0.01f);
    return g_calls;
  }
};
}  // namespace

TEST_F(HookLists, UpdatesFollowTheSceneWalkThroughChangesMadeDuringThePass) {
  Mover& a = Add("a");
  Mover& b = Add("b");
  Mover& c = Add("c");
  Mover& keep = Add("keep");
  DontDestroyOnLoad(keep.gameObject());
  E().Step(0.01f);  // started
  using V = std::vector<std::string>;
  EXPECT_EQ(Frame(), (V{"keep", "a", "b", "c"})) << "persistent scene first, then by creation";

  c.SetEnabled(false);
  b.gameObject().SetActive(false);
  EXPECT_EQ(Frame(), (V{"keep", "a"}));

  // Switched back on by an earlier component: later in the walk, so it runs in this very pass.
  a.onUpdate = [&] { c.SetEnabled(true); };
  EXPECT_EQ(Frame(), (V{"keep", "a", "c"}));
  // Switched on by a later one: its turn has passed for this frame.
  c.onUpdate = [&] { b.gameObject().SetActive(true); };
  EXPECT_EQ(Frame(), (V{"keep", "a", "c"}));
  EXPECT_EQ(Frame(), (V{"keep", "a", "b", "c"}));

  // Created, attached or moved during the pass: waits for the next frame, then keeps the walk's order.
  a.onUpdate = [&] {
    Add("late");
    a.gameObject().AddComponent<Mover>("a2");
    DontDestroyOnLoad(b.gameObject());
  };
  EXPECT_EQ(Frame(), (V{"keep", "a", "c"}));
  EXPECT_EQ(Frame(), (V{"keep", "b", "a", "a2", "c", "late"}));

  Destroy(a.gameObject());
  c.onUpdate = [&] { Destroy(keep); };
  EXPECT_EQ(Frame(), (V{"keep", "b", "c", "late"})) << "a destroyed object is passed over at once";
  EXPECT_EQ(Frame(), (V{"b", "c", "late"}));
}

TEST_F(HookLists, TimersAndRoutinesRunOnlyWhereTheyArePendingAndSurviveSwitchingOff) {
  Silent& s = GameObject::Create("s").AddComponent<Silent>();
  int fired = 0, steps = 0;
  s.ScheduleRepeating("tick", 0.015f, 0.02f, [&] { ++fired; });
  s.SetEnabled(false);  // timers run on awake components, enabled or not
  E().StepFrames(4);
  EXPECT_EQ(fired, 2);
  s.Cancel("tick");
  E().StepFrames(4);
  EXPECT_EQ(fired, 2);
  // Re-armed after the list let it go: it is picked up again.
  s.Schedule("once", 0, [&] { ++fired; });
  auto counting = [&]() -> Routine {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  };
  s.StartRoutine(counting());
  E().StepFrames(3);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(steps, 4);
  s.gameObject().SetActive(false);  // routines stop with their object
  E().StepFrames(2);
  s.gameObject().SetActive(true);
  E().StepFrames(2);
  EXPECT_EQ(steps, 4);
}

TEST_F(HookLists, LookUpsByTypeFindWhatAWalkOverTheScenesFinds) {
  GameObject& kept = GameObject::Create("kept");
  Box& keptBox = kept.AddComponent<Box>();
  DontDestroyOnLoad(kept);
  GameObject& first = GameObject::Create("first");
  first.AddComponent<Silent>();
  BigBox& big = first.AddComponent<BigBox>();
  Box& second = first.AddComponent<Box>();
  GameObject& hidden = GameObject::Create("hidden");
  Box& hiddenBox = hidden.AddComponent<Box>();
  hidden.SetActive(false);
  GameObject& doomed = GameObject::Create("doomed");
  doomed.AddComponent<Box>();
  Destroy(doomed);

  EXPECT_EQ(FindObjectOfType<Box>(), &big) << "active scene first; an object's first match";
  EXPECT_EQ(FindObjectsOfType<Box>(), (std::vector<Box*>{&big, &second, &keptBox}));
  EXPECT_EQ(FindObjectsOfType<Box>(true), (std::vector<Box*>{&big, &second, &hiddenBox, &keptBox}));
  EXPECT_EQ(FindObjectOfType<Shape>(), static_cast<Shape*>(&big));
  EXPECT_EQ(FindObjectOfType<BigBox>(), &big);

  Destroy(big);
  EXPECT_EQ(FindObjectOfType<Box>(), &second) << "a destroyed component answers no at once";
  E().Step(0.01f);
  EXPECT_EQ(FindObjectOfType<BigBox>(), nullptr);
  Destroy(first);
  E().Step(0.01f);
  EXPECT_EQ(FindObjectsOfType<Box>(true), (std::vector<Box*>{&hiddenBox, &keptBox}));
}

TEST_F(HookLists, TearDownKeepsTheOrderOfHooksAndWhatEachCanStillSee) {
  struct Watcher : Component {
    Ref<GameObject> earlier;
    std::string later;
    std::vector<std::string>* seen = nullptr;
    void OnDestroy() override {
      seen->push_back(gameObject().Name() + (earlier ? ":earlier-alive" : ":earlier-gone") +
                      (GameObject::Find(later) ? ":later-found" : ":later-missing"));
    }
  };
  std::vector<std::string> seen;
  SceneManager::Register("HookListsThree", [&](Scene& s) {
    GameObject* prev = nullptr;
    for (const char* name : {"r0", "r1", "r2"}) {
      GameObject& o = s.CreateObject(name);
      auto& w = o.AddComponent<Watcher>();
      w.earlier = Ref<GameObject>(prev);
      w.later = name == std::string("r0") ? "r1" : name == std::string("r1") ? "r2" : "none";
      w.seen = &seen;
      s.CreateObject("child", &o);
      prev = &o;
    }
  });
  SceneManager::Register("HookListsEmpty", [](Scene&) {});
  SceneManager::LoadScene("HookListsThree");
  E().Step(0.01f);
  SceneManager::LoadScene("HookListsEmpty");
  E().Step(0.01f);
  EXPECT_EQ(seen, (std::vector<std::string>{"r0:earlier-gone:later-found", "r1:earlier-gone:later-found",
                                            "r2:earlier-gone:later-missing"}));
  EXPECT_EQ(E().ActiveScene().Roots().size(), 0u);
  EXPECT_EQ(E().ActiveScene().ObjectCount(), 0u);
}
