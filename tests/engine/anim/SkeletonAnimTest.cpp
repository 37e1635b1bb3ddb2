/*
 * Steps an engine by hand and compares the notices a skeleton figure gives out with the exact
 * sequence its animation data calls for. Skeleton JSON is registered under a "skeletons/" key, a
 * SkeletonAnim loads it by the rest of that path, and a NoticeLog on the same object records what
 * arrives. Notices come out during Engine::Step, so a test sets an animation, steps, and then
 * reads the log. The later tests turn to the data itself: repair of bad values, inheritance
 * through "extends", and parses kept from one engine to the next.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationService.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GameTestBase.h"

using namespace eng;

namespace {
using Seen = std::vector<std::string>;

// Writes every notice its object gets as "event" names and "<anim>!" for a complete.
class NoticeLog : public Component {
 public:
  // Grows for as long as the object lives and is not cleared when another animation starts, so an
  // expected list also holds the notices of earlier plays.
  Seen seen;
  void OnAnimationEvent(SkeletonAnim&, const std::string& name) override { seen.push_back(name); }
  // The "!" keeps a completion apart from an event of the same name: the fixture file's "attack"
  // animation has an event called "attack" too.
  void OnAnimationComplete(SkeletonAnim&, const std::string& name) override { seen.push_back(name + "!"); }
};

// "swing" loops through four events, one at each end; "once" is a one-shot with an event at its end.
const char* kFighter = R"({
  "figure": {"kind": "beast", "body": [0.5, 0.25, 1], "width": 1.2, "weapon": "claw"},
  "skins": ["default", "set 1", "set 2"],
  "defaultSkin": "set 1",
  "animations": {
    "swing": {"duration": 1.0, "events": [{"name": "c", "time": 1.0}, {"name": "a", "time": 0.2},
                                          {"name": "z", "time": 0}, {"name": "b", "time": 0.5}]},
    "once":  {"duration": 0.5, "events": [{"name": "hit", "time": 0.25}, {"name": "end", "time": 0.5}]},
    "idle":  {"duration": 2.0, "events": [{"name": "blink", "time": 0.1}]},
    "chain": {"duration": 1.0, "events": [{"name": "chuyen", "time": 0.2}, {"name": "late", "time": 0.6}]}
  }
})";

class AnimTest : public EngineTestBase {
 protected:
  AnimTest() : EngineTestBase(0.1f) {
    Assets::RegisterData("skeletons/test/Fighter", nlohmann::json::parse(kFighter));
  }
  // A figure with the fighter data and a NoticeLog beside it.
  SkeletonAnim& Figure(const std::string& name = "fighter") {
    GameObject& o = GameObject::Create(name);
    SkeletonAnim& a = o.AddComponent<SkeletonAnim>();
    a.SetSkeletonData("test/Fighter");
    o.AddComponent<NoticeLog>();
    return a;
  }
  // The reference points into the component, so it must not be used after the object is destroyed.
  // With two logs on one object this finds the first one added.
  static Seen& Log(SkeletonAnim& a) { return a.GetComponent<NoticeLog>()->seen; }
  // Runs frames of `frame` seconds until `total` seconds have passed.
  void Run(float frame, float total) {
    // Rounded, not truncated, because a float quotient that lands just below a whole number would
    // lose a frame. For example, 2.7 s in frames of 0.05 s is 54 steps.
    int frames = static_cast<int>(std::lround(total / frame));
    for (int i = 0; i < frames; ++i) engine_.Step(frame);
  }
};
}  // namespace

TEST_F(AnimTest, LoopDeliversEveryEventOncePerLoopInOrderWhateverTheFrameLength) {
  // 2.7 s of "swing": two whole loops and 0.7 s of a third.
  const Seen expected{"z", "a", "b", "c", "swing!", "z", "a", "b", "c", "swing!", "z", "a", "b"};
  // The lengths run from 162 short frames down to a single one. At 0.9 the loop ends fall inside
  // the second and third frames, and at 2.7 one frame crosses both ends and must still give out
  // all 13 notices in order. At a loop's end "c" (time 1.0) and the completion come before the
  // next loop's "z" (time 0).
  for (float frame : {1.f / 60, 0.05f, 0.1f, 0.3f, 0.9f, 2.7f}) {
    SCOPED_TRACE(frame);
    SkeletonAnim& a = Figure();
    Seen viaSignal;
    a.onEvent.Add([&](SkeletonAnim&, const std::string& n) { viaSignal.push_back(n); });
    a.onComplete.Add([&](SkeletonAnim&, const std::string& n) { viaSignal.push_back(n + "!"); });
    ASSERT_TRUE(a.SetAnimation(0, "swing", true));
    Run(frame, 2.7f);
    EXPECT_EQ(Log(a), expected);
    EXPECT_EQ(viaSignal, expected) << "listeners elsewhere hear the same notices";
    EXPECT_EQ(a.CompletedLoops(), 2);
    // 2.7 s less two loops of 1 s leaves 0.7. The tolerance covers the rounding that adds up over
    // many small frames.
    EXPECT_NEAR(a.NormalizedTime(), 0.7f, 1e-3f);
    // Each frame length gets a fresh figure. The zero-length step lets the engine carry out the
    // removal without moving time on.
    Destroy(a.gameObject());
    engine_.Step(0);
  }
}

TEST_F(AnimTest, OneShotCompletesOnceAndHoldsItsLastFrame) {
  SkeletonAnim& a = Figure();
  a.SetAnimation(0, "once", false);
  // Twenty frames, 2 s in all, for a clip of 0.5 s: the 1.5 s left over must bring neither a
  // second completion nor a repeated event.
  Run(0.1f, 2);
  EXPECT_EQ(Log(a), (Seen{"hit", "end", "once!"}));
  EXPECT_TRUE(a.IsComplete());
  EXPECT_EQ(a.AnimationName(), "once") << "a finished one-shot is still the current animation";
  EXPECT_FLOAT_EQ(a.NormalizedTime(), 1);
  // Starting it again plays it again from the start.
  a.SetAnimation(0, "once", false);
  // Twice the clip's length again. Setting the same name anew rewinds it, so the log holds two
  // full plays.
  Run(0.1f, 1);
  EXPECT_EQ(Log(a), (Seen{"hit", "end", "once!", "hit", "end", "once!"}));
}

// A handler may change the animation while notices are being given out. The rest of the old
// animation's notices are then dropped, and the new one takes nothing from the time left in that
// frame.
TEST_F(AnimTest, HandlerThatStartsAnotherAnimationEndsTheOldOnesNotices) {
  SkeletonAnim& a = Figure();
  // Like the combo: on "chuyen" go to the next step at once.
  a.onEvent.Add([](SkeletonAnim& s, const std::string& n) {
    if (n == "chuyen") s.SetAnimation(0, "once", false);
  });
  // Like the fighters: at the end of a one-shot, go back to idle.
  a.onComplete.Add([](SkeletonAnim& s, const std::string& n) {
    if (n == "once") s.SetAnimation(0, "idle", true);
  });
  a.SetAnimation(0, "chain", false);
  // "chuyen" comes at 0.2 s and switches to "once". Without the cut-off, "late" at 0.6 s and
  // "chain!" at 1 s would follow in the same 5 s frame, and the time left over would run "once" to
  // its end.
  engine_.Step(5);  // one very long frame
  EXPECT_EQ(Log(a), (Seen{"chuyen"})) << "nothing more of 'chain' in that frame, and 'once' starts next frame";
  // 0.6 s is enough for the whole of "once" (0.5 s), whose completion starts "idle". The remaining
  // 0.1 s is not passed on, so "blink" waits for the next step.
  engine_.Step(0.6f);
  EXPECT_EQ(Log(a), (Seen{"chuyen", "hit", "end", "once!"}));
  EXPECT_EQ(a.AnimationName(), "idle");
  engine_.Step(0.2f);
  EXPECT_EQ(Log(a).back(), "blink");
}

// Three figures play the same one-shot in one engine, so the differences come from their clocks
// alone: one at double speed, one on unscaled time and one on the game's clock.
TEST_F(AnimTest, TimeScalesAndClocks) {
  SkeletonAnim& fast = Figure("fast");
  fast.SetTimeScale(2);
  fast.SetAnimation(0, "once", false);
  SkeletonAnim& real = Figure("real");
  real.unscaledTime = true;
  real.SetAnimation(0, "once", false);
  SkeletonAnim& game = Figure("game");
  game.SetAnimation(0, "once", false);

  // At double speed 0.26 s counts as 0.52 s, past the clip's end at 0.5 s. At normal speed it just
  // passes "hit" at 0.25 s.
  engine_.Step(0.26f);
  EXPECT_EQ(Log(fast), (Seen{"hit", "end", "once!"}));
  EXPECT_EQ(Log(game), (Seen{"hit"}));
  Time::SetTimeScale(0);
  engine_.Step(1);
  EXPECT_EQ(Log(game), (Seen{"hit"})) << "a paused game clock holds the figure";
  EXPECT_EQ(Log(real), (Seen{"hit", "end", "once!"})) << "a figure on the real clock runs on";
}

TEST_F(AnimTest, NoticesReachEnabledComponentsOfLiveObjectsOnly) {
  SkeletonAnim& a = Figure();
  // A second log on the same object, switched off. That it stays empty while the first one fills
  // shows that notices are checked per component, not per object.
  NoticeLog& off = a.gameObject().AddComponent<NoticeLog>();
  off.SetEnabled(false);
  a.SetAnimation(0, "swing", true);
  engine_.Step(0.3f);
  EXPECT_EQ(Log(a), (Seen{"z", "a"}));
  EXPECT_TRUE(off.seen.empty());

  // An object that removes itself on an event hears nothing more, even in the same long frame.
  Seen heard;
  // Subscribed at 0.3 s into the loop, so the first event it can hear is "b" at 0.5 s.
  a.onEvent.Add([&](SkeletonAnim& s, const std::string& n) {
    heard.push_back(n);
    if (n == "b") Destroy(s.gameObject());
  });
  // A Ref can be asked whether its target still exists, while the plain reference `a` must not be
  // touched after the next step.
  Ref<SkeletonAnim> gone(a);
  // 3 s would cover about three more loops, but the walk through the events stops when the handler
  // destroys the object at "b".
  engine_.Step(3);
  EXPECT_EQ(heard, (Seen{"b"}));
  EXPECT_FALSE(gone);

  SkeletonAnim& hidden = Figure("hidden");
  hidden.SetAnimation(0, "swing", true);
  hidden.gameObject().SetActive(false);
  engine_.Step(2);
  EXPECT_TRUE(Log(hidden).empty()) << "inactive figures do not animate";
  hidden.gameObject().SetActive(true);
  // 0.25 s after being shown again the figure gives "z" (time 0) and "a" (time 0.2). Had the 2
  // hidden seconds counted, its position would be 2.25 s and "z" and "a" would have come several
  // times.
  engine_.Step(0.25f);
  EXPECT_EQ(Log(hidden), (Seen{"z", "a"})) << "and carry on where they were";
}

// A failed request has two outcomes here: an unknown animation clears the one that was set, while
// an unknown skin leaves the current skin in place.
TEST_F(AnimTest, BadNamesAreLoggedAndNothingPlays) {
  LogCapture log;
  SkeletonAnim& a = Figure();
  a.SetAnimation(0, "swing", true);
  // "swing" was set but not yet stepped, so its event at time 0 has not been given out. The empty
  // log after the 2 s step shows that the failed call really took it off.
  EXPECT_FALSE(a.SetAnimation(0, "jump3", true));
  EXPECT_EQ(a.AnimationName(), "");
  EXPECT_FALSE(a.IsPlaying());
  engine_.Step(2);
  EXPECT_TRUE(Log(a).empty());
  EXPECT_TRUE(log.Contains("has no animation 'jump3'"));

  EXPECT_FALSE(a.SetSkin("set 9"));
  EXPECT_EQ(a.Skin(), "set 1");
  EXPECT_TRUE(log.Contains("has no skin 'set 9'"));

  EXPECT_FALSE(a.SetAnimation(1, "swing", true)) << "only track 0";

  GameObject& o = GameObject::Create("nodata");
  SkeletonAnim& none = o.AddComponent<SkeletonAnim>();
  EXPECT_FALSE(none.SetSkeletonData("Enemies/NoSuchThing"));
  EXPECT_FALSE(none.SetAnimation(0, "run", true));
  engine_.Step(1);
  EXPECT_TRUE(log.Contains("skeleton data 'Enemies/NoSuchThing' not found"));
  EXPECT_EQ(none.Figure().kind, "humanoid") << "a default figure to draw";
}

TEST_F(AnimTest, LookAndReinitialiseAfterTheDataIsReplaced) {
  SkeletonAnim& a = Figure();
  EXPECT_EQ(a.Skin(), "set 1") << "the data's default skin";
  EXPECT_EQ(a.Figure().kind, "beast");
  EXPECT_EQ(a.Figure().weapon, "claw");
  EXPECT_FLOAT_EQ(a.Figure().body.g, 0.25f);
  a.SetTint({1, 0, 0, 1});
  a.SetAlpha(0.7f);
  a.SetFlipX(true);
  EXPECT_EQ(a.Tint(), (Color{1, 0, 0, 0.7f}));
  // Values outside the range are clamped, 2 to 1 and -1 to 0. The NAN alpha becomes 1, and does
  // not fall back to the 0.7 set before.
  a.SetTint({2, -1, 0.5f, NAN});
  EXPECT_EQ(a.Tint(), (Color{1, 0, 0.5f, 1})) << "colours stay in 0..1";
  EXPECT_EQ(a.TintAge(), 0) << "a new tint colour starts the drawer's hit flash";
  // Starts from the alpha of 1 that the NAN left behind, so the fade really moves. It lasts 0.2 s
  // and the 0.3 s step carries it past its end.
  Tweens::Fade(a, 0.7f, 0.2f).SetEase(Ease::Linear);  // the ghost look
  engine_.Step(0.3f);
  EXPECT_NEAR(a.Alpha(), 0.7f, 1e-4f);
  EXPECT_EQ(a.Tint().b, 0.5f);
  EXPECT_GT(a.TintAge(), 0.25f) << "fading keeps the colour: no new flash";

  int completes = 0;
  a.onComplete.Add([&](SkeletonAnim&, const std::string&) { ++completes; });
  // Set but not stepped before the data is replaced, so "once" adds nothing to the log or to the
  // count below.
  a.SetAnimation(0, "once", false);
  // The pet's way: replace the data, then it starts over with its own skin and starting animation.
  a.startingAnimation = "attack";
  // The starting fields must be filled in before SetSkeletonData, which reads them as it starts
  // the figure over.
  a.startingLoop = true;
  a.initialSkin = "set 2";
  ASSERT_TRUE(a.SetSkeletonData("test_fixture"));  // content/skeletons/test_fixture.json
  EXPECT_EQ(a.DataPath(), "test_fixture");
  EXPECT_EQ(a.AnimationName(), "attack");
  EXPECT_TRUE(a.Loop());
  EXPECT_EQ(a.Skin(), "set 2");
  EXPECT_EQ(a.Figure().weapon, "axe") << "the skin's figure override";
  EXPECT_EQ(a.Figure().accent, Color::Hex(0xff0000));
  EXPECT_FLOAT_EQ(a.Figure().height, 1.7f);
  EXPECT_TRUE(a.FlipX()) << "mirroring and tint are kept";
  engine_.Step(0.8f);
  EXPECT_EQ(Log(a), (Seen{"attack", "chuyen", "attack!"})) << "events sorted by time";
  EXPECT_EQ(completes, 1) << "listeners stay subscribed";
  a.SetToSetupPose();
  EXPECT_FALSE(a.IsPlaying());
}

// Faults in a file are logged and repaired entry by entry, so one bad value does not cost the
// whole skeleton.
TEST_F(AnimTest, DataParsingRepairsWhatItCanAndInherits) {
  LogCapture log;
  Assets::RegisterData("skeletons/test/Base", nlohmann::json::parse(R"({
    "figure": {"body": "#102030", "weapon": "gun"},
    "animations": {"idle": {"duration": 1}, "run": {"duration": 0.6}}
  })"));
  // The child replaces "run", adds "flash" and takes "idle" and the body colour from its base. Its
  // faults are a negative width, an event at 9 s in a clip of 0.4 s, an event without a usable
  // name or time, and a duration of zero.
  Assets::RegisterData("skeletons/test/Child", nlohmann::json::parse(R"({
    "extends": "test/Base",
    "figure": {"weapon": "bow", "width": -3},
    "animations": {"run": {"duration": 0.4, "events": [{"name": "late", "time": 9}, {"name": 5}]},
                   "flash": {"duration": 0}}
  })"));
  // Two files that extend each other. Loading either must come to an end instead of following the
  // chain forever.
  Assets::RegisterData("skeletons/test/LoopA", nlohmann::json::parse(R"({"extends": "test/LoopB", "animations": {}})"));
  Assets::RegisterData("skeletons/test/LoopB", nlohmann::json::parse(R"({"extends": "test/LoopA", "animations": {}})"));

  auto& svc = AnimationService::Get();
  auto child = svc.Load("test/Child");
  ASSERT_TRUE(child);
  EXPECT_EQ(child->Figure().weapon, "bow");
  EXPECT_EQ(child->Figure().body, Color::Hex(0x102030)) << "inherited";
  EXPECT_FLOAT_EQ(child->Figure().width, 0.8f) << "a bad width keeps the default";
  ASSERT_TRUE(child->FindAnimation("idle")) << "inherited";
  const SkeletonAnimation* run = child->FindAnimation("run");
  ASSERT_TRUE(run);
  EXPECT_FLOAT_EQ(run->duration, 0.4f) << "overridden";
  ASSERT_EQ(run->events.size(), 1u);
  EXPECT_FLOAT_EQ(run->events[0].time, 0.4f) << "moved to the end";
  EXPECT_GT(child->FindAnimation("flash")->duration, 0) << "no zero-length animations";
  EXPECT_TRUE(log.Contains("outside the animation"));
  EXPECT_TRUE(log.Contains("needs a name and a time"));
  EXPECT_EQ(svc.Load("test/Child"), child) << "parsed once per engine";

  // Passes whether the load gives nothing or gives data without "idle": what counts is that it
  // returns and that the fault is logged.
  EXPECT_FALSE(svc.Load("test/LoopA") && svc.Load("test/LoopA")->FindAnimation("idle"));
  EXPECT_TRUE(log.Contains("extends itself"));
  // An array at the top level cannot be repaired into a skeleton, so the load gives null.
  Assets::RegisterData("skeletons/test/Broken", nlohmann::json::array({1, 2}));
  EXPECT_FALSE(svc.Load("test/Broken"));
}

// One parse serves the engines that follow (the balance run makes one per stage) until the item is registered
// again; a parse made while a base it extends was missing stays with its engine.
TEST(AnimationServiceShared, LaterEnginesReuseAParseUntilTheDataChanges) {
  Assets::RegisterData("skeletons/test/Shared", nlohmann::json::parse(R"({"animations": {"idle": {"duration": 1}}})"));
  Assets::RegisterData("skeletons/test/Orphan", nlohmann::json::parse(R"({"extends": "test/Gone", "animations": {}})"));
  // Held beyond the engines' lives on purpose: while these pointers keep the old parses alive,
  // their addresses cannot be reused, so an unequal pointer really means another parse.
  std::shared_ptr<const SkeletonData> first, orphan;
  {
    Engine engine;
    first = AnimationService::Get().Load("test/Shared");
    orphan = AnimationService::Get().Load("test/Orphan");
  }
  ASSERT_TRUE(first && orphan);
  {
    Engine engine;
    EXPECT_EQ(AnimationService::Get().Load("test/Shared"), first) << "not parsed again";
    EXPECT_NE(AnimationService::Get().Load("test/Orphan"), orphan) << "made without its base";
  }
  // Registering the item again is what makes the kept parse out of date. The engine made next has
  // to read "run" where the old data had "idle".
  Assets::RegisterData("skeletons/test/Shared", nlohmann::json::parse(R"({"animations": {"run": {"duration": 1}}})"));
  Engine engine;
  auto changed = AnimationService::Get().Load("test/Shared");
  ASSERT_TRUE(changed);
  EXPECT_TRUE(changed->FindAnimation("run")) << "the new item, not the kept parse";
  EXPECT_FALSE(changed->FindAnimation("idle"));
  AnimationService::Get().Forget("test/Shared");
  EXPECT_NE(AnimationService::Get().Load("test/Shared"), changed) << "Forget drops the kept parse too";
}
