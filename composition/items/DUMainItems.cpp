/*
 * Binds catalogue entries to item views and passes presses on to the list found among the parents.
 * Each Bind first fills the shared fields through TakeEntry, because the lock badge, the selection
 * mark and the template load that follow depend on them. Background and frame items compare their
 * key with the list's current one, while DUMainItem loads a template asynchronously and hands it
 * over when pressed.
 */
#include "composition/items/DUMainItems.h"

#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "core/bus/Messages.h"
#include "creator/screen/CreatorCommon.h"
#include "items/DUToggleCache.h"
#include "widgets/ListView.h"

using Nimbra::Scriptables::DressUpItemPtr;

namespace {

/// Makes view the view of entry itemIndex of the catalogue catalogueName (item null: an empty
/// entry), with no analytics event of its own.
void TakeEntry(DUItemBase& view, const DressUpItemPtr& item, int itemIndex, const std::string& catalogueName) {
  // Each of these fields is overwritten even for a null item, so a reused view keeps no key or
  // lock from its previous entry.
  view.data = item;
  view.index = itemIndex;
  view.adsKey = catalogueName;
  view.evenName.clear();
  view.key = item ? item->key : std::string();
  view.adsLock = item && item->adsLock;
}

/// Shows the entry's lock badge as its unlock state says; an empty entry shows none.
void ShowLock(DUItemBase& view, const DressUpItemPtr& item) {
  if (item)
    view.CheckLock(*item);
  else
    view.CloseAdsImg();
}

}  // namespace

// ---- DUMainToggleCache ----

IDUMainBackGroundScrollView* DUMainToggleCache::BackGroundList() const {
  return GetComponentInParent<IDUMainBackGroundScrollView>(true);
}

// ---- DUBackGroundItem ----

DUMainToggleCache* DUBackGroundItem::MainToggle() const { return GetComponent<DUMainToggleCache>(); }

bool DUBackGroundItem::IsCurrent() const {
  DUMainToggleCache* toggle = MainToggle();
  IDUMainBackGroundScrollView* list = toggle ? toggle->BackGroundList() : nullptr;
  // Without the empty-key test, an empty entry would count as current whenever the list's own key
  // is empty.
  return list && !key.empty() && list->CurrentKey() == key;
}

void DUBackGroundItem::Bind(const DressUpItemPtr& item, int itemIndex, const std::string& catalogueName) {
  TakeEntry(*this, item, itemIndex, catalogueName);
  if (Engine::UiImage* picture = image.Get(); picture && item && !item->sprites.empty()) {
    picture->SetSpriteSource(item->GetSpriteSource(0));
    picture->SetEnabled(true);
  }
  ShowLock(*this, item);
  // Must follow TakeEntry, since IsCurrent compares the key set there.
  RefreshToggle();
}

void DUBackGroundItem::Initialize(const DressUpItemPtr& item, IDUSpriteScrollView* list) {
  // With no list given, the catalogue name from the last binding stays; the index is kept in
  // either case.
  Bind(item, index, list ? list->CatalogueName() : adsKey);
}

void DUBackGroundItem::RefreshToggle() {
  DUToggleCache* toggle = Toggle();
  if (!toggle) return;
  if (IsCurrent())
    toggle->ToggleClickStateChangeTarget();
  else
    toggle->ToggleDefultStateNoChangeTarget();
}

void DUBackGroundItem::OnClick() {
  if (IsCurrent()) return;
  DUItemBase::OnClick();
}

// ---- DUBianKuangItem ----

void DUBianKuangItem::OnEnable() {
  DUBackGroundItem::OnEnable();
  // The flag keeps register and unregister paired, so a repeated enable does not add a second
  // registration.
  if (toggleRegistered_) return;
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateToggle, {this, &DUBianKuangItem::UpdateToggle});
  toggleRegistered_ = true;
}

void DUBianKuangItem::OnDisable() {
  DUBackGroundItem::OnDisable();
  if (!toggleRegistered_) return;
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateToggle, {this, &DUBianKuangItem::UpdateToggle});
  toggleRegistered_ = false;
}

// ---- DUMainItem ----

IScrollViewCreated* DUMainItem::List() const { return GetComponentInParent<IScrollViewCreated>(true); }

void DUMainItem::Bind(const DressUpItemPtr& item, int itemIndex, const std::string& catalogueName) {
  TakeEntry(*this, item, itemIndex, catalogueName);
  if (item && !item->sprites.empty()) SetSprite(0);
  ShowLock(*this, item);
  // Cleared before the new load starts, so a press in the meantime hands the list null and not the
  // previous entry's template.
  objectTemplate.reset();
  // Counted up before the null check, so binding an empty entry also invalidates a load still
  // running. If A is bound as 1 and B as 2, A's late result carries 1 and is dropped.
  const int generation = ++loadGeneration_;
  if (!item) return;
  // The callback may run after the view is gone, so it goes through a Ref and tests it instead of
  // capturing this.
  Engine::Ref<DUMainItem> self(this);
  const std::string wanted = key;
  Engine::AssetLoader::LoadAssetAsync<Engine::ObjectTemplate>(wanted).Completed(
      [self, generation, wanted](const Engine::AssetHandle<std::shared_ptr<Engine::ObjectTemplate>>& handle) {
        DUMainItem* me = self.Get();
        if (!me || me->loadGeneration_ != generation) return;  // rebound meanwhile
        if (handle.Status() == Engine::AsyncOperationStatus::Succeeded)
          me->objectTemplate = handle.Result();
        else
          Nimbra::Log::WarningFormat("No object template under {0}: {1}", wanted, handle.Error());
      });
}

void DUMainItem::Initialize(const DressUpItemPtr& item, IDUSpriteScrollView* list) {
  Bind(item, index, list ? list->CatalogueName() : adsKey);
}

void DUMainItem::OnClick() {
  IScrollViewCreated* list = List();
  if (!list) return;
  Creator::PlayClick();
  list->OnClick(*this, objectTemplate);
}

void DUMainItem::OnPointerClick(Engine::PointerEventData&) {
  // These drag checks apply to pointer presses only; a direct call of OnClick skips them.
  if (isMove) return;
  if (auto* view = GetComponentInParent<Nimbra::UI::ListView>(true); view && view->dragging) return;
  OnClick();
}
