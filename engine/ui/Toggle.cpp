/*
 * Keeps a toggle's value, its check graphic and its group in step. Clicks and both setters go
 * through Set, which stores the new value first and then applies the group's rules. The group
 * switches the other members off by writing isOn_ directly instead of calling Set, so one change
 * does not set off a chain of group notifications. Toggles join the group's list when enabled and
 * leave it when disabled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = Ref<ToggleGroup>(group);
  // An inactive toggle only remembers the group here; OnEnable registers it later.
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetCheckGraphic(Graphic* g) {
  graphic_ = Ref<Graphic>(g);
  ShowValue();
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
  ShowValue();
  ApplyTransition(true);
}

void Toggle::OnDisable() {
  // isOn_ survives, but the group no longer counts this toggle. If it is still on when enabled
  // again, OnEnable switches the others off.
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  ToggleGroup* g = group_.Get();
  if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // isOn_ already holds the new value, so AnyTogglesOn looks for another one that is on.
    // Switching off the only one finds none, isOn_ returns to true, changed becomes false and no
    // event is raised.
    if (isOn_ || (!g->AnyTogglesOn() && !g->AllowSwitchOff())) {
      isOn_ = true;  // the last one on in a group that must keep one stays on
      g->NotifyToggleOn(this, notify);
    }
  }
  const bool changed = isOn_ == on;
  ShowValue();
  if (notify && changed) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowValue() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

std::vector<Toggle*> ToggleGroup::Live() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (Toggle* p = t.Get()) out.push_back(p);
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* t : Live()) {
    if (t == toggle || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowValue();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Live())
    if (t->IsOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : Live())
    if (t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff_;
  // Set asks AllowSwitchOff, so without this the last toggle would turn itself back on.
  allowSwitchOff_ = true;
  for (Toggle* t : Live()) t->Set(false, sendCallback);
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff_ || AnyTogglesOn()) return;
  auto live = Live();
  if (!live.empty()) live.front()->SetIsOn(true);
}

}  // namespace Engine
