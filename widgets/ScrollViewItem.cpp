/*
 * Binds a list item to its host and data index, and relays the item's pointer events to that host.
 * Init stores the binding before asking for content, so fillers can already read it. Presses and
 * clicks run the item's own hook first, then the host's handler with the current index. Drags and
 * wheel input go straight to the host's item variants, and are dropped when no host is found.
 */
#include "widgets/ScrollViewItem.h"

#include <string>

#include "core/app/Log.h"
#include "widgets/IScrollView.h"
#include "widgets/ScrollView.h"

namespace Nimbra::UI {

using Engine::PointerEventData;

void ScrollViewItem::Init(ScrollView* hostScrollView, int newIndex) {
  _scrollView = hostScrollView;
  index = newIndex;
  // Object names count from 1, so index 0 is named "1".
  GetSceneObject()->SetName(std::to_string(newIndex + 1));
  if (!hostScrollView) return;
  // The host's own hook runs before the IScrollView above it, so the latter has the last word on
  // the content.
  hostScrollView->FillItem(GetSceneObject(), index);
  if (auto* filler = hostScrollView->GetComponentInParent<IScrollView>(true))
    filler->FillItem(GetSceneObject(), index);
  else
    Log::Error("ScrollViewItem: no IScrollView above the list to fill its items");
}

ScrollView* ScrollViewItem::GetScrollView() {
  if (!_scrollView) {
    // Looks from the parent upwards and keeps the result, so later events skip the search while
    // that host exists.
    if (Engine::Transform* parent = GetTransform()->Parent())
      _scrollView = parent->GetSceneObject()->GetComponentInParent<ScrollView>(true);
  }
  return _scrollView.Get();
}

Engine::RectTransform* ScrollViewItem::GetRectTransform() {
  if (!_rectTransform) _rectTransform = Component::GetRectTransform();
  return _rectTransform.Get();
}

Engine::CanvasGroup* ScrollViewItem::GetCanvasGroup() {
  if (!_canvasGroup) {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = GetSceneObject()->AddComponent<Engine::CanvasGroup>();
  }
  return _canvasGroup.Get();
}

void ScrollViewItem::SetVisible(bool visible) {
  Engine::CanvasGroup* group = GetCanvasGroup();
  group->SetAlpha(visible ? 1.0f : 0.0f);
  // Alpha 0 alone would leave an invisible item catching clicks; the object itself stays active.
  group->SetBlocksRaycasts(visible);
}

// Going through GetCanvasGroup means this call can add a CanvasGroup to an item that had none.
void ScrollViewItem::SetInteractable(bool interactable) { GetCanvasGroup()->SetInteractable(interactable); }

void ScrollViewItem::OnPointerDown(PointerEventData&) {
  OnPointerDown(index);
  if (ScrollView* host = GetScrollView()) host->OnItemPointerDown(GetSceneObject(), index);
}

void ScrollViewItem::OnPointerUp(PointerEventData&) {
  OnPointerUp(index);
  if (ScrollView* host = GetScrollView()) host->OnItemPointerUp(GetSceneObject(), index);
}

void ScrollViewItem::OnPointerClick(PointerEventData&) {
  // The index is read at event time, so a recycled item reports the data it shows now.
  OnClick(index);
  if (ScrollView* host = GetScrollView()) host->OnItemClick(GetSceneObject(), index);
}

void ScrollViewItem::OnBeginDrag(PointerEventData& e) {
  if (ScrollView* host = GetScrollView()) host->OnBeginDragOfItem(e);
}

void ScrollViewItem::OnDrag(PointerEventData& e) {
  if (ScrollView* host = GetScrollView()) host->OnDragOfItem(e);
}

void ScrollViewItem::OnEndDrag(PointerEventData& e) {
  if (ScrollView* host = GetScrollView()) host->OnEndDragOfItem(e);
}

void ScrollViewItem::OnScroll(PointerEventData& e) {
  if (ScrollView* host = GetScrollView()) host->OnScrollOfItem(e);
}

void ScrollViewItem::OnPointerDown(int) {}
void ScrollViewItem::OnPointerUp(int) {}
void ScrollViewItem::OnClick(int) {}

}  // namespace Nimbra::UI
