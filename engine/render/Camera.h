#pragma once
// The world view: an orthographic camera whose object's position is the centre of the screen and whose
// orthographicSize is half the visible height in world units. Screen points are canvas units (1280 x 720,
// origin bottom-left), the same as finger positions.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine.h"

namespace eng {

class Camera : public Component {
 public:
  static constexpr Color kDefaultBackground = Color::Hex(0x2b3a4a);
  Color backgroundColor = kDefaultBackground;

  float OrthographicSize() const { return orthographicSize_; }
  // Half the visible height in world units; values too small to divide by are raised to a minimum.
  void SetOrthographicSize(float size);

  // The camera tagged "MainCamera", else the first active camera, else nullptr.
  static Camera* Main();

  Affine WorldToCanvas() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToCanvas().Apply(world); }
  Vec2 ScreenToWorld(Vec2 screen) const;
  Rect VisibleWorldRect() const;

  // The view used when a scene has no camera: centred on the origin, orthographic size 5.
  static Affine DefaultWorldToCanvas();
  static Affine WorldToCanvas(Vec2 centre, float orthographicSize);

 private:
  float orthographicSize_ = 5;
};

}  // namespace eng
