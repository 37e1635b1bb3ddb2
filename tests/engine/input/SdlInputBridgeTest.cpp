/*
 * Checks how SDL window events turn into engine fingers and named keys. The helpers build raw
 * SDL_Event values, Feed passes them through the bridge into input_, and an engine step follows
 * before the results are read. Listeners on the input collect finger downs and key names in
 * arrival order, while held state is asked of input_ directly. Expected positions are in a 1280 x
 * 720 canvas whose y axis points up.
 */
#include <string>
#include <vector>

#include "engine/input/SdlInputBridge.h"
#include "tests/engine/input/InputFixture.h"

using namespace eng;

namespace {

// SDL_Event is a union, so coordinates must be written through the member that fits the type.
// Motion events ignore the button argument.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y running down.
SDL_Event Touch(Uint32 type, SDL_FingerID id, float fx, float fy) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = fx;
  e.tfinger.y = fy;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class SdlInputBridgeTest : public InputTest {
 protected:
  SdlInputBridgeTest() {
    input_.OnFingerDown.Add([this](const Finger& f) {
      // Stores the position by value, so a later drag does not change the recorded starting point.
      downs.push_back({f.id, f.position});
    });
    input_.OnKeyDown.Add([this](const std::string& k) { keys.push_back(k); });
  }
  void Feed(const SDL_Event& e) { bridge.Handle(e, input_); }
  struct Down { int id; Vec2 at; };
  // At this window size one pixel is one canvas unit, so only y changes: 20 from the top becomes
  // 720 - 20 = 700.
  SdlInputBridge bridge{1280, 720};
  std::vector<Down> downs;
  std::vector<std::string> keys;
};

}  // namespace

TEST_F(SdlInputBridgeTest, TheMouseIsFingerZeroInCanvasUnits) {
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 20));  // window y runs down, the canvas y up
  engine_.Step(1.f / 60);
  Feed(Mouse(SDL_MOUSEMOTION, 300, 20));
  engine_.Step(1.f / 60);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].id, 0);
  EXPECT_EQ(downs[0].at, (Vec2{100, 700}));
  EXPECT_EQ(input_.FindFinger(0)->position, (Vec2{300, 700}));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 300, 20));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));  // only the left button touches
  Feed(Mouse(SDL_MOUSEMOTION, 400, 400));                      // hovering is not a touch
  engine_.StepFrames(2);
  EXPECT_EQ(downs.size(), 1u);
  EXPECT_TRUE(input_.Fingers().empty());
}

TEST_F(SdlInputBridgeTest, AWiderWindowIsLetterboxed) {
  bridge.SetWindowSize(2560, 720);  // the canvas fills the middle 1280 pixels
  // The bars are (2560 - 1280) / 2 = 640 pixels wide on each side, so window x 1280 becomes canvas
  // x 640.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1280, 360));
  engine_.Step(1.f / 60);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].at, (Vec2{640, 360}));

  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // Half size with the same shape, so there are no bars and one pixel is two units. The touch at
  // 0.25 is pixel 160, which becomes canvas x 320.
  resize.window.data1 = 640;
  resize.window.data2 = 360;
  Feed(resize);
  Feed(Touch(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
  engine_.Step(1.f / 60);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[1].at, (Vec2{320, 360}));
}

TEST_F(SdlInputBridgeTest, TouchesGetSmallFingerIdsAndTheirMouseEchoIsIgnored) {
  Feed(Touch(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
  // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch. If it were let through, one
  // touch would give a second down as finger 0.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Feed(Touch(SDL_FINGERDOWN, 42, 0.1f, 0.9f));
  engine_.Step(1.f / 60);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].id, 1);
  EXPECT_EQ(downs[1].id, 2);
  // x is 0.1 * 1280 = 128 and y is (1 - 0.9) * 720 = 72.
  EXPECT_EQ(downs[1].at, (Vec2{128, 72}));

  Feed(Touch(SDL_FINGERMOTION, 42, 0.2f, 0.9f));
  Feed(Touch(SDL_FINGERUP, 9001, 0.5f, 0.5f));
  engine_.StepFrames(2);
  EXPECT_EQ(input_.FindFinger(2)->position, (Vec2{256, 72}));
  // Touch 42 is still down and keeps number 2, so the new touch must not disturb it.
  Feed(Touch(SDL_FINGERDOWN, 5, 0.5f, 0.5f));  // takes the freed number 1
  engine_.Step(1.f / 60);
  EXPECT_EQ(downs.back().id, 1);
}

TEST_F(SdlInputBridgeTest, KeysArePositionNamesAndRepeatsAreDropped) {
  Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true));
  Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_J));
  Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
  Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_F11));
  engine_.Step(1.f / 60);
  EXPECT_EQ(keys, (std::vector<std::string>{"Space", "J", "Left", "Escape", "F11"}));
  Feed(Key(SDL_KEYUP, SDL_SCANCODE_J));
  engine_.Step(1.f / 60);
  // Space had no key-up event, so it stays held after J is released.
  EXPECT_FALSE(input_.KeyHeld("J"));
  EXPECT_TRUE(input_.KeyHeld("Space"));
}
