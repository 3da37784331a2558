/*
 * Places a rectangle inside its parent's: the size comes from the anchor span plus the size delta,
 * the local position from an anchor reference point plus the anchored position. Setters store new
 * values, then call ApplyPlacement, or DimensionsChanged when more than the position may differ,
 * which also notifies components and re-places rectangle children down the tree. In the other
 * direction, OnLocalPositionAssigned turns a local position back into an anchored position, so the
 * two agree.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneModel.h"

namespace Engine {

Rect RectTransform::ParentRect() const {
  const Transform* p = Parent();
  if (p && p->IsRectTransform()) return static_cast<const RectTransform*>(p)->GetRect();
  return {};  // outside a rectangle the anchors have nothing to stretch over
}

Rect RectTransform::GetRect() const {
  const Rect parent = ParentRect();
  // A parent 200 wide with anchors at 0.25 and 0.75 and a size delta of 10 gives 110; a pivot of
  // 0.5 then puts the left edge at -55.
  const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  // The reference lies between the two anchors at the pivot's fraction, so with equal anchors the
  // pivot has no effect on it.
  const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                       anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return parent.position() + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::ApplyPlacement() {
  const Vector2 xy = AnchorReference() + anchoredPosition_;
  AssignLocalPosition({xy.x, xy.y, LocalPosition().z});
}

void RectTransform::DimensionsChanged() {
  // Placed before the notification, so components that react see the new position.
  ApplyPlacement();
  SceneModel::NotifyDimensionsChanged(GetSceneObject());
  for (Transform* child : Children())
    if (child->IsRectTransform()) static_cast<RectTransform*>(child)->DimensionsChanged();
}

void RectTransform::Refresh() { DimensionsChanged(); }

void RectTransform::SetAnchorMin(Vector2 v) {
  if (anchorMin_ == v) return;
  anchorMin_ = v;
  DimensionsChanged();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (anchorMax_ == v) return;
  anchorMax_ = v;
  DimensionsChanged();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (anchorMin_ == min && anchorMax_ == max) return;
  anchorMin_ = min;
  anchorMax_ = max;
  DimensionsChanged();
}

void RectTransform::SetPivot(Vector2 v) {
  if (pivot_ == v) return;
  pivot_ = v;
  DimensionsChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  if (anchoredPosition_ == v) return;
  anchoredPosition_ = v;
  // Moving leaves the size alone, so neither components nor children need to hear of it.
  ApplyPlacement();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  anchoredPosition_ = {v.x, v.y};
  const Vector2 xy = AnchorReference() + anchoredPosition_;
  AssignLocalPosition({xy.x, xy.y, v.z});
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  DimensionsChanged();
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Read first, because OffsetMax is derived from the two fields changed below. With offsets 0 and
  // 100 and a pivot of 0.5, a new minimum of 20 gives size delta 80 and position 60, which keeps
  // the maximum at 100.
  const Vector2 offsetMax = OffsetMax();
  sizeDelta_ = offsetMax - v;
  anchoredPosition_ = v + Vector2::Scale(sizeDelta_, pivot_);
  DimensionsChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offsetMin = OffsetMin();
  sizeDelta_ = v - offsetMin;
  anchoredPosition_ = offsetMin + Vector2::Scale(sizeDelta_, pivot_);
  DimensionsChanged();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const Rect r = GetRect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  const Matrix4x4& m = LocalToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint(corners[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Vector2 parentSize = ParentRect().size();
  Vector2 sd = sizeDelta_;
  const float stretch =
      (i == 0 ? parentSize.x * (anchorMax_.x - anchorMin_.x) : parentSize.y * (anchorMax_.y - anchorMin_.y));
  (i == 0 ? sd.x : sd.y) = size - stretch;
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const bool far = edge == Edge::Right || edge == Edge::Top;
  const float anchor = far ? 1.0f : 0.0f;
  Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
  if (horizontal) {
    amin.x = amax.x = anchor;
    sd.x = size;
    // The position is that of the pivot. With inset 10, size 40 and pivot 0.5 it is -30 from the
    // far edge, spanning -50 to -10, or 30 from the near edge.
    ap.x = far ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
  } else {
    amin.y = amax.y = anchor;
    sd.y = size;
    ap.y = far ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
  }
  anchorMin_ = amin;
  anchorMax_ = amax;
  sizeDelta_ = sd;
  anchoredPosition_ = ap;
  DimensionsChanged();
}

void RectTransform::OnLocalPositionAssigned() {
  const Vector3 p = LocalPosition();
  // The inverse of ApplyPlacement.
  anchoredPosition_ = Vector2{p.x, p.y} - AnchorReference();
}

void RectTransform::OnParentAssigned(bool worldPositionStays) {
  if (worldPositionStays)
    OnLocalPositionAssigned();  // keep where it is on screen; re-express it against the new anchors
  else
    ApplyPlacement();
  // Comes last because it places again from the anchored position, which must already fit the new
  // parent.
  DimensionsChanged();
}

}  // namespace Engine
