#pragma once
// Affine2D: a 2D affine map  p' = (a*x + c*y + tx, b*x + d*y + ty). The drawing path works in
// these: a quad's local space is mapped to target pixels by one of them, so rotation,
// non-uniform scale, skew and mirroring all go through the same arithmetic.
#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2D Identity() { return {}; }
  static constexpr Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static constexpr Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  /// Rotation by degrees; counter-clockwise in a y-up space (clockwise on a y-down screen).
  static Affine2D Rotation(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  /// The x/y part of a 4x4 affine matrix (z is dropped).
  static Affine2D FromMatrix(const Matrix4x4& m) {
    return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.m[0][3], m.m[1][3]};
  }

  /// this * o: applies o first, then this.
  constexpr Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  /// The inverse; identity when singular.
  Affine2D Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    const float id = 1.0f / det;
    const float ia = d * id, ib = -b * id, ic = -c * id, idd = a * id;
    return {ia, ib, ic, idd, -(ia * tx + ic * ty), -(ib * tx + idd * ty)};
  }
  constexpr bool operator==(const Affine2D&) const = default;
};

}  // namespace Engine
