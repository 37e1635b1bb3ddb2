#pragma once
// Moves the camera it sits beside (the Camera component on the same object, which owns the orthographic size
// and the screen/world projections): follows a target, keeps the view inside the room the target is in, and
// adds shakes on top. With settleY the view does not ride every jump: it rises and falls to the level where
// the target comes to rest (a platform), and follows mid-air only to keep the target inside the view. The room list can be changed at run time (the defence and coin stages narrow the first
// room); the view is kept inside the new bounds from the next update on.
#include <vector>

#include "engine/camera/CameraShake.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;

class CameraRig : public Component {
 public:
  // The rig of the main camera (Camera::Main()), else the first rig found, else nullptr.
  static CameraRig* Main();

  // ---- rooms (world rectangles, lower-left corner + size) ----
  const std::vector<Rect>& Rooms() const { return rooms_; }
  void SetRooms(std::vector<Rect> rooms);
  void AddRoom(Rect room);
  // Replaces room `index`; a bad index or a negative size is logged and changes nothing.
  bool SetRoom(int index, Rect room);
  Rect Room(int index) const;
  // The room the view is kept in now; -1 without rooms.
  int CurrentRoom() const { return current_; }

  // ---- following ----
  void SetTarget(GameObject* target) { target_ = target; }
  GameObject* Target() const { return target_.Get(); }
  Vec2 targetOffset{};    // the view centre sits this far from the target
  float smoothTime = 0;   // seconds to close most of the gap to where it should be; 0 moves at once
  bool followX = true;
  bool followY = true;

  // ---- settling on rest levels (followY must be on) ----
  bool settleY = false;
  float smoothTimeY = 0;      // seconds of the vertical move to a new level; 0 uses smoothTime
  float restSpeed = 0.5f;     // vertical speed (units/s) under which the target counts as standing
  float restTime = 0.12f;     // ... for this long, so the still top of a jump is not taken for a landing
  // Mid-air the target's point (its position: the feet of a fighter) stays at least this far below the view's
  // top edge (room for the figure above its feet) and above its bottom edge.
  float keepBelowTop = 2.5f;
  float keepAboveBottom = 0.5f;
  // The target's level the view settles on now (its y plus targetOffset.y is the wanted centre).
  float RestLevel() const { return restLevel_; }

  // ---- shake ----
  CameraShake& Shaker() { return shake_; }
  bool Shake(int preset) { return shake_.Play(preset); }

  // Where the camera stands without its shake.
  Vec2 BasePosition() const { return base_; }
  // Puts the camera there at once (still kept inside its room).
  void SetBasePosition(Vec2 position);
  // Half the view's width and height in world units (from the Camera's size and the 16:9 canvas).
  Vec2 ViewHalfSize() const;
  // Where the view centre may be for a wanted centre: clamped into the room that holds `probe`.
  Vec2 ClampToRoom(Vec2 wanted, Vec2 probe);

  // One update over dt seconds; LateUpdate runs it on the game clock.
  void Step(float dt);
  void OnStart() override;
  void LateUpdate() override;

 private:
  std::vector<Rect> rooms_;
  int current_ = -1;
  Ref<GameObject> target_;
  CameraShake shake_;
  Vec2 base_{};
  Vec2 shakeOffset_{};
  Vec2 written_{};  // the transform position last written, to notice other code moving the camera
  bool placed_ = false;
  bool snap_ = true;
  float restLevel_ = 0;
  float lastTargetY_ = 0;
  float stillFor_ = 0;
  bool haveTargetY_ = false;

  float SettledY(float targetY, float dt);
};

}  // namespace eng
