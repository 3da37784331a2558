/*
 * Measures a polyline by distance to turn a fraction of its length into a point, a heading or a
 * run of corners, then hands these to a line and two followers. SetPoints raises pathUpdated,
 * which Awake ties to UpdateLine, so a new path is redrawn; SetRange and the tween reach the same
 * method. Lengths are not cached but summed again from points_ when a query needs them.
 */
#include "core/util/PathRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Nimbra::_2D {

void PathCreator::SetPoints(std::vector<Engine::Vector3> points) {
  points_ = std::move(points);
  // Fires after the move, because the listener reads the new points back through UpdateLine.
  pathUpdated.Invoke();
}

float PathCreator::Length() const {
  float total = 0;
  for (size_t i = 1; i < points_.size(); ++i) total += (points_[i] - points_[i - 1]).Magnitude();
  return total;
}

Engine::Vector3 PathCreator::ToWorld(Engine::Vector3 p, bool local) const {
  return local ? p : GetTransform()->TransformPoint(p);
}

// Returns the index of the segment's end point, so the segment runs from points_[i - 1] to
// points_[i]. With segments of 3 and 4, distance 5 leaves 2 after the first and gives i = 2, along
// = 0.5. The last segment takes any remainder, so rounding cannot run past the end. Callers must
// have two points, as they index i - 1.
size_t PathCreator::SegmentAt(float distance, float& along) const {
  for (size_t i = 1; i < points_.size(); ++i) {
    const float segment = (points_[i] - points_[i - 1]).Magnitude();
    if (distance <= segment || i + 1 == points_.size()) {
      // Duplicate neighbouring points make a segment of length 0, which must not be divided by.
      along = segment > 0 ? std::clamp(distance / segment, 0.0f, 1.0f) : 0.0f;
      return i;
    }
    distance -= segment;
  }
  along = 0;
  return 0;
}

Engine::Vector3 PathCreator::GetPointAtTime(float t, bool local) const {
  if (points_.empty()) return ToWorld({0, 0, 0}, local);
  if (points_.size() == 1) return ToWorld(points_[0], local);
  float along = 0;
  const size_t i = SegmentAt(std::clamp(t, 0.0f, 1.0f) * Length(), along);
  const Engine::Vector3 p = points_[i - 1] + (points_[i] - points_[i - 1]) * along;
  return ToWorld(p, local);
}

Engine::Quaternion PathCreator::GetRotationAtTime(float t, bool local) const {
  if (points_.size() < 2) return local ? Engine::Quaternion::identity() : GetTransform()->Rotation();
  float along = 0;
  const size_t i = SegmentAt(std::clamp(t, 0.0f, 1.0f) * Length(), along);
  const Engine::Vector3 d = points_[i] - points_[i - 1];
  const float degrees = std::atan2(d.y, d.x) * 57.2957795f;
  const Engine::Quaternion rotation = Engine::Quaternion::Euler({0, 0, degrees});
  return local ? rotation : GetTransform()->Rotation() * rotation;
}

std::vector<Engine::Vector3> PathCreator::GetPointsBetween(float from, float to, bool local) const {
  from = std::clamp(from, 0.0f, 1.0f);
  to = std::clamp(to, 0.0f, 1.0f);
  // A reversed range draws the same stretch, while the followers still use range.x and range.y as
  // given.
  if (to < from) std::swap(from, to);
  std::vector<Engine::Vector3> out;
  if (points_.empty()) return out;
  out.push_back(GetPointAtTime(from, local));
  const float length = Length();
  float travelled = 0;
  for (size_t i = 1; i + 1 < points_.size(); ++i) {
    travelled += (points_[i] - points_[i - 1]).Magnitude();
    const float t = length > 0 ? travelled / length : 0;
    // Strict comparisons leave out a corner lying exactly at an end, which is already added by
    // GetPointAtTime.
    if (t > from && t < to) out.push_back(ToWorld(points_[i], local));
  }
  out.push_back(GetPointAtTime(to, local));
  return out;
}

void PathRenderer::Awake() {
  if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
  if (!pathCreator) pathCreator = GetComponent<PathCreator>();
  if (PathCreator* path = pathCreator.Get()) {
    UpdateLine();
    path->pathUpdated.AddListener(this, [this] { UpdateLine(); });
  }
}

void PathRenderer::UpdateLine() {
  PathCreator* path = pathCreator.Get();
  if (!path) return;
  const bool local = path->GetSceneObject() == GetSceneObject();
  if (auto* line = lineRenderer.Get()) {
    line->useWorldSpace = !local;
    line->SetPositions(path->GetPointsBetween(range.x, range.y, local));
  }
  if (auto* follower = startFollower.Get()) {
    // Followers are placed in world space even when the line takes local points.
    follower->SetPosition(path->GetPointAtTime(range.x));
    follower->SetRotation(path->GetRotationAtTime(range.x));
  }
  if (auto* follower = endFollower.Get()) {
    follower->SetPosition(path->GetPointAtTime(range.y));
    follower->SetRotation(path->GetRotationAtTime(range.y));
  }
}

Engine::Tween PathRenderer::TweenRange(Engine::Vector2 endValue, float duration) {
  // Stepping through SetRange redraws the line as the range moves. Both lambdas hold this, so the
  // renderer must outlive the running tween.
  return Engine::Tweens::To([this] { return range; }, [this](Engine::Vector2 v) { SetRange(v); }, endValue, duration);
}

}  // namespace Nimbra::_2D
