/*
 * Puts a Joystick component on a 200 by 200 element and feeds it fingers and keys, checking the
 * axis it reports, the finger it follows and its release notice. The listeners store each OnMove
 * value and count the OnRelease calls. A held stick reports once per frame, so the number of
 * stored moves equals the number of frames held.
 */
#include <vector>

#include "engine/input/Joystick.h"
#include "tests/engine/input/InputFixture.h"

using namespace eng;

namespace {

class JoystickTest : public InputTest {
 protected:
  JoystickTest() : pad(Element("joystick", {200, 200}, {200, 200})), joy(pad.AddComponent<Joystick>()) {
    joy.OnMove.Add([this](Vec2 a) { moves.push_back(a); });
    joy.OnRelease.Add([this] { ++releases; });
  }
  // Must stay declared before joy: members are initialised in declaration order, and joy is added
  // to this object.
  GameObject& pad;
  Joystick& joy;
  std::vector<Vec2> moves;
  int releases = 0;
};

// Compares with a tolerance, since dividing by the radius and normalising leave rounding errors.
void ExpectVec2Near(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
}

}  // namespace

TEST_F(JoystickTest, AxisIsTheOffsetOverTheRadiusClampedToOne) {
  struct Case { Vec2 finger; Vec2 axis; };
  // Half the element's width, 100, is the radius: a finger at x 250 gives 50 / 100 = 0.5. The last
  // point is off by (120, 160), length 200, so it is scaled back to length 1 as (0.6, 0.8) and
  // keeps its direction.
  const Case cases[] = {
      {{200, 200}, {0, 0}},      {{250, 200}, {0.5f, 0}},   {{200, 100}, {0, -1}},
      {{290, 200}, {0.9f, 0}},   {{120, 260}, {-0.8f, 0.6f}},
      {{500, 200}, {1, 0}},      // dragged far outside: full push, never more
      {{320, 360}, {0.6f, 0.8f}},
  };
  input_.InjectFingerDown(0, {200, 200});
  engine_.Step(1.f / 60);
  for (const Case& c : cases) {
    input_.InjectFingerMove(0, c.finger);
    engine_.Step(1.f / 60);
    ExpectVec2Near(moves.back(), c.axis);
    ExpectVec2Near(joy.Axis(), c.axis);
  }
}

TEST_F(JoystickTest, MovesEveryFrameWhileHeldAndReleasesOnce) {
  GameObject& thumb = Element("thumb", {200, 200}, {60, 60}, &pad);
  joy.SetThumb(&thumb);
  input_.InjectFingerDown(4, {150, 200});
  engine_.StepFrames(6);
  EXPECT_EQ(moves.size(), 6u);
  ExpectVec2Near(moves.front(), {-0.5f, 0});
  EXPECT_EQ(joy.DrivingFinger(), 4);
  // The thumb's position is relative to the pad's centre, so it moves 50 left with the finger and
  // goes back to zero on release.
  ExpectVec2Near(thumb.rect.anchoredPosition, {-50, 0});

  input_.InjectFingerUp(4, {150, 200});
  engine_.StepFrames(5);
  EXPECT_EQ(moves.size(), 6u);
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(joy.IsHeld());
  ExpectVec2Near(thumb.rect.anchoredPosition, {0, 0});
}

TEST_F(JoystickTest, OnlyAFingerThatGoesDownOnItDrivesIt) {
  input_.InjectFingerDown(0, {600, 200});  // elsewhere on the screen
  engine_.Step(1.f / 60);
  input_.InjectFingerMove(0, {200, 200});  // sliding onto it does not take it
  engine_.StepFrames(3);
  EXPECT_TRUE(moves.empty());

  Element("cover", {260, 200}, {80, 80});  // a button drawn over part of the joystick
  // The cover spans x 220 to 300 and was created later, so the picker returns it and the joystick
  // never sees this finger.
  input_.InjectFingerDown(1, {260, 200});
  engine_.StepFrames(2);
  EXPECT_TRUE(moves.empty());

  input_.InjectFingerDown(2, {150, 200});
  engine_.Step(1.f / 60);
  // This point is on the pad but clear of the cover. If the finger took over, the axis would turn
  // to (0, -0.5).
  input_.InjectFingerDown(3, {200, 150});  // a second finger while the first drives
  engine_.StepFrames(2);
  EXPECT_EQ(joy.DrivingFinger(), 2);
  for (Vec2 m : moves) ExpectVec2Near(m, {-0.5f, 0});
}

TEST_F(JoystickTest, KeysDriveTheSameNotices) {
  struct Case { std::vector<const char*> keys; Vec2 axis; };
  // Arrows and letters give the same axis. Two keys together are scaled to length 1, about 0.707
  // each, so a diagonal is no faster than a straight push.
  const Case cases[] = {
      {{"Left"}, {-1, 0}}, {{"A"}, {-1, 0}}, {{"Right"}, {1, 0}}, {{"D"}, {1, 0}},
      {{"Up"}, {0, 1}},    {{"S"}, {0, -1}}, {{"Right", "W"}, {0.70710678f, 0.70710678f}},
  };
  for (const Case& c : cases) {
    moves.clear();
    releases = 0;
    for (auto* k : c.keys) input_.InjectKey(k, true);
    engine_.StepFrames(3);
    ASSERT_EQ(moves.size(), 3u) << c.keys[0];
    ExpectVec2Near(moves.back(), c.axis);
    for (auto* k : c.keys) input_.InjectKey(k, false);
    engine_.StepFrames(2);
    EXPECT_EQ(moves.size(), 3u) << c.keys[0];
    EXPECT_EQ(releases, 1) << c.keys[0];
  }
}

TEST_F(JoystickTest, SwitchingItOffMidDragReleasesButDestroyingItStaysQuiet) {
  input_.InjectFingerDown(0, {250, 200});
  engine_.StepFrames(2);
  pad.SetActive(false);
  // The release comes inside SetActive, before another frame is stepped.
  EXPECT_EQ(releases, 1);
  engine_.StepFrames(2);
  EXPECT_EQ(moves.size(), 2u);
  input_.InjectFingerUp(0, {250, 200});
  pad.SetActive(true);
  engine_.StepFrames(2);
  // The finger that was driving lifted while the pad was off; switching it on again neither
  // resumes the drag nor repeats the release.
  EXPECT_EQ(releases, 1);

  // At destruction the listener may already be gone; the joystick must not call it.
  input_.InjectFingerDown(0, {250, 200});
  engine_.StepFrames(2);
  Destroy(pad);
  engine_.Step(1.f / 60);
  EXPECT_EQ(releases, 1);
}
