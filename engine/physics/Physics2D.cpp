/*
 * Answers ray and point queries by walking the live colliders, dropping those ruled out by layer
 * or trigger setting, and testing the rest one by one. The functions that return all matches do
 * the work and sort it; the single-result ones take the front element, so both agree on which
 * collider comes first. Rays in 3D are reduced to a point test in each collider's own z plane.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Geometry2D.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

bool hitTriggers = true;

bool Eligible(const Collider2D* c, int mask) {
  if (c->IsTrigger() && !hitTriggers) return false;
  return LayerMask::Contains(mask, c->GetSceneObject()->Layer());
}

// Nearest first; equal distances keep the registry order.
void SortHits(std::vector<RaycastHit2D>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  const Vector2 dir = direction.Normalized();
  // A zero direction gives no line to follow. NaN has to be caught here because every comparison
  // with it is false, so the distance limit would reject nothing.
  if (dir.SqrMagnitude() == 0.0f || std::isnan(distance)) return hits;
  for (Collider2D* c : Collider2D::Live()) {
    if (!Eligible(c, layerMask)) continue;
    // Cast needs a unit direction for its result to be a world distance, hence dir and not the
    // caller's vector.
    if (auto hit = Geometry2D::Cast(c->GetWorldShape(), origin, dir, distance))
      hits.push_back({c, origin + dir * hit->distance, hit->normal, hit->distance});
  }
  SortHits(hits);
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  auto hits = RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> found;
  for (Collider2D* c : Collider2D::Live())
    if (Eligible(c, layerMask) && c->OverlapPoint(point)) found.push_back(c);
  // Stable, so colliders at the same z stay in the order they were enabled and OverlapPoint keeps
  // picking the same one.
  std::stable_sort(found.begin(), found.end(),
                   [](const Collider2D* a, const Collider2D* b) { return a->WorldZ() < b->WorldZ(); });
  return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto found = OverlapPointAll(point, layerMask);
  return found.empty() ? nullptr : found.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  const Vector3 d = ray.direction;
  if (std::fabs(d.z) < 1e-8f || std::isnan(distance)) return hits;  // a ray in the plane never crosses one
  for (Collider2D* c : Collider2D::Live()) {
    if (!Eligible(c, layerMask)) continue;
    // Steps along the ray to reach the collider's plane: from z = -10 with d.z = 1, a collider at
    // z = 5 gives t = 15. This equals the distance only while the direction has length one, as
    // Ray's constructor makes it.
    const float t = (c->WorldZ() - ray.origin.z) / d.z;
    // A negative t means the plane is behind the ray's origin.
    if (t < 0 || t > distance) continue;
    const Vector3 p = ray.GetPoint(t);
    if (c->OverlapPoint({p.x, p.y})) hits.push_back({c, {p.x, p.y}, {-d.x, -d.y}, t});
  }
  SortHits(hits);
  return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  auto hits = GetRayIntersectionAll(ray, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

RaycastHit2D Physics2D::GetRayIntersection(const Camera& camera, Vector2 screen, float distance, int layerMask) {
  return GetRayIntersection(ScreenPointToRay(camera, {screen.x, screen.y, 0.0f}), distance, layerMask);
}

bool Physics2D::QueriesHitTriggers() { return hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { hitTriggers = hit; }

Ray ScreenPointToRay(const Camera& camera, Vector3 screen) {
  // The given screen z is replaced by 0 to start the ray in the camera's own plane. The view is
  // orthographic, so rays from all screen points are parallel and share the forward direction.
  const Vector3 origin = camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return Ray(origin, camera.GetTransform()->Forward());
}

}  // namespace Engine
