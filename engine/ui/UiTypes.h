#pragma once
// Small value types shared by the toolkit: where content sits in a rectangle, and padding.
namespace Engine {

/// Where content sits inside a rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// Horizontal position of an anchor as a fraction (0 left, 0.5 centre, 1 right).
constexpr float AnchorFractionX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
/// Vertical position of an anchor as a fraction from the TOP (0 upper, 0.5 middle, 1 lower).
constexpr float AnchorFractionFromTop(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

/// Padding in rectangle units.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  constexpr int Horizontal() const { return left + right; }
  constexpr int Vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace Engine
