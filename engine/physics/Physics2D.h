#pragma once
// Queries against 2D colliders: ray casts in the plane, points, and rays from a camera.
// Masks choose layers by bit (see LayerMask); the default leaves out "Ignore Raycast" (2).
// Collider pointers in results are valid for the current call only; keep a Ref for longer.
#include <limits>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"

namespace Engine {

class Camera;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;          ///< where the ray enters the shape (the origin when it starts inside)
  Vector2 normal;         ///< the surface normal there (against the ray when it starts inside)
  float distance = 0.0f;  ///< along the ray from its origin
  explicit operator bool() const { return collider != nullptr; }
  Transform* GetTransform() const { return collider ? collider->GetTransform() : nullptr; }
};

class Physics2D {
 public:
  static constexpr int kDefaultRaycastLayers = ~(1 << LayerMask::kIgnoreRaycast);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// The first collider along the ray from origin in direction (any length) within distance.
  /// A ray starting inside a collider hits it at distance 0. A zero direction hits nothing.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              int layerMask = kDefaultRaycastLayers);
  /// Every collider along the ray, nearest first (ties in the order colliders were enabled).
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
  /// A collider containing point (the one nearest the camera, i.e. with the smallest z), or null.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);

  /// The first collider a 3D ray meets where it crosses the colliders' planes; distance is
  /// measured along the ray. This is how a tap finds the sprite under the finger.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity,
                                         int layerMask = kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                         int layerMask = kDefaultRaycastLayers);
  /// The same for the ray from camera through a screen point (pixels, bottom-left origin).
  static RaycastHit2D GetRayIntersection(const Camera& camera, Vector2 screen, float distance = kInfinity,
                                         int layerMask = kDefaultRaycastLayers);

  /// Whether trigger colliders are found (default true).
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
};

/// The ray from camera through a screen point (pixels, bottom-left origin), starting in the
/// camera's plane and going along its view.
Ray ScreenPointToRay(const Camera& camera, Vector3 screen);

}  // namespace Engine
