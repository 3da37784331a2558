/*
 * Binds a list cell to a catalogue item and keeps its picture, lock state and selection mark in
 * step with that item. Initialize copies the item's fields and then refreshes lock and mark;
 * OnEnable repeats those checks when a cell comes back. Toggle calls are passed to the
 * DUToggleCache on the same object and do nothing without one.
 */
#include "items/DUItemBase.h"

#include "engine/scene/RectTransform.h"
#include "items/DUToggleCache.h"
#include "items/IDUSpriteScrollView.h"

using Nimbra::Scriptables::DressUpItemPtr;

// ---- DUItemBase ----

DUToggleCache* DUItemBase::Toggle() const { return GetComponent<DUToggleCache>(); }

bool DUItemBase::IsWorn() const {
  const std::optional<std::string> worn = WornKey();
  // An empty worn key means an empty slot, so it never matches, not even an item whose own key is
  // empty.
  return worn && !worn->empty() && *worn == key;
}

void DUItemBase::Initialize(const DressUpItemPtr& item, IDUSpriteScrollView* list) {
  if (list) {
    type = list->SlotLabel();
    adsKey = list->CatalogueName();
  }
  data = item;
  if (!item) return;
  evenName = item->eventName;
  SetSprite(0);
  // Set before RefreshToggle, which compares this key with the worn one through IsWorn.
  key = item->key;
  adsLock = item->adsLock;
  CheckLock(*item);
  RefreshToggle();
}

void DUItemBase::SetSprite(int pictureIndex) {
  Engine::UiImage* picture = image.Get();
  if (!picture || !data) return;
  if (Engine::RectTransform* rt = picture->GetRectTransform()) {
    rt->SetAnchoredPosition(data->offset);
    rt->SetLocalScale(data->scale);
  }
  picture->SetSpriteSource(data->GetSpriteSource(pictureIndex));
  picture->SetEnabled(true);
}

void DUItemBase::RefreshToggle() {
  if (!WornKey()) return;
  DUToggleCache* toggle = Toggle();
  if (!toggle) return;
  if (IsWorn())
    toggle->ToggleClickStateChangeTarget();
  else
    toggle->ToggleDefultStateNoChangeTarget();
}

void DUItemBase::ToggleChange() {
  if (DUToggleCache* toggle = Toggle()) toggle->ToggleChange();
}
void DUItemBase::OnClick() {
  if (DUToggleCache* toggle = Toggle()) toggle->OnClick();
}
bool DUItemBase::IsOn() const {
  DUToggleCache* toggle = Toggle();
  return toggle && toggle->isOn;
}
void DUItemBase::SetIsOn(bool on) {
  if (DUToggleCache* toggle = Toggle()) toggle->isOn = on;
}

void DUItemBase::OnEnable() {
  DUAdsLock::OnEnable();  // listens to "UpdateAdsState" while enabled
  // The first enable skips the mark; later ones refresh it, since the worn item may have changed
  // while the cell was disabled.
  if (firstEnable_) {
    firstEnable_ = false;
  } else {
    RefreshToggle();
  }
  if (data) CheckLock(*data);
}

void DUItemBase::Start() { UpdateColor(); }
