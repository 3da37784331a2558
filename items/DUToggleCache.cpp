/*
 * Runs the choice of one item in a list whose item objects are recycled. A press goes from the
 * item's button to its group, which turns off the object it remembers and then passes the change
 * to the pressed one; when that turns on, it records itself in the group and reports its index to
 * the list. A press on a locked item goes straight to the list and changes no mark here. The
 * group's index and current object are set together in ChangeCurrTarget, and the index tells
 * whether the remembered object still shows the chosen item.
 */
#include "items/DUToggleCache.h"

#include "ads/locks/DUAdsLock.h"
#include "core/bus/MessagerCenter.h"
#include "items/DUItemBase.h"
#include "items/IDUSpriteScrollView.h"

// ---- DUToggleCache ----

void DUToggleCache::Awake() {
  button_ = GetComponent<Engine::Button>();
  item_ = GetComponent<Nimbra::UI::ScrollViewItem>();
}

void DUToggleCache::Start() {
  if (Engine::Button* button = button_.Get()) button->onClick.AddListener(this, [this] { OnClick(); });
}

DUToggleGroupCache* DUToggleCache::Group() {
  if (!group_) group_ = GetComponentInParent<DUToggleGroupCache>(true);
  return group_.Get();
}

IDUSpriteScrollView* DUToggleCache::List() { return GetComponentInParent<IDUSpriteScrollView>(true); }

DUAdsLock* DUToggleCache::Lock() const { return GetComponent<DUAdsLock>(); }

int DUToggleCache::ListIndex() const {
  // Before Awake has filled item_ the component is looked up directly; an object without one
  // counts as index 0.
  auto* item = item_ ? item_.Get() : GetComponent<Nimbra::UI::ScrollViewItem>();
  return item ? item->index : 0;
}

void DUToggleCache::OnClick() {
  if (isMove) return;
  DUAdsLock* lock = Lock();
  if (lock && lock->adsLock) {
    if (IDUSpriteScrollView* list = List()) list->OnToggleTrue(lock, ListIndex());
    return;
  }
  if (DUToggleGroupCache* group = Group()) group->ToggleClick(this);
}

void DUToggleCache::ToggleChange() {
  if (isOn)
    ToggleDefultState();
  else
    ClickTrue();
}

void DUToggleCache::ClickTrue() {
  ToggleClickState();
  if (IDUSpriteScrollView* list = List()) list->OnToggleTrue(Lock(), ListIndex());
}

void DUToggleCache::ToggleDefult() {
  if (isOn) {
    ToggleDefultState();
    if (IDUSpriteScrollView* list = List()) list->SetDefult();
    if (DUToggleGroupCache* group = Group()) group->ChangeCurrTarget(nullptr);
  } else {
    ToggleClickState();
    if (IDUSpriteScrollView* list = List()) list->OnToggleTrue(Lock(), ListIndex());
  }
}

void DUToggleCache::ToggleClickState() {
  if (Engine::SceneObject* mark = checkImg.Get()) mark->SetActive(true);
  // Must come before isOn becomes true, since the group is told only on the change from off to on.
  if (!isOn)
    if (DUToggleGroupCache* group = Group()) group->ChangeCurrTarget(this);
  isOn = true;
  SetPressable();
}

void DUToggleCache::ToggleClickStateChangeTarget() {
  if (Engine::SceneObject* mark = checkImg.Get()) mark->SetActive(true);
  if (DUToggleGroupCache* group = Group()) group->ChangeCurrTarget(this);
  isOn = true;
  SetPressable();
}

void DUToggleCache::ToggleDefultState() {
  if (Engine::SceneObject* mark = checkImg.Get()) mark->SetActive(false);
  // Only the object the group remembers may clear it; otherwise an older object turning off would
  // erase a newer choice.
  if (isOn)
    if (DUToggleGroupCache* group = Group(); group && group->currClickTarget == this) group->ChangeCurrTarget(nullptr);
  isOn = false;
  SetPressable();
}

void DUToggleCache::ToggleDefultStateNoChangeTarget() {
  if (Engine::SceneObject* mark = checkImg.Get()) mark->SetActive(false);
  isOn = false;
  SetPressable();
}

void DUToggleCache::SetPressable() {
  Engine::Button* button = button_.Get();
  DUToggleGroupCache* group = Group();
  // Where switching off is allowed the button is left alone, as the second press has to arrive for
  // ToggleDefult to run.
  if (!button || !group || group->allowSwitchOff) return;
  // In a list that keeps one item on, the chosen item cannot be pressed again unless it is
  // still locked (a press then asks for its video).
  DUAdsLock* lock = Lock();
  button->SetInteractable(!isOn || (lock && lock->adsLock));
}

// ---- DUToggleGroupCache ----

void DUToggleGroupCache::ToggleClick(DUToggleCache* t) {
  if (allowSwitchOff)
    AllowSwitchOff(t);
  else
    AllowSwitchOn(t);
}

void DUToggleGroupCache::AllowSwitchOn(DUToggleCache* t) {
  if (!t) return;
  if (DUToggleCache* current = currClickTarget.Get()) {
    // A press on the chosen item ends here, because ToggleChange would turn it off.
    if (current->ListIndex() == t->ListIndex()) return;
    // A remembered object that was recycled is left alone: chosen at index 3 and now showing 12,
    // it does not match index, and its mark no longer belongs to this choice.
    if (index == current->ListIndex() && current->isOn) current->ToggleChange();
  }
  t->ToggleChange();
}

void DUToggleGroupCache::AllowSwitchOff(DUToggleCache* t) {
  if (!t) return;
  if (DUToggleCache* current = currClickTarget.Get()) {
    if (current->ListIndex() == t->ListIndex()) {
      t->ToggleDefult();
      return;
    }
    if (index == current->ListIndex() && current->isOn) current->ToggleChange();
  }
  t->ToggleChange();
}

void DUToggleGroupCache::ChangeCurrTarget(DUToggleCache* t) {
  currClickTarget = t;
  index = t ? t->ListIndex() : kNone;
}

void DUToggleGroupCache::OnEnable() {
  if (registered_) return;
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateToggle, {this, &DUToggleGroupCache::UpdateToggle});
  registered_ = true;
}

void DUToggleGroupCache::OnDisable() {
  if (!registered_) return;
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateToggle, {this, &DUToggleGroupCache::UpdateToggle});
  registered_ = false;
}

void DUToggleGroupCache::UpdateToggle() {
  // Cleared before the loop, so that an item that makes itself current while updating is not wiped
  // afterwards.
  ChangeCurrTarget(nullptr);
  Engine::Transform* self = GetTransform();
  for (Engine::Transform* child : self->Children()) {
    if (auto* item = child->GetSceneObject()->GetComponent<DUItemBase>()) item->UpdateToggle();
  }
}
