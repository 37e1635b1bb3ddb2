/*
 * Draws by looking backwards, from destination pixel to texel. Draw checks the surfaces and the
 * map, inverts the map, and solves for each row which pixel centres lie inside the picture; Row
 * then walks that span and blends. Every false return comes before the first pixel is written, so
 * a caller can still draw the picture another way. True can also mean that there was nothing to
 * draw.
 */
#include "engine/render/TurnedBlit.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace eng {
namespace {
constexpr float kFarOffPixels = 1e6f;
constexpr float kFixedOne = 65536.f;  // texel walk in 16.16 fixed point
constexpr float kMaxTexelsPerPixel = 1024;

// x / 255 rounded, exact for products of two channels.
inline uint32_t Div255(uint32_t x) {
  // Traced for 255 * 255 = 65025: adding 128 gives 65153, adding its high part 254 gives 65407,
  // and the shift leaves 255.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// "Blend": colour = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a). Red and blue go together.
inline uint32_t Over(uint32_t s, uint32_t a, uint32_t d) {
  const uint32_t ia = 255 - a;
  // Red and blue sit 16 bits apart. Each sum is at most 255 * 255 + 128 = 65153, which fits in 16
  // bits, so neither spills into the other.
  uint32_t rb = (s & 0xff00ffu) * a + (d & 0xff00ffu) * ia + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
  uint32_t g = ((s >> 8) & 0xffu) * a + ((d >> 8) & 0xffu) * ia + 0x80u;
  g = ((g + (g >> 8)) >> 8) & 0xffu;
  const uint32_t da = a + Div255((d >> 24) * ia);
  return (da << 24) | rb | (g << 8);
}

// One row's walk over the texture: u and v are the current texel position, du and dv the step per
// pixel, maxU and maxV the last valid indices.
struct Walk {
  const uint8_t* texels;
  int pitch, maxU, maxV;
  int32_t u, v, du, dv;
};

// The tint is a template flag, so untinted rows carry no colour multiplication or test for it in
// the loop.
template <bool kTinted>
void Row(uint32_t* d, int n, Walk w, SDL_Color m) {
  for (int i = 0; i < n; ++i, w.u += w.du, w.v += w.dv) {
    // Rounding of the start and step can put the ends of a span just outside the texture; the
    // clamp keeps the read in bounds.
    const int iu = std::clamp(w.u >> 16, 0, w.maxU), iv = std::clamp(w.v >> 16, 0, w.maxV);
    uint32_t s;
    std::memcpy(&s, w.texels + static_cast<ptrdiff_t>(iv) * w.pitch + iu * 4, 4);
    uint32_t a = s >> 24;
    if (a == 0) continue;
    if constexpr (kTinted) {
      a = Div255(a * m.a);
      if (a == 0) continue;
      // This drops the alpha byte from s; the last line of the loop puts it back or takes it from
      // a.
      s = Div255(((s >> 16) & 0xffu) * m.r) << 16 | Div255(((s >> 8) & 0xffu) * m.g) << 8 | Div255((s & 0xffu) * m.b);
    }
    d[i] = a == 255 ? (s | 0xff000000u) : Over(s, a, d[i]);
  }
}
}  // namespace

bool TurnedBlit::Supports(const SDL_Surface* s) {
  // Surfaces that need locking are refused because Draw touches the pixels without a lock.
  return s && s->format && s->format->format == SDL_PIXELFORMAT_ARGB8888 && s->pixels && !SDL_MUSTLOCK(s) &&
         s->w > 0 && s->h > 0;
}

bool TurnedBlit::Draw(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, Vec2 origin, Vec2 across,
                      Vec2 down, SDL_Color tint) {
  if (!Supports(dst) || !Supports(src)) return false;
  const float w = static_cast<float>(src->w), h = static_cast<float>(src->h);
  // pixel = origin + M texel, with M's columns across / w and down / h; each pixel centre looks up M^-1.
  const float m00 = across.x / w, m10 = across.y / w, m01 = down.x / h, m11 = down.y / h;
  // Negative for a mirrored picture, so only its size is tested below; near zero the picture has
  // collapsed to a line and cannot be inverted.
  const float det = m00 * m11 - m01 * m10;
  const Vec2 corner[4] = {origin, origin + across, origin + down, origin + across + down};
  float x0 = origin.x, x1 = x0, y0 = origin.y, y1 = y0;
  for (const Vec2& c : corner) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || std::fabs(c.x) > kFarOffPixels || std::fabs(c.y) > kFarOffPixels)
      return false;
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  if (!std::isfinite(det) || std::fabs(det) < 1e-6f) return false;
  if (tint.a == 0) return true;
  // A texture 10 wide drawn 20 pixels across, unturned, has m00 = 2 and i00 = 0.5: each pixel
  // moves half a texel, or 32768 in fixed point.
  const float i00 = m11 / det, i01 = -m01 / det, i10 = -m10 / det, i11 = m00 / det;
  // Squeezed to a sliver (thousands of texels a pixel) the fixed-point walk would overflow.
  if (std::max({std::fabs(i00), std::fabs(i01), std::fabs(i10), std::fabs(i11)}) > kMaxTexelsPerPixel) return false;

  SDL_Rect area{0, 0, dst->w, dst->h};
  SDL_Rect cut;
  if (!SDL_IntersectRect(&area, &clip, &cut)) return true;
  const int rowFrom = std::max(cut.y, static_cast<int>(std::floor(y0))), rowTo = std::min(cut.y + cut.h, static_cast<int>(std::ceil(y1)));
  const float colLo = static_cast<float>(cut.x), colHi = static_cast<float>(cut.x + cut.w);
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  const int32_t du = static_cast<int32_t>(std::lround(i00 * kFixedOne)), dv = static_cast<int32_t>(std::lround(i10 * kFixedOne));
  for (int y = rowFrom; y < rowTo; ++y) {
    const float py = static_cast<float>(y) + 0.5f - origin.y;
    // The pixel centres x + 0.5 - origin.x = X of this row with 0 <= u(X) < w and 0 <= v(X) < h.
    float lo = -kFarOffPixels, hi = kFarOffPixels;
    bool none = false;
    // Narrows lo..hi to where 0 <= k * X + at0 < size. With k = 0.5, at0 = 0 and size = 10, X runs
    // from 0 to 20; a negative k swaps the ends.
    auto keep = [&](float k, float at0, float size) {
      // The coordinate hardly changes along the row, so the row is wholly in or out, and dividing
      // by k would blow up.
      if (std::fabs(k) < 1e-9f) {
        none = none || at0 < 0 || at0 >= size;
        return;
      }
      float a = -at0 / k, b = (size - at0) / k;
      if (k < 0) std::swap(a, b);
      lo = std::max(lo, a), hi = std::min(hi, b);
    };
    keep(i00, i01 * py, w);
    keep(i10, i11 * py, h);
    if (none) continue;
    // Clamped to the clip while still float, so the casts to int below stay in range and no column
    // outside it is written.
    const float from = std::clamp(lo + origin.x - 0.5f, colLo, colHi), to = std::clamp(hi + origin.x - 0.5f, colLo, colHi);
    // Rounding both ends up gives a half-open span: 2.3 to 5.0 draws columns 3 and 4.
    const int xs = static_cast<int>(std::ceil(from)), xe = static_cast<int>(std::ceil(to));
    if (xs >= xe) continue;
    const float X = static_cast<float>(xs) + 0.5f - origin.x;
    // The start is computed afresh for each row, so step rounding cannot build up from row to row.
    Walk walk{static_cast<const uint8_t*>(src->pixels), src->pitch, src->w - 1, src->h - 1,
              static_cast<int32_t>(std::lround((i00 * X + i01 * py) * kFixedOne)),
              static_cast<int32_t>(std::lround((i10 * X + i11 * py) * kFixedOne)), du, dv};
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + static_cast<ptrdiff_t>(y) * dst->pitch) + xs;
    if (tinted) Row<true>(row, xe - xs, walk, tint);
    else Row<false>(row, xe - xs, walk, tint);
  }
  return true;
}

}  // namespace eng
