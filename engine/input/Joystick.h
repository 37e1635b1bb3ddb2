#pragma once
// The on-screen virtual joystick, a component on an interface element. The finger that goes down inside the
// element drives it: the axis is the finger's offset from the element's centre over the radius, no longer
// than 1. The arrow keys and A / D (W / S for the vertical axis) drive the same notices on the desktop.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace eng {

struct Finger;

class Joystick : public Component {
 public:
  // Every frame while a finger or a direction key drives it, with the axis (x negative = left).
  Signal<Vec2> OnMove;
  // Once when the driving finger lifts or the last direction key is let go.
  Signal<> OnRelease;

  // Canvas units; 0 uses half the shorter side of the element.
  void SetRadius(float r);
  float Radius() const;
  void SetKeyboard(bool on) { keyboard_ = on; }
  // A child drawn at the axis position (moved by its anchored position); optional.
  void SetThumb(GameObject* thumb) { thumb_ = Ref<GameObject>(thumb); }

  Vec2 Axis() const { return axis_; }
  bool IsHeld() const { return driver_ != Driver::None; }
  int DrivingFinger() const { return driver_ == Driver::Finger ? finger_ : -1; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Driver { None, Finger, Keys };
  void Poll();
  bool Claims(const Finger& f) const;
  // The joystick's screen rectangle and radius, found once per poll (each is a walk up the interface tree).
  struct Reach {
    std::optional<Rect> rect;
    float radius = 0;
  };
  Reach FindReach() const;
  static Vec2 AxisFor(Vec2 screen, const Reach& reach);
  Vec2 KeyAxis() const;
  void Move(Vec2 axis, float radius);
  void Release(bool notify);

  float radius_ = 0;
  bool keyboard_ = true;
  Ref<GameObject> thumb_;
  Driver driver_ = Driver::None;
  int finger_ = -1;
  Vec2 axis_{};
  int slot_ = 0;
};

}  // namespace eng
