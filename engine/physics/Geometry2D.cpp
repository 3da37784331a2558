/*
 * Decides whether a point lies in a world outline and where a ray first meets one. Cast asks
 * Contains first, so the circle and edge arithmetic after it deals only with rays that start
 * outside. A small tolerance lets points and rays that just touch an outline count.
 */
#include "engine/physics/Geometry2D.h"

#include <cmath>

namespace Engine::Geometry2D {
namespace {
constexpr float kEdge = 1e-5f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float len = ab.Magnitude();
  // A segment this short is treated as a point, which also keeps len out of the divisions below.
  if (len < kEdge) return (p - a).Magnitude() <= kEdge;
  if (std::fabs(Cross(ab, ap)) / len > kEdge) return false;
  const float t = Vector2::Dot(ap, ab) / (len * len);
  return t >= -kEdge && t <= 1.0f + kEdge;
}
}  // namespace

bool Contains(const WorldShape2D& s, Vector2 p) {
  if (s.circle) return (p - s.center).SqrMagnitude() <= s.radius * s.radius + kEdge;
  const size_t n = s.points.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = s.points[i], b = s.points[j];
    if (OnSegment(p, a, b)) return true;
    // Counts edges crossed to the right of p. Using > on both ends gives a corner at p's height to
    // one side only, so it is not counted twice, and skips level edges, whose b.y - a.y would be
    // zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

std::optional<RayHit> Cast(const WorldShape2D& s, Vector2 origin, Vector2 dir, float maxDistance) {
  if (maxDistance < 0) return std::nullopt;
  if (Contains(s, origin)) return RayHit{0.0f, -dir};
  if (s.circle) {
    const Vector2 m = origin - s.center;
    const float b = Vector2::Dot(m, dir);
    const float c = m.SqrMagnitude() - s.radius * s.radius;
    const float disc = b * b - c;
    // With the origin outside, b > 0 means the circle lies behind the ray.
    if (b > 0 || disc < 0) return std::nullopt;
    // The smaller root is the entry point. From (-3, 0) along (1, 0) to a unit circle at the
    // origin: b = -3, c = 8, disc = 1, so t = 2.
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return std::nullopt;
    return RayHit{t, ((origin + dir * t) - s.center).Normalized()};
  }
  const size_t n = s.points.size();
  if (n < 3) return std::nullopt;
  std::optional<RayHit> best;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = s.points[j], b = s.points[i], e = b - a;
    const float denom = Cross(dir, e);
    if (std::fabs(denom) < 1e-12f) continue;  // parallel to the edge
    const Vector2 ao = a - origin;
    const float t = Cross(ao, e) / denom;    // along the ray
    const float u = Cross(ao, dir) / denom;  // along the edge
    if (t < 0 || u < -kEdge || u > 1.0f + kEdge || t > maxDistance) continue;
    if (!best || t < best->distance) {
      Vector2 normal = Vector2{e.y, -e.x}.Normalized();
      // Corners may run either way round, so the edge alone does not tell which side is outside.
      if (Vector2::Dot(normal, dir) > 0) normal = -normal;  // facing the ray
      best = RayHit{t, normal};
    }
  }
  return best;
}

}  // namespace Engine::Geometry2D
