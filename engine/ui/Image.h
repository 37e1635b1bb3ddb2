#pragma once
// An interface picture: a sprite (or, without one, a plain rectangle) tinted by its colour, optionally shown
// only in part by a fill amount (bars, cooldown sweeps).
#include <string>

#include "engine/render/ShapeGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
 public:
  FillMethod fillMethod = FillMethod::None;  // None shows the whole sprite whatever the fill amount
  int fillOrigin = 0;                        // see Fill in ShapeGeometry.h
  bool fillClockwise = true;

  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef s) { sprite_ = std::move(s); }
  void SetSprite(const std::string& path);  // a missing path is logged and clears the sprite

  // 0..1; values outside are clamped (a bar given current / max above 1 shows full), NaN reads as 0.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);

  // Sizes the element to the sprite's native size. Without a sprite it does nothing (logged).
  void SetNativeSize();

  void Paint(Painter& painter, const Affine& toCanvas, const Rect& rect, eng::Color tint) const override;

 private:
  SpriteRef sprite_;
  float fillAmount_ = 1;
};

}  // namespace eng
