/*
 * Keeps a registry of enabled canvases, fits screen-space root canvases to the screen, and draws
 * the graphics below a canvas in hierarchy order. A canvas joins the registry and RenderRegistry
 * in OnEnable and leaves both in OnDisable. Sorting and visibility consider canvases that are
 * roots or override sorting; other nested canvases are drawn inline by the one above. The scaler
 * turns the screen size into a scale factor, hands it to the canvas on its own object, and the
 * canvas derives its rectangle from it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

namespace {
struct CanvasRegistry {
  // In order of enabling: a canvas that is disabled and enabled again moves to the back, which
  // decides ties in SortedRootCanvases.
  std::vector<Canvas*> enabled;
  Vector2 screenOverride;
};
CanvasRegistry& R() {
  static CanvasRegistry r;
  return r;
}

// Depth first, an object's own graphics before its children's, so children draw over parents and
// later siblings over earlier ones. An inactive object cuts off its whole subtree.
void Collect(const Transform* t, std::vector<Graphic*>& out, bool isStart) {
  const SceneObject* o = t->GetSceneObject();
  if (!o->ActiveInHierarchy()) return;
  // The starting canvas is exempt, otherwise a canvas that overrides sorting would collect nothing
  // of its own.
  if (!isStart) {
    if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled() && c->OverrideSorting()) return;
  }
  for (Graphic* g : o->GetComponents<Graphic>())
    if (g->Enabled()) out.push_back(g);
  for (const Transform* child : t->Children()) Collect(child, out, false);
}
}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  UpdateScreenRect();
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negated comparison so that NaN, like zero and negatives, becomes 1;
  // UpdateScreenRect divides by this factor.
  if (!(factor > 0.0f)) factor = 1.0f;
  if (factor == scaleFactor_) return;
  scaleFactor_ = factor;
  UpdateScreenRect();
}

bool Canvas::IsRootCanvas() const {
  for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent())
    if (auto* c = t->GetSceneObject()->GetComponent<Canvas>(); c && c->Enabled()) return false;
  return true;
}

Canvas* Canvas::RootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent())
    if (auto* c = t->GetSceneObject()->GetComponent<Canvas>(); c && c->Enabled()) root = c;
  return root;
}

void Canvas::UpdateScreenRect() {
  // Nested canvases keep the rectangle their parent layout gives them, and world canvases the one
  // set by hand.
  if (!IsRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  const Vector2 screen = ScreenSize();
  // The rectangle shrinks by the factor and the local scale enlarges it again, so it always covers
  // the screen: 1080x1920 pixels at factor 2 gives 540x960 units, scaled by 2 and centred at (540,
  // 960).
  const Vector2 size{screen.x / scaleFactor_, screen.y / scaleFactor_};
  const Vector3 scale{scaleFactor_, scaleFactor_, 1.0f};
  const Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  // Called every frame by the scaler: touch nothing when nothing changed, so the transforms
  // below do not look moved.
  if (rt->SizeDelta() == size && rt->LocalScale() == scale && rt->LocalPosition() == position &&
      rt->AnchorMin() == Vector2{0.5f, 0.5f} && rt->AnchorMax() == Vector2{0.5f, 0.5f} &&
      rt->Pivot() == Vector2{0.5f, 0.5f})
    return;
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetLocalRotation(Quaternion::identity());
  rt->SetLocalScale(scale);
  rt->SetSizeDelta(size);
  rt->SetLocalPosition(position);
}

std::vector<Graphic*> Canvas::CollectGraphics() const {
  std::vector<Graphic*> out;
  Collect(GetTransform(), out, true);
  return out;
}

std::vector<Canvas*> Canvas::SortedRootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : R().enabled)
    if (c->GetSceneObject()->ActiveInHierarchy() && (c->IsRootCanvas() || c->OverrideSorting())) roots.push_back(c);
  // Overlay canvases come last (on top); within a mode, by sorting order, then creation order.
  auto rank = [](const Canvas* c) { return c->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0; };
  // The sort must be stable: canvases with equal mode rank and sorting order keep their registry
  // order.
  std::stable_sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    return a->SortingOrder() < b->SortingOrder();
  });
  return roots;
}

Vector2 Canvas::ScreenSize() {
  // Both sides must be positive for the override to count, so (0,0) switches it off. Without an
  // override or an open display, a fixed portrait size stands in.
  if (R().screenOverride.x > 0.0f && R().screenOverride.y > 0.0f) return R().screenOverride;
  if (Display::IsOpen()) return {static_cast<float>(Display::Width()), static_cast<float>(Display::Height())};
  return {540.0f, 960.0f};
}

void Canvas::SetScreenSizeOverride(Vector2 size) { R().screenOverride = size; }

void Canvas::OnEnable() {
  R().enabled.push_back(this);
  RenderRegistry::Register(this);
  UpdateScreenRect();
}

void Canvas::OnDisable() {
  std::erase(R().enabled, this);
  RenderRegistry::Unregister(this);
}

RenderSpace Canvas::Space() const {
  return renderMode_ == RenderMode::ScreenSpaceOverlay ? RenderSpace::ScreenOverlay : RenderSpace::World;
}

bool Canvas::IsVisibleTo(const Camera& camera) const {
  if (!GetSceneObject()->ActiveInHierarchy() || !(IsRootCanvas() || overrideSorting_)) return false;
  switch (renderMode_) {
    case RenderMode::ScreenSpaceOverlay:
      // Overlay canvases belong to no camera; Space puts them in the ScreenOverlay pass instead.
      return false;
    case RenderMode::ScreenSpaceCamera:
      // Drawn by the main camera alone. Without a main camera, any camera that does not render
      // into a texture shows it.
      return &camera == Camera::main() || (!Camera::main() && camera.TargetTexture() == nullptr);
    case RenderMode::WorldSpace:
      return camera.Sees(GetSceneObject()->Layer());
  }
  return false;
}

RenderSortKey Canvas::SortKey(const Camera* camera) const {
  RenderSortKey key;
  key.layerValue = SortingLayers::GetLayerValueFromName(sortingLayerName_);
  key.orderInLayer = sortingOrder_;
  // The screen-camera mode has no meaningful depth of its own, so planeDistance stands in for the
  // z difference that world canvases are sorted by.
  if (renderMode_ == RenderMode::ScreenSpaceCamera)
    key.distance = planeDistance_;
  else if (camera)
    key.distance = GetTransform()->Position().z - camera->GetTransform()->Position().z;
  return key;
}

void Canvas::Draw(const RenderContext& context) {
  if (!(IsRootCanvas() || overrideSorting_)) return;
  // Screen canvases are laid out in screen pixels (y up); world canvases in world units.
  const Affine2D toTarget = renderMode_ == RenderMode::WorldSpace
                                ? context.worldToTarget
                                : Affine2D{1, 0, 0, -1, 0, static_cast<float>(context.targetHeight)};
  UiPainter painter(toTarget, context.targetHeight);
  int depth = 0;
  for (Graphic* g : CollectGraphics()) {
    // Renumbered from 0 on every draw, so a graphic's depth is its place in the latest drawing
    // order.
    g->depth_ = depth++;
    Rect clip;
    // Set for every graphic, also when it has no mask, or the clip of the previous graphic would
    // carry over.
    painter.SetClip(RectMask::ClipRectFor(g->GetSceneObject(), clip) ? std::optional<Rect>(clip) : std::nullopt);
    g->DrawInto(painter);
  }
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
  match_ = Mathf::Clamp01(m);
  Apply();
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constant_;
  if (reference_.x <= 0.0f || reference_.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  // Blend in log space so that e.g. half the width and twice the height average to 1.
  const float w = std::log2(screen.x / reference_.x);
  const float h = std::log2(screen.y / reference_.y);
  // With a 1080x1920 reference, a 540x1920 screen gives w = -1 and h = 0: match 0 yields 0.5,
  // match 1 yields 1, and match 0.5 yields 2^-0.5, about 0.71.
  return std::exp2(Mathf::LerpUnclamped(w, h, match_));
}

void CanvasScaler::Apply() {
  if (!IsActiveAndEnabled()) return;
  if (auto* c = GetComponent<Canvas>()) {
    if (c->GetRenderMode() == RenderMode::WorldSpace) return;
    c->SetScaleFactor(ScaleFactorFor(Canvas::ScreenSize()));
    // SetScaleFactor returns early when the factor is unchanged, yet the screen may have changed:
    // matching the width only, a taller window keeps the factor but needs a new rectangle.
    c->UpdateScreenRect();
  }
}

}  // namespace Engine
