#pragma once
// A 2D affine map (rotation, scale, shear, translation). Drawing composes these from an object's frame down to
// canvas units, so world sprites, world-space canvases and scaled interface elements share one code path.
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

struct Affine {
  // x' = a x + c y + tx;  y' = b x + d y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  // Mean length scale (for picking text pixel sizes).
  float Scale() const { return std::sqrt(std::fabs(Determinant())); }
  bool Mirrored() const { return Determinant() < 0; }

  // (this * o) applied to p equals this(o(p)).
  constexpr Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // The inverse. A map that collapses to a line has none: identity comes back and *ok is set false.
  Affine Inverse(bool* ok = nullptr) const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) {
      if (ok) *ok = false;
      return {};
    }
    if (ok) *ok = true;
    float id = 1.f / det;
    Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }

  static constexpr Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine Rotation(float degrees) {
    float r = degrees * kDeg2Rad, co = std::cos(r), si = std::sin(r);
    return {co, si, -si, co, 0, 0};
  }
  // Translate(pos) * Rotation(deg) * Scaling(scale): the usual object frame.
  static Affine Trs(Vec2 pos, float degrees, Vec2 scale) {
    return Translate(pos) * Rotation(degrees) * Scaling(scale);
  }
};

}  // namespace eng
