/*
 * Converts between Euler angles, axis turns and quaternions, blends rotations and applies them to
 * vectors. Euler and EulerAngles are a matched pair: both rest on the product qy * qx * qz, so a
 * new order in one needs the same change in the other. Slerp hands nearly equal rotations to Lerp.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine {

Quaternion Quaternion::Euler(Vector3 degrees) {
  // A quaternion holds the sine and cosine of half the turn: 90 degrees about z gives z = w =
  // 0.7071.
  const float hx = degrees.x * Mathf::Deg2Rad * 0.5f;
  const float hy = degrees.y * Mathf::Deg2Rad * 0.5f;
  const float hz = degrees.z * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;  // z first, then x, then y
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  // Normalized() returns an exact zero for a very short axis, so comparing with 0 catches it.
  if (n.SqrMagnitude() == 0.0f) return identity();
  const float h = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation; the absolute value makes them measure as 0 degrees apart.
  float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
  d = std::fmin(d, 1.0f);
  // Near 1, acos magnifies rounding, so rotations less than about 0.16 degrees apart count as
  // equal.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalized() const {
  const float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-8f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // Of b and -b, take the one nearer to a, so the blend goes the short way round.
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosTheta = Dot(a, b);
  if (cosTheta < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // sin(theta) nears zero here and would spoil the divisions below.
  if (cosTheta > 0.9995f) return Lerp(a, b, t);
  const float theta = std::acos(cosTheta);
  const float s = std::sin(theta);
  // The weights keep unit inputs at unit length; nothing is normalised afterwards.
  const float wa = std::sin((1.0f - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  const Vector3 q{x, y, z};
  const Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

namespace {
float NormalizeDegrees(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // fmod keeps the sign, so -90 becomes 270 above; a tiny negative angle would land just under 360
  // and is snapped to 0.
  if (r >= 360.0f - 1e-4f) r = 0.0f;
  return r;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz. Read the angles off the rotation matrix.
  const Quaternion q = Normalized();
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);  // row 1, col 2
  const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ex = std::asin(sx);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: x is +-90 degrees; fold the z turn into y.
    ex = sx > 0 ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    // Only the combined turn is left: x = 90, y = 30, z = 10 reads back as y = 20, z = 0.
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  return {NormalizeDegrees(ex * Mathf::Rad2Deg), NormalizeDegrees(ey * Mathf::Rad2Deg),
          NormalizeDegrees(ez * Mathf::Rad2Deg)};
}

}  // namespace Engine
