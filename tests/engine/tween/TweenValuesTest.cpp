// What each factory drives, and that it lands exactly on the value asked for.
#include <functional>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using namespace eng;

namespace {
// Stands for Image / Text / SpriteRenderer: anything with a colour and a fill amount.
class Tint : public Component {
 public:
  // Written as eng::Color because the method named Color hides the type inside this class.
  eng::Color Color() const { return color_; }
  void SetColor(eng::Color c) { color_ = c; }
  float FillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = f; }

 private:
  // Four different channels, so a fade that wrote to the wrong one would show.
  eng::Color color_{0.2f, 0.4f, 0.6f, 1};
  float fill_ = 1;
};

// Uneven start values make rounding errors likely on the way, which gives the exact checks on the
// end their worth. Members are initialised in the order declared, so parent must stay above child
// and obj above tint. There is no destructor that destroys the objects; the test has to do it.
struct Stage {
  GameObject& parent = GameObject::Create("parent");
  GameObject& obj = GameObject::Create("obj");
  GameObject& child = GameObject::Create("child", &parent);
  Tint& tint = obj.AddComponent<Tint>();
  float value = 0.3f;
  Stage() {
    parent.transform.SetLocalPosition({1.5f, -2});
    obj.transform.SetLocalPosition({0.3f, 0.7f});
    obj.transform.SetLocalRotation(15);
    obj.rect.anchoredPosition = {-80, 12};
    child.transform.SetLocalPosition({0.1f, 0.2f});
  }
};

// start makes the tween on a given stage and read returns what it drives as a list of floats, so a
// position, a colour and a single number are all compared in the same way.
struct EndCase {
  const char* name;
  std::function<Tween(Stage&)> start;
  std::function<std::vector<float>(Stage&)> read;
  std::vector<float> expected;
};

std::vector<float> Xy(Vec2 v) { return {v.x, v.y}; }
std::vector<float> Rgba(eng::Color c) { return {c.r, c.g, c.b, c.a}; }

// Built once and reused for each ease; the lambdas take the stage as a parameter and so hold
// nothing from one round to the next.
const std::vector<EndCase>& EndCases() {
  static const std::vector<EndCase> cases = {
      {"Move", [](Stage& s) { return Tweens::Move(s.obj, {2.7f, -3.1f}, 0.3f); },
       [](Stage& s) { return Xy(s.obj.transform.Position()); }, {2.7f, -3.1f}},
      {"MoveLocal", [](Stage& s) { return Tweens::MoveLocal(s.child, {0.9f, 0.7f}, 0.3f); },
       [](Stage& s) { return Xy(s.child.transform.LocalPosition()); }, {0.9f, 0.7f}},
      {"MoveX keeps y", [](Stage& s) { return Tweens::MoveX(s.obj, 5.3f, 0.3f); },
       [](Stage& s) { return Xy(s.obj.transform.Position()); }, {5.3f, 0.7f}},
      {"MoveY keeps x", [](Stage& s) { return Tweens::MoveY(s.obj, -1.9f, 0.3f); },
       [](Stage& s) { return Xy(s.obj.transform.Position()); }, {0.3f, -1.9f}},
      {"Jump", [](Stage& s) { return Tweens::Jump(s.obj, {4.1f, 0.2f}, 2, 3, 0.3f); },
       [](Stage& s) { return Xy(s.obj.transform.Position()); }, {4.1f, 0.2f}},
      {"AnchorPos", [](Stage& s) { return Tweens::AnchorPos(s.obj, {0, 150.5f}, 0.3f); },
       [](Stage& s) { return Xy(s.obj.rect.anchoredPosition); }, {0, 150.5f}},
      {"AnchorPosX keeps y", [](Stage& s) { return Tweens::AnchorPosX(s.obj, -2000, 0.3f); },
       [](Stage& s) { return Xy(s.obj.rect.anchoredPosition); }, {-2000, 12}},
      {"AnchorPosY keeps x", [](Stage& s) { return Tweens::AnchorPosY(s.obj, 162.3f, 0.3f); },
       [](Stage& s) { return Xy(s.obj.rect.anchoredPosition); }, {-80, 162.3f}},
      {"Scale uniform", [](Stage& s) { return Tweens::Scale(s.obj, 1.1f, 0.3f); },
       [](Stage& s) { return Xy(s.obj.transform.LocalScale()); }, {1.1f, 1.1f}},
      {"Scale mirrored", [](Stage& s) { return Tweens::Scale(s.obj, Vec2{-0.3f, 1.4f}, 0.3f); },
       [](Stage& s) { return Xy(s.obj.transform.LocalScale()); }, {-0.3f, 1.4f}},
      {"Rotate", [](Stage& s) { return Tweens::Rotate(s.obj, -30, 0.3f); },
       [](Stage& s) { return std::vector<float>{s.obj.transform.Rotation()}; }, {-30}},
      {"RotateLocal beyond 360", [](Stage& s) { return Tweens::RotateLocal(s.child, 719.9f, 0.3f, RotateMode::Beyond360); },
       [](Stage& s) { return std::vector<float>{s.child.transform.LocalRotation()}; }, {719.9f}},
      {"Float from-to", [](Stage& s) { return Tweens::Float(nullptr, 2, 3.3f, 0.3f, [&s](float v) { s.value = v; }); },
       [](Stage& s) { return std::vector<float>{s.value}; }, {3.3f}},
      {"Float getter", [](Stage& s) {
         // The start is read through the getter, 0.3 here, where the case above is given both
         // ends. The lambdas refer to the stage, which therefore has to outlive the tween.
         return Tweens::Float(s.obj, [&s] { return s.value; }, [&s](float v) { s.value = v; }, 0.7f, 0.3f); },
       [](Stage& s) { return std::vector<float>{s.value}; }, {0.7f}},
      {"Color", [](Stage& s) { return Tweens::Color(s.tint, eng::Color{1, 1, 1, 0}, 0.3f); },
       [](Stage& s) { return Rgba(s.tint.Color()); }, {1, 1, 1, 0}},
      {"Fade keeps rgb", [](Stage& s) { return Tweens::Fade(s.tint, 0.6f, 0.3f); },
       [](Stage& s) { return Rgba(s.tint.Color()); }, {0.2f, 0.4f, 0.6f, 0.6f}},
      {"Fill", [](Stage& s) { return Tweens::Fill(s.tint, 0.35f, 0.3f); },
       [](Stage& s) { return std::vector<float>{s.tint.FillAmount()}; }, {0.35f}},
  };
  return cases;
}
}  // namespace

class TweenEnds : public TweenTest {};

// Interpolation can miss the end by a rounding error, so the last step has to produce the asked
// value itself, whatever the ease.
TEST_F(TweenEnds, EveryFactoryLandsExactlyOnItsEndValueWithEveryEase) {
  for (Ease ease : {Ease::Linear, Ease::OutBack, Ease::OutSine, Ease::InOutSine, Ease::OutQuad}) {
    for (const auto& c : EndCases()) {
      SCOPED_TRACE(std::string(c.name) + " ease " + std::to_string(static_cast<int>(ease)));
      // A fresh stage for each round, since the cases move, turn and recolour the same objects.
      Stage s;
      bool done = false;
      Tween t = c.start(s).SetEase(ease).OnComplete([&] { done = true; });
      Frames(15);
      // This is frame 15 of 30. OutBack is already past the end here, at about 1.088 of the way,
      // which still counts as different.
      EXPECT_NE(c.read(s), c.expected) << "still moving at half time";
      Frames(15);
      EXPECT_TRUE(done);
      EXPECT_FALSE(t.IsActive());
      EXPECT_EQ(c.read(s), c.expected);  // bit-exact, not near
      Frames(5);
      EXPECT_EQ(c.read(s), c.expected);  // and left there
      // The child goes with its parent, and the next frame clears them away before another stage
      // is built.
      for (auto* o : {&s.obj, &s.parent}) Destroy(*o);
      Frames(1);
    }
  }
}

TEST_F(TweenEnds, OutBackOvershootsThenLands) {
  GameObject& o = GameObject::Create("star");
  // Going from 0 to 1 makes the scale equal to the eased value, so peak reads the curve itself:
  // about 1.1 at its top, sampled over 50 frames.
  o.transform.SetLocalScale(0.f);
  Tweens::Scale(o, 1, 0.5f).SetEase(Ease::OutBack);
  float peak = 0;
  for (int i = 0; i < 50; ++i) {
    Frames(1);
    peak = std::max(peak, o.transform.LocalScale().x);
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_EQ(o.transform.LocalScale(), (Vec2{1, 1}));
}

TEST_F(TweenEnds, RotateTurnsTheShortWayUnlessToldToGoBeyond) {
  struct Case { float from, to; RotateMode mode; float atHalf; };
  const Case cases[] = {
      {350, 10, RotateMode::Shortest, 0},     // through 0, not back round through 180
      {10, 350, RotateMode::Shortest, 0},
      {0, -30, RotateMode::Shortest, -15},
      {0, 359, RotateMode::Beyond360, 179.5f},
      {0, 720, RotateMode::Beyond360, 360},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    GameObject& o = GameObject::Create("dot");
    o.transform.SetLocalRotation(c.from);
    Tweens::Rotate(o, c.to, 0.2f, c.mode).SetEase(Ease::Linear);
    Frames(10);
    float half = o.transform.Rotation();
    // For the shortest way, angles are compared modulo 360, as halfway from 350 to 10 may read 360
    // or 0. The divisor 1e9 leaves the other mode's angles as they are, so 0 to 720 must read 360
    // at half and a reading of 0 would fail.
    EXPECT_NEAR(std::remainder(half - c.atHalf, c.mode == RotateMode::Shortest ? 360.f : 1e9f), 0, 1e-3f);
    Frames(10);
    // The end must read as the very angle asked for: 350 to 10 ends on 10, not on 370.
    EXPECT_EQ(o.transform.Rotation(), c.to);
    Destroy(o);
  }
}

TEST_F(TweenEnds, JumpRisesByItsPowerOnEveryHopAndTouchesDownBetween) {
  GameObject& o = GameObject::Create("enemy");
  o.transform.SetPosition({0, 1});
  // Two hops of height 2 in 40 frames make 20 frames a hop. The top comes ten frames into a hop,
  // at y = 1 + 2 = 3.
  Tweens::Jump(o, {4, 1}, 2, 2, 0.4f).SetEase(Ease::Linear);
  std::vector<Vec2> path;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    // path[i] is the position after frame i + 1, so path[9] belongs to frame 10.
    path.push_back(o.transform.Position());
  }
  EXPECT_NEAR(path[9].x, 1, 1e-4f);   // a quarter: top of the first hop
  EXPECT_NEAR(path[9].y, 3, 1e-4f);
  EXPECT_NEAR(path[19].x, 2, 1e-4f);  // half: down between the hops
  EXPECT_NEAR(path[19].y, 1, 1e-4f);
  EXPECT_NEAR(path[29].y, 3, 1e-4f);
  EXPECT_EQ(path.back(), (Vec2{4, 1}));
}

TEST_F(TweenEnds, SpeedBasedDurationIsDistanceOverSpeedMeasuredWhenItStarts) {
  GameObject& coin = GameObject::Create("coin");
  bool done = false;
  // SetSpeedBased turns the 10 from a duration into units per second. Five units then take 0.5 s,
  // or 50 frames, after 10 frames of delay, so completion falls on frame 60.
  Tweens::Move(coin, {3, 4}, 10).SetEase(Ease::Linear).SetSpeedBased().SetDelay(0.1f).OnComplete([&] { done = true; });
  Frames(5);
  coin.transform.SetPosition({0, 8});  // moved during the delay: 5 units away when the tween starts
  // Brings the total to 59 frames, one short of the end.
  Frames(5 + 49);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(coin.transform.Position(), (Vec2{3, 4}));

  // Already there: done on its first step.
  done = false;
  // No distance to cover means a duration of 0, so the speed of 3.5 plays no part.
  Tweens::Move(coin, {3, 4}, 3.5f).SetSpeedBased().OnComplete([&] { done = true; });
  Frames(1);
  EXPECT_TRUE(done);
}
