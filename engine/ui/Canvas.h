#pragma once
// The root of a tree of interface elements. A screen-space canvas covers the 1280 x 720 reference screen and
// draws above the world, in order of sortingOrder; a world-space canvas (health bars) sits at its object's
// place in the world, its object's rect.sizeDelta being its size in canvas units and the transform's scale
// turning those into world units. A Canvas below another canvas only groups its elements.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class Camera;

class Canvas : public Component {
 public:
  enum class Mode { ScreenSpace, WorldSpace };
  Mode renderMode = Mode::ScreenSpace;
  int sortingOrder = 0;      // screen space: higher draws on top; world space: ordered with sprites
  Ref<Camera> worldCamera;   // world space: the camera that shows it (unset: the main camera)

  // True if no ancestor carries a Canvas.
  bool IsRoot() const;
  void OnCreate() override;
  // Enabled canvases are known to the interface module, which picks and draws without searching the scene.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace eng
