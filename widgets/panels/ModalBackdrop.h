#pragma once
// ModalBackdrop: the dim layer behind a pop-up, and what makes the pop-up modal. It takes every
// tap that misses the pop-up's card, so nothing beneath it is reached; a tap outside the card
// and the back key both step out of the pop-up (for a question: stay where you were, without
// an answer). It answers the back key only while it is shown (active, and not scaled to
// nothing), and as the newest open back action it comes before the screen beneath.
//
// Stepping out runs `action` when set; otherwise the panel on the same object closes
// (DUBasePanel::Close), or the layer hides.
#include "engine/ui/EventHandlers.h"
#include "widgets/panels/BackAction.h"

namespace Nimbra::UI {

class ModalBackdrop : public BackAction, public Engine::IPointerClickHandler {
 public:
  bool IsOpen() const override;
  bool Answer() override;
  /// Steps out of the pop-up (what a tap outside and the back key do).
  void Dismiss();

  /// A tap on the layer itself, outside every child rectangle (the card), dismisses.
  void OnPointerClick(Engine::PointerEventData& e) override;
};

}  // namespace Nimbra::UI
