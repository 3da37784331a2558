/*
 * Converts between world, viewport and pixel coordinates for an orthographic camera and keeps
 * enabled cameras in the shared render registry. Conversions go through the viewport, where 0..1
 * spans the visible box: world points are first brought into camera space, then scaled by the size
 * and aspect, then placed in the pixel rectangle. Sizes are worked out from the current target on
 * each call, so a change of target or display size takes effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/RenderRegistryState.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

Matrix4x4 CameraToWorld(const Camera& cam) {
  const Transform* t = cam.GetTransform();
  // The object's own scale is left out, so scaling a camera does not zoom its view.
  return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::one());
}

}  // namespace

Camera* Camera::main() {
  for (Camera* c : AllCameras())
    if (c->GetSceneObject()->Tag() == "MainCamera") return c;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out = RenderRegistryState::Get().cameras;
  // Sorts a copy; the registry itself stays in enable order, which the stable sort keeps for
  // cameras of equal depth.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
  return out;
}

void Camera::OnEnable() {
  auto& s = RenderRegistryState::Get();
  enableSequence_ = s.nextCameraSequence++;
  s.cameras.push_back(this);
  RenderSystem::Install();
}

void Camera::OnDisable() {
  auto& cams = RenderRegistryState::Get().cameras;
  cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

Vector2Int Camera::TargetSize() const {
  if (target_) return {target_->Width(), target_->Height()};
  return {Display::Width(), Display::Height()};
}

Rect Camera::PixelRect() const {
  const Vector2Int s = TargetSize();
  const float w = static_cast<float>(s.x), h = static_cast<float>(s.y);
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

void Camera::SetPixelRect(Rect pixels) {
  const Vector2Int s = TargetSize();
  // Without a target size the fractions cannot be worked out, so the old viewport stays.
  if (s.x <= 0 || s.y <= 0) return;
  const float w = static_cast<float>(s.x), h = static_cast<float>(s.y);
  rect_ = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

float Camera::Aspect() const {
  // Zero or less means no override, and the shape of the viewport decides.
  if (aspectOverride_ > 0) return aspectOverride_;
  const Rect p = PixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 v = CameraToWorld(*this).InverseAffine().MultiplyPoint(world);
  const float halfH = orthographicSize_, halfW = orthographicSize_ * Aspect();
  // With size 5 and aspect 2 the view is 20 x 10 units, so a point 5 to the right of the centre
  // gets x = 5 / 20 + 0.5 = 0.75.
  return {v.x / (2 * halfW) + 0.5f, v.y / (2 * halfH) + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  const float halfH = orthographicSize_, halfW = orthographicSize_ * Aspect();
  const Vector3 v{(vp.x - 0.5f) * 2 * halfW, (vp.y - 0.5f) * 2 * halfH, vp.z};
  return CameraToWorld(*this).MultiplyPoint(v);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
  const Rect p = PixelRect();
  return {p.x + vp.x * p.width, p.y + vp.y * p.height, vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const Rect p = PixelRect();
  return {p.width != 0 ? (s.x - p.x) / p.width : 0, p.height != 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Affine2D Camera::WorldToTargetPixels() const {
  const Rect p = PixelRect();
  const float targetH = static_cast<float>(TargetSize().y);
  const float halfH = orthographicSize_, halfW = orthographicSize_ * Aspect();
  const float sx = halfW != 0 ? p.width / (2 * halfW) : 0, sy = halfH != 0 ? p.height / (2 * halfH) : 0;
  const Affine2D view = Affine2D::FromMatrix(CameraToWorld(*this).InverseAffine());
  // Negative sy turns y-up into y-down, and the offsets put the camera's centre at the viewport's
  // centre. For a viewport over the top half of a 600 pixel target, p.y and p.height are both 300,
  // so the centre is at 600 - 300 - 150 = 150 from the top.
  const Affine2D toPixels{sx, 0, 0, -sy, p.x + p.width * 0.5f, targetH - p.y - p.height * 0.5f};
  return toPixels * view;
}

Rect Camera::WorldRect() const {
  // All four corners are needed because the camera may be rotated: for a square view turned by 45
  // degrees, two opposite corners can share the same x and would give no width.
  const Vector3 a = ViewportToWorldPoint({0, 0, 0}), b = ViewportToWorldPoint({1, 1, 0});
  const Vector3 c = ViewportToWorldPoint({0, 1, 0}), d = ViewportToWorldPoint({1, 0, 0});
  const float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
  const float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
  return Rect::MinMax(x0, y0, x1, y1);
}

void Camera::Render() { RenderSystem::RenderCamera(*this); }

// Flipping y is its own inverse, so both directions use the same subtraction.
Vector2 Camera::SdlToScreen(Vector2 sdl) { return {sdl.x, static_cast<float>(Display::Height()) - sdl.y}; }
Vector2 Camera::ScreenToSdl(Vector2 screen) { return {screen.x, static_cast<float>(Display::Height()) - screen.y}; }

}  // namespace Engine
