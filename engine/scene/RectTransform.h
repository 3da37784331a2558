#pragma once
// RectTransform: a transform with a rectangle, placed inside its parent's rectangle by anchors
// (fractions of the parent's size), a pivot (fraction of its own size) and an anchored
// position (pivot relative to the anchor reference point). Used by everything on a canvas.
#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

namespace Engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  /// Sets both anchors to the same point.
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  Vector3 AnchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, LocalPosition().z}; }
  void SetAnchoredPosition3D(Vector3 v);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  /// Lower-left corner relative to the lower-left anchor.
  Vector2 OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
  void SetOffsetMin(Vector2 v);
  /// Upper-right corner relative to the upper-right anchor.
  Vector2 OffsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }
  void SetOffsetMax(Vector2 v);

  /// The rectangle in this transform's own space (the pivot is at the origin).
  Rect GetRect() const;
  /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 corners[4]) const;
  void GetLocalCorners(Vector3 corners[4]) const;
  /// Changes the size delta so the size along axis becomes size.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors to one edge of the parent at inset distance with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  /// Forces the position to follow the parent's rectangle again (after the parent resized).
  void Refresh();

  bool IsRectTransform() const override { return true; }

 protected:
  void OnLocalPositionAssigned() override;
  void OnParentAssigned(bool worldPositionStays) override;

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  void ApplyPlacement();     // recompute local position from anchors and anchored position
  void DimensionsChanged();  // notify own components and re-place rectangle children

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Engine
