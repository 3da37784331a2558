#pragma once
// AnimationCurve: a float over time, given by keyframes joined by cubic Hermite segments (a
// tangent of infinity holds the value until the next key). Clips use one curve per animated
// property; particle systems use them for values that change over a particle's life.
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   ///< slope arriving at the key
  float outTangent = 0.0f;  ///< slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// A curve that starts and ends flat (smooth in and out).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  /// A value that holds until the next key: pairs of (time, value) in any order.
  static AnimationCurve Steps(std::vector<Keyframe> keys);
  /// Straight lines through (time, value) pairs.
  static AnimationCurve Polyline(std::vector<Keyframe> keys);

  /// Inserts a key (keys stay sorted by time); returns its index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }
  /// Time of the last key (0 when empty).
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  /// The value at time; before the first key the first value, after the last the last; 0 when empty.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Engine
