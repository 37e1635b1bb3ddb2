/*
 * Turns Input's finger notices into touch and swipe notices, with one track for each finger that
 * is down. Down opens or resets the track, Held marks it as swiping once the finger is far enough
 * from its start, and Up removes it and ends the swipe. Rectangles and world points come from
 * installed functions when there are any, otherwise from built-in fallbacks.
 */
#include "engine/input/Gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace eng {

bool TouchInfo::IsOver(const GameObject& obj) const {
  for (const GameObject* o = picked.Get(); o; o = o->Parent())
    if (o == &obj) return true;
  return false;
}

Gestures::Gestures(Engine& engine) : input_(engine.Service<Input>()) {
  downSlot_ = input_.OnFingerDown.Add([this](const Finger& f) { Down(f); });
  heldSlot_ = input_.OnFingerHeld.Add([this](const Finger& f) { Held(f); });
  upSlot_ = input_.OnFingerUp.Add([this](const Finger& f) { Up(f); });
}

Gestures::~Gestures() {
  input_.OnFingerDown.Remove(downSlot_);
  input_.OnFingerHeld.Remove(heldSlot_);
  input_.OnFingerUp.Remove(upSlot_);
}

void Gestures::SetSwipeThreshold(float units) {
  // A negative, NaN or infinite value leaves the old threshold in place. Zero is accepted and
  // makes the slightest offset a swipe.
  if (!(units >= 0) || !std::isfinite(units)) {
    Log::Warn("Gestures::SetSwipeThreshold: refusing ", units);
    return;
  }
  swipeThreshold_ = units;
}

bool Gestures::IsSwiping(int finger) const {
  return std::any_of(tracks_.begin(), tracks_.end(), [finger](const Track& t) { return t.finger == finger && t.swiping; });
}

std::string Gestures::DirectionName(Vec2 m) {
  if (m.x == 0 && m.y == 0) return "";
  if (std::fabs(m.x) >= std::fabs(m.y)) return m.x < 0 ? "Left" : "Right";
  return m.y < 0 ? "Down" : "Up";
}

Vec2 Gestures::ScreenToWorld(Vec2 screen, float depth) const {
  if (projector_) return projector_(screen, depth);
  if (const Camera* cam = Camera::Main()) return cam->ScreenToWorld(screen);
  return Camera::DefaultWorldToCanvas().Inverse().Apply(screen);  // the view of a scene without a camera
}

std::optional<Rect> Gestures::ScreenRectOf(const GameObject& obj) const {
  return rectResolver_ ? rectResolver_(obj) : ReferenceRectOf(obj);
}

std::optional<Rect> Gestures::ReferenceRectOf(const GameObject& obj) {
  if (!obj.IsUi()) return std::nullopt;
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &obj; o && o->IsUi(); o = o->Parent()) chain.push_back(o);
  Rect r = kReferenceCanvas;
  // The chain was gathered from the element upwards, so it is walked backwards: a parent's
  // rectangle must be known before its child can resolve against it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) r = (*it)->rect.Resolve(r);
  return r;
}

void Gestures::OnInput() { OnInputDone.Raise(); }

TouchInfo Gestures::MakeTouch(const Finger& f) {
  TouchInfo t;
  t.finger = f.id;
  t.screenPoint = f.position;
  t.startPoint = f.startPosition;
  t.delta = f.delta;
  t.picked = f.picked;
  t.pickedAtDown = f.pickedAtDown;
  return t;
}

SwipeInfo Gestures::MakeSwipe(const Finger& f) const {
  SwipeInfo s;
  static_cast<TouchInfo&>(s) = MakeTouch(f);
  // Measured from the start point, so a swipe that comes back exactly to where it began has an
  // empty direction.
  s.direction = DirectionName(f.position - f.startPosition);
  return s;
}

Gestures::Track* Gestures::FindTrack(int finger) {
  for (auto& t : tracks_) if (t.finger == finger) return &t;
  return nullptr;
}

void Gestures::Down(const Finger& f) {
  if (Track* t = FindTrack(f.id)) t->swiping = false;  // a stale track from a lost release
  else tracks_.push_back({f.id, false});
  OnTouchDown.Raise(MakeTouch(f));
}

void Gestures::Held(const Finger& f) {
  OnTouchHeld.Raise(MakeTouch(f));
  Track* t = FindTrack(f.id);
  // A finger that was already down when this service subscribed has no track yet and gets one
  // here.
  if (!t) { tracks_.push_back({f.id, false}); t = &tracks_.back(); }
  // The distance is straight from the start, not along the path. With a threshold of 20, an offset
  // of (16, 12) is exactly 20 and not yet a swipe, while (17, 12) is about 20.8 and starts one.
  if (!t->swiping && Vec2::Distance(f.position, f.startPosition) > swipeThreshold_) {
    t->swiping = true;
    OnSwipeStart.Raise(MakeSwipe(f));
  }
  // Every frame while the finger stays down once the swipe began, moving or not: listeners pace themselves
  // on these notices.
  if (IsSwiping(f.id)) OnSwipe.Raise(MakeSwipe(f));
}

void Gestures::Up(const Finger& f) {
  Track* t = FindTrack(f.id);
  // Read before the erase below, which invalidates t.
  bool swiping = t && t->swiping;
  std::erase_if(tracks_, [&f](const Track& tr) { return tr.finger == f.id; });
  if (!swiping && Vec2::Distance(f.position, f.startPosition) > swipeThreshold_) {
    // A flick that crossed the threshold only in its last frame is still a swipe.
    SwipeInfo s = MakeSwipe(f);
    OnSwipeStart.Raise(s);
    OnSwipe.Raise(s);
    swiping = true;
  }
  // The track is already gone, so IsSwiping is false for this finger in both handlers, and the
  // swipe ends before the touch does.
  if (swiping) OnSwipeEnd.Raise(MakeSwipe(f));
  OnTouchUp.Raise(MakeTouch(f));
}

}  // namespace eng
