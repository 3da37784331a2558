/*
 * Maps points between the screen and a rectangle's canvas, and builds the hit test and screen
 * bounds on that. A world-space canvas goes through the main camera; for other canvases, or
 * without a main camera, world x and y are used as screen x and y. The hit test works in local
 * space, where even a rotated rectangle has straight edges.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Engine::UiGeometry {

namespace {
bool OnWorldCanvas(const RectTransform& rt) {
  const Canvas* c = rt.GetComponentInParent<Canvas>(true);
  return c && c->RootCanvas()->GetRenderMode() == RenderMode::WorldSpace;
}
}  // namespace

Vector3 ScreenToWorld(const RectTransform& rt, Vector2 p) {
  if (OnWorldCanvas(rt))
    if (const Camera* cam = Camera::main()) return cam->ScreenToWorldPoint({p.x, p.y, 0.0f});
  return {p.x, p.y, 0.0f};
}

Vector2 WorldToScreen(const RectTransform& rt, Vector3 w) {
  if (OnWorldCanvas(rt))
    if (const Camera* cam = Camera::main()) {
      const Vector3 s = cam->WorldToScreenPoint(w);
      return {s.x, s.y};
    }
  return {w.x, w.y};
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screenPoint, Vector2& local) {
  const Vector3 world = ScreenToWorld(rt, screenPoint);
  const Vector3 l = rt.InverseTransformPoint(world);
  local = {l.x, l.y};
  return std::isfinite(l.x) && std::isfinite(l.y);
}

bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint) {
  // A rectangle squashed flat (scale 0 on an axis) covers no point; its inverse transform
  // would otherwise map every point of the screen onto its centre line.
  Vector3 c[4];
  rt.GetWorldCorners(c);
  const Vector2 origin = WorldToScreen(rt, c[0]);
  const Vector2 up = WorldToScreen(rt, c[1]) - origin;
  const Vector2 right = WorldToScreen(rt, c[3]) - origin;
  // The cross product of two screen edges is the area they span, near zero when flat or seen
  // edge-on. The negated comparison also rejects NaN, which a plain <= would let through.
  if (!(std::abs(up.x * right.y - up.y * right.x) > 1e-6f)) return false;
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rt, screenPoint, local)) return false;
  const Rect r = rt.GetRect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Rect ScreenRect(const RectTransform& rt) {
  Vector3 c[4];
  rt.GetWorldCorners(c);
  Vector2 lo = WorldToScreen(rt, c[0]), hi = lo;
  // All four corners count because rotation can make any of them the extreme: a 10 x 10 square
  // turned 45 degrees gives bounds of about 14.1 x 14.1.
  for (int i = 1; i < 4; ++i) {
    const Vector2 s = WorldToScreen(rt, c[i]);
    lo = Vector2::Min(lo, s);
    hi = Vector2::Max(hi, s);
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that only touch count as apart: x ranges 0..10 and 10..20 give x0 = x1 = 10 and a
  // zero size, never a negative one.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
  return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace Engine::UiGeometry
