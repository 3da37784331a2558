/*
 * Runs a carousel whose items sit under content in data order, so child position and data index
 * are the same number. Awake measures one item, Start builds the items and asks for initIndex, and
 * Update does the moving. Scroll just records scrollTarget and scrollSpeed; the next Update glides
 * there and, once the target is the item nearest the mark, hands over to snapping. Update then
 * sets _currentIndex when the content is slow enough, and the step buttons and auto scroll count
 * from that value.
 */
#include "widgets/Gallery.h"

#include <algorithm>
#include <cmath>

#include "core/app/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "widgets/ListView.h"

namespace Nimbra::UI {

using Engine::Vector2;

namespace {
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Engine::Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

// Rows and columns have one spacing number, grids one per axis. A null layout fails both casts and
// gives 0.
float LayoutSpacing(const Engine::LayoutGroup* layout, int axis) {
  if (auto* row = dynamic_cast<const Engine::HorizontalOrVerticalLayoutGroup*>(layout)) return row->Spacing();
  if (auto* grid = dynamic_cast<const Engine::GridLayoutGroup*>(layout)) return At(grid->Spacing(), axis);
  return 0;
}
}  // namespace

void Gallery::Awake() {
  SetupScrollView();
  if (!content) {
    Log::Error("Gallery: no content to hold the items");
    return;
  }
  contentLayoutGroup = content->GetSceneObject()->GetComponent<Engine::LayoutGroup>();
  Engine::SceneObject* first = content->ChildCount() > 0 ? content->GetChild(0)->GetSceneObject() : nullptr;
  if (itemTemplate.empty() && first) itemTemplate = first->TemplateName();
  // An instance made here for measuring stays under content, and Build takes it as item 0.
  if (!first && !itemTemplate.empty()) first = Engine::Templates::Instantiate(itemTemplate, content.Get());
  if (first && first->GetRectTransform()) itemSize = first->GetRectTransform()->GetRect().size();
}

void Gallery::OnDestroy() {
  if (backwardButton) backwardButton->onClick.RemoveListener(backwardListener_);
  if (forwardButton) forwardButton->onClick.RemoveListener(forwardListener_);
}

int Gallery::Axis() const { return scrollRect && scrollRect->Horizontal() ? 0 : 1; }

void Gallery::Start() {
  // The buttons are wired here rather than at creation so that a screen can assign them after
  // adding the gallery.
  if (backwardButton) backwardListener_ = backwardButton->onClick.AddListener(this, [this] { ScrollBackward(); });
  if (forwardButton) forwardListener_ = forwardButton->onClick.AddListener(this, [this] { ScrollForward(); });
  // Returning here leaves built_ false, so Update does nothing for such a gallery.
  if (scrollRect && scrollRect->Horizontal() && scrollRect->Vertical()) {
    Log::Error("Gallery cannot support to scroll both horizontal and vertical");
    return;
  }
  if (!content) return;
  Build();
  built_ = true;
  // Update reads item positions to reach initIndex, so they must be laid out before it runs.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content.Get());
  Scroll(initIndex, 0);
}

void Gallery::Build() {
  const int a = Axis();
  float w = viewport ? At(viewport->GetRect().size(), a) : 0;
  // A viewport that is missing or has zero length falls back to the nearest transform, from this
  // object upwards, whose size along the axis is not zero.
  for (Engine::Transform* t = GetTransform(); w == 0 && t; t = t->Parent())
    if (auto* rect = t->GetSceneObject()->GetRectTransform()) w = At(rect->SizeDelta(), a);
  // Half the leftover length as padding lets the first and last items reach the middle: a view of
  // 800 with items of 200 gets 300 at each end.
  const int edge = static_cast<int>(std::nearbyint((w - At(itemSize, a)) / 2));
  if (contentLayoutGroup) {
    Engine::RectOffset padding = contentLayoutGroup->Padding();
    if (a == 0)
      padding.left = padding.right = edge;
    else
      padding.top = padding.bottom = edge;
    contentLayoutGroup->SetPadding(padding);
  }
  for (int index = 0; index < itemCount; ++index) {
    Engine::SceneObject* obj = nullptr;
    if (index < content->ChildCount())
      obj = content->GetChild(index)->GetSceneObject();
    else if (!itemTemplate.empty())
      obj = Engine::Templates::Instantiate(itemTemplate, content.Get());
    if (!obj) {
      Log::Error("Gallery: no item template to make more items from");
      break;
    }
    auto* item = obj->GetComponent<ScrollViewItem>();
    if (!item) item = obj->AddComponent<ScrollViewItem>();
    item->Init(this, index);
  }
  UpdateContentSize();
}

// Adds up items, the gaps between them and the padding: 5 items of 200 with spacing 20 and padding
// 300 at both ends give 1000 + 80 + 600 = 1680. The max keeps an empty gallery from subtracting a
// gap.
void Gallery::UpdateContentSize() {
  const int a = Axis();
  const Engine::RectOffset padding = contentLayoutGroup ? contentLayoutGroup->Padding() : Engine::RectOffset{};
  const float n = static_cast<float>(itemCount);
  const float size = At(itemSize, a) * n + LayoutSpacing(contentLayoutGroup.Get(), a) * std::max(n - 1, 0.0f) +
                     static_cast<float>(a == 0 ? padding.Horizontal() : padding.Vertical());
  content->SetSizeWithCurrentAnchors(
      a == 0 ? Engine::RectTransform::Axis::Horizontal : Engine::RectTransform::Axis::Vertical, size);
}

ScrollViewItem* Gallery::ItemAt(int position) const {
  if (!content || position < 0 || position >= content->ChildCount()) return nullptr;
  return content->GetChild(position)->GetSceneObject()->GetComponent<ScrollViewItem>();
}

bool Gallery::scrolling() const { return scrollRect && scrollRect->Velocity().Magnitude() >= stopSpeed; }

void Gallery::Update() {
  if (!built_ || !content) return;
  // If itemCount has grown since the last frame, the missing items are appended here. Each new one
  // is the last child, hence its index ChildCount() - 1.
  if (content->ChildCount() < itemCount && !itemTemplate.empty()) {
    while (content->ChildCount() < itemCount) {
      Engine::SceneObject* obj = Engine::Templates::Instantiate(itemTemplate, content.Get());
      // Without this exit, a template that yields no object would keep the loop running forever.
      if (!obj) break;
      auto* item = obj->GetComponent<ScrollViewItem>();
      if (!item) item = obj->AddComponent<ScrollViewItem>();
      item->Init(this, content->ChildCount() - 1);
    }
    UpdateContentSize();
    // Scaling and snapping below read the item positions, so the new items are laid out now.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content.Get());
  }
  if (dragging) return;
  const int a = Axis();
  ScrollViewItem* snap = nullptr;
  if (snapCenter) {
    const float centre = At(snapCenter->Position(), a);
    // Item distances below are in world units, so the mark's length is scaled to world units too.
    const float mark = At(snapCenter->GetRect().size(), a) * At(snapCenter->LossyScale(), a);
    float best = 0;
    for (int i = 0; i < content->ChildCount(); ++i) {
      ScrollViewItem* item = ItemAt(i);
      if (!item) continue;
      // Each item is switched off first; the scroll target or the nearest item is switched back on
      // below.
      item->SetInteractable(false);
      const float d = std::fabs(At(item->GetTransform()->Position(), a) - centre);
      float scale = maxScale;
      // Scale falls linearly over one mark length: with limits 1 and 0.75 and a mark of 200, an
      // item 100 away gets 0.875 and one 200 or more away gets 0.75. A mark of zero length would
      // divide by zero, so items then stay at maxScale.
      if (minScale != maxScale && mark > 0) scale = std::max(minScale, maxScale - d * (maxScale - minScale) / mark);
      item->GetTransform()->SetLocalScale({scale, scale, 1});
      // On equal distance the earlier item wins.
      if (!snap || d < best) {
        snap = item;
        best = d;
      }
    }
  }
  if (scrollTarget) {
    scrollTarget->SetInteractable(true);
    MoveTowards(scrollTarget.Get(), scrollSpeed);
    // The target is released once it is the nearest item, not when it is exactly centred; snapping
    // covers the rest of the way.
    if (scrollTarget.Get() == snap) scrollTarget = nullptr;
    return;
  }
  if (!snap) return;
  snap->SetInteractable(true);
  if (scrolling()) return;
  if (snap->index != _currentIndex) {
    const int old = _currentIndex;
    // Listeners run before _currentIndex is updated, so currentIndex() still returns the old index
    // inside them.
    onCurrentItemChanged.Invoke(old, snap->index);
    _currentIndex = snap->index;
  }
  if (backwardButton) backwardButton->GetSceneObject()->SetActive(_currentIndex > 0);
  if (forwardButton) forwardButton->GetSceneObject()->SetActive(_currentIndex < itemCount - 1);
  MoveTowards(snap, snapSpeed);
}

void Gallery::MoveTowards(ScrollViewItem* item, float speed) {
  const Vector2 target = ContentPositionFor(content.Get(), contentLayoutGroup.Get(), item->GetRectTransform(), Axis());
  const Vector2 now = content->AnchoredPosition();
  // Covers a share of the remaining distance, so the glide slows as it arrives: 0.02 s at speed 10
  // moves 20% of the way. The clamp stops a long frame from overshooting.
  const float t = speed <= 0 ? 1.0f : std::clamp(Engine::Time::DeltaTime() * speed, 0.0f, 1.0f);
  content->SetAnchoredPosition(now + (target - now) * t);
}

// An index without an item leaves a running glide as it was.
void Gallery::Scroll(int index, float speed) {
  ScrollViewItem* item = ItemAt(index);
  if (!item) return;
  scrollTarget = item;
  scrollSpeed = speed;
}

// _currentIndex keeps its value during a glide, so a second step before the content settles aims
// at the same item again.
bool Gallery::CanScrollForward() const { return _currentIndex + 1 < itemCount; }
bool Gallery::CanScrollBackward() const { return _currentIndex - 1 >= 0; }

void Gallery::ScrollForward() {
  if (CanScrollForward()) Scroll(_currentIndex + 1, snapSpeed);
}

void Gallery::ScrollBackward() {
  if (CanScrollBackward()) Scroll(_currentIndex - 1, snapSpeed);
}

// Replaces a running auto scroll. Delay 2, interval 3 and times 3 give steps at 2, 5 and 8
// seconds. Steps past either end do nothing, because ScrollForward and ScrollBackward check the
// range.
void Gallery::AutoScroll(float delay, float interval, int times, bool forward) {
  autoScrollTween.Kill();
  autoScrollTween = Engine::Tweens::NewSequence();
  Engine::Ref<Gallery> self(this);
  for (int i = 0; i < times; ++i)
    autoScrollTween.InsertCallback(delay + static_cast<float>(i) * interval, [self, forward] {
      if (!self) return;
      if (forward)
        self->ScrollForward();
      else
        self->ScrollBackward();
    });
  autoScrollTween.SetTarget(this);
}

// The interval also serves as the first delay. itemCount - 1 steps are enough to get from one end
// to the other.
void Gallery::AutoScrollForward(float interval) { AutoScroll(interval, interval, itemCount - 1, true); }
void Gallery::AutoScrollForward(float delay, float interval) { AutoScroll(delay, interval, itemCount - 1, true); }
void Gallery::AutoScrollForward(float delay, float interval, int times) { AutoScroll(delay, interval, times, true); }
void Gallery::AutoScrollBackward(float interval) { AutoScroll(interval, interval, itemCount - 1, false); }
void Gallery::AutoScrollBackward(float delay, float interval) { AutoScroll(delay, interval, itemCount - 1, false); }
void Gallery::AutoScrollBackward(float delay, float interval, int times) { AutoScroll(delay, interval, times, false); }

// A drag cancels both the glide and the auto scroll, which would otherwise pull against the
// pointer.
void Gallery::OnBeginDrag(Engine::PointerEventData& e) {
  scrollTarget = nullptr;
  autoScrollTween.Kill();
  ScrollView::OnBeginDrag(e);
}

// Drops a target set during the drag, so snapping starts from where the content was let go.
void Gallery::OnEndDrag(Engine::PointerEventData& e) {
  scrollTarget = nullptr;
  ScrollView::OnEndDrag(e);
}

void Gallery::OnDisable() { autoScrollTween.Kill(); }

}  // namespace Nimbra::UI
