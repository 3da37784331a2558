/*
 * Passes wheel zoom on to the placed object under the pointer. Start subscribes to the touch
 * component, taking the one on this object if none is set, and OnDestroy removes that listener.
 */
#include "composition/main/MainWheelZoom.h"

#include "composition/draggable/DUBoxDraggable.h"

void MainWheelZoom::Start() {
  if (!touch) touch = GetComponent<Nimbra::Inputs::NimTouch2D>();
  if (touch) listener_ = touch->onZoom.AddListener(this, [this](Nimbra::Inputs::ZoomDatum& z) { OnZoom(z); });
}

void MainWheelZoom::OnDestroy() {
  // The handle from Start is needed to remove the listener; without a touch component there is
  // none.
  if (touch && listener_) touch->onZoom.RemoveListener(listener_);
}

void MainWheelZoom::OnZoom(Nimbra::Inputs::ZoomDatum& zoom) {
  if (zoom.touchData.size() != 1 || !zoom.touchData[0]) return;  // two fingers reach the object directly
  Engine::Transform* touched = zoom.touchData[0]->touchedTransform.Get();
  if (!touched) return;
  // The touched transform may be a part of the object, so the box is looked for among its parents;
  // without one the zoom is ignored.
  if (auto* box = touched->GetSceneObject()->GetComponentInParent<DUBoxDraggable>()) box->OnWheel(zoom.value, false);
}
