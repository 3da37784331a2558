/*
 * Queues layout roots when settings or sizes change and rebuilds them later, one axis at a time. A
 * change climbs from its rectangle to the topmost layout controller above it, and that root goes
 * into a shared queue which a frame system empties. For each axis the rebuild first lets groups
 * gather totals from the children up, then lets fitters and groups write rectangles from the root
 * down. Groups read child sizes through LayoutUtility, which in turn reads the totals of nested
 * groups, so the second pass depends on the first having run for the same axis.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {
float Axis2(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

struct RebuildState {
  // Roots waiting for RebuildPending, each held once; an entry whose Get() gives null by then is
  // skipped.
  std::vector<Ref<RectTransform>> dirty;
  // True while rectangles are being written. Marks are dropped meanwhile, because the size changes
  // a rebuild makes can call SetDirty on the very groups being laid out.
  bool rebuilding = false;
  bool installed = false;
};
RebuildState& RS() {
  static RebuildState s;
  return s;
}

// Disabled groups and fitters don't count, so a disabled one breaks the chain that
// MarkLayoutForRebuild climbs.
bool HasController(const SceneObject* o) {
  for (auto* g : o->GetComponents<LayoutGroup>())
    if (g->IsActiveAndEnabled()) return true;
  for (auto* f : o->GetComponents<ContentSizeFitter>())
    if (f->IsActiveAndEnabled()) return true;
  return false;
}

// Children before parent, so a group's totals can build on those of the groups inside it. An
// inactive object ends the walk for its whole subtree, and so does a child that isn't a
// RectTransform.
template <class F>
void PostOrder(RectTransform* rt, F&& f) {
  if (!rt->GetSceneObject()->ActiveInHierarchy()) return;
  for (Transform* c : rt->Children())
    if (c->IsRectTransform()) PostOrder(static_cast<RectTransform*>(c), f);
  f(rt);
}

// Parent before children, so a nested group works from the rectangle its parent has just set.
template <class F>
void PreOrder(RectTransform* rt, F&& f) {
  if (!rt->GetSceneObject()->ActiveInHierarchy()) return;
  f(rt);
  for (Transform* c : rt->Children())
    if (c->IsRectTransform()) PreOrder(static_cast<RectTransform*>(c), f);
}

LayoutElement* ElementOf(const RectTransform* rt) {
  for (auto* e : rt->GetSceneObject()->GetComponents<LayoutElement>())
    if (e->IsActiveAndEnabled()) return e;
  return nullptr;
}

LayoutGroup* GroupOf(const RectTransform* rt) {
  for (auto* g : rt->GetSceneObject()->GetComponents<LayoutGroup>())
    if (g->IsActiveAndEnabled()) return g;
  return nullptr;
}
}  // namespace

// ---- sizes ----

namespace LayoutUtility {

// An element's override wins even when it is 0; only a negative value falls through to the group.
// Graphics give no minimum, so a lone image or text reports 0.
float GetMinSize(const RectTransform* rt, int axis) {
  if (!rt) return 0;
  if (LayoutElement* e = ElementOf(rt)) {
    const float v = axis == 0 ? e->MinWidth() : e->MinHeight();
    if (v >= 0) return v;
  }
  if (LayoutGroup* g = GroupOf(rt)) return g->TotalMinSize(axis);
  return 0;
}

float GetPreferredSize(const RectTransform* rt, int axis) {
  if (!rt) return 0;
  float pref = 0;
  bool set = false;
  if (LayoutElement* e = ElementOf(rt)) {
    const float v = axis == 0 ? e->PreferredWidth() : e->PreferredHeight();
    if (v >= 0) pref = v, set = true;
  }
  if (!set) {
    if (LayoutGroup* g = GroupOf(rt)) pref = std::max(pref, g->TotalPreferredSize(axis));
    for (Graphic* gr : rt->GetSceneObject()->GetComponents<Graphic>())
      if (gr->IsActiveAndEnabled()) pref = std::max(pref, Axis2(gr->PreferredSize(), axis));
  }
  // Never below the minimum: preferred 50 with minimum 80 reports 80. SetChildrenAlongAxis
  // interpolates from minimum to preferred and relies on this order.
  return std::max(pref, GetMinSize(rt, axis));
}

float GetFlexibleSize(const RectTransform* rt, int axis) {
  if (!rt) return 0;
  if (LayoutElement* e = ElementOf(rt)) {
    const float v = axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight();
    if (v >= 0) return v;
  }
  // Grids store -1 as their flexible total, which becomes 0 here so that it can't lower a parent's
  // sum.
  if (LayoutGroup* g = GroupOf(rt)) return std::max(0.0f, g->TotalFlexibleSize(axis));
  return 0;
}

}  // namespace LayoutUtility

// ---- layout element ----

void LayoutElement::SetIgnoreLayout(bool v) {
  ignoreLayout_ = v;
  Dirty();
}

void LayoutElement::Dirty() {
  if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// ---- layout group ----

void LayoutGroup::SetDirty() {
  if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* c : GetTransform()->Children()) {
    if (!c->IsRectTransform() || !c->GetSceneObject()->ActiveInHierarchy()) continue;
    auto* rt = static_cast<RectTransform*>(c);
    if (LayoutElement* e = ElementOf(rt); e && e->IgnoreLayout()) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? AnchorFractionX(childAlignment_) : AnchorFractionFromTop(childAlignment_);
}

float LayoutGroup::RectSize(int axis) const { return Axis2(GetRectTransform()->GetRect().size(), axis); }

// Alignment decides how much of the surplus goes in front. In a 300 wide rectangle with padding 10
// on each side, content of 200 needs 220 and leaves 80; an alignment of 0.5 starts it at 10 + 40 =
// 50. Content that is too big makes the surplus negative, so at 0.5 it sticks out on both sides.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  const float required = requiredWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const float surplus = RectSize(axis) - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, Axis2(child->GetRect().size(), axis));
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  // An uncontrolled child counts with its present size as both minimum and preferred, so its slot
  // can't be squeezed.
  if (!control_[axis]) {
    min = preferred = Axis2(child->GetRect().size(), axis);
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Force expand gives every child a share of the surplus, even one that asks for none. An
  // uncontrolled child keeps its size and only its slot grows.
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  // True for a column on axis 0 and for a row on axis 1. Across, the largest child decides the
  // total; along, the sizes add up.
  const bool across = isVertical ^ (axis == 1);  // children sit side by side on the other axis
  const auto children = RectChildren();
  for (RectTransform* child : children) {
    float min, pref, flex;
    ChildSizes(child, axis, min, pref, flex);
    if (across) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(pref + padding, totalPreferred);
      totalFlexible = std::max(flex, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += pref + spacing_;
      totalFlexible += flex;
    }
  }
  // The loop added a gap after each child, but there is one gap fewer: three children of 100 with
  // spacing 10 sum to 330, and taking back 10 gives 320.
  if (!across && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = RectSize(axis);
  const float alignment = AlignmentOnAxis(axis);
  const bool across = isVertical ^ (axis == 1);
  const auto children = RectChildren();
  if (across) {
    const float inner = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    for (RectTransform* child : children) {
      float min, pref, flex;
      ChildSizes(child, axis, min, pref, flex);
      // A flexible child may fill all of inner, others stop at their preferred size. With inner
      // 200, minimum 50 and preferred 120 the child gets 120, or 200 if it is flexible.
      const float required = Mathf::Clamp(inner, min, flex > 0 ? size : pref);
      const float start = StartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        const float inCell = (required - Axis2(child->GetRect().size(), axis)) * alignment;
        SetChildAlongAxis(child, axis, start + inCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? Padding().left : Padding().top;
  float flexMultiplier = 0;
  // Space beyond the preferred total goes to flexible children; with none, the whole block is
  // aligned instead. Size 400, preferred 300 and total flexible 2 give a multiplier of 50, so a
  // child of flexible 1 grows by 50.
  const float surplus = size - TotalPreferredSize(axis);
  if (surplus > 0) {
    if (TotalFlexibleSize(axis) == 0)
      pos = StartOffset(axis, TotalPreferredSize(axis) - (axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
    else
      flexMultiplier = surplus / TotalFlexibleSize(axis);
  }
  // Below the preferred total, children shrink by the same fraction of their own range. Without
  // gaps or padding, two children of minimum 50 and preferred 100 in a size of 150 give (150 -
  // 100) / (200 - 100) = 0.5, so 75 each. The check for equal totals prevents a division by zero.
  float minMaxLerp = 0;
  if (TotalMinSize(axis) != TotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
  for (RectTransform* child : children) {
    float min, pref, flex;
    ChildSizes(child, axis, min, pref, flex);
    const float childSize = Mathf::Lerp(min, pref, minMaxLerp) + flex * flexMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      const float inCell = (childSize - Axis2(child->GetRect().size(), axis)) * alignment;
      SetChildAlongAxis(child, axis, pos + inCell);
    }
    pos += childSize + spacing_;
  }
}

// ---- grid ----

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  const int n = static_cast<int>(RectChildren().size());
  if (axis == 0) {
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      // Rounds up so leftover children get a column, while the 0.001 keeps a tiny float error in
      // an exact division from adding an empty one: in 3 rows, 7 children need 3 columns and 6
      // need 2.
      minColumns = preferredColumns = Mathf::CeilToInt(n / static_cast<float>(constraintCount_) - 0.001f);
    } else {
      minColumns = 1;
      preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(n)));
    }
    const float pad = static_cast<float>(Padding().Horizontal());
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
    return;
  }
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = Mathf::CeilToInt(n / static_cast<float>(constraintCount_) - 0.001f);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // Rows depend on the width set by the horizontal pass, so that axis must be finished first.
    // Adding one spacing makes up for the last column having none after it: width 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3 per row.
    const float width = RectSize(0);
    const int perRow = std::max(
        1, Mathf::FloorToInt((width - Padding().Horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
    minRows = Mathf::CeilToInt(n / static_cast<float>(perRow));
  }
  const float space = Padding().Vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
  const auto children = RectChildren();
  const int n = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes first (both axes are fixed cells); positions when the vertical pass runs.
    for (RectTransform* c : children) {
      SetChildAlongAxis(c, 0, 0, cellSize_.x);
      SetChildAlongAxis(c, 1, 0, cellSize_.y);
    }
    return;
  }
  // Also keeps the upper bounds of the clamps below at 1 or more, which std::clamp needs.
  if (n == 0) return;
  const float width = RectSize(0), height = RectSize(1);
  int countX = 1, countY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    countX = constraintCount_;
    if (n > countX) countY = n / countX + (n % countX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    countY = constraintCount_;
    if (n > countY) countX = n / countY + (n % countY > 0 ? 1 : 0);
  } else {
    countX = cellSize_.x + spacing_.x <= 0
                 ? INT_MAX
                 : std::max(1, Mathf::FloorToInt((width - Padding().Horizontal() + spacing_.x + 0.001f) /
                                                 (cellSize_.x + spacing_.x)));
    countY = cellSize_.y + spacing_.y <= 0
                 ? INT_MAX
                 : std::max(1, Mathf::FloorToInt((height - Padding().Vertical() + spacing_.y + 0.001f) /
                                                 (cellSize_.y + spacing_.y)));
  }
  // The corner's value holds two flags: bit 0 for right, bit 1 for bottom. LowerRight is 3, so
  // both directions are mirrored.
  const int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
  int perMain, actualX, actualY;
  // perMain is how many children fill one line before the next begins. The actual counts are cut
  // down to the cells in use, so alignment and mirroring work on the block that is really there.
  if (startAxis_ == Axis::Horizontal) {
    perMain = countX;
    actualX = std::clamp(countX, 1, n);
    actualY = std::clamp(countY, 1, Mathf::CeilToInt(n / static_cast<float>(perMain)));
  } else {
    perMain = countY;
    actualY = std::clamp(countY, 1, n);
    actualX = std::clamp(countX, 1, Mathf::CeilToInt(n / static_cast<float>(perMain)));
  }
  const float reqX = actualX * cellSize_.x + (actualX - 1) * spacing_.x;
  const float reqY = actualY * cellSize_.y + (actualY - 1) * spacing_.y;
  const float startX = StartOffset(0, reqX), startY = StartOffset(1, reqY);
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis_ == Axis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // With 3 columns in use, column 0 becomes column 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(children[static_cast<size_t>(i)], 0, startX + (cellSize_.x + spacing_.x) * px, cellSize_.x);
    SetChildAlongAxis(children[static_cast<size_t>(i)], 1, startY + (cellSize_.y + spacing_.y) * py, cellSize_.y);
  }
}

// ---- fitter ----

void ContentSizeFitter::SetDirty() {
  if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Reads the sizes just gathered for this axis. On one object the fitter runs before the group, so
// the group places its children in the fitted rectangle.
void ContentSizeFitter::SetLayout(int axis) {
  RectTransform* rt = GetRectTransform();
  if (!rt || fit_[axis] == FitMode::Unconstrained) return;
  const float size =
      fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// ---- rebuilding ----

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  RebuildState& s = RS();
  // Only the outermost call clears the flag, so a nested rebuild doesn't let marks through while
  // the outer one is still writing.
  const bool outer = !s.rebuilding;
  s.rebuilding = true;
  for (int axis = 0; axis < 2; ++axis) {
    PostOrder(root, [axis](RectTransform* rt) {
      for (auto* g : rt->GetSceneObject()->GetComponents<LayoutGroup>())
        if (g->IsActiveAndEnabled()) g->CalculateLayoutInput(axis);
    });
    PreOrder(root, [axis](RectTransform* rt) {
      for (auto* f : rt->GetSceneObject()->GetComponents<ContentSizeFitter>())
        if (f->IsActiveAndEnabled()) f->SetLayout(axis);
      for (auto* g : rt->GetSceneObject()->GetComponents<LayoutGroup>())
        if (g->IsActiveAndEnabled()) g->SetLayout(axis);
    });
  }
  if (outer) s.rebuilding = false;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  RebuildState& s = RS();
  if (s.rebuilding || !rect) return;
  if (!s.installed) {
    s.installed = true;
    FrameLoop::AddSystem(
        FramePhase::LateUpdate, "ui.layout", [] { RebuildPending(); }, 1000);
  }
  // The root is the topmost ancestor in an unbroken chain of layout controllers.
  RectTransform* root = rect;
  for (Transform* t = rect->Parent(); t && t->IsRectTransform(); t = t->Parent()) {
    if (!HasController(t->GetSceneObject())) break;
    root = static_cast<RectTransform*>(t);
  }
  // Marks from many members of one layout end at the same root, which needs only one rebuild.
  for (const auto& d : s.dirty)
    if (d.Get() == root) return;
  s.dirty.emplace_back(root);
}

void LayoutRebuilder::RebuildPending() {
  RebuildState& s = RS();
  // Moved out first, so the loop walks a list that later marks can't change.
  auto dirty = std::move(s.dirty);
  s.dirty.clear();
  for (const auto& d : dirty)
    if (RectTransform* rt = d.Get()) ForceRebuildLayoutImmediate(rt);
}

}  // namespace Engine
