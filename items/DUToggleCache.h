#pragma once
// Selection marks for the items of recycled lists. Item objects are reused for other catalogue
// indices while the player scrolls, so the group (DUToggleGroupCache, on the list's content)
// remembers the selected item by list index and by the object showing it now; each item
// object's DUToggleCache shows or hides its mark and hands choices to its list.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "widgets/ScrollViewItem.h"
#include "widgets/toggles/DUClickCheck.h"
#include "widgets/toggles/IDUToggle.h"

class DUAdsLock;
class DUToggleGroupCache;
class IDUSpriteScrollView;

class DUToggleCache : public DUClickCheck, public IDUToggle {
 public:
  /// The selection mark.
  Engine::Ref<Engine::SceneObject> checkImg;
  bool isOn = false;

  /// The item's button: ignored when the press moved; a locked item asks its list for a
  /// video; otherwise the group moves the selection here.
  void OnClick() override;
  /// On: unselect; off: select and tell the list.
  void ToggleChange() override;
  bool IsOn() const override { return isOn; }
  void SetIsOn(bool on) override { isOn = on; }
  void ToggleNoChange() override {}
  /// Pressed again while selected, in a group that allows switching off.
  void ToggleDefult();
  /// Shows the mark and tells the list the item was chosen.
  void ClickTrue();
  /// Shows the mark (making this the group's current object when it was off).
  void ToggleClickState();
  /// The same, always making this the current object.
  void ToggleClickStateChangeTarget();
  /// Hides the mark (the group has no current object when this was it).
  void ToggleDefultState();
  /// Hides the mark without touching the group's current object.
  void ToggleDefultStateNoChangeTarget();

  /// The list index this object shows now.
  int ListIndex() const;
  DUToggleGroupCache* Group();
  IDUSpriteScrollView* List();
  DUAdsLock* Lock() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetPressable();

  Engine::Ref<Engine::Button> button_;
  Engine::Ref<DUToggleGroupCache> group_;
  Engine::Ref<Nimbra::UI::ScrollViewItem> item_;
};

class DUToggleGroupCache : public Engine::Behaviour {
 public:
  static constexpr int kNone = -100;

  bool allowSwitchOff = false;
  /// List index of the selected item; kNone for none.
  int index = kNone;
  /// The item object showing the selection now, or none.
  Engine::Ref<DUToggleCache> currClickTarget;

  /// A press of t: switch-off rules when allowed, radio rules otherwise.
  void ToggleClick(DUToggleCache* t);
  void AllowSwitchOn(DUToggleCache* t);
  void AllowSwitchOff(DUToggleCache* t);
  /// Sets the current object (null for none) and remembers its list index.
  void ChangeCurrTarget(DUToggleCache* t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// "UpdateToggle": forget the current object, then every item re-derives its mark.
  void UpdateToggle();
  bool registered_ = false;
};
