#pragma once
// Automatic layout: layout groups place their children in a row, a column or a grid; content
// size fitters size a rectangle to what it contains; layout elements override the sizes a
// child reports. Changes mark the layout dirty and it is rebuilt late in the frame, or at once
// with LayoutRebuilder::ForceRebuildLayoutImmediate.
//
// Each axis is done in two passes: sizes are gathered from the leaves up, then rectangles are
// set from the root down; horizontally first, because heights (of wrapped text) can depend on
// widths.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

/// Overrides the sizes a layout group reads from a child. Negative values mean "not set".
class LayoutElement : public Behaviour {
 public:
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool v);
  float MinWidth() const { return min_.x; }
  void SetMinWidth(float v) {
    min_.x = v;
    Dirty();
  }
  float MinHeight() const { return min_.y; }
  void SetMinHeight(float v) {
    min_.y = v;
    Dirty();
  }
  float PreferredWidth() const { return preferred_.x; }
  void SetPreferredWidth(float v) {
    preferred_.x = v;
    Dirty();
  }
  float PreferredHeight() const { return preferred_.y; }
  void SetPreferredHeight(float v) {
    preferred_.y = v;
    Dirty();
  }
  float FlexibleWidth() const { return flexible_.x; }
  void SetFlexibleWidth(float v) {
    flexible_.x = v;
    Dirty();
  }
  float FlexibleHeight() const { return flexible_.y; }
  void SetFlexibleHeight(float v) {
    flexible_.y = v;
    Dirty();
  }

 private:
  void Dirty();
  bool ignoreLayout_ = false;
  Vector2 min_{-1, -1}, preferred_{-1, -1}, flexible_{-1, -1};
};

/// Base of the layout groups: padding, child alignment and the sizes it asks for.
class LayoutGroup : public Behaviour {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(RectOffset p) {
    padding_ = p;
    SetDirty();
  }
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) {
    childAlignment_ = a;
    SetDirty();
  }

  /// Sizes computed by the last gathering pass (axis 0 = width, 1 = height).
  float TotalMinSize(int axis) const { return totalMin_[axis]; }
  float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

  /// Gathers sizes along an axis (children's own layouts are already up to date).
  virtual void CalculateLayoutInput(int axis) = 0;
  /// Sets the children's rectangles along an axis.
  virtual void SetLayout(int axis) = 0;
  /// Marks the layout this group belongs to for rebuilding.
  void SetDirty();

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  void OnTransformChildrenChanged() override { SetDirty(); }

  /// Active children that take part in the layout.
  std::vector<RectTransform*> RectChildren() const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float AlignmentOnAxis(int axis) const;
  /// Where content of this size (without padding) starts along axis, from the left/top.
  float StartOffset(int axis, float requiredWithoutPadding) const;
  /// Places child at pos (from the left / top edge) with size along axis.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  float RectSize(int axis) const;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

/// Shared by the row and column layouts.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float s) {
    spacing_ = s;
    SetDirty();
  }
  bool ChildForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool v) {
    forceExpand_[0] = v;
    SetDirty();
  }
  bool ChildForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool v) {
    forceExpand_[1] = v;
    SetDirty();
  }
  /// When true the group sets the children's sizes too, not just their positions.
  bool ChildControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool v) {
    control_[0] = v;
    SetDirty();
  }
  bool ChildControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool v) {
    control_[1] = v;
    SetDirty();
  }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
  float spacing_ = 0.0f;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {false, false};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, false); }
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) {
    cellSize_ = s;
    SetDirty();
  }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) {
    spacing_ = s;
    SetDirty();
  }
  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) {
    startCorner_ = c;
    SetDirty();
  }
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis a) {
    startAxis_ = a;
    SetDirty();
  }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint c) {
    constraint_ = c;
    SetDirty();
  }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) {
    constraintCount_ = n < 1 ? 1 : n;
    SetDirty();
  }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

/// Sizes its own rectangle to the minimum or preferred size of what is in it.
class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode m) {
    fit_[0] = m;
    SetDirty();
  }
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode m) {
    fit_[1] = m;
    SetDirty();
  }
  /// Applies the fit along axis (called by the rebuild).
  void SetLayout(int axis);
  void SetDirty();

 protected:
  void OnEnable() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

/// The sizes a rectangle reports to layouts: its layout element's overrides, else the most
/// its layout group or graphic asks for.
namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
}  // namespace LayoutUtility

class LayoutRebuilder {
 public:
  /// Rebuilds the layout of rect's subtree now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  /// Queues the layout root above rect for rebuilding late in this frame.
  static void MarkLayoutForRebuild(RectTransform* rect);
  /// Rebuilds everything queued (the frame loop calls this after LateUpdate).
  static void RebuildPending();
};

}  // namespace Engine
