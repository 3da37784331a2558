/*
 * Presses the toggle on its own object during Awake, or logs a warning without one.
 */
#include "composition/panels/DUFirstOpenView.h"

#include "core/app/Log.h"
#include "widgets/toggles/IDUToggle.h"

void DUFirstOpenView::Awake() {
  if (auto* toggle = GetComponent<IDUToggle>()) {
    toggle->OnClick();
  } else {
    Nimbra::Log::WarningFormat("DUFirstOpenView: no toggle on {0}", GetSceneObject()->Name());
  }
}
