#pragma once
// IDUToggle: the home-made toggles of both editing screens (category tabs and list item
// marks) as other components drive them, whatever their kind.

class IDUToggle {
 public:
  virtual ~IDUToggle() = default;
  /// Flips the state and shows the new look.
  virtual void ToggleChange() = 0;
  /// What a press of the toggle does.
  virtual void OnClick() = 0;
  virtual bool IsOn() const = 0;
  virtual void SetIsOn(bool on) = 0;
  /// Called when the toggle is pressed again while it is already the chosen one.
  virtual void ToggleNoChange() = 0;
};
