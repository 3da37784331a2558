/*
 * Turns collider settings into world-space outlines and keeps the list of live colliders that
 * queries walk. Each outline is rebuilt from the current transform on every call, so moving or
 * resizing an object needs no refresh, and Bounds and OverlapPoint both start from that fresh
 * outline. Enabling a collider appends it to one shared list and disabling takes it out.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Geometry2D.h"

namespace Engine {
namespace {
// Built on first use, so it does not depend on the order in which statics are set up. The pointers
// in it are not owned.
std::vector<Collider2D*>& Registry() {
  static std::vector<Collider2D*> live;
  return live;
}

Vector2 ToWorld(const Transform& t, Vector2 local) {
  const Vector3 w = t.TransformPoint(Vector3{local.x, local.y, 0.0f});
  return {w.x, w.y};
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::Live() { return Registry(); }

void Collider2D::OnEnable() { Registry().push_back(this); }
void Collider2D::OnDisable() { std::erase(Registry(), this); }

bool Collider2D::OverlapPoint(Vector2 point) const { return Geometry2D::Contains(GetWorldShape(), point); }

Rect Collider2D::Bounds() const {
  const WorldShape2D s = GetWorldShape();
  if (s.circle)
    return Rect::MinMax(s.center.x - s.radius, s.center.y - s.radius, s.center.x + s.radius, s.center.y + s.radius);
  // Without corners there is no first point to start the minimum and maximum from.
  if (s.points.empty()) return {};
  float x0 = s.points[0].x, x1 = x0, y0 = s.points[0].y, y1 = y0;
  for (const Vector2& p : s.points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

float Collider2D::WorldZ() const { return GetTransform()->Position().z; }

WorldShape2D BoxCollider2D::GetWorldShape() const {
  const Transform& t = *GetTransform();
  const Vector2 h = size_ * 0.5f, o = Offset();
  WorldShape2D s;
  s.points = {ToWorld(t, o + Vector2{-h.x, -h.y}), ToWorld(t, o + Vector2{h.x, -h.y}),
              ToWorld(t, o + Vector2{h.x, h.y}), ToWorld(t, o + Vector2{-h.x, h.y})};
  return s;
}

WorldShape2D CircleCollider2D::GetWorldShape() const {
  const Transform& t = *GetTransform();
  const Vector3 scale = t.LossyScale();
  WorldShape2D s;
  s.circle = true;
  s.center = ToWorld(t, Offset());
  // Absolute values keep the radius positive on mirrored objects: radius 0.5 with scale (2, -3)
  // gives 1.5.
  s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return s;
}

WorldShape2D PolygonCollider2D::GetWorldShape() const {
  const Transform& t = *GetTransform();
  WorldShape2D s;
  s.points.reserve(points_.size());
  for (const Vector2& p : points_) s.points.push_back(ToWorld(t, p + Offset()));
  return s;
}

}  // namespace Engine
