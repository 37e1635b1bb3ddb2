/*
 * Draws an interface picture from its stored sprite, colour and fill settings, and can size the
 * element to its sprite using the parent's resolved rectangle.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/UiLayout.h"

namespace eng {

void Image::SetSprite(const std::string& path) { sprite_ = SpriteRegistry::Find(path); }

// Infinity gives 0, not a full bar, because the finite test comes before the clamp.
void Image::SetFillAmount(float f) { fillAmount_ = std::isfinite(f) ? Clamp(f, 0, 1) : 0; }

void Image::SetNativeSize() {
  if (!sprite_) {
    Log::Warn("Image::SetNativeSize on '", gameObject().Name(), "' without a sprite; size unchanged");
    return;
  }
  UiRect& r = gameObject().rect;
  // With spread anchors, sizeDelta is what the element adds to the anchors' span of its parent.
  Vec2 span{};
  if (r.anchorMin != r.anchorMax) {
    GameObject* parent = gameObject().Parent();
    auto pr = parent ? UiLayout::Resolve(*parent) : std::nullopt;
    if (pr) span = {(r.anchorMax.x - r.anchorMin.x) * pr->rect.w, (r.anchorMax.y - r.anchorMin.y) * pr->rect.h};
  }
  // Anchors 0 to 1 across a 200-wide parent span 200, so a 50-wide sprite gets sizeDelta.x -150.
  // If the parent does not resolve, the span stays zero.
  r.sizeDelta = sprite_->nativeSize - span;
}

void Image::Paint(Painter& painter, const Affine& toCanvas, const Rect& rect, eng::Color tint) const {
  static const Sprite kPlain = [] {
    Sprite s;
    s.name = "(plain)";
    return s;
  }();
  Fill fill{fillMethod, fillOrigin, fillClockwise, fillAmount_};
  painter.DrawSprite(sprite_ ? *sprite_ : kPlain, toCanvas, rect, 1, Multiply(color_, tint), fill);
}

}  // namespace eng
