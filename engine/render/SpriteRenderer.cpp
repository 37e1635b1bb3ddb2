/*
 * Works out a sprite's world size, then hands the painter a rectangle centred on the object and
 * the matrix that places it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRegistry.h"

namespace eng {

void SpriteRenderer::SetSprite(const std::string& path) { sprite_ = SpriteRegistry::Find(path); }

Vec2 SpriteRenderer::DrawSize() const {
  if (size.x != 0 || size.y != 0) return size;
  if (!sprite_) return {};
  return sprite_->nativeSize / sprite_->pixelsPerUnit;
}

void SpriteRenderer::Paint(Painter& painter, const Affine& worldToCanvas) const {
  if (!sprite_) return;
  Vec2 s = DrawSize();
  if (s.x == 0 || s.y == 0) return;
  const Transform& t = transform();
  // Read from the right: the flip acts first, about the sprite's own centre, then the transform,
  // then the canvas mapping.
  Affine m = worldToCanvas * Affine::Trs(t.Position(), t.Rotation(), t.LossyScale()) *
             Affine::Scaling({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
  Rect local{-s.x / 2, -s.y / 2, s.x, s.y};
  // Follows the height: a native height of 100 drawn 2 units tall gives 0.02.
  float pixelToLocal = sprite_->nativeSize.y != 0 ? s.y / sprite_->nativeSize.y : 0;
  painter.DrawSprite(*sprite_, m, local, pixelToLocal, color_);
}

}  // namespace eng
