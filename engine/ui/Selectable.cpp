/*
 * Records pointer and selection events as flags and turns them into a tint on the target graphic.
 * The event handlers only change state_; the colour is worked out afresh in LateUpdate, so a
 * change to the colours or to interactability shows without any notification. shown_ carries the
 * current tint from one frame to the next, and shownValid_ tells whether there is one to fade
 * from.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::GroupsAllowInteraction(GetSceneObject());
}

// The order of the checks is the priority: a control that is both held and selected looks pressed.
Selectable::VisualState Selectable::CurrentVisualState() const {
  if (!IsInteractable()) return VisualState::Disabled;
  if (state_.held) return VisualState::Pressed;
  if (state_.hovered) return VisualState::Highlighted;
  if (state_.selected) return VisualState::Selected;
  return VisualState::Normal;
}

void Selectable::Select() {
  if (IsActiveAndEnabled() && IsInteractable()) EventSystem::Current().SetSelectedObject(GetSceneObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
  state_.hovered = true;
  state_.held = state_.pressed;
}
// pressed is left set, so sliding back onto the control makes it held again.
void Selectable::OnPointerExit(PointerEventData&) {
  state_.hovered = false;
  state_.held = false;
}
void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  state_.pressed = state_.held = true;
  Select();
}
void Selectable::OnPointerUp(PointerEventData&) { state_.pressed = state_.held = false; }
void Selectable::OnSelect() { state_.selected = true; }
void Selectable::OnDeselect() { state_.selected = false; }

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
}

// Forgets the flags so that no stale hover or press survives, and drops shown_ so that the next
// tint applies at once instead of fading.
void Selectable::OnDisable() {
  state_ = {};
  shownValid_ = false;
  if (Graphic* g = targetGraphic_.Get(); g && transition_ == Transition::ColorTint)
    g->SetCanvasRendererTint(Color::white());
}

void Selectable::LateUpdate() { ApplyTransition(false); }

void Selectable::ApplyTransition(bool instant) {
  Graphic* g = targetGraphic_.Get();
  if (!g || transition_ != Transition::ColorTint) return;
  Color want;
  switch (CurrentVisualState()) {
    case VisualState::Normal:
      want = colors_.normalColor;
      break;
    case VisualState::Highlighted:
      want = colors_.highlightedColor;
      break;
    case VisualState::Pressed:
      want = colors_.pressedColor;
      break;
    case VisualState::Selected:
      want = colors_.selectedColor;
      break;
    case VisualState::Disabled:
      want = colors_.disabledColor;
      break;
  }
  want = want * colors_.colorMultiplier;
  if (!shownValid_ || instant || colors_.fadeDuration <= 0.0f) {
    shown_ = want;
    shownValid_ = true;
  } else {
    // Covers a share of the remaining gap: a 0.02 s frame with a 0.1 s fade closes a fifth of it,
    // so the change slows towards its end.
    shown_ = Color::Lerp(shown_, want, Time::UnscaledDeltaTime() / colors_.fadeDuration);
  }
  g->SetCanvasRendererTint(shown_);
}

}  // namespace Engine
