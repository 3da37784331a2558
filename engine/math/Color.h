/*
 * Represents colours as floats for arithmetic and as bytes for compact storage. Color's operators
 * work on all four channels, alpha included, and do not clamp, so sums may pass 1; Color32::From
 * clamps when converting to bytes, and ToColor converts back.
 */
#pragma once
#include <cstdint>

#include "engine/math/Mathf.h"

namespace Engine {

/// An RGBA colour with float channels, nominally in [0, 1].
struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Fades as well as darkens: opaque white times 0.5 is half-transparent grey.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;

  static Color Lerp(Color x, Color y, float t) {
    // Keeps the result between x and y: t = 1.5 gives y.
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

/// An RGBA colour with byte channels.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr bool operator==(const Color32&) const = default;
  static Color32 From(Color c) {
    // Clamping first keeps the value within a byte, so 1.2 gives 255 instead of wrapping; halves
    // round up, so 0.5 becomes 127.5 and then 128.
    auto ch = [](float v) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace Engine
