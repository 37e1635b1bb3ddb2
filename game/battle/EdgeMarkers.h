#pragma once
// Arrows at the left and right screen edges, one for each enemy outside the view, at the height it is at,
// so a player sees what is coming and from which side. The arrows are children of this HUD object, made as
// they are needed and hidden when not; the boss's arrow is larger. Nothing is shown once the battle is over.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

class EdgeMarkers : public eng::Component {
 public:
  struct Mark {
    int side = 0;  // -1 left edge, +1 right edge
    eng::Vec2 at;  // canvas point of the arrow's centre
  };
  // Where the arrow of a unit whose marked point is at `screen` (canvas units) goes: nothing while the point
  // is across the screen's width; otherwise at the edge it is beyond, `inset` in from it, at its height kept
  // between minY and maxY (clear of the bottom controls and the top bars).
  static std::optional<Mark> Place(eng::Vec2 screen, float inset, float minY, float maxY);

  float inset = 26;
  float minY = 130, maxY = 560;
  float lift = 0.9f;                 // world units above the unit's feet that the arrow points at
  eng::Vec2 size{34, 40}, bossSize{50, 58};
  eng::Ref<eng::Camera> camera;      // unset: the main camera

  // Arrows shown now (for tests and the screenshot check).
  int Shown() const { return shown_; }

  void LateUpdate() override;

 private:
  eng::GameObject& Arrow(size_t index);
  std::vector<eng::Ref<eng::GameObject>> arrows_;
  int shown_ = 0;
};
