#pragma once
// Toggle: an on/off control. In a ToggleGroup at most one toggle is on, and unless the group
// allows switching off, one always is.
#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  /// Raised with the new value whenever it changes (not by SetIsOnWithoutNotify).
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  /// Changes the value (and the group) without raising onValueChanged.
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return group_.Get(); }
  /// Moves the toggle into group (null = none).
  void SetGroup(ToggleGroup* group);
  /// The graphic shown while on (a check mark); hidden while off.
  Graphic* CheckGraphic() const { return graphic_.Get(); }
  void SetCheckGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowValue();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

class ToggleGroup : public Behaviour {
 public:
  /// When true, the last toggle that is on may be switched off.
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  /// Switches every other toggle off because toggle came on.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  /// Switches all off (even when switching off is not allowed).
  void SetAllTogglesOff(bool sendCallback = true);
  /// With switching off disallowed and none on, switches the first toggle on.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> Live() const;
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
