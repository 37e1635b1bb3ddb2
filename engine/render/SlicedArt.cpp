#include "engine/render/SlicedArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"

namespace eng {

SlicedArt::Layout SlicedArt::Cut(Vec2 native, float border, const Rect& rect, float borderLocal) {
  Layout out;
  Rect r = rect;
  if (r.w < 0) { r.x += r.w; r.w = -r.w; }
  if (r.h < 0) { r.y += r.h; r.h = -r.h; }
  if (!(native.x > 0) || !(native.y > 0) || !(r.w > 0) || !(r.h > 0)) return out;
  // The art's border can take at most half of it; the drawn border at most half of the rectangle.
  const float b = Clamp(border, 0, std::min(native.x, native.y) / 2);
  const float bl = Clamp(borderLocal, 0, std::min(r.w, r.h) / 2);
  out.border = bl;
  const float xs[4] = {r.x, r.x + bl, r.x + r.w - bl, r.x + r.w};
  const float ys[4] = {r.y + r.h, r.y + r.h - bl, r.y + bl, r.y};  // top to bottom
  const float us[4] = {0, b / native.x, 1 - b / native.x, 1};
  const float vs[4] = {0, b / native.y, 1 - b / native.y, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect dest{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
      if (!(dest.w > 1e-6f) || !(dest.h > 1e-6f)) continue;
      out.pieces[static_cast<size_t>(out.count++)] = {dest, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}};
    }
  return out;
}

bool SlicedArt::Draw(Painter& painter, const std::string& file, Vec2 native, float border, const Affine& toCanvas,
                     const Rect& rect, float borderLocal, Color tint) {
  const Layout layout = Cut(native, border, rect, borderLocal);
  if (layout.count == 0) return true;
  // Rasterised so that the art's border comes out at the border's size on screen.
  const float ppu = painter.PixelsPerUnit(toCanvas);
  const float b = Clamp(border, 0, std::min(native.x, native.y) / 2);
  const float k = b > 0 ? layout.border * ppu / b : ppu;
  if (!std::isfinite(k) || !(k > 0)) return true;
  SDL_Texture* tex = painter.Art().Texture(file, native.x * k, native.y * k);
  if (!tex) return false;
  if (tint.a <= 0) return true;
  for (int i = 0; i < layout.count; ++i) {
    const Piece& p = layout.pieces[static_cast<size_t>(i)];
    if (!(p.uv.w > 0) || !(p.uv.h > 0)) continue;
    // The painter maps its paint area onto the whole texture: stretch that area so this piece's part lands here.
    Painter::Paint paint;
    paint.color = tint;
    paint.texture = tex;
    paint.area.w = p.dest.w / p.uv.w;
    paint.area.x = p.dest.x - p.uv.x * paint.area.w;
    paint.area.h = p.dest.h / p.uv.h;
    const float vBottom = p.uv.y + p.uv.h;
    paint.area.y = p.dest.y - (1 - vBottom) * paint.area.h;
    painter.FillPolygon(ShapeGeometry::Outline(SpriteShape::Rect, p.dest), toCanvas, paint);
  }
  return true;
}

}  // namespace eng
