#pragma once
// The creator's category tabs: DUToggle (a home-made toggle with an on and an off look) in a
// DUToggleGroup (a radio group: pressing a tab makes it the current one and turns the previous
// one off). PlayerCreatedScrollViewToggle is the creator's tab: turning on shows its category
// list, its colour control and the draw-order button as the category needs, brings the item
// panel into view and tells the colour panels what they colour (the session's selectType).
// DUPlayerCreatorBackGoundToggle is the tap area behind the character that slides the item
// panel away and back.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "widgets/toggles/DUClickCheck.h"
#include "widgets/toggles/IDUToggle.h"

class DUToggleGroup;

class DUToggle : public DUClickCheck, public IDUToggle {
 public:
  /// The on and off looks.
  Engine::Ref<Engine::SceneObject> clickState;
  Engine::Ref<Engine::SceneObject> defultState;
  /// The object holding the group; the parent when not set.
  Engine::Ref<Engine::SceneObject> toggleGroup;
  bool isOn = false;

  /// Flips isOn and shows the new state.
  void ToggleChange() override;
  /// The button's press: ignored when the press moved; otherwise the group selects this tab.
  void OnClick() override;
  bool IsOn() const override { return isOn; }
  void SetIsOn(bool on) override { isOn = on; }
  /// Pressed again while current: nothing.
  void ToggleNoChange() override {}
  /// The looks of the state; subclasses add what the state opens.
  virtual void ToggleChangeState(bool on);
  /// As OnClick, without the move test (a press from elsewhere on the screen).
  void OnClickBackground();

  DUToggleGroup* Group() const { return group_.Get(); }

 protected:
  /// Finds the group, binds the button and joins the group.
  void Awake() override;

 private:
  Engine::Ref<DUToggleGroup> group_;
};

class DUToggleGroup : public Engine::Behaviour {
 public:
  /// Lets the current tab be switched off (the creator's tabs do not).
  bool allowSwitchOff = false;
  /// Shown behind the tabs (optional).
  Engine::Ref<Engine::SceneObject> backGround;

  /// Adds a tab; a tab that joins already on, in a group that keeps one on, becomes current.
  void AddList(DUToggle* toggle);
  /// A press of toggle (nothing in a group that allows switching off).
  void ToggleClick(DUToggle* toggle);
  /// Makes toggle the current tab (toggle on, then the previous one off).
  void AllowSwitchOn(DUToggle* toggle);
  void ChangeCurrTarget(DUToggle* toggle) { current_ = toggle; }

  DUToggle* Current() const { return current_.Get(); }
  std::vector<DUToggle*> Toggles() const;

 protected:
  /// With no current tab in a group that keeps one on, selects the first.
  void Start() override;

 private:
  std::vector<Engine::Ref<DUToggle>> toggles_;
  Engine::Ref<DUToggle> current_;
};

class DUSortButton;

class PlayerCreatedScrollViewToggle : public DUToggle {
 public:
  /// Told to the colour panels and the draw-order button ("eyebrow", "hair", "Shoe", ...).
  std::string selectType;
  /// The category's list.
  Engine::Ref<Engine::SceneObject> target;
  /// The category's colour control, shown while the tab is on when openColor.
  Engine::Ref<Engine::SceneObject> colorTarget;
  bool openColor = false;
  /// The draw-order button is shown (and set for selectType) while the tab is on.
  bool openSort = false;
  /// The category shows face items: the camera goes to the face.
  bool isFaces = false;
  /// Where the list stands when its tab opens.
  Engine::Vector2 targetStartPosition;

  void ToggleChangeState(bool on) override;

 protected:
  void Awake() override;

 private:
  bool ColorTargetWantedElsewhere() const;
};

class DUPlayerCreatorBackGoundToggle : public DUToggle {
 public:
  Engine::Ref<Engine::SceneObject> colorTarget;
  bool openColor = false;

  /// Presses the creator's show/hide button (the panel slides away or back).
  void OnClick() override;
  void ToggleChangeState(bool on) override;
};
