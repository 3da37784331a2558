/*
 * Shows a long list through a small pool of item objects. Awake reads item size, spacing and
 * growth direction from the layout group, Start builds the pool and jumps to initIndex, and Update
 * turns content movement into Forward or Backward and moves rows that left the view to the other
 * end. Sibling order follows data order, so the first item's index is the offset between data
 * index and child position. Leading padding and listParentSize change with each moved row, which
 * keeps the remaining items in place.
 */
#include "widgets/ListView.h"

#include <algorithm>
#include <cmath>

#include "core/app/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

namespace Nimbra::UI {

using Engine::Vector2;

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// Takes the minimum and maximum over all four corners, so a rotated or mirrored rectangle still
// gives bounds with a width and height of zero or more.
Engine::Rect WorldRect(const Engine::RectTransform* rect) {
  Engine::Vector3 c[4];
  rect->GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 ContentPositionFor(const Engine::RectTransform* content, const Engine::LayoutGroup* layout,
                           const Engine::RectTransform* item, int axis) {
  // Starting from the current position leaves the other axis unchanged. Along x, left padding 300,
  // an item at 620 and width 200 give 300 - 620 + 100 = -220. Along y, bottom padding 10, an item
  // at -170 and height 100 give -10 + 170 - 50 = 110.
  Vector2 target = content->AnchoredPosition();
  const Engine::RectOffset padding = layout ? layout->Padding() : Engine::RectOffset{};
  const Engine::Rect r = item->GetRect();
  if (axis == 0)
    target.x = static_cast<float>(padding.left) - item->AnchoredPosition().x + r.width / 2;
  else
    target.y = -static_cast<float>(padding.bottom) - item->AnchoredPosition().y - r.height / 2;
  return target;
}

void ListView::Awake() {
  SetupScrollView();
  if (!listParent) listParent = content;
  if (!listParent) {
    Log::Error("ListView: no content to hold the items");
    return;
  }
  contentLayoutGroup = listParent->GetSceneObject()->GetComponent<Engine::LayoutGroup>();
  if (itemTemplate.empty() && listParent->ChildCount() > 0)
    itemTemplate = listParent->GetChild(0)->GetSceneObject()->TemplateName();
  // The size comes from the first child if there is one, else from an instance of the template,
  // else from the itemSize already set.
  Vector2 templateSize = itemSize;
  if (listParent->ChildCount() > 0) {
    if (auto* first = listParent->GetChild(0)->GetSceneObject()->GetRectTransform())
      templateSize = first->GetRect().size();
  } else if (!itemTemplate.empty()) {
    // The probe is not thrown away: it stays under listParent and Build binds it as item 0.
    if (Engine::SceneObject* probe = Engine::Templates::Instantiate(itemTemplate, listParent.Get()))
      if (auto* rect = probe->GetRectTransform()) templateSize = rect->GetRect().size();
  }
  itemSpacing = {0, 0};
  if (!contentLayoutGroup) return;
  const Engine::RectOffset padding = contentLayoutGroup->Padding();
  // Starts with the padding alone; Build adds the rows along the scroll axis.
  listParentSize = {static_cast<float>(padding.Horizontal()), static_cast<float>(padding.Vertical())};
  if (auto* grid = dynamic_cast<Engine::GridLayoutGroup*>(contentLayoutGroup.Get())) {
    itemSize = grid->CellSize();
    itemSpacing = grid->Spacing();
    constraintCount = grid->ConstraintCount();
    // The start corner decides which way rows and columns grow; Update and GrowLeadingPadding rely
    // on these signs.
    switch (grid->StartCorner()) {
      case Engine::GridLayoutGroup::Corner::UpperLeft:
        direction = {1, -1};
        break;
      case Engine::GridLayoutGroup::Corner::UpperRight:
        direction = {-1, -1};
        break;
      case Engine::GridLayoutGroup::Corner::LowerLeft:
        direction = {1, 1};
        break;
      case Engine::GridLayoutGroup::Corner::LowerRight:
        direction = {-1, 1};
        break;
    }
  } else if (auto* row = dynamic_cast<Engine::HorizontalLayoutGroup*>(contentLayoutGroup.Get())) {
    itemSize = templateSize;
    itemSpacing.x = row->Spacing();
  } else if (auto* column = dynamic_cast<Engine::VerticalLayoutGroup*>(contentLayoutGroup.Get())) {
    itemSize = templateSize;
    itemSpacing.y = column->Spacing();
  }
  // Build divides by constraintCount and takes a remainder with it, so it must be at least 1.
  if (constraintCount < 1) constraintCount = 1;
}

void ListView::Start() {
  // Distance from one row to the next, rounded because padding holds whole numbers: 100 + 10.4
  // becomes 110.
  itemOffset = {std::nearbyint(itemSize.x + itemSpacing.x), std::nearbyint(itemSize.y + itemSpacing.y)};
  if (viewport) {
    viewportRect = WorldRect(viewport.Get());
    viewportSize = viewport->GetRect().size();
  }
  if (scrollRect && scrollRect->Horizontal() && scrollRect->Vertical()) {
    Log::Error("ListView cannot support to scroll both horizontal and vertical");
    return;
  }
  if (!listParent) return;
  Build();
  built_ = true;
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(listParent.Get());
  // Recorded before the jump to initIndex, so the first Update sees that jump as movement and
  // recycles rows for it.
  if (content) _lastPosition = content->AnchoredPosition();
  Scroll(initIndex, 0);
}

int ListView::Axis() const { return scrollRect && scrollRect->Horizontal() ? 0 : 1; }

Engine::SceneObject* ListView::MakeItemObject() {
  if (itemTemplate.empty()) return nullptr;
  return Engine::Templates::Instantiate(itemTemplate, listParent.Get());
}

void ListView::Build() {
  const int a = Axis(), b = 1 - a;
  At(listParentSize, b) = At(listParent->GetRect().size(), b);
  // An infinite extent can't be exceeded, so with cacheItemCount 0 the loop makes an object for
  // each item.
  const float inf = std::numeric_limits<float>::infinity();
  float extent = inf;
  if (cacheItemCount < 0)
    extent = At(viewportSize, a) + 2 * At(itemSize, a);
  else if (cacheItemCount > 0)
    extent = At(itemSize, a) * static_cast<float>(cacheItemCount) / static_cast<float>(constraintCount);
  for (int index = 0; index < itemCount; ++index) {
    Engine::SceneObject* obj =
        index < listParent->ChildCount() ? listParent->GetChild(index)->GetSceneObject() : MakeItemObject();
    if (!obj) {
      Log::Error("ListView: no item template to make more items from");
      break;
    }
    auto* item = obj->GetComponent<ScrollViewItem>();
    if (!item) item = obj->AddComponent<ScrollViewItem>();
    item->Init(this, index);
    // A row ends at each multiple of constraintCount; a last, partly filled row counts too so
    // that an unrecycled grid is tall enough for it.
    const bool rowDone = (index + 1) % constraintCount == 0 || index + 1 == itemCount;
    if (rowDone) {
      // Tested before this row is added, so the pool ends one row after the size has passed the
      // extent. With a view of 500, items of 100 and no spacing or padding, the extent is 700;
      // eight rows make 800, and the ninth is the last.
      const bool full = extent > 0 && extent < At(listParentSize, a);
      // Spacing goes between rows, so the first row adds none.
      if (index + 1 > constraintCount) At(listParentSize, a) += At(itemSpacing, a);
      At(listParentSize, a) += At(itemSize, a);
      if (full) break;
    }
  }
  ApplyListParentSize();
}

void ListView::ApplyListParentSize() {
  listParent->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, listParentSize.x);
  listParent->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, listParentSize.y);
}

// Takes a position in sibling order, not a data index. Gives null outside the range, which also
// covers lastItem() on an empty list.
ScrollViewItem* ListView::ItemAt(int position) const {
  if (!listParent || position < 0 || position >= listParent->ChildCount()) return nullptr;
  return listParent->GetChild(position)->GetSceneObject()->GetComponent<ScrollViewItem>();
}

ScrollViewItem* ListView::firstItem() const { return listParent ? ItemAt(0) : nullptr; }

ScrollViewItem* ListView::lastItem() const { return listParent ? ItemAt(listParent->ChildCount() - 1) : nullptr; }

int ListView::itemIndexOffset() const {
  ScrollViewItem* first = firstItem();
  return first ? first->index : 0;
}

bool ListView::OverlapsViewport(ScrollViewItem* item) const {
  return WorldRect(item->GetRectTransform()).Overlaps(viewportRect);
}

void ListView::Update() {
  if (!built_ || !content) return;
  const int a = Axis();
  const Vector2 position = content->AnchoredPosition();
  // Multiplying by direction gives both axes the same sign: in a list growing down, content moving
  // up by 30 gives 30 × -1 = -30, and in one growing right, content moving left by 30 gives -30
  // too. Negative means towards higher indices.
  const float d = (At(position, a) - At(_lastPosition, a)) * At(direction, a);
  _state = d < 0 ? State::Forward : d > 0 ? State::Backward : State::Idle;
  _lastPosition = position;
  if (scrollTarget) {
    scrollTarget->SetInteractable(true);
    MoveTowards(scrollTarget.Get(), scrollSpeed);
  }
  // With an object for each data item there is nothing to recycle.
  if (listParent->ChildCount() >= itemCount) return;
  // A scrollbar or a jump to an item can move the content by many rows in one frame. Rows are
  // moved over one at a time, each followed by a layout pass so the next overlap test sees
  // where the rows now are, until the view is covered again: no frame shows a gap.
  if (_state == State::Forward)
    while (RecycleForward()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(listParent.Get());
  else if (_state == State::Backward)
    while (RecycleBackward()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(listParent.Get());
}

bool ListView::RecycleForward() {
  ScrollViewItem* first = firstItem();
  ScrollViewItem* last = lastItem();
  if (!first || !last || OverlapsViewport(first) || last->index >= itemCount - 1) return false;
  // The item being glided to keeps its index until the glide is over.
  if (scrollTarget && first == scrollTarget.Get()) return false;
  // A whole row moves at once so that grid columns stay aligned.
  for (int i = 0; i < constraintCount; ++i) {
    ScrollViewItem* moved = firstItem();
    // Must be read before the move, which makes the moved item itself the last one.
    const int j = lastItem()->index + 1;
    moved->GetTransform()->SetAsLastSibling();
    // Places past the end of the data are hidden and bound to the last index. With 10 items in 3
    // columns, the last row shows item 9 and hides two objects, also bound to 9, so the end test
    // above still holds.
    moved->SetVisible(j < itemCount);
    moved->Init(this, std::min(j, itemCount - 1));
  }
  // The row taken from the front is replaced by padding of the same length, so the rows still in
  // view don't jump.
  GrowLeadingPadding(static_cast<int>(At(itemOffset, Axis())));
  return true;
}

bool ListView::RecycleBackward() {
  ScrollViewItem* first = firstItem();
  ScrollViewItem* last = lastItem();
  if (!first || !last || OverlapsViewport(last) || first->index <= 0) return false;
  if (scrollTarget && last == scrollTarget.Get()) return false;
  for (int i = 0; i < constraintCount; ++i) {
    const int j = firstItem()->index - 1;
    ScrollViewItem* moved = lastItem();
    moved->GetTransform()->SetAsFirstSibling();
    // The object may have been hidden as a place past the end of the data.
    moved->SetVisible(true);
    moved->Init(this, std::max(j, 0));
  }
  GrowLeadingPadding(-static_cast<int>(At(itemOffset, Axis())));
  return true;
}

void ListView::GrowLeadingPadding(int amount) {
  const int a = Axis();
  if (contentLayoutGroup) {
    Engine::RectOffset padding = contentLayoutGroup->Padding();
    // Padding grows on the side where the layout starts: left when growing right, top when growing
    // down. A negative amount shrinks it again.
    if (a == 0)
      (direction.x > 0 ? padding.left : padding.right) += amount;
    else
      (direction.y < 0 ? padding.top : padding.bottom) += amount;
    contentLayoutGroup->SetPadding(padding);
  }
  // The parent changes by the same amount, so it still encloses the padding and the pooled rows.
  At(listParentSize, a) += static_cast<float>(amount);
  ApplyListParentSize();
}

void ListView::MoveTowards(ScrollViewItem* item, float speed) {
  if (!content || !item) return;
  const Vector2 target = ContentPositionFor(content.Get(), contentLayoutGroup.Get(), item->GetRectTransform(), Axis());
  const Vector2 now = content->AnchoredPosition();
  if (speed <= 0) {
    content->SetAnchoredPosition(target);
    return;
  }
  // The share is limited to 1 so that a long frame lands on the target instead of passing it.
  const float t = std::clamp(Engine::Time::DeltaTime() * speed, 0.0f, 1.0f);
  content->SetAnchoredPosition(now + (target - now) * t);
}

void ListView::Scroll(int index, float speed) {
  // If the pool starts at data index 7, index 10 is child 3. An index outside the pool gives null
  // and is ignored.
  ScrollViewItem* item = ItemAt(index - itemIndexOffset());
  if (!item) return;
  currentIndex = index;
  if (speed <= 0) {
    MoveTowards(item, 0);
    return;
  }
  scrollTarget = item;
  scrollSpeed = speed;
}

// Stops a glide so that it doesn't work against the drag.
void ListView::OnBeginDrag(Engine::PointerEventData& e) {
  scrollTarget = nullptr;
  ScrollView::OnBeginDrag(e);
}

void ListView::OnEndDrag(Engine::PointerEventData& e) {
  scrollTarget = nullptr;
  ScrollView::OnEndDrag(e);
}

}  // namespace Nimbra::UI
