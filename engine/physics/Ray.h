#pragma once
#include "engine/math/Vector3.h"

namespace Engine {

/// A half-line: from origin along direction (normalised when made with the constructor).
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
