/*
 * Turns the bot's wishes into finger downs, moves and ups injected into the input service.
 * BeginFrame comes first in a frame and ends the last frame's taps; Tap, Hold, Stick and Swipe
 * then add touches. Holds, thumb and swipe each keep a Held record, so a repeated call compares
 * with what is already down, and Lift is their shared release.
 */
#include "app/autoplay/BotHand.h"

#include <cmath>

#include "app/autoplay/UiProbe.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"

void BotHand::BeginFrame() {
  for (const PendingUp& up : taps_) input_.InjectFingerUp(up.finger, up.at);
  taps_.clear();
}

bool BotHand::Tap(eng::GameObject& element) {
  auto at = UiProbe::Centre(element);
  if (!at) return false;
  int finger = kFirstTapFinger + nextTap_;
  // Ids go round 2020 to 2027, so taps close together get different fingers; an id comes back only
  // after eight taps.
  nextTap_ = (nextTap_ + 1) % kTapFingers;
  input_.InjectFingerDown(finger, *at);
  taps_.push_back({finger, *at});
  return true;
}

void BotHand::Lift(Held& h) {
  if (h.down) input_.InjectFingerUp(h.finger, h.at);
  h.down = false;
  h.on.Reset();
}

void BotHand::Hold(int slot, eng::GameObject* element) {
  if (slot < 0 || slot >= kHoldSlots) return;
  Held& h = holds_[slot];
  // The same live element keeps its finger without a new touch. A destroyed one fails this test,
  // so its finger is lifted.
  if (h.down && h.on.Get() == element && element && !element->IsDestroyed()) return;
  Lift(h);
  if (!element) return;
  auto at = UiProbe::Centre(*element);
  if (!at) return;
  h.on = eng::Ref<eng::GameObject>(element);
  h.at = *at;
  h.down = true;
  input_.InjectFingerDown(h.finger, h.at);
}

void BotHand::Stick(eng::GameObject* joystick, float axisX) {
  auto* stick = joystick ? joystick->GetComponent<eng::Joystick>() : nullptr;
  auto centre = joystick ? UiProbe::Centre(*joystick) : std::nullopt;
  // A finger the joystick did not take (something lay over it when it went down) is lifted and tried again.
  const bool lost = stick_.down && !stickClaimPending_ && stick && stick->DrivingFinger() != stick_.finger;
  if (!stick || !centre || axisX == 0 || !joystick->ActiveInHierarchy() || lost) {
    Lift(stick_);
    stickAxis_ = 0;
    return;
  }
  // Cleared on the call after the touch went down, so whether the joystick took the finger is
  // tested from the call after that.
  stickClaimPending_ = false;
  // Only x is pushed: with radius 100 and axisX -0.5 the thumb rests 40 left of the centre.
  const eng::Vec2 at{centre->x + axisX * kStickReach * stick->Radius(), centre->y};
  if (!stick_.down || stick_.on.Get() != joystick) {
    Lift(stick_);
    if (!UiProbe::Under(*centre, *joystick)) return;  // covered (the battle's opening fade): wait
    // The joystick only claims a finger that goes down inside it: put it on the centre, then push.
    stick_.on = eng::Ref<eng::GameObject>(joystick);
    stick_.at = *centre;
    stick_.down = true;
    stickClaimPending_ = true;
    stickAxis_ = 0;
    input_.InjectFingerDown(stick_.finger, *centre);
  }
  // Also runs in the call that put the finger down, since stickAxis_ was just set to 0: the down
  // at the centre is queued before the move.
  if (axisX != stickAxis_) {
    input_.InjectFingerMove(stick_.finger, at);
    stick_.at = at;
    stickAxis_ = axisX;
  }
}

void BotHand::Swipe(std::optional<eng::Vec2> screen) {
  if (!screen) {
    Lift(swipe_);
    return;
  }
  if (!swipe_.down) {
    swipe_.down = true;
    input_.InjectFingerDown(swipe_.finger, *screen);
  } else {
    input_.InjectFingerMove(swipe_.finger, *screen);
  }
  swipe_.at = *screen;
}

void BotHand::LiftAll() {
  // Taps live in taps_, not in a Held, so they are released here.
  BeginFrame();
  for (Held& h : holds_) Lift(h);
  Lift(stick_);
  stickAxis_ = 0;
  Lift(swipe_);
}
