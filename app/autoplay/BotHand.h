#pragma once
// The bot's fingers. Everything the bot does reaches the game as touches through the input service, exactly
// as a player's would: taps and holds on interface elements, a thumb on the virtual joystick, and one finger
// that swipes over the screen. Touches injected during a frame take effect in the next frame's input phase.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Input;
}

class BotHand {
 public:
  // Finger ids clear of the mouse (0), the keyboard's virtual fingers (1000 up) and the script player.
  static constexpr int kStickFinger = 2000;
  static constexpr int kFirstHoldFinger = 2001;  // one per held button slot
  static constexpr int kHoldSlots = 2;
  static constexpr int kSwipeFinger = 2010;
  static constexpr int kFirstTapFinger = 2020;
  static constexpr int kTapFingers = 8;
  // How far from the joystick's centre the thumb rests, as a share of its radius.
  static constexpr float kStickReach = 0.8f;

  explicit BotHand(eng::Input& input) : input_(input) {}

  // Lifts the taps put down in the previous frame (a tap is down for one frame, then up).
  void BeginFrame();

  // A finger down on the element's centre now and up in the next frame. False when it has no screen place.
  bool Tap(eng::GameObject& element);

  // Keeps finger `slot` on the element; a different element moves the finger there (up, then down), nullptr
  // lifts it.
  void Hold(int slot, eng::GameObject* element);

  // The thumb on the joystick pushed sideways by axisX (-1 .. 1); 0 or no joystick lifts it.
  void Stick(eng::GameObject* joystick, float axisX);

  // The swipe finger at this screen point (down on the first call, dragged on later ones); nullopt lifts it.
  void Swipe(std::optional<eng::Vec2> screen);

  // Takes every finger off the screen.
  void LiftAll();

 private:
  struct Held {
    int finger = 0;
    bool down = false;
    eng::Ref<eng::GameObject> on;
    eng::Vec2 at{};
  };
  struct PendingUp {
    int finger;
    eng::Vec2 at;
  };
  void Lift(Held& h);

  eng::Input& input_;
  std::vector<PendingUp> taps_;
  int nextTap_ = 0;
  Held holds_[kHoldSlots] = {{kFirstHoldFinger}, {kFirstHoldFinger + 1}};
  Held stick_{kStickFinger};
  float stickAxis_ = 0;
  bool stickClaimPending_ = false;  // put down this frame: the joystick answers in the next
  Held swipe_{kSwipeFinger};
};
