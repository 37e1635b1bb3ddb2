#pragma once
// Resolves interface rectangles: each element's UiRect inside its parent's rectangle, and its frame (scale
// and rotation from its transform, about its pivot) composed down to canvas units. Drawing and hit testing
// both walk the tree through here, so what is hit is what is drawn.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Affine.h"

namespace eng {

class Canvas;

struct UiFrame {
  Affine toCanvas;  // element frame -> screen canvas units
  Rect rect;        // the element's rectangle in its own frame
};

struct UiNode : UiFrame {
  GameObject* object = nullptr;
};

class UiLayout {
 public:
  // Active elements of the tree under root in draw order (parents before children, children in sibling order).
  static void Collect(GameObject& root, const Affine& rootToCanvas, const Rect& rootRect, std::vector<UiNode>& out);
  // The frame an element with rectangle r adds to its parent's: its transform's scale and rotation about its pivot.
  static Affine ElementFrame(const GameObject& element, const Rect& r);
  static bool Contains(const UiFrame& frame, Vec2 screen);

  // Root frames: a screen canvas is the reference screen itself; a world canvas sits at its transform.
  static Rect ScreenRootRect();
  static Rect WorldRootRect(const GameObject& canvasObject);
  static Affine WorldRootFrame(const GameObject& canvasObject, const Affine& worldToCanvas);
  static Affine WorldToCanvasFor(const Canvas& canvas);

  // The frame of any element (active or not) below a root canvas, or nullopt if it has none.
  static std::optional<UiFrame> Resolve(const GameObject& element);
  static Canvas* RootCanvasOf(const GameObject& element);
};

}  // namespace eng
