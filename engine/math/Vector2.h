/*
 * Value arithmetic for pairs of floats, with blending, per-component limits and angles in degrees.
 * Arguments are taken by copy, and among the methods only the compound operators change their
 * object. SignedAngle takes its size from Angle and adds a direction; Lerp differs from
 * LerpUnclamped by limiting t first.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

/// A 2D vector of floats; also used for 2D points and sizes.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    float m = Magnitude();
    // Lengths of 1e-5 or less give the zero vector instead of a division by almost nothing, so the
    // result is not certain to have length 1.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares exactly, without a tolerance; computed values that differ by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // t outside 0 to 1 runs past the ends: from 0 to 10 with t = 1.5 gives 15, where Lerp stops at
  // 10.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
  static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
  /// Unsigned angle between two directions, in degrees.
  static float Angle(Vector2 from, Vector2 to) {
    // One root serves for both lengths: 3 and 4 give sqrt(9 * 16) = 12.
    float d = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // A vector of almost no length has no direction, so the angle is reported as 0.
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the quotient of parallel vectors just past 1, where acos returns NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  /// Signed angle from one direction to another, in degrees, counter-clockwise positive.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The sign of the 2D cross product: (1, 0) to (0, 1) gives 1, hence +90. Zero counts as
    // positive, so exactly opposite directions give +180.
    float sign = (from.x * to.y - from.y * to.x) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
  }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

/// A 2D vector of ints (pixel sizes and positions).
struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Engine
