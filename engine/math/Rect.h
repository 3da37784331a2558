/*
 * Tests points against rectangles and boxes, and rectangles against each other. Rect allows a
 * negative size, so its tests go through xMin() to yMax(), which put the edges in order first.
 * Bounds derives its corners from centre and size. Rect leaves out its upper edges, while Bounds
 * includes its faces.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace Engine {

/// An axis-aligned rectangle given by its minimum corner and size.
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  // With a negative width x is the right edge: x = 5, width = -2 spans 3 to 5.
  constexpr float xMin() const { return width >= 0 ? x : x + width; }
  constexpr float xMax() const { return width >= 0 ? x + width : x; }
  constexpr float yMin() const { return height >= 0 ? y : y + height; }
  constexpr float yMax() const { return height >= 0 ? y + height : y; }

  // Half-open, so a point on the shared edge of two neighbours belongs to one of them; an empty
  // rectangle contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Strict comparisons: rectangles that merely touch do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// An axis-aligned box given by centre and size.
struct Bounds {
  Vector3 center;
  Vector3 size;

  constexpr Vector3 extents() const { return size * 0.5f; }
  constexpr Vector3 min() const { return center - extents(); }
  constexpr Vector3 max() const { return center + extents(); }
  /// Grows the box to include p.
  void Encapsulate(Vector3 p) {
    // Both corners are read before center changes. On one axis, -1 to 1 with p = 3 becomes centre
    // 1, size 4.
    Vector3 lo = Vector3::Min(min(), p), hi = Vector3::Max(max(), p);
    center = (lo + hi) * 0.5f;
    size = hi - lo;
  }
  constexpr bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
