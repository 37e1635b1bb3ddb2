/*
 * Drives fingers through Input and checks what Gestures reports: touches with the element under
 * them, swipes with their direction, and the mapping of screen points and rectangles. Injected
 * input is turned into notices during the next engine step, so each test injects, steps and then
 * reads. The Recorder writes the notices down as short strings, which lets tests compare their
 * order as well as their number. Every finger keeps its own touch and swipe state.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/input/InputFixture.h"

using namespace eng;

namespace {

// The handlers added by Watch hold a pointer to this object, so it must stay at its address while
// they can be called.
struct Recorder {
  std::vector<std::string> log;  // "<notice> <finger> <element or direction>"
  void Watch(Gestures& g) {
    auto name = [](const Ref<GameObject>& r) { return r ? r->Name() : std::string("-"); };
    g.OnTouchDown.Add([this, name](const TouchInfo& t) { log.push_back("down " + std::to_string(t.finger) + " " + name(t.picked)); });
    g.OnTouchHeld.Add([this, name](const TouchInfo& t) { log.push_back("held " + std::to_string(t.finger) + " " + name(t.picked)); });
    g.OnTouchUp.Add([this, name](const TouchInfo& t) { log.push_back("up " + std::to_string(t.finger) + " " + name(t.picked)); });
    g.OnSwipeStart.Add([this](const SwipeInfo& s) { log.push_back("start " + std::to_string(s.finger) + " " + s.direction); });
    g.OnSwipe.Add([this](const SwipeInfo& s) { log.push_back("swipe " + std::to_string(s.finger) + " " + s.direction); });
    g.OnSwipeEnd.Add([this](const SwipeInfo& s) { log.push_back("end " + std::to_string(s.finger) + " " + s.direction); });
  }
  // Matches whole entries: "swipe 3 Left" does not count a swipe by another finger or in another
  // direction.
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

class GesturesTest : public InputTest {
 protected:
  GesturesTest() { rec.Watch(gestures_); }
  Recorder rec;
};

}  // namespace

TEST_F(GesturesTest, HeldIsRaisedEveryFrameWithTheElementUnderTheFinger) {
  GameObject& btn = Element("btnAtk", {640, 360});
  Element("icon", {640, 360}, {40, 40}, &btn);
  std::vector<bool> overButton;
  // The finger is on the icon, yet IsOver(btn) holds, because an element below the button in the
  // hierarchy counts as being over it.
  gestures_.OnTouchHeld.Add([&](const TouchInfo& t) { overButton.push_back(t.IsOver(btn)); });

  input_.InjectFingerDown(0, {640, 360});  // on the icon, a child of the button
  // The frame in which the finger lands raises both "down" and "held", so five frames give five
  // "held" entries.
  engine_.StepFrames(5);
  input_.InjectFingerMove(0, {900, 360});  // slides off every element
  engine_.StepFrames(2);
  // The release frame raises "up" without a further "held". The element is picked afresh at the
  // release point, hence "-" and not the icon the touch began on.
  input_.InjectFingerUp(0, {900, 360});
  engine_.StepFrames(3);

  std::vector<std::string> expected{"down 0 icon"};
  for (int i = 0; i < 5; ++i) expected.push_back("held 0 icon");
  for (int i = 0; i < 2; ++i) expected.push_back("held 0 -");
  expected.push_back("up 0 -");
  std::vector<std::string> touches;  // the slide was also a swipe; leave those notices out here
  for (auto& e : rec.log)
    if (e.rfind("down", 0) == 0 || e.rfind("held", 0) == 0 || e.rfind("up", 0) == 0) touches.push_back(e);
  EXPECT_EQ(touches, expected);
  EXPECT_EQ(overButton, (std::vector<bool>{true, true, true, true, true, false, false}));
}

TEST(GestureDirection, DominantAxisNamesTheDirection) {
  struct Case { Vec2 move; const char* name; };
  // The longer component picks the axis and its sign the direction, with y growing upwards. {30,
  // 29} is Right, {29, 30} is Up, and no movement gives an empty name.
  const Case cases[] = {
      {{30, 0}, "Right"}, {{-30, 0}, "Left"},  {{0, 30}, "Up"},     {{0, -30}, "Down"},
      {{30, 29}, "Right"}, {{29, 30}, "Up"},    {{-5, -40}, "Down"}, {{-30, 30}, "Left"},  // a tie is horizontal
      {{0, 0}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Gestures::DirectionName(c.move), c.name) << c.move.x << "," << c.move.y;
}

TEST_F(GesturesTest, SwipeStartsPastTheThresholdAndIsRaisedEveryFrameUntilRelease) {
  SwipeInfo last;
  gestures_.OnSwipeEnd.Add([&](const SwipeInfo& s) { last = s; });
  input_.InjectFingerDown(3, {100, 100});
  engine_.Step(1.f / 60);
  input_.InjectFingerMove(3, {90, 105});  // 11 units: not yet a swipe
  engine_.Step(1.f / 60);
  EXPECT_EQ(rec.Count("start 3 Left"), 0);
  // Now 40 left and 10 up of the start, about 41 units. The distance is measured from the
  // touch-down point.
  input_.InjectFingerMove(3, {60, 110});
  // The frame that starts the swipe also raises OnSwipe, so these four frames give four entries;
  // the release adds only the end.
  engine_.StepFrames(4);  // moved once, then holds still for three frames
  input_.InjectFingerUp(3, {40, 90});
  engine_.Step(1.f / 60);

  EXPECT_EQ(rec.Count("start 3 Left"), 1);
  EXPECT_EQ(rec.Count("swipe 3 Left"), 4);  // still while the finger rests, the swipe goes on
  EXPECT_EQ(rec.Count("end 3 Left"), 1);
  // The end notice carries the point of release, although the finger jumped there in the same
  // frame.
  EXPECT_EQ(last.screenPoint, (Vec2{40, 90}));
  EXPECT_EQ(last.startPoint, (Vec2{100, 100}));
  EXPECT_FALSE(gestures_.IsSwiping(3));
}

TEST_F(GesturesTest, ShortMovesAreNotSwipesButAFlickIs) {
  input_.InjectFingerDown(0, {500, 300});
  engine_.Step(1.f / 60);
  input_.InjectFingerUp(0, {510, 310});  // 14 units
  engine_.Step(1.f / 60);
  input_.InjectFingerDown(0, {500, 300});
  engine_.Step(1.f / 60);
  // 100 units up within the release frame: start, swipe and end are all raised in that one step,
  // so a listener gets the full sequence even for a fast flick.
  input_.InjectFingerUp(0, {505, 400});  // crossed the threshold only as it lifted
  engine_.Step(1.f / 60);

  std::vector<std::string> swipes;
  for (auto& e : rec.log)
    if (e.rfind("start", 0) == 0 || e.rfind("swipe", 0) == 0 || e.rfind("end", 0) == 0) swipes.push_back(e);
  EXPECT_EQ(swipes, (std::vector<std::string>{"start 0 Up", "swipe 0 Up", "end 0 Up"}));
}

TEST_F(GesturesTest, FingersSwipeIndependently) {
  input_.InjectFingerDown(1, {600, 400});
  input_.InjectFingerDown(2, {200, 400});
  engine_.Step(1.f / 60);
  input_.InjectFingerMove(1, {500, 400});
  input_.InjectFingerMove(2, {200, 300});
  engine_.Step(1.f / 60);
  // Lifting finger 1 must end only its own swipe. Finger 2 rests during this frame and still gets
  // its second OnSwipe.
  input_.InjectFingerUp(1, {450, 400});
  engine_.Step(1.f / 60);
  EXPECT_EQ(rec.Count("end 1 Left"), 1);
  EXPECT_TRUE(gestures_.IsSwiping(2));
  input_.InjectFingerUp(2, {200, 250});
  engine_.Step(1.f / 60);
  EXPECT_EQ(rec.Count("end 2 Down"), 1);
  EXPECT_EQ(rec.Count("swipe 2 Down"), 2);
}

TEST_F(GesturesTest, ScreenToWorldUsesTheProjectorOrTheDefaultView) {
  // No camera: the default view is centred on the world origin and shows 5 units above it.
  Vec2 centre = gestures_.ScreenToWorld({640, 360}, 5);
  // 360 canvas units above the centre answer to 5 world units, so 72 canvas units make one.
  Vec2 top = gestures_.ScreenToWorld({640, 720}, 5);
  EXPECT_NEAR(centre.x, 0, 1e-4);
  EXPECT_NEAR(centre.y, 0, 1e-4);
  EXPECT_NEAR(top.y, 5, 1e-4);

  float seenDepth = 0;
  // Once set, the projector takes over from the default view and receives the caller's depth
  // unchanged.
  gestures_.SetProjector([&](Vec2 s, float depth) { seenDepth = depth; return s * 0.5f; });
  EXPECT_EQ(gestures_.ScreenToWorld({100, 40}, 5), (Vec2{50, 20}));
  EXPECT_EQ(seenDepth, 5);
}

TEST_F(GesturesTest, ReferenceRectFollowsTheParentChain) {
  GameObject& panel = Element("panel", {300, 200}, {400, 200});
  GameObject& child = Element("child", {350, 250}, {50, 20}, &panel);
  // The child is stored as an offset of (50, 50) from the panel's centre at (300, 200); only by
  // adding the parent's place does it come out at (350, 250).
  auto r = gestures_.ScreenRectOf(child);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Center(), (Vec2{350, 250}));
  EXPECT_EQ(r->w, 50);
  // An object that is not an interface element has no rectangle, so the result is empty and must
  // be tested before use.
  EXPECT_FALSE(gestures_.ScreenRectOf(GameObject::Create("worldThing")));

  // A resolver replaces the computed rectangle: the width becomes 10 where the parent chain gave
  // 50.
  gestures_.SetRectResolver([](const GameObject&) { return Rect{0, 0, 10, 10}; });
  EXPECT_EQ(gestures_.ScreenRectOf(child)->w, 10);
}
