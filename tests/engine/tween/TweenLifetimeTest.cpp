// How tweens end: Complete, Kill, a destroyed target, and callbacks that change the tween list under it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace eng;

// At 0.01 s a frame the default slide takes 25 frames from x = -2000 to 0, or 80 units a frame.
// The base class is built before these members, so the engine exists by the time panel is created.
class TweenLifetime : public TweenTest {
 protected:
  GameObject& panel = GameObject::Create("panel");
  int completions = 0;
  int updates = 0;
  Tween Slide(float toX = 0, float duration = 0.25f) {
    return Tweens::AnchorPosX(panel, toX, duration).SetEase(Ease::Linear)
        .OnUpdate([this] { ++updates; })
        .OnComplete([this] { ++completions; });
  }
  float X() const { return panel.rect.anchoredPosition.x; }
  void SetUp() override { panel.rect.anchoredPosition = {-2000, 0}; }
};

TEST_F(TweenLifetime, CompleteJumpsToTheEndOfTheFinalLoopAndFiresOnce) {
  struct Case { const char* name; int loops; LoopType type; float delay; int framesFirst; float end; };
  // A loop is 25 frames, so the rows that run 30 frames first are five frames into their second
  // loop and heading back to -2000. Complete must still land where the last loop ends: 0 after
  // three loops, -2000 after two, and 0 for a loop without end.
  const Case cases[] = {
      {"mid-run", 1, LoopType::Restart, 0, 10, 0},
      {"during its delay", 1, LoopType::Restart, 1, 10, 0},
      {"before its first step", 1, LoopType::Restart, 0, 0, 0},
      {"even yoyo ends at the start", 2, LoopType::Yoyo, 0, 10, -2000},
      {"odd yoyo", 3, LoopType::Yoyo, 0, 30, 0},
      {"forever loop ends at its end value", -1, LoopType::Yoyo, 0, 30, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    panel.rect.anchoredPosition = {-2000, 0};
    completions = 0;
    Tween t = Slide().SetLoops(c.loops, c.type).SetDelay(c.delay);
    Frames(c.framesFirst);
    t.Complete();
    EXPECT_EQ(X(), c.end);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // On an ended handle both calls do nothing. The 30 further frames would show up a tween that
    // was still being stepped.
    t.Complete();
    t.Kill(true);
    Frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(X(), c.end);
  }
}

TEST_F(TweenLifetime, KillStopsWhereItIsWithNoCallback) {
  Tween t = Slide();
  Frames(10);
  // Ten of 25 frames leave x near -1200, well away from both ends, so a jump to either would show.
  float at = X();
  int updatesBefore = updates;
  t.Kill();
  Frames(30);
  EXPECT_EQ(X(), at);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Running(), 0u);

  // No frame is stepped for this tween, so x can reach 500 only through the completing kill.
  Tween u = Slide(500);
  u.Kill(true);  // kill-and-complete is Complete
  EXPECT_EQ(X(), 500);
  EXPECT_EQ(completions, 1);
}

// Each round binds tweens to an object and to one component on it, then destroys one of the two.
// Tweens on the destroyed target end without a completion call, and destroying the object ends its
// component's tween as well.
TEST_F(TweenLifetime, DestroyedTargetEndsItsTweensSilently) {
  struct Case { const char* name; bool destroyComponent; };
  for (const Case& c : {Case{"object destroyed", false}, Case{"component destroyed", true}}) {
    SCOPED_TRACE(c.name);
    GameObject& o = GameObject::Create("toast");
    Component& label = o.AddComponent<Component>();
    float value = 0;
    int objectCalls = 0, objectDone = 0, labelCalls = 0;
    Tween onObject = Tweens::Scale(o, 2, 1).OnUpdate([&] { ++objectCalls; }).OnComplete([&] { ++objectDone; });
    Tween onLabel = Tweens::Float(label, 0, 1, 1, [&](float v) { value = v; })
                        .OnUpdate([&] { ++labelCalls; })
                        .OnComplete([&] { ++labelCalls; });
    float objectValue = 0;
    Tweens::Float(o, 0, 1, 1, [&](float v) { objectValue = v; });
    Tween unbound = Tweens::Float(nullptr, 0, 1, 0.5f, [](float) {});
    Frames(10);
    // Zeroed so that the later checks count only calls made after the destroy; the first ten
    // frames have already raised both.
    objectCalls = labelCalls = 0;
    if (c.destroyComponent) Destroy(label); else Destroy(o);
    // Gone at once, not at the end of the frame: a setter never writes into a dying object.
    EXPECT_FALSE(onLabel.IsActive());
    EXPECT_EQ(onObject.IsActive(), c.destroyComponent);
    float valueAtDestroy = value;
    float objectValueAtDestroy = objectValue;
    Frames(1);  // a destroyed object is torn down only at the end of this frame, after the tween phase
    EXPECT_EQ(value, valueAtDestroy);
    // With only the component gone this tween keeps running, so its value is free to change.
    if (!c.destroyComponent) {
      EXPECT_EQ(objectValue, objectValueAtDestroy);
    }
    onLabel.Complete();  // completing a tween whose target is gone does nothing
    // Long enough for the 1 s and 0.5 s tweens to end, so no callback still refers to this round's
    // locals when they go out of scope.
    Frames(200);
    EXPECT_EQ(value, valueAtDestroy);
    EXPECT_EQ(labelCalls, 0);
    // A component's death leaves the object's own tween running to its end.
    EXPECT_EQ(objectCalls > 0, c.destroyComponent);
    EXPECT_EQ(objectDone, c.destroyComponent ? 1 : 0);
    EXPECT_FALSE(unbound.IsActive());  // finished on its own: no target, nothing to lose
    if (c.destroyComponent) Destroy(o);
    Frames(1);
  }
  EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenLifetime, KillAllCoversAnObjectAndItsComponentsOnly) {
  GameObject& other = GameObject::Create("other");
  Component& part = panel.AddComponent<Component>();
  Tween a = Slide();
  Tween b = Tweens::Float(part, 0, 1, 1, [](float) {});
  Tween c = Tweens::Scale(other, 2, 1);
  // Only b is bound to the component; killing by component leaves the slide on the object alone.
  EXPECT_EQ(Tweens::KillAll(part), 1);
  EXPECT_FALSE(b.IsActive());
  EXPECT_TRUE(a.IsActive());
  Tween b2 = Tweens::Float(part, 0, 1, 1, [](float) {});
  // Counts a and b2, since an object's tweens include those of its components.
  EXPECT_EQ(Tweens::KillAll(panel), 2);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b2.IsActive());
  EXPECT_TRUE(c.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::KillAll(nullptr), 0);

  Slide(7);
  // The second argument completes the tween instead of dropping it, so x jumps to 7 and the
  // slide's callback runs.
  EXPECT_EQ(Tweens::KillAll(panel, true), 1);
  EXPECT_EQ(X(), 7);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenLifetime, CallbacksMayCreateKillAndCompleteTweensIncludingTheirOwn) {
  // Gold counter: a new coin completes the running counter, then starts the next one from its end.
  float shown = 0, counted = 0;
  Tween counter;
  auto coin = [&](float total) {
    // Complete runs the old counter's callback before it returns, so counted is already 10 when
    // the next tween takes it as its start. In the other order the second count would begin at 0.
    if (counter.IsActive()) counter.Complete();
    // The completion callback copies total because the parameter is gone by the time the tween
    // ends; shown and counted are locals of the test and may be held by reference.
    counter = Tweens::Float(panel, counted, total, 0.25f, [&](float v) { shown = v; }).SetEase(Ease::Linear)
                  .OnComplete([&, total] { counted = total; });
  };
  coin(10);
  // Five of 25 frames, so shown is near 2 when the next coin forces it to 10.
  Frames(5);
  coin(20);
  EXPECT_EQ(counted, 10);
  EXPECT_EQ(shown, 10);
  Frames(25);
  EXPECT_EQ(shown, 20);
  EXPECT_EQ(counted, 20);

  // Chains from OnComplete: the overlay slides in, then out, then destroys itself.
  Ref<GameObject> alive(panel);
  // Starts at a value the slide does not end on, so a callback that never ran would show.
  float xWhenClosed = 1;
  // The inner tween is made inside the outer one's completion on frame 10 and must not move in
  // that same frame, so x is still exactly 0 there. It then has ten frames of its own to reach
  // -2000.
  Slide(0, 0.1f).OnComplete([&] {
    Tweens::AnchorPosX(panel, -2000, 0.1f).OnComplete([&] {
      xWhenClosed = X();
      Destroy(panel);
    });
  });
  Frames(10);
  EXPECT_EQ(X(), 0);
  Frames(10);
  EXPECT_EQ(xWhenClosed, -2000);
  EXPECT_FALSE(alive);

  // Self-kill, self-complete, killing a neighbour and KillAll from inside callbacks.
  GameObject& o = GameObject::Create("o");
  int selfKillDone = 0, selfCompleteDone = 0, neighbourDone = 0, spawned = 0;
  // Declared before the tweens are made because the callbacks use these handles by reference; they
  // run in later frames, after the assignments.
  Tween selfKill, selfComplete, neighbour;
  selfKill = Tweens::MoveX(o, 1, 1).OnUpdate([&] { selfKill.Kill(); }).OnComplete([&] { ++selfKillDone; });
  selfComplete = Tweens::MoveY(o, 1, 1).OnUpdate([&] { selfComplete.Complete(); })
                     .OnComplete([&] { ++selfCompleteDone; });
  int dropperUpdates = 0;
  Tween dropper = Tweens::Float(nullptr, 0, 1, 1, [](float) {});
  dropper.OnUpdate([&] {
    ++dropperUpdates;
    // The callback is replaced while it is running, so the callable has to stay alive until it
    // returns. The tween goes on without it: after 30 of its 100 frames it is active with one
    // update counted.
    dropper.OnUpdate(nullptr);  // dropping its own running callback
  });
  neighbour = Tweens::Scale(o, 3, 1).OnComplete([&] { ++neighbourDone; });
  // Each update adds 50 tweens while the tweens are being stepped, so the stepping has to bear a
  // list that grows under it. A rotation lasts five frames, and the first completion kills the
  // rest before their callbacks can count.
  Tweens::Float(nullptr, 0, 1, 0.02f, [](float) {}).OnUpdate([&] {
    neighbour.Kill();
    for (int i = 0; i < 50; ++i) Tweens::Rotate(o, 90, 0.05f).OnComplete([&] { ++spawned; Tweens::KillAll(o); });
  });
  Frames(30);
  EXPECT_EQ(selfKillDone, 0);
  EXPECT_EQ(selfCompleteDone, 1);
  EXPECT_EQ(neighbourDone, 0);
  EXPECT_EQ(spawned, 1);  // the first to finish kills the other hundred still alive
  EXPECT_TRUE(dropper.IsActive());
  EXPECT_EQ(dropperUpdates, 1);
  // Bound to no object, so KillAll on o passed it by and it has to be killed by hand.
  dropper.Kill();
  EXPECT_EQ(Running(), 0u);
}

// A bad duration or speed gives a tween that ends on its first step: the end value is written and
// the completion is called, so code that waits for the callback goes on.
TEST_F(TweenLifetime, BadInputIsLoggedAndNeverStrandsAWaitingCaller) {
  LogCapture log;
  struct Case { const char* name; std::function<Tween()> start; float end; };
  const Case cases[] = {
      {"negative duration", [this] { return Slide(5, -1); }, 5},
      {"NaN duration", [this] { return Slide(5, NAN); }, 5},
      {"zero speed", [this] { return Slide(5, 0).SetSpeedBased(); }, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    panel.rect.anchoredPosition = {-2000, 0};
    completions = 0;
    // The returned handle is dropped at once; the tween runs without it.
    c.start();
    Frames(1);
    EXPECT_EQ(X(), c.end);
    EXPECT_EQ(completions, 1);
  }
  // With no setter there is nothing to drive, so the handle comes back inactive.
  EXPECT_FALSE(Tweens::Float(nullptr, 0, 1, 1, nullptr).IsActive());
  // A negative jump count still lands on the target after its ten frames.
  Tweens::Jump(panel, {1, 1}, 2, -3, 0.1f);
  Frames(10);
  EXPECT_EQ(panel.transform.Position(), (Vec2{1, 1}));
  EXPECT_TRUE(log.Contains("duration"));
  EXPECT_TRUE(log.Contains("speed"));
  EXPECT_TRUE(log.Contains("setter"));
  EXPECT_TRUE(log.Contains("jumps"));
}

// Uses no fixture, because the test itself decides when the engine is built and destroyed.
TEST(TweenHandle, OutlivesTheEngineAndIsInertWithoutOne) {
  Tween kept;
  {
    Engine engine;
    GameObject& o = GameObject::Create("o");
    kept = Tweens::Scale(o, 2, 1).OnComplete([] { FAIL() << "no completion after shutdown"; });
    // Three of 100 frames, so the engine goes down with the tween still running.
    engine.StepFrames(3);
  }
  EXPECT_FALSE(kept.IsActive());
  kept.SetEase(Ease::OutBack).SetLoops(2).OnComplete([] {});
  kept.Complete();
  kept.Kill();

  LogCapture log;
  EXPECT_FALSE(Tweens::Float(nullptr, 0, 1, 1, [](float) {}).IsActive());
  EXPECT_TRUE(log.Contains("no engine"));
  EXPECT_EQ(Tweens::KillAll(nullptr), 0);
}

// An unbound tween has no object to tie it to, so the scene change ends it, while the one on
// keeper lives on with its object. The slide ends with the old scene and its completion is not
// called.
TEST_F(TweenLifetime, SceneChangeEndsUnboundTweensAndKeepsPersistentOnes) {
  SceneManager::Register("TweenNextScene", [](Scene&) {});
  GameObject& keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  Tween unbound = Tweens::Float(nullptr, 0, 1, 1, [](float) {});
  Tween onKeeper = Tweens::Scale(keeper, 2, 1);
  Tween onPanel = Slide();
  SceneManager::LoadScene("TweenNextScene");
  Frames(1);
  EXPECT_FALSE(unbound.IsActive());
  EXPECT_FALSE(onPanel.IsActive());
  EXPECT_TRUE(onKeeper.IsActive());
  EXPECT_EQ(completions, 0);
}
