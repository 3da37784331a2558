/*
 * Draws one sprite as a textured quad placed by its object's transform. While enabled it is in the
 * render registry, where a camera can ask whether it is visible, take its sort key and have it
 * drawn. Visibility, bounds and drawing share the same size rule: the adjustable size in sliced
 * mode, the sprite's own size otherwise. The sorting layer is stored by id, and its position is
 * looked up for each sort key, so a new layer order takes effect without touching the renderer.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void SpriteRenderer::SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

void SpriteRenderer::SetSortingLayerName(const std::string& name) {
  int id = SortingLayers::NameToID(name);
  if (id < 0) {
    Debug::LogWarning("unknown sorting layer \"" + name + "\"; using \"Default\"");
    id = 0;
  }
  sortingLayerId_ = id;
  sortingLayerName_ = SortingLayers::IDToName(id);
}

void SpriteRenderer::SetSortingLayerID(int id) {
  const std::string name = SortingLayers::IDToName(id);
  // An id without a name goes through the name setter, which then logs the warning and falls back
  // to id 0.
  if (name.empty()) return SetSortingLayerName("<id " + std::to_string(id) + ">");
  sortingLayerId_ = id;
  sortingLayerName_ = name;
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
  if (mode == drawMode_) return;
  // Starting from the sprite's own size keeps the picture unchanged at the switch. A sprite set
  // later does not change this size.
  if (mode == SpriteDrawMode::Sliced && sprite_) size_ = sprite_->WorldSize();
  drawMode_ = mode;
}

Bounds SpriteRenderer::LocalBounds() const {
  if (!sprite_) return {};
  const Vector2 size = drawMode_ == SpriteDrawMode::Sliced ? size_ : sprite_->WorldSize();
  const Vector2 pivot = sprite_->Pivot();
  Vector3 center((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0);
  // The pivot is the local origin, so flipping mirrors the centre to its other side; a centred
  // pivot gives 0 and nothing moves.
  if (flipX_) center.x = -center.x;
  if (flipY_) center.y = -center.y;
  return {center, Vector3(std::fabs(size.x), std::fabs(size.y), 0)};
}

Bounds SpriteRenderer::GetBounds() const {
  const Transform* t = GetTransform();
  if (!sprite_) return {t->Position(), Vector3::zero()};
  const Bounds local = LocalBounds();
  const Vector3 e = local.extents();
  Bounds world{t->TransformPoint(local.center), Vector3::zero()};
  // All four corners are transformed because rotation can make any of them the outermost: a 2 x 2
  // square turned by 45 degrees needs a box about 2.83 wide.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) world.Encapsulate(t->TransformPoint(local.center + Vector3(sx * e.x, sy * e.y, 0)));
  return world;
}

bool SpriteRenderer::IsVisibleTo(const Camera& camera) const {
  // A sprite with no visible pixel is not drawn at all (nor sorted).
  if (!sprite_ || !sprite_->HasVisiblePixels() || !camera.Sees(GetSceneObject()->Layer())) return false;
  const Bounds b = GetBounds();
  const Rect view = camera.WorldRect();
  // Box overlap test in x and y only; boxes that just touch the view's edge count as visible.
  return b.max().x >= view.xMin() && b.min().x <= view.xMax() && b.max().y >= view.yMin() && b.min().y <= view.yMax();
}

RenderSortKey SpriteRenderer::SortKey(const Camera* camera) const {
  RenderSortKey key;
  key.layerValue = SortingLayers::GetLayerValueFromID(sortingLayerId_);
  key.orderInLayer = sortingOrder_;
  if (camera) {
    const Transform* ct = camera->GetTransform();
    // Depth along the view direction, not straight-line distance: a camera at z = -10 facing +z
    // sees a sprite at z = 0 at distance 10, however far it is to the side.
    key.distance = Vector3::Dot(GetTransform()->Position() - ct->Position(), ct->Forward());
  }
  return key;
}

void SpriteRenderer::Draw(const RenderContext& context) {
  if (!sprite_ || !sprite_->HasVisiblePixels()) return;
  const Sprite& s = *sprite_;
  const bool sliced = drawMode_ == SpriteDrawMode::Sliced;
  const Vector2 size = sliced ? size_ : s.WorldSize();
  const Vector2 pivot = s.Pivot();
  // Quad space (y down, [0, size]) to the sprite's local space (y up, pivot at the origin);
  // flips mirror around the pivot.
  const Affine2D quadToLocal{1, 0, 0, -1, -pivot.x * size.x, (1 - pivot.y) * size.y};
  const Affine2D flip = Affine2D::Scale(flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f);
  const Affine2D world = Affine2D::FromMatrix(GetTransform()->LocalToWorldMatrix());

  Quad2D q;
  q.texture = s.GetTexture().get();
  const Rect r = s.GetRect();
  q.source = {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
              static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
  q.size = size;
  // Applied from right to left: quad, local, flip, world, target. For a 2 x 1 sprite with a
  // centred pivot, quad corner (0, 0) becomes local (-1, 0.5), the upper left.
  q.transform = context.worldToTarget * world * flip * quadToLocal;
  q.tint = color_;
  q.clip = context.viewport;
  if (sliced && s.HasBorder()) {
    const Vector4 b = s.Border();  // left, bottom, right, top in pixels
    const float ppu = s.PixelsPerUnit();
    // The quad's y runs down, so top and bottom swap places to give left, top, right, bottom. The
    // drawn border is in local units and the source border in pixels: 20 pixels at 100 per unit
    // are drawn 0.2 wide.
    q.border = {b.x / ppu, b.w / ppu, b.z / ppu, b.y / ppu};
    q.sliceSource = {b.x, b.w, b.z, b.y};
  }
  Draw2D::Quad(q);
}

void SpriteRenderer::OnEnable() { RenderRegistry::Register(this); }

void SpriteRenderer::OnDisable() { RenderRegistry::Unregister(this); }

}  // namespace Engine
