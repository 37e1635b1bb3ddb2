/*
 * Queues injected events and applies them in order once per OnInput, which updates the fingers and
 * key lists for that frame. Key notices are raised while the queue is being worked through, but
 * finger notices wait until the picks are refreshed and then go out as down, held and up. A
 * released finger stays listed until the next OnInput, so readers can still see where it lifted.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

Input::Input(Engine&) {}

void Input::InjectFingerDown(int id, Vec2 p) { queue_.push_back({Kind::Down, id, p, {}}); }
void Input::InjectFingerMove(int id, Vec2 p) { queue_.push_back({Kind::Move, id, p, {}}); }
void Input::InjectFingerUp(int id, Vec2 p) { queue_.push_back({Kind::Up, id, p, {}}); }
void Input::InjectKey(const std::string& name, bool down) {
  queue_.push_back({down ? Kind::KeyDown : Kind::KeyUp, 0, {}, name});
}

// Skips a finger released this frame, so the same id can go down again at once as a second entry.
// FindFinger does not skip it and returns the older entry.
Finger* Input::Get(int id) {
  for (auto& f : fingers_) if (f.id == id && !f.releasedThisFrame) return &f;
  return nullptr;
}

const Finger* Input::FindFinger(int id) const {
  for (auto& f : fingers_) if (f.id == id) return &f;
  return nullptr;
}

bool Input::KeyHeld(const std::string& n) const { return std::find(held_.begin(), held_.end(), n) != held_.end(); }
bool Input::KeyPressed(const std::string& n) const {
  return std::find(pressed_.begin(), pressed_.end(), n) != pressed_.end();
}
bool Input::KeyReleased(const std::string& n) const {
  return std::find(released_.begin(), released_.end(), n) != released_.end();
}

void Input::OnInput() {
  std::erase_if(fingers_, [](const Finger& f) { return f.releasedThisFrame; });
  for (auto& f : fingers_) { f.pressedThisFrame = false; f.delta = {}; }
  pressed_.clear();
  released_.clear();

  std::vector<Event> events;
  // Key handlers may inject events during the loop; after the swap these land in the empty queue
  // and wait for the next frame.
  events.swap(queue_);
  std::vector<Finger> downs, ups;
  for (auto& e : events) {
    switch (e.kind) {
      case Kind::Down: {
        if (Get(e.id)) break;  // already down: a repeated down is ignored
        Finger f;
        f.id = e.id;
        f.position = f.startPosition = e.pos;
        f.downTime = Time::UnscaledNow();
        f.pressedThisFrame = true;
        f.pickedAtDown = f.picked = Ref<GameObject>(Pick(e.pos));
        fingers_.push_back(f);
        // A copy, so a move or release later in the same batch does not change what OnFingerDown
        // reports.
        downs.push_back(f);
        break;
      }
      case Kind::Move:
        // Moves within a frame add up: x going from 10 to 15 to 12 leaves a delta of 2.
        if (Finger* f = Get(e.id)) { f->delta += e.pos - f->position; f->position = e.pos; }
        break;
      case Kind::Up:
        if (Finger* f = Get(e.id)) {
          f->delta += e.pos - f->position;
          f->position = e.pos;
          f->releasedThisFrame = true;
          f->picked = Ref<GameObject>(Pick(e.pos));
          ups.push_back(*f);
        }
        break;
      case Kind::KeyDown:
        if (!KeyHeld(e.key)) { held_.push_back(e.key); pressed_.push_back(e.key); OnKeyDown.Raise(e.key); }
        break;
      case Kind::KeyUp:
        if (KeyHeld(e.key)) { std::erase(held_, e.key); released_.push_back(e.key); OnKeyUp.Raise(e.key); }
        break;
    }
  }
  if (pickRun_) pickRun_(true);
  for (auto& f : fingers_)
    if (!f.releasedThisFrame && !f.pressedThisFrame) f.picked = Ref<GameObject>(Pick(f.position));
  if (pickRun_) pickRun_(false);
  for (auto& f : downs) OnFingerDown.Raise(f);
  for (auto& f : fingers_)
    if (!f.releasedThisFrame) OnFingerHeld.Raise(f);
  for (auto& f : ups) OnFingerUp.Raise(f);
}

}  // namespace eng
