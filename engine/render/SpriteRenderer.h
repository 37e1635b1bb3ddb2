#pragma once
// Draws a sprite at its object's place in the world: position, rotation and scale from the transform (a
// negative x scale mirrors), plus flip flags, a tint and a sorting order (higher draws later, on top).
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Affine.h"
#include "engine/render/Sprite.h"

namespace eng {

class Painter;

class SpriteRenderer : public Component {
 public:
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  Vec2 size{0, 0};  // world size; zero means the sprite's native size / pixelsPerUnit

  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef s) { sprite_ = std::move(s); }
  void SetSprite(const std::string& path);  // a missing path is logged and clears the sprite

  eng::Color Color() const { return color_; }
  void SetColor(eng::Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  // World size as drawn (before the transform's scale).
  Vec2 DrawSize() const;
  void Paint(Painter& painter, const Affine& worldToCanvas) const;

 private:
  SpriteRef sprite_;
  eng::Color color_ = eng::Color::White();
};

}  // namespace eng
