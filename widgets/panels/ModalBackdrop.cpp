/*
 * Routes a back action and a click outside the children into Dismiss, which takes exactly one way
 * out: action, panel or hiding.
 */
#include "widgets/panels/ModalBackdrop.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiGeometry.h"
#include "widgets/panels/DUBasePanel.h"

namespace Nimbra::UI {

bool ModalBackdrop::IsOpen() const {
  if (!IsActiveAndEnabled()) return false;
  // A zero X or Y scale on a parent counts too, so an active layer can still be closed.
  const Engine::Vector3 s = GetTransform()->LossyScale();
  return s.x != 0.0f && s.y != 0.0f;
}

bool ModalBackdrop::Answer() {
  Dismiss();
  return true;
}

void ModalBackdrop::Dismiss() {
  if (action) {
    auto step = action;  // the action may destroy this component
    step();
  } else if (auto* panel = GetComponent<DUBasePanel>()) {
    panel->Close();
  } else {
    GetSceneObject()->SetActive(false);
  }
}

void ModalBackdrop::OnPointerClick(Engine::PointerEventData& e) {
  if (!IsOpen()) return;
  for (Engine::Transform* child : GetTransform()->Children()) {
    Engine::SceneObject* o = child->GetSceneObject();
    auto* rt = o->GetRectTransform();
    // Only direct children are tested, and inactive ones are passed over, so a hidden card cannot
    // block the dismissal.
    if (o->ActiveInHierarchy() && rt && Engine::UiGeometry::RectangleContainsScreenPoint(*rt, e.position)) return;
  }
  Dismiss();
}

}  // namespace Nimbra::UI
