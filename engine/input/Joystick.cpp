#include "engine/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"

namespace eng {

void Joystick::SetRadius(float r) {
  if (!(r >= 0) || !std::isfinite(r)) { Log::Warn("Joystick::SetRadius: refusing ", r); return; }
  radius_ = r;
}

float Joystick::Radius() const {
  if (radius_ > 0) return radius_;
  auto* g = Engine::Get().FindService<Gestures>();
  auto rect = g ? g->ScreenRectOf(gameObject()) : Gestures::ReferenceRectOf(gameObject());
  return rect ? std::min(rect->w, rect->h) / 2 : 0;
}

void Joystick::OnEnable() {
  slot_ = Engine::Get().Service<Gestures>().OnInputDone.Add([this] { Poll(); });
}

void Joystick::OnDisable() {
  if (auto* g = Engine::Get().FindService<Gestures>()) g->OnInputDone.Remove(slot_);
  slot_ = 0;
  // A control switched off mid-drag must not leave its listener moving forever. When the object is being
  // destroyed its listeners may already be gone (scene teardown order), so it ends quietly.
  bool dying = IsDestroyed() || gameObject().IsDestroyed() || Engine::IsQuitting();
  Release(!dying);
}

bool Joystick::Claims(const Finger& f) const {
  if (!f.pressedThisFrame || f.releasedThisFrame) return false;
  auto rect = Engine::Get().Service<Gestures>().ScreenRectOf(gameObject());
  if (!rect || !rect->Contains(f.startPosition)) return false;
  // An element drawn over the joystick takes the touch.
  for (const GameObject* o = f.pickedAtDown.Get(); o; o = o->Parent())
    if (o == &gameObject()) return true;
  return !f.pickedAtDown;
}

Joystick::Reach Joystick::FindReach() const {
  Reach reach;
  reach.rect = Engine::Get().Service<Gestures>().ScreenRectOf(gameObject());
  // Radius() again, from the rectangle just found.
  reach.radius = radius_ > 0 ? radius_ : reach.rect ? std::min(reach.rect->w, reach.rect->h) / 2 : 0;
  return reach;
}

Vec2 Joystick::AxisFor(Vec2 screen, const Reach& reach) {
  const float r = reach.radius;
  if (!reach.rect || r <= 0) return {};
  Vec2 a = (screen - reach.rect->Center()) / r;
  float len = a.Length();
  return len > 1 ? a / len : a;
}

Vec2 Joystick::KeyAxis() const {
  Input& in = Engine::Get().Service<Input>();
  if (!in.AnyKeyHeld()) return {};  // headless and most frames: no key to look up by name
  Vec2 a{};
  if (in.KeyHeld("Left") || in.KeyHeld("A")) a.x -= 1;
  if (in.KeyHeld("Right") || in.KeyHeld("D")) a.x += 1;
  if (in.KeyHeld("Up") || in.KeyHeld("W")) a.y += 1;
  if (in.KeyHeld("Down") || in.KeyHeld("S")) a.y -= 1;
  return a.Normalized();  // opposite keys cancel; a diagonal is as long as a straight push
}

void Joystick::Poll() {
  if (gameObject().IsDestroyed()) return;  // destroyed this frame: it goes at the end of the frame
  Input& in = Engine::Get().Service<Input>();
  if (driver_ == Driver::Finger) {
    const Finger* f = nullptr;
    for (const Finger& x : in.Fingers())
      if (x.id == finger_) { f = &x; break; }
    if (f && !f->releasedThisFrame) {
      const Reach reach = FindReach();
      Move(AxisFor(f->position, reach), reach.radius);
      return;
    }
    Release(true);
  }
  if (driver_ != Driver::Finger) {
    for (const Finger& f : in.Fingers())
      if (Claims(f)) {
        // A touch takes over from the keys without a release in between.
        driver_ = Driver::Finger;
        finger_ = f.id;
        const Reach reach = FindReach();
        Move(AxisFor(f.position, reach), reach.radius);
        return;
      }
  }
  if (!keyboard_) return;
  Vec2 k = KeyAxis();
  if (k.x != 0 || k.y != 0) {
    driver_ = Driver::Keys;
    Move(k, Radius());
  } else if (driver_ == Driver::Keys) {
    Release(true);
  }
}

void Joystick::Move(Vec2 axis, float radius) {
  axis_ = axis;
  if (GameObject* t = thumb_.Get()) t->rect.anchoredPosition = axis * radius;
  OnMove.Raise(axis);
}

void Joystick::Release(bool notify) {
  if (driver_ == Driver::None) return;
  driver_ = Driver::None;
  finger_ = -1;
  axis_ = {};
  if (GameObject* t = thumb_.Get()) t->rect.anchoredPosition = {};
  if (notify) OnRelease.Raise();
}

}  // namespace eng
