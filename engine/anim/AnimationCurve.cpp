/*
 * Stores keyframes sorted by time and evaluates the cubic between the two that surround a given
 * time. The factory functions differ only in the tangents they set, so Evaluate treats all curves
 * alike. Sorted keys are the invariant its binary search relies on.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal tangents at both ends make the cubic a straight line: (0, 0) to (2, 4) gives slope 2.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Steps(std::vector<Keyframe> keys) {
  for (auto& k : keys) k.inTangent = k.outTangent = Mathf::Infinity;
  return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Polyline(std::vector<Keyframe> keys) {
  // The constructor sorts first, so the slopes below join neighbours in time whatever the input
  // order.
  AnimationCurve curve(std::move(keys));
  auto& k = curve.keys_;
  for (size_t i = 0; i + 1 < k.size(); ++i) {
    const float dt = k[i + 1].time - k[i].time;
    const float slope = dt > 0.0f ? (k[i + 1].value - k[i].value) / dt : 0.0f;
    k[i].outTangent = slope;
    k[i + 1].inTangent = slope;
  }
  return curve;
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The early returns leave time strictly between the first and last key, so next is neither begin
  // nor end and next - 1 exists.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  // Must come before the blend, where infinity times a zero weight would give NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per second, hence the factor dt. Flat keys (0, 0) and (2, 10) at time 0.5
  // give s = 0.25, h01 = 0.15625 and the value 1.5625.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine
