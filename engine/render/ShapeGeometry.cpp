/*
 * Builds convex outlines and cuts them with half-planes. Outline makes the polygon; ApplyFill
 * trims it to the visible amount, using ClipHalfPlane directly for straight fills and through
 * Wedge for radial ones. Cutting a convex polygon by a half-plane leaves it convex and keeps its
 * winding, so results can be clipped again. Angles are in radians, counter-clockwise from +x, with
 * y pointing up.
 */
#include "engine/render/ShapeGeometry.h"

#include <cmath>

namespace eng {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kCircleSegments = 48;
constexpr int kCornerSegments = 8;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Dir(float radians) { return {std::cos(radians), std::sin(radians)}; }

// The part of poly inside the counter-clockwise wedge from angle a0 to a1 (a1 - a0 <= pi) around c.
Polygon Wedge(const Polygon& poly, Vec2 c, float a0, float a1) {
  // For angles 0 to pi/2 the normals below are (0, 1) and (1, 0), which leaves the quarter above
  // and to the right of c. Two half-planes can't describe more than half a turn, hence the limit
  // on the angles.
  Vec2 d0 = Dir(a0), d1 = Dir(a1);
  // Left of the ray at a0, right of the ray at a1: normals point into the wedge.
  Polygon p = ShapeGeometry::ClipHalfPlane(poly, c, {-d0.y, d0.x});
  return ShapeGeometry::ClipHalfPlane(p, c, {d1.y, -d1.x});
}
}  // namespace

Rect ShapeGeometry::Inset(const Rect& r, float d) {
  // Each side is limited on its own. A 4 by 10 rectangle inset by 3 loses 2 and 3 per side,
  // leaving 0 by 4 around the same centre.
  float dx = std::min(d, r.w / 2), dy = std::min(d, r.h / 2);
  return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
}

Polygon ShapeGeometry::Outline(SpriteShape shape, const Rect& r, float cornerRadius) {
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
  switch (shape) {
    case SpriteShape::Rect:
      return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    case SpriteShape::Triangle:
      return {{x0, y0}, {x1, y0}, {(x0 + x1) / 2, y1}};
    case SpriteShape::Diamond:
      return {{(x0 + x1) / 2, y0}, {x1, (y0 + y1) / 2}, {(x0 + x1) / 2, y1}, {x0, (y0 + y1) / 2}};
    case SpriteShape::Circle: {
      Polygon p;
      Vec2 c = r.Center();
      for (int i = 0; i < kCircleSegments; ++i) {
        Vec2 d = Dir(2 * kPi * i / kCircleSegments);
        // Width and height are scaled separately, so a rectangle that isn't square gives an
        // ellipse.
        p.push_back({c.x + d.x * r.w / 2, c.y + d.y * r.h / 2});
      }
      return p;
    }
    case SpriteShape::RoundedRect: {
      // Limited to half the shorter side, so that opposite corners never overlap. With no radius
      // left it is a plain rectangle.
      float rad = std::min({cornerRadius, r.w / 2, r.h / 2});
      if (rad <= 0) return Outline(SpriteShape::Rect, r);
      Polygon p;
      const Vec2 centres[4] = {{x1 - rad, y0 + rad}, {x1 - rad, y1 - rad}, {x0 + rad, y1 - rad}, {x0 + rad, y0 + rad}};
      for (int k = 0; k < 4; ++k) {
        float start = -kPi / 2 + k * kPi / 2;  // bottom-right corner starts pointing down
        // Both ends of each arc are included: 9 points per corner, 36 in all. The straight sides
        // are simply the edges between one arc's last point and the next arc's first.
        for (int i = 0; i <= kCornerSegments; ++i) {
          Vec2 d = Dir(start + (kPi / 2) * i / kCornerSegments);
          p.push_back(centres[k] + d * rad);
        }
      }
      return p;
    }
  }
  return {};
}

Polygon ShapeGeometry::ClipHalfPlane(const Polygon& poly, Vec2 point, Vec2 normal) {
  Polygon out;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % n];
    // Signed distances along the normal. It need not have unit length, because only the signs and
    // a ratio are used.
    float da = Dot(a - point, normal), db = Dot(b - point, normal);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      // One end is inside and the other is not, so the divisor can't be zero. From (0,0) to (4,0),
      // keeping x <= 1, da is 1 and db is -3, so t is 1/4 and the cut falls at (1,0).
      float t = da / (da - db);
      out.push_back(a + (b - a) * t);
    }
  }
  // A polygon that only touches the line can leave a point or an edge, which has no area to fill.
  if (out.size() < 3) out.clear();
  return out;
}

std::vector<Polygon> ShapeGeometry::ApplyFill(const Polygon& poly, const Rect& r, const Fill& fill) {
  // A NaN or infinite amount counts as empty.
  float amount = std::isfinite(fill.amount) ? Clamp(fill.amount, 0, 1) : 0;
  if (fill.method == FillMethod::None || amount >= 1) return {poly};
  if (amount <= 0 || poly.size() < 3) return {};

  auto keep = [](Polygon p) { return p.empty() ? std::vector<Polygon>{} : std::vector<Polygon>{std::move(p)}; };
  switch (fill.method) {
    case FillMethod::Horizontal:
      // For x = 10, width 200 and amount 0.25, origin 1 keeps x >= 160 and origin 0 keeps x <= 60.
      return fill.origin == 1 ? keep(ClipHalfPlane(poly, {r.x + r.w * (1 - amount), 0}, {1, 0}))
                              : keep(ClipHalfPlane(poly, {r.x + r.w * amount, 0}, {-1, 0}));
    case FillMethod::Vertical:
      return fill.origin == 1 ? keep(ClipHalfPlane(poly, {0, r.y + r.h * (1 - amount)}, {0, 1}))
                              : keep(ClipHalfPlane(poly, {0, r.y + r.h * amount}, {0, -1}));
    case FillMethod::Radial360: {
      // Start direction of each origin: bottom, right, top, left.
      static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
      // The double remainder also brings negative origins into range: -1 becomes 3.
      float start = kStart[((fill.origin % 4) + 4) % 4];
      float sweep = amount * 2 * kPi;
      // Work in counter-clockwise terms: a clockwise sweep from `start` covers [start - sweep, start].
      float lo = fill.clockwise ? start - sweep : start;
      Vec2 c = r.Center();
      std::vector<Polygon> out;
      // A sweep past half a turn is split at pi, as Wedge requires. At 0.75 clockwise from the
      // top, lo is -pi: the first wedge is the lower half, the second runs from 0 to pi/2, and the
      // top-left quarter stays hidden.
      float first = std::min(sweep, kPi);
      if (auto p = Wedge(poly, c, lo, lo + first); !p.empty()) out.push_back(std::move(p));
      if (sweep > kPi)
        if (auto p = Wedge(poly, c, lo + kPi, lo + sweep); !p.empty()) out.push_back(std::move(p));
      return out;
    }
    case FillMethod::None:
      break;
  }
  return {poly};
}

float ShapeGeometry::Area(const Polygon& poly) {
  float a = 0;
  for (size_t i = 0; i < poly.size(); ++i) a += Cross(poly[i], poly[(i + 1) % poly.size()]);
  // The sum's sign depends on the winding, so the absolute value gives the same area either way.
  // An empty polygon yields 0.
  return std::fabs(a) / 2;
}

bool ShapeGeometry::Contains(const Polygon& poly, Vec2 p) {
  if (poly.size() < 3) return false;
  for (size_t i = 0; i < poly.size(); ++i)
    if (Cross(poly[(i + 1) % poly.size()] - poly[i], p - poly[i]) < -1e-4f) return false;
  return true;
}

}  // namespace eng
