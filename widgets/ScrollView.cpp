/*
 * Shares drag and wheel input between a list's own scroll area and the one enclosing it. Both
 * kinds of input go through ShareDrag, which enables or disables the two areas by gesture
 * direction and then forwards the event to the outer one. The item variants drive the list's own
 * area first and then join the same path. Setting interceptScroll turns the sharing off.
 */
#include "widgets/ScrollView.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "widgets/IScrollView.h"

namespace Nimbra::UI {

using Engine::PointerEventData;

void ScrollView::Awake() { SetupScrollView(); }

void ScrollView::SetupScrollView() {
  scrollRect = GetComponent<Engine::ScrollRect>();
  if (scrollRect) {
    content = scrollRect->Content();
    viewport = scrollRect->ViewRect();
  }
  if (!canvasGroup) canvasGroup = GetComponent<Engine::CanvasGroup>();
  parentScrollRect = nullptr;
  // Starts at the parent, since a search from this object would find its own ScrollRect.
  if (Engine::Transform* parent = GetTransform()->Parent())
    parentScrollRect = parent->GetSceneObject()->GetComponentInParent<Engine::ScrollRect>(true);
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
  dragging = true;
  if (!interceptScroll && parentScrollRect) parentScrollRect->OnBeginDrag(e);
  // Items under the canvas group stop receiving the pointer until OnEndDrag turns raycasts back
  // on.
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
}

void ScrollView::ShareDrag(PointerEventData& e, bool isWheel) {
  if (interceptScroll || !parentScrollRect) return;
  const Engine::Vector2 delta = isWheel ? e.scrollDelta : e.delta;
  // Measured from straight up: a delta of (3, 1) is about 72 degrees and horizontal, (1, 3) about
  // 18 and vertical. A near-zero delta has no direction and counts as vertical.
  const float angle = delta.Magnitude() < 1e-15f ? 0.0f : Engine::Vector2::Angle(delta, Engine::Vector2::up());
  const bool horizontalGesture = angle > 45.0f && angle < 135.0f;
  if (scrollRect) scrollRect->SetEnabled(horizontalGesture ? scrollRect->Horizontal() : scrollRect->Vertical());
  parentScrollRect->SetEnabled(horizontalGesture ? parentScrollRect->Horizontal() : parentScrollRect->Vertical());
  if (isWheel)
    parentScrollRect->OnScroll(e);
  else
    parentScrollRect->OnDrag(e);
}

void ScrollView::OnDrag(PointerEventData& e) { ShareDrag(e, false); }

void ScrollView::OnScroll(PointerEventData& e) { ShareDrag(e, true); }

void ScrollView::OnEndDrag(PointerEventData& e) {
  dragging = false;
  if (!interceptScroll && parentScrollRect) {
    parentScrollRect->OnEndDrag(e);
    // ShareDrag may have left either area disabled, so both are enabled again for the next
    // gesture.
    parentScrollRect->SetEnabled(true);
    if (scrollRect) scrollRect->SetEnabled(true);
  }
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
}

void ScrollView::OnBeginDragOfItem(PointerEventData& e) {
  if (scrollRect && scrollRect->IsActiveAndEnabled()) scrollRect->OnBeginDrag(e);
  OnBeginDrag(e);
}

void ScrollView::OnDragOfItem(PointerEventData& e) {
  // The enabled check honours the direction chosen by the previous ShareDrag, so a list switched
  // off for this gesture stays still.
  if (scrollRect && scrollRect->IsActiveAndEnabled()) scrollRect->OnDrag(e);
  OnDrag(e);
}

void ScrollView::OnEndDragOfItem(PointerEventData& e) {
  if (scrollRect && scrollRect->IsActiveAndEnabled()) scrollRect->OnEndDrag(e);
  OnEndDrag(e);
}

void ScrollView::OnScrollOfItem(PointerEventData& e) {
  if (scrollRect && scrollRect->IsActiveAndEnabled()) scrollRect->OnScroll(e);
  OnScroll(e);
}

void ScrollView::FillItem(Engine::SceneObject*, int) {}
void ScrollView::OnItemPointerDown(Engine::SceneObject*, int) {}
void ScrollView::OnItemPointerUp(Engine::SceneObject*, int) {}
void ScrollView::OnItemClick(Engine::SceneObject*, int) {}

void ScrollView::ScrollAroundHorizontal(float duration, float delay) {
  Engine::RectTransform* c = content.Get();
  Engine::RectTransform* v = viewport.Get();
  if (!c || !v) return;
  float w = c->GetRect().width;
  // The width can still be zero before layout has run; a ContentSizeFitter's preferred width on
  // axis 0 stands in for it.
  if (w <= 0) {
    if (!c->GetSceneObject()->GetComponent<Engine::ContentSizeFitter>()) return;
    w = Engine::LayoutUtility::GetPreferredSize(c, 0);
    if (w <= 0) return;
  }
  const float viewWidth = v->GetRect().width;
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
  dragging = true;
  // The tween may finish after this view is gone, so the callback holds a Ref and tests it instead
  // of using this.
  Engine::Ref<ScrollView> self(this);
  // Content 800 wide in a 300 wide viewport moves to -500; the second Yoyo loop brings it back.
  Engine::Tweens::AnchorPosX(c, viewWidth - w, duration)
      .SetDelay(delay)
      .SetEase(Engine::Ease::InOutSine)
      .SetLoops(2, Engine::LoopType::Yoyo)
      .OnComplete([self] {
        if (!self) return;
        if (self->canvasGroup) self->canvasGroup->SetBlocksRaycasts(true);
        self->dragging = false;
      });
}

}  // namespace Nimbra::UI
