/*
 * Each step takes a wanted view centre from the target, or from the base position without one,
 * clamps it into a room, moves the base towards it and writes base plus shake to the transform.
 * The shake is kept out of the base, so the wobble does not add up over time. snap_ turns the next
 * step into a jump, and written_ lets a step notice that the transform was moved in between.
 */
#include "engine/camera/CameraRig.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"

namespace eng {
namespace {
constexpr float kDefaultSize = 5;
constexpr float kMovedEpsilon = 1e-5f;

bool ValidRoom(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h) && r.w >= 0 && r.h >= 0;
}

// Squared distance, enough for comparing rooms; 0 inside. A point 3 to the right and 4 above gives
// 25.
float DistanceToRoom(const Rect& r, Vec2 p) {
  float dx = std::fmax(0.f, std::fmax(r.x - p.x, p.x - (r.x + r.w)));
  float dy = std::fmax(0.f, std::fmax(r.y - p.y, p.y - (r.y + r.h)));
  return dx * dx + dy * dy;
}

// The view centre's allowed span on one axis of a room: the whole room must stay in view when the view is
// the smaller, else the room's middle.
float ClampAxis(float v, float lo, float size, float half) {
  // A room from 0 to 30 with half = 8 allows centres from 8 to 22; a room from 0 to 10 pins the
  // centre at 5.
  if (size >= 2 * half) return std::fmin(std::fmax(v, lo + half), lo + size - half);
  return lo + size / 2;
}
}  // namespace

CameraRig* CameraRig::Main() {
  if (Camera* cam = Camera::Main())
    if (auto* rig = cam->GetComponent<CameraRig>()) return rig;
  return FindObjectOfType<CameraRig>();
}

void CameraRig::SetRooms(std::vector<Rect> rooms) {
  std::erase_if(rooms, [](const Rect& r) {
    if (ValidRoom(r)) return false;
    Log::Warn("CameraRig: a room with a negative or unknown size was left out");
    return true;
  });
  rooms_ = std::move(rooms);
  // An index past the new list is forgotten, so the next clamp chooses afresh; one still in range
  // now means the room at that place in the new list.
  if (current_ >= static_cast<int>(rooms_.size())) current_ = -1;
}

void CameraRig::AddRoom(Rect room) {
  if (!ValidRoom(room)) {
    Log::Warn("CameraRig: a room with a negative or unknown size was not added");
    return;
  }
  rooms_.push_back(room);
}

bool CameraRig::SetRoom(int index, Rect room) {
  if (index < 0 || index >= static_cast<int>(rooms_.size())) {
    Log::Warn("CameraRig: no room ", index, " (there are ", rooms_.size(), ")");
    return false;
  }
  if (!ValidRoom(room)) {
    Log::Warn("CameraRig: room ", index, " cannot get a negative or unknown size");
    return false;
  }
  rooms_[static_cast<size_t>(index)] = room;
  return true;
}

Rect CameraRig::Room(int index) const {
  if (index < 0 || index >= static_cast<int>(rooms_.size())) return {};
  return rooms_[static_cast<size_t>(index)];
}

Vec2 CameraRig::ViewHalfSize() const {
  const Camera* cam = GetComponent<Camera>();
  float h = cam ? cam->OrthographicSize() : kDefaultSize;
  return {h * View::kReferenceWidth / View::kReferenceHeight, h};
}

// Also records the chosen room in current_, so a call is not a mere query. Where rooms overlap,
// the first in the list wins.
Vec2 CameraRig::ClampToRoom(Vec2 wanted, Vec2 probe) {
  if (rooms_.empty()) {
    current_ = -1;
    return wanted;
  }
  int room = -1;
  for (size_t i = 0; i < rooms_.size() && room < 0; ++i)
    if (rooms_[i].Contains(probe)) room = static_cast<int>(i);
  if (room < 0) {
    // Between rooms the view stays in the one it was in; the first time, in the nearest.
    if (current_ >= 0 && current_ < static_cast<int>(rooms_.size())) {
      room = current_;
    } else {
      float best = std::numeric_limits<float>::max();
      for (size_t i = 0; i < rooms_.size(); ++i)
        if (float d = DistanceToRoom(rooms_[i], probe); d < best) {
          best = d;
          room = static_cast<int>(i);
        }
    }
  }
  current_ = room;
  const Rect& r = rooms_[static_cast<size_t>(room)];
  Vec2 half = ViewHalfSize();
  return {ClampAxis(wanted.x, r.x, r.w, half.x), ClampAxis(wanted.y, r.y, r.h, half.y)};
}

void CameraRig::SetBasePosition(Vec2 position) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
  base_ = position;
  placed_ = true;
  // Keeps Step from taking the old transform position for a move by other code and overwriting
  // base_.
  snap_ = true;
  Step(0);
}

void CameraRig::OnStart() { snap_ = true; }

void CameraRig::LateUpdate() { Step(Time::DeltaTime()); }

void CameraRig::Step(float dt) {
  Transform& t = transform();
  if (!placed_) {
    base_ = t.Position();
    placed_ = true;
  } else if (!snap_ && (std::fabs(t.Position().x - written_.x) > kMovedEpsilon ||
                        std::fabs(t.Position().y - written_.y) > kMovedEpsilon)) {
    base_ = t.Position() - shakeOffset_;  // other code placed the camera: carry on from there
  }
  Vec2 wanted = base_;
  Vec2 probe = base_;
  if (GameObject* target = target_.Get()) {
    Vec2 p = target->transform.Position();
    // The room is chosen by the target's own position, before settling and offset alter it.
    probe = p;
    if (followY && settleY) p.y = SettledY(p.y, dt);
    p += targetOffset;
    if (followX) wanted.x = p.x;
    if (followY) wanted.y = p.y;
  } else {
    haveTargetY_ = false;
  }
  wanted = ClampToRoom(wanted, probe);
  // Share of the gap to close in this step, independent of the frame rate: with smooth = 0.2, one
  // step of 0.2 s closes 63% of it, and so do two of 0.1 s.
  auto blend = [this, dt](float smooth) {
    if (snap_ || smooth <= 0) return 1.f;
    return dt > 0 ? 1 - std::exp(-dt / smooth) : 0.f;
  };
  base_.x += (wanted.x - base_.x) * blend(smoothTime);
  base_.y += (wanted.y - base_.y) * blend(settleY && smoothTimeY > 0 ? smoothTimeY : smoothTime);
  // Cleared only here, after SettledY and both blends have read it.
  snap_ = false;
  shake_.Update(dt);
  shakeOffset_ = shake_.Offset();
  t.SetPosition(base_ + shakeOffset_);
  written_ = t.Position();
}

// The level the view aims at: the last level the target stood still on, pulled along only as far as it takes
// to keep an airborne (or falling) target inside the view.
float CameraRig::SettledY(float targetY, float dt) {
  if (!haveTargetY_ || snap_) {
    haveTargetY_ = true;
    restLevel_ = lastTargetY_ = targetY;
    stillFor_ = 0;
    return restLevel_;
  }
  if (dt > 0) {
    bool still = std::fabs(targetY - lastTargetY_) <= restSpeed * dt;
    stillFor_ = still ? stillFor_ + dt : 0.f;
    lastTargetY_ = targetY;
    if (stillFor_ >= restTime) restLevel_ = targetY;
  }
  float half = ViewHalfSize().y;
  float up = std::fmax(0.f, half - keepBelowTop), down = std::fmax(0.f, half - keepAboveBottom);
  float centre = restLevel_ + targetOffset.y;
  // With half = 5, keepBelowTop = 2.5, no offset and a rest level of 0, a target at 4 gives 1.5,
  // which puts the view's top at 6.5. restLevel_ is left alone, so the view returns when the
  // target drops back. The offset is subtracted because Step adds it again.
  if (targetY > centre + up) return targetY - up - targetOffset.y;
  if (targetY < centre - down) return targetY + down - targetOffset.y;
  return restLevel_;
}

}  // namespace eng
