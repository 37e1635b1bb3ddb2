#pragma once
// Touch gestures on top of the raw fingers: down / held / up with the interface element under the finger,
// swipes with a direction name, and the projection of a screen point into the world. Game code listens here;
// it never sees the window backend.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/View.h"

namespace eng {

class Engine;
class Input;
struct Finger;

struct TouchInfo {
  int finger = 0;
  Vec2 screenPoint{};            // canvas units, origin bottom-left
  Vec2 startPoint{};             // where the finger went down
  Vec2 delta{};                  // movement since the last frame
  Ref<GameObject> picked;        // topmost interface element under the finger now
  Ref<GameObject> pickedAtDown;  // the one under it when it went down

  bool IsOverUi() const { return picked.IsValid(); }
  // The element under the finger is obj itself or one of its descendants.
  bool IsOver(const GameObject& obj) const;
};

struct SwipeInfo : TouchInfo {
  std::string direction;  // "Left", "Right", "Up" or "Down": the dominant axis of the whole movement so far
  Vec2 Movement() const { return screenPoint - startPoint; }
};

class Gestures : public EngineService {
 public:
  explicit Gestures(Engine& engine);
  ~Gestures() override;
  Gestures(const Gestures&) = delete;
  Gestures& operator=(const Gestures&) = delete;

  // A finger becomes a swipe once it is this far (canvas units) from where it went down.
  static constexpr float kDefaultSwipeThreshold = 20;
  void SetSwipeThreshold(float canvasUnits);
  float SwipeThreshold() const { return swipeThreshold_; }
  bool IsSwiping(int finger) const;

  // Touch notices: down and up once per finger, held every frame while it is down (the down frame included).
  Signal<const TouchInfo&> OnTouchDown;
  Signal<const TouchInfo&> OnTouchHeld;
  Signal<const TouchInfo&> OnTouchUp;
  // Swipe notices: start once, swipe every frame while the finger stays down after the start, end on release.
  Signal<const SwipeInfo&> OnSwipeStart;
  Signal<const SwipeInfo&> OnSwipe;
  Signal<const SwipeInfo&> OnSwipeEnd;
  // Once per frame in the input phase, after every touch notice (controls that also read keys poll here).
  Signal<> OnInputDone;

  // "Left", "Right", "Up", "Down" by the dominant axis (a tie counts as horizontal); "" for no movement.
  static std::string DirectionName(Vec2 movement);

  // The world point under a screen point, `depth` units in front of the camera. The main camera is
  // orthographic, so every depth gives the same point; a projector, if installed, decides instead.
  Vec2 ScreenToWorld(Vec2 screen, float depth) const;
  void SetProjector(std::function<Vec2(Vec2 screen, float depth)> projector) { projector_ = std::move(projector); }

  // Screen rectangle of an interface element. The UI module installs its own resolver (it knows the canvas
  // scaling); the fallback resolves the element's rect chain inside the 1280 x 720 reference canvas.
  std::optional<Rect> ScreenRectOf(const GameObject& obj) const;
  void SetRectResolver(std::function<std::optional<Rect>(const GameObject&)> resolver) {
    rectResolver_ = std::move(resolver);
  }
  static std::optional<Rect> ReferenceRectOf(const GameObject& obj);
  static constexpr Rect kReferenceCanvas{0, 0, View::kReferenceWidth, View::kReferenceHeight};

  void OnInput() override;

 private:
  struct Track { int finger; bool swiping; };
  static TouchInfo MakeTouch(const Finger& f);
  SwipeInfo MakeSwipe(const Finger& f) const;
  Track* FindTrack(int finger);
  void Down(const Finger& f);
  void Held(const Finger& f);
  void Up(const Finger& f);

  // Input is created before this service (the constructor asks for it) and so outlives it.
  Input& input_;
  int downSlot_ = 0, heldSlot_ = 0, upSlot_ = 0;
  float swipeThreshold_ = kDefaultSwipeThreshold;
  std::vector<Track> tracks_;
  std::function<Vec2(Vec2, float)> projector_;
  std::function<std::optional<Rect>(const GameObject&)> rectResolver_;
};

}  // namespace eng
