#pragma once
// Point and ray tests against world shapes (engine/physics inside).
#include <optional>

#include "engine/physics/Collider2D.h"

namespace Engine::Geometry2D {

/// Inside or on the outline. Polygons use the even-odd rule, so concave ones work; fewer than
/// three corners contain nothing.
bool Contains(const WorldShape2D& shape, Vector2 p);

struct RayHit {
  float distance;
  Vector2 normal;
};
/// Where the ray (unit direction) first meets the outline within maxDistance; distance 0 when
/// origin is inside.
std::optional<RayHit> Cast(const WorldShape2D& shape, Vector2 origin, Vector2 direction, float maxDistance);

}  // namespace Engine::Geometry2D
