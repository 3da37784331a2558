/*
 * Each drag event turns the first child by a fixed five degrees; the distance moved is ignored and
 * only its direction counts.
 */
#include "widgets/ScrollViewRotate.h"

namespace Nimbra::UI {

void ScrollViewRotate::Start() { positionY = GetTransform()->Position().y; }

void ScrollViewRotate::OnBeginDrag(Engine::PointerEventData&) { dragging = true; }

void ScrollViewRotate::OnDrag(Engine::PointerEventData& e) {
  // An unchanged y takes the positive turn too.
  rotate = positionY > e.position.y ? -5.0f : 5.0f;
  positionY = e.position.y;
  if (GetTransform()->ChildCount() > 0) GetTransform()->GetChild(0)->Rotate({0, 0, rotate});
}

void ScrollViewRotate::OnEndDrag(Engine::PointerEventData&) { dragging = false; }

void ScrollViewRotate::OnScroll(Engine::PointerEventData&) {}

}  // namespace Nimbra::UI
