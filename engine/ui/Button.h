#pragma once
// Button: a control that raises onClick when it is clicked while interactable.
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Raised on every click while active and interactable.
  Event<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  /// Clicks the button from code (does nothing when it cannot be used).
  void Press();
};

}  // namespace Engine
