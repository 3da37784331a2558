#pragma once
// Selectable: the shared behaviour of the controls (buttons, toggles, sliders, scrollbars,
// dropdowns, input fields): whether it can be used, the pointer state that decides its look,
// and a colour transition on a target graphic derived from that state.
//
// The state is a small struct fed by pointer events; the look is a pure function of it:
//   not interactable            -> disabled colour
//   held (pressed, pointer in)  -> pressed colour
//   hovered                     -> highlighted colour
//   selected                    -> selected colour
//   otherwise                   -> normal colour
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  /// Seconds a colour change takes (0 = at once).
  float fadeDuration = 0.1f;
};

/// What the pointer and the selection are doing to a control.
struct SelectionState {
  bool hovered = false;  ///< a pointer is over it
  bool held = false;     ///< pressed and the pointer is still over it
  bool pressed = false;  ///< pressed, wherever the pointer is now
  bool selected = false;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class VisualState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  /// Interactable itself and not switched off by a group fader above it.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = Ref<Graphic>(g); }
  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }
  const SelectionState& State() const { return state_; }
  /// The look the current state asks for.
  VisualState CurrentVisualState() const;
  /// Makes this the event system's selected object.
  void Select();

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  /// Applies the look at once (e.g. after enabling).
  void ApplyTransition(bool instant);

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SelectionState state_;
  Color shown_ = Color::white();
  bool shownValid_ = false;
};

}  // namespace Engine
