/*
 * Steps an engine by hand and checks what its clocks drive: named timers, waiting routines, the
 * seeded random source, work posted from another thread and handles to destroyed components. Tests
 * compare a counter or log before and after a known number of frames. Timers and scaled waits
 * stand still at time scale 0, while unscaled waits go on.
 */
#include <set>
#include <thread>

#include "tests/engine/core/CoreFixture.h"

using namespace eng;

namespace {
struct Host : Component {};

class Clock : public CoreTest {
 protected:
  // Made on first use and kept, so repeated calls in a test reach the same timer owner, and tests
  // that never ask for it get no extra object.
  Host& host() {
    if (!host_) host_ = &GameObject::Create("host").AddComponent<Host>();
    return *host_;
  }
  Host* host_ = nullptr;
};
}  // namespace

TEST_F(Clock, TimerFiresOnceAfterDelayAndCancelByName) {
  int a = 0, b = 0;
  host().Schedule("a", 0.05f, [&] { ++a; });
  host().Schedule("b", 0.05f, [&] { ++b; });
  host().Cancel("b");
  EXPECT_TRUE(host().IsScheduled("a"));
  EXPECT_FALSE(host().IsScheduled("b"));
  // Frames are 0.01 s, so four reach 0.04 and six reach 0.06. Checking on either side of 0.05
  // avoids depending on how the fifth frame rounds.
  E().StepFrames(4);
  EXPECT_EQ(a, 0);
  E().StepFrames(2);
  EXPECT_EQ(a, 1);
  E().StepFrames(10);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(host().IsScheduled("a"));
}

TEST_F(Clock, TimerMayReArmItselfInsideItsCallback) {
  int fired = 0;
  // Re-arming uses the name that is firing, so the engine must not clear that name after the
  // callback returns, or the count would stop at 1.
  std::function<void()> tick = [&] {
    ++fired;
    if (fired < 3) host().Schedule("tick", 0.02f, tick);
  };
  host().Schedule("tick", 0.02f, tick);
  E().StepFrames(20);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(host().IsScheduled("tick"));
}

TEST_F(Clock, RepeatingTimerAndTimeScaleZero) {
  int n = 0;
  host().ScheduleRepeating("r", 0.1f, 0.1f, [&] { ++n; });
  E().StepSeconds(0.35f);
  EXPECT_EQ(n, 3);
  Time::SetTimeScale(0);
  E().StepSeconds(5);
  EXPECT_EQ(n, 3) << "timers run on the game clock";
  Time::SetTimeScale(1);
  // The clock stood at 0.35 when frozen; 0.1 more gives 0.45, which passes the fourth firing at
  // 0.4.
  E().StepSeconds(0.1f);
  EXPECT_EQ(n, 4);
  host().Cancel("r");
  E().StepSeconds(1);
  EXPECT_EQ(n, 4);
}

namespace {
struct Walker : Component {
  std::vector<std::string> log;
  Routine Scaled() {
    log.push_back("s0");
    co_await Wait(0.1f);
    log.push_back("s1");
  }
  Routine Unscaled() {
    co_await WaitUnscaled(0.1f);
    log.push_back("u1");
  }
  Routine UntilFlag(bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    log.push_back("until");
  }
  // Has no end of its own: it runs until it is stopped by id or its component is deactivated or
  // destroyed.
  Routine Forever() {
    for (;;) { co_await NextFrame(); log.push_back("tick"); }
  }
};
}  // namespace

TEST_F(Clock, RoutinesWaitOnTheirClocks) {
  Walker& w = GameObject::Create("w").AddComponent<Walker>();
  w.StartRoutine(w.Scaled());
  EXPECT_EQ(w.log, (std::vector<std::string>{"s0"})) << "runs at once to its first wait";
  Time::SetTimeScale(0);
  w.StartRoutine(w.Unscaled());
  E().StepSeconds(0.2f);
  EXPECT_EQ(w.log, (std::vector<std::string>{"s0", "u1"})) << "unscaled waits run at time scale 0";
  Time::SetTimeScale(1);
  E().StepSeconds(0.1f);
  EXPECT_EQ(w.log.back(), "s1");
  bool flag = false;
  w.StartRoutine(w.UntilFlag(&flag));
  E().StepFrames(3);
  EXPECT_NE(w.log.back(), "until");
  flag = true;
  E().StepFrames(1);
  EXPECT_EQ(w.log.back(), "until");
}

TEST_F(Clock, NextFrameResumesOncePerFrameAndRoutinesStopWithTheirComponent) {
  GameObject& o = GameObject::Create("w");
  Walker& w = o.AddComponent<Walker>();
  RoutineId id = w.StartRoutine(w.Forever());
  E().StepFrames(3);
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "tick"), 3);
  w.StopRoutine(id);
  E().StepFrames(3);
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "tick"), 3);
  w.StartRoutine(w.Forever());
  o.SetActive(false);
  E().StepFrames(2);
  EXPECT_EQ(w.RunningRoutines(), 0u) << "deactivation stops routines";
  o.SetActive(true);
  w.StartRoutine(w.Forever());
  Destroy(o);
  E().StepFrames(2);  // the frame is freed with the component; ASan would flag a use after free
}

TEST_F(Clock, RandomRangesAndSeeds) {
  Rng a(42), b(42), c(43);
  bool differs = false;
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int x = a.Range(0, 5);
    EXPECT_EQ(x, b.Range(0, 5));
    differs |= x != c.Range(0, 5);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 5) << "integer ranges exclude the upper bound";
    seen.insert(x);
    float f = a.Range(1.f, 2.f);
    // Thrown away to keep b in step with a, which has just drawn a float; otherwise the next
    // integers would differ.
    b.Range(1.f, 2.f);
    ASSERT_GE(f, 1.f);
    ASSERT_LE(f, 2.f);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(-3, -2), -3);
  Rng ends(1);
  float lo = 1, hi = 0;
  // With 200000 even draws, about 20 should land within 1e-4 of each end.
  for (int i = 0; i < 200000; ++i) { float v = ends.Value(); lo = std::min(lo, v); hi = std::max(hi, v); }
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1 - 1e-4f);
}

TEST_F(Clock, MainThreadQueueRunsPostsAtEndOfFrame) {
  int ran = 0;
  std::thread t([&] { E().MainThread().Post([&] { ++ran; }); });
  // Joining first means the post is already queued when the count is checked, so 0 shows that it
  // waits for the step.
  t.join();
  EXPECT_EQ(ran, 0);
  E().Step(0.01f);
  EXPECT_EQ(ran, 1);
}

TEST_F(Clock, RefsNullAfterComponentDestroy) {
  GameObject& o = GameObject::Create("o");
  Ref<Host> r(o.AddComponent<Host>());
  Ref<Component> base = r;
  Destroy(*r);
  E().Step(0.01f);
  EXPECT_FALSE(r);
  EXPECT_FALSE(base);
  EXPECT_EQ(o.GetComponent<Host>(), nullptr);
}
