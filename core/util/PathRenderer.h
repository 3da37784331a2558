#pragma once
// A small path of our own and the renderer that shows part of it as a line. PathCreator holds a
// polyline in its object's local space and tells listeners when it changes; times are
// normalised by length (0 = first point, 1 = last). PathRenderer gives the line renderer the
// points between range.x and range.y and places the optional followers at the two ends.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Nimbra::_2D {

class PathCreator : public Engine::Behaviour {
 public:
  /// Raised after SetPoints.
  Engine::Event<> pathUpdated;

  const std::vector<Engine::Vector3>& LocalPoints() const { return points_; }
  /// Replaces the points (local space) and notifies.
  void SetPoints(std::vector<Engine::Vector3> points);
  float Length() const;
  /// The point at normalised time t, clamped to [0, 1] (the path stops at its ends).
  Engine::Vector3 GetPointAtTime(float t, bool local = false) const;
  /// The direction of travel at t, as a rotation about z.
  Engine::Quaternion GetRotationAtTime(float t, bool local = false) const;
  /// The point at from, every corner strictly between, and the point at to (from <= to).
  std::vector<Engine::Vector3> GetPointsBetween(float from, float to, bool local = false) const;

 private:
  Engine::Vector3 ToWorld(Engine::Vector3 p, bool local) const;
  size_t SegmentAt(float distance, float& along) const;
  std::vector<Engine::Vector3> points_;
};

/// Holds the points of a drawn line (world space unless useWorldSpace is false).
class LineRenderer : public Engine::Behaviour {
 public:
  bool useWorldSpace = true;
  void SetPositions(std::vector<Engine::Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Engine::Vector3>& Positions() const { return positions_; }
  int PositionCount() const { return static_cast<int>(positions_.size()); }

 private:
  std::vector<Engine::Vector3> positions_;
};

class PathRenderer : public Engine::Behaviour {
 public:
  Engine::Ref<PathCreator> pathCreator;
  Engine::Ref<Engine::Transform> startFollower, endFollower;
  Engine::Vector2 range{0, 1};
  Engine::Ref<LineRenderer> lineRenderer;

  /// Gives the line the points between range.x and range.y and moves the followers.
  void UpdateLine();
  void SetRange(Engine::Vector2 value) {
    range = value;
    UpdateLine();
  }
  /// Tweens range to endValue over duration seconds.
  Engine::Tween TweenRange(Engine::Vector2 endValue, float duration);

 protected:
  void Awake() override;
};

}  // namespace Nimbra::_2D
