/*
 * Binds a grid of cells to one hair style and turns a press on a cell into a colour change or a
 * request for a rewarded video. InitGrid must run first, because it gives a cell the colour index,
 * style key and hair item that the later steps read. A press travels from DUHairToggle to
 * ChangeToggle, then either straight to ChangeHair or to the video, whose reward comes back
 * through AdsUnLock. Both routes end by hiding the grid.
 */
#include "creator/colors/HairColorPanel.h"

#include "ads/listeners/DUAdsController.h"
#include "ads/locks/AdsLockKeys.h"
#include "core/prefs/Prefs.h"
#include "creator/items/DUItems.h"
#include "creator/screen/AdsHooks.h"
#include "creator/screen/CreatorCommon.h"

using Nimbra::Scriptables::DressUpItem;

// ---- DUHairToggle ----

void DUHairToggle::OnPointerClick(Engine::PointerEventData& e) {
  // The base handler is not called, so the toggle keeps its state and the receiver gets the value
  // from before the press.
  if (e.button != Engine::PointerEventData::InputButton::Left) return;
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (auto* receiver = GetComponent<IToggleChange>()) receiver->ChangeToggle(IsOn());
}

// ---- DUHairColorPanelItem ----

void DUHairColorPanelItem::Start() {
  if (Engine::Toggle* t = toggle.Get()) {
    t->onValueChanged.AddListener(this, [this](bool on) { ShowLook(on); });
    // The listener hears later changes only, so the look is set once here from the current state.
    ShowLook(t->IsOn());
  }
}

void DUHairColorPanelItem::ShowLook(bool on) {
  if (Engine::SceneObject* look = defultSatae.Get()) look->SetActive(!on);
  if (Engine::SceneObject* look = clickState.Get()) look->SetActive(on);
}

// Style "a" with Index 2 gives "a|2IsLockAds".
std::string DUHairColorPanelItem::LockKey() const { return styleKey + "|" + std::to_string(Index) + "IsLockAds"; }

void DUHairColorPanelItem::CheckLock(const DressUpItem& item) {
  bool locked = Nimbra::Ads::AdsLockKeys::IsHairColorLocked(styleKey, Nimbra::Ads::AdsLockKeys::kHairCategory, Index);
  // Overrides the stored answer for colour 0 alone; a higher colour keeps what the lock store
  // says.
  if (!item.adsLock && Index == 0) {
    locked = false;
    Nimbra::Utils::Prefs::SetBool(LockKey(), false);
  }
  OnLock(locked);
}

void DUHairColorPanelItem::OnLock(bool locked) {
  adsLockState = locked;
  if (Engine::SceneObject* badge = adsImage.Get())
    badge->GetTransform()->SetLocalScale(locked ? Engine::Vector3::one() : Engine::Vector3::zero());
}

void DUHairColorPanelItem::ChangeToggle(bool isOn) {
  // ChangeHair leaves the toggle on, so pressing the chosen colour again neither dresses the
  // character nor asks for a video.
  if (isOn) return;
  if (!adsLockState) {
    PlaySoundEffect(SoundEffect::ColourChosen);
    ChangeHair();
    return;
  }
  Creator::PlayClick();
  Creator::WatchRewardedFor(rewards.Get(), static_cast<IDUAdsLock*>(this));
  Creator::ResetInterstitial();
}

void DUHairColorPanelItem::ChangeHair() {
  Creator::OfferInterstitial();
  if (DUHairItem* item = duItemBase.Get()) {
    // The cleared lock and the colour index must be in place before OnClick runs on the hair item.
    item->adsLock = false;
    item->index = Index;
    item->OnClick();
    item->UpdateColor();
    item->UpdateToggle();
  }
  if (Engine::Toggle* t = toggle.Get()) t->SetIsOn(true);
  ClosePanel();
}

void DUHairColorPanelItem::AdsUnLock() {
  // The notice's button may be pressed after this method has returned, so the callback reaches the
  // cell through a Ref and checks it for null.
  Engine::Ref<DUHairColorPanelItem> self(this);
  Engine::UiImage* picture = hairImage.Get();
  Creator::ShowUnlocked(rewards.Get(), picture ? picture->GetSprite() : nullptr,
                        picture ? picture->GetColor() : Engine::Color::white(), GetSceneObject(), [self] {
                          if (DUHairColorPanelItem* cell = self.Get()) cell->ChangeHair();
                        });
  OnLock(false);
  // Stored here and not in the callback, so the colour stays unlocked even if the notice's button
  // is not used.
  Nimbra::Ads::AdsLockKeys::UnlockHairColor(styleKey, Nimbra::Ads::AdsLockKeys::kHairCategory, Index);
  if (DUHairItem* item = duItemBase.Get()) {
    item->UpdateColor();
    item->UpdateToggle();
  }
  ClosePanel();
}

void DUHairColorPanelItem::ClosePanel() {
  // Hides the object two levels up, so this relies on cells sitting in a container directly under
  // the panel; with fewer ancestors nothing happens.
  Engine::Transform* parent = GetTransform()->Parent();
  Engine::Transform* grand = parent ? parent->Parent() : nullptr;
  if (grand) grand->GetSceneObject()->SetActive(false);
}

// ---- HairColorPanel ----

void HairColorPanel::InitGrid(const Nimbra::Scriptables::DressUpItemPtr& item, DUHairItem* hairItem) {
  shownItem = item;
  if (!item) return;
  const int pictures = static_cast<int>(item->sprites.size());
  for (int a = 0; a < static_cast<int>(grids.size()); ++a) {
    DUHairColorPanelItem* cell = grids[static_cast<size_t>(a)].Get();
    if (!cell) continue;
    // With 5 pictures and 8 cells, cells 0 to 4 are filled and 5 to 7 are hidden.
    if (a >= pictures) {
      cell->GetSceneObject()->SetActive(false);
      continue;
    }
    cell->OnLock(true);
    cell->GetSceneObject()->SetActive(true);
    if (Engine::UiImage* picture = cell->hairImage.Get()) {
      picture->SetSpriteSource(item->GetSpriteSource(a));
      picture->SetPreserveAspect(true);
    }
    cell->Index = a;
    cell->styleKey = item->key;
    cell->style = item;
    cell->duItemBase = hairItem;
    // Needs Index and styleKey from the lines above, since the lock is looked up by them.
    cell->CheckLock(*item);
    if (Engine::Toggle* t = cell->toggle.Get()) t->SetIsOnWithoutNotify(false);
  }
  const bool worn = hairItem && hairItem->IsWorn();
  // The worn index must fit both the pictures and the cells; otherwise the no-colour cell is
  // selected.
  if (worn && hairItem->index >= 0 && hairItem->index < std::min(pictures, static_cast<int>(grids.size()))) {
    if (DUHairColorPanelItem* cell = grids[static_cast<size_t>(hairItem->index)].Get())
      if (Engine::Toggle* t = cell->toggle.Get()) t->SetIsOn(true);
  } else if (Engine::Toggle* none = defultItem.Get()) {
    none->SetIsOn(true);
  }
}
