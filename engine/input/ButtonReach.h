#pragma once
// Which of the named interface elements a finger could press now: a key shortcut and a scripted tap both go
// where a touch on the element's centre would land, so nothing presses a button that a dialog or a shade
// covers.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class ButtonReach {
 public:
  // Active objects of this name in the loaded scenes, in scene order.
  static std::vector<GameObject*> Named(const std::string& name);
  // The centre of an element on the screen, if it has one.
  static std::optional<Vec2> Centre(const GameObject& element);
  // A touch at this screen point would land on the element (or on one of its children).
  static bool LandsOn(const GameObject& element, Vec2 at);
  // A touch on the element's centre would land on it (or on one of its children).
  static bool Reachable(const GameObject& element);
  // The first object of this name that a touch can reach, or nullptr.
  static GameObject* FirstReachable(const std::string& name);
};

}  // namespace eng
