#pragma once
// Base of the interface elements that draw (Image, Text): a colour with alpha and whether the element catches
// touches (raycastTarget). The UI system lays elements out and calls Paint in sibling order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine.h"

namespace eng {

class Painter;

class Graphic : public Component {
 public:
  bool raycastTarget = true;  // false: touches pass through to what lies below

  eng::Color Color() const { return color_; }
  void SetColor(eng::Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  void OnCreate() override;

  // Draws inside rect (the element's rectangle in its own frame); tint carries a button's pressed or disabled look.
  virtual void Paint(Painter& painter, const Affine& toCanvas, const Rect& rect, eng::Color tint) const = 0;

 protected:
  eng::Color color_ = eng::Color::White();
};

}  // namespace eng
