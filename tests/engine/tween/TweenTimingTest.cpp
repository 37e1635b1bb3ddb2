// When tweens move: loops, delay, the unscaled clock, and their place in the frame.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace eng;

class TweenTiming : public TweenTest {
 protected:
  // A linear float tween 0 -> 1 over 0.1 s (10 frames), recording every value and the completion frame.
  struct Probe {
    std::vector<float> values;
    int completedAtFrame = -1;
    int completions = 0;
  };
  Tween Run(Probe& p, float duration = 0.1f) {
    return Tweens::Float(nullptr, 0, 1, duration, [&p](float v) { p.values.push_back(v); })
        .SetEase(Ease::Linear)
        .OnComplete([&p] {
          ++p.completions;
          p.completedAtFrame = static_cast<int>(Time::FrameCount());
        });
  }
};

TEST_F(TweenTiming, LoopsRestartOrGoBackAndForthAndEndOnTheRightValue) {
  struct Case { int loops; LoopType type; float endValue; int endFrame; float atFrame15; };
  const Case cases[] = {
      {1, LoopType::Restart, 1, 10, 1},
      {2, LoopType::Restart, 1, 20, 0.5f},
      {2, LoopType::Yoyo, 0, 20, 0.5f},  // there and back: ends where it began
      {3, LoopType::Yoyo, 1, 30, 0.5f},
      {4, LoopType::Yoyo, 0, 40, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
    Probe p;
    int64_t start = Time::FrameCount();
    Run(p).SetLoops(c.loops, c.type);
    Frames(60);
    ASSERT_EQ(p.completions, 1);
    EXPECT_EQ(p.completedAtFrame - start, c.endFrame);
    EXPECT_EQ(p.values.back(), c.endValue);
    EXPECT_EQ(static_cast<int>(p.values.size()), c.endFrame);  // no writes after the end
    if (c.endFrame > 15) {
      EXPECT_NEAR(p.values[14], c.atFrame15, 1e-5f);
    }
  }
}

TEST_F(TweenTiming, YoyoRetracesTheEasedCurveOnTheWayBack) {
  Probe p;
  Run(p).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
  Frames(20);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(p.values[i], p.values[18 - i], 1e-5f) << i;
}

TEST_F(TweenTiming, ForeverLoopNeverCompletes) {
  Probe p;
  Tween t = Run(p).SetLoops(-1, LoopType::Yoyo);
  Frames(1000);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(p.completions, 0);
  EXPECT_EQ(p.values.size(), 1000u);
  for (float v : p.values) ASSERT_TRUE(v >= 0 && v <= 1) << v;
  // A frame far longer than a loop keeps it in range too.
  engine_.Step(123.456f);
  EXPECT_TRUE(p.values.back() >= 0 && p.values.back() <= 1);
}

TEST_F(TweenTiming, DelayCountsOnceBeforeTheFirstLoop) {
  Probe p;
  int64_t start = Time::FrameCount();
  Run(p).SetDelay(0.05f).SetLoops(3, LoopType::Restart);
  Frames(4);
  EXPECT_TRUE(p.values.empty());
  Frames(100);
  EXPECT_EQ(p.completedAtFrame - start, 5 + 30);
}

TEST_F(TweenTiming, StartValueIsTakenWhenTheDelayEnds) {
  GameObject& text = GameObject::Create("damage");
  Tweens::MoveY(text, 2, 0.1f).SetEase(Ease::Linear).SetDelay(0.05f);
  Frames(3);
  text.transform.SetPosition({0, 1});  // placed after the tween was made
  Frames(7);
  EXPECT_NEAR(text.transform.Position().y, 1.5f, 1e-5f);
}

TEST_F(TweenTiming, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesWait) {
  Time::SetTimeScale(0);
  Probe scaled, unscaled;
  Run(scaled);
  Run(unscaled).SetUnscaled();
  Frames(10);
  EXPECT_EQ(unscaled.completions, 1);
  EXPECT_TRUE(scaled.values.empty());

  Time::SetTimeScale(0.5f);  // half speed: twice the frames
  Frames(19);
  EXPECT_EQ(scaled.completions, 0);
  Frames(1);
  EXPECT_EQ(scaled.completions, 1);
}

TEST_F(TweenTiming, UnscaledDelayAlsoRunsOnTheRealClock) {
  Time::SetTimeScale(0);
  Probe p;
  Run(p).SetDelay(0.1f).SetUnscaled();
  Frames(20);
  EXPECT_EQ(p.completions, 1);
}

namespace {
// Reads the tweened value in Update and LateUpdate, and starts a tween from Update.
class Reader : public Component {
 public:
  std::vector<float> inUpdate, inLate;
  bool startInUpdate = false;
  void Update() override {
    inUpdate.push_back(transform().LocalPosition().x);
    if (startInUpdate) {
      startInUpdate = false;
      Tweens::MoveX(gameObject(), 1, 0.1f).SetEase(Ease::Linear);
    }
  }
  void LateUpdate() override { inLate.push_back(transform().LocalPosition().x); }
};
}  // namespace

TEST_F(TweenTiming, TweensStepAfterUpdateAndBeforeLateUpdate) {
  GameObject& o = GameObject::Create("reader");
  Reader& r = o.AddComponent<Reader>();
  r.startInUpdate = true;
  Frames(2);
  // Made in Update of frame 1, it already moves in that frame's tween phase.
  ASSERT_EQ(r.inUpdate.size(), 2u);
  EXPECT_EQ(r.inUpdate[0], 0);
  EXPECT_NEAR(r.inLate[0], 0.1f, 1e-5f);
  EXPECT_NEAR(r.inUpdate[1], 0.1f, 1e-5f);
  EXPECT_NEAR(r.inLate[1], 0.2f, 1e-5f);
}
