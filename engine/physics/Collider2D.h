#pragma once
// 2D colliders: shapes on scene objects that ray casts and point queries find. A collider lies
// in the plane z = its object's world z; its shape follows the object's transform (position,
// rotation about z, scale). Only enabled colliders on active objects are found. There is no
// simulation: the game only asks what is where.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A collider's outline in world space: a circle, or a polygon (corners in order).
struct WorldShape2D {
  bool circle = false;
  Vector2 center;
  float radius = 0.0f;
  std::vector<Vector2> points;
};

class Collider2D : public Behaviour {
 public:
  /// Shift of the shape from the object's origin, in its local space.
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }
  /// Trigger colliders are found by queries only while Physics2D::QueriesHitTriggers() is on.
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

  /// The shape in world space now.
  virtual WorldShape2D GetWorldShape() const = 0;
  /// True when the world point (x, y) is inside the shape (edges included).
  bool OverlapPoint(Vector2 point) const;
  /// Axis-aligned world rectangle around the shape.
  Rect Bounds() const;
  /// World z of the collider's plane.
  float WorldZ() const;

  /// Enabled colliders on active objects, in the order they were enabled.
  static const std::vector<Collider2D*>& Live();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 offset_;
  bool isTrigger_ = false;
};

class BoxCollider2D final : public Collider2D {
 public:
  /// Width and height in local units (default 1 x 1).
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  WorldShape2D GetWorldShape() const override;

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
 public:
  /// Radius in local units (default 0.5), scaled by the larger of the object's x and y scale.
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius < 0 ? 0 : radius; }
  WorldShape2D GetWorldShape() const override;

 private:
  float radius_ = 0.5f;
};

class PolygonCollider2D final : public Collider2D {
 public:
  /// Corners in local units, in order; convex or not (default a unit square).
  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
  WorldShape2D GetWorldShape() const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace Engine
