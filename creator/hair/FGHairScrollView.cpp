/*
 * Runs the hair style tiles and the colour strip they share. The list fills a tile through
 * FillItem and Initialize, which ends in RefreshState and sorts the style into one-colour or
 * many-colour handling. A press arrives through FGToggle as OnTouchDown: a one-colour tile dresses
 * the character or asks for a video, while a many-colour tile binds the shared slots to itself,
 * opens the strip and passes the press on to a slot. Because the strip belongs to the list, one
 * tile's CloseStrip also closes a strip opened by another. Tiles keep in step with the character
 * through the UpdateToggle and UpdateHairToggle messages.
 */
#include "creator/hair/FGHairScrollView.h"

#include "ads/listeners/DUAdsController.h"
#include "ads/locks/AdsLockKeys.h"
#include "core/prefs/Prefs.h"
#include "core/remote/Analytics.h"
#include "creator/screen/AdsHooks.h"
#include "creator/screen/CreatorCommon.h"
#include "creator/screen/SettingDataManager.h"
#include "widgets/ListView.h"

using Nimbra::Scriptables::DressUpItemPtr;

namespace {

// Null while there is no creator scene, so callers check the result.
SettingDataManager* Catalogues() {
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  return scene ? scene->settingDataManager.Get() : nullptr;
}

// Skips onValueChanged, so FGToggle does not forward the change to OnValueChanged. Use it to
// mirror the character's state without setting off broadcasts; looks that depend on the toggle
// must then be updated by hand.
void SetSilently(const Engine::Ref<Engine::Toggle>& toggle, bool on) {
  if (Engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}
}  // namespace

// ---- FGToggle ----

void FGToggle::Awake() {
  // The base set-up runs first, then the item on the same object is looked up at every change.
  Engine::Toggle::Awake();
  onValueChanged.AddListener(this, [this](bool on) {
    if (auto* item = GetComponent<IFGToggleEvent>()) item->OnValueChanged(on);
  });
}

// The base handler is left out on purpose of the design: the item's OnTouchDown decides whether
// the toggle changes at all.
void FGToggle::OnPointerClick(Engine::PointerEventData& e) {
  if (e.button != Engine::PointerEventData::InputButton::Left) return;
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (auto* item = GetComponent<IFGToggleEvent>()) item->OnTouchDown();
}

// ---- lists ----

void FGScrollViewBase::FillItem(Engine::SceneObject* target, int index) {
  SettingDataManager* data = Catalogues();
  auto* item = target ? target->GetComponent<IFGItem>() : nullptr;
  if (data && item) item->Initialize(data->Item(m_dataName, index), this);
}

void FGHairScrollView::Awake() {
  SettingDataManager* data = Catalogues();
  int count = -1;
  if (data) {
    // Merge comes before the count, so the list is sized from the merged catalogue.
    data->Merge(m_dataName);
    count = data->GetDressUpItemsCount(m_dataName);
  }
  if (auto* list = GetComponent<Nimbra::UI::ListView>()) {
    // Without catalogue data the count stays -1, which becomes an empty list here.
    list->itemCount = count < 0 ? 0 : count;
    content_ = list->listParent ? list->listParent.Get() : list->content.Get();
  }
}

void FGHairScrollView::OnEnable() {
  // The colours first, so the marks that follow are set on the tiles' current colours.
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle);
}

// ---- FGItemBase ----

namespace {
/// The reward controller of the list a hair style is bound to, or null.
DUAdsController* RewardsOf(const FGItemBase* item) {
  FGScrollViewBase* list = item ? item->List() : nullptr;
  return list ? list->rewards.Get() : nullptr;
}
}  // namespace

// Order matters: list, type and data name come first, then Key and AdsLock, and RefreshState last,
// because it compares Key with the worn label and looks up locks by Key and data name.
void FGItemBase::Initialize(const DressUpItemPtr& item, FGScrollViewBase* list) {
  list_ = list;
  if (Engine::Toggle* toggle = m_toggle.Get()) {
    Engine::Transform* parent = GetTransform()->Parent();
    if (auto* group = parent ? parent->GetSceneObject()->GetComponent<Engine::ToggleGroup>() : nullptr)
      toggle->SetGroup(group);
  }
  if (list) {
    m_type = list->m_type;
    m_dataName = list->m_dataName;
  }
  m_data = item;
  if (!item) return;
  m_evenName = item->eventName;
  if (Engine::UiImage* picture = m_image.Get(); picture && picture->GetRectTransform()) {
    picture->GetRectTransform()->SetAnchoredPosition(item->offset);
    picture->GetRectTransform()->SetLocalScale(item->scale);
  }
  // Starts from the first picture; RefreshState may replace it with the colour the character
  // wears.
  ShowPicture(0);
  Key = item->key;
  AdsLock = item->adsLock;
  RefreshState(item);
}

void FGItemBase::ShowPicture(int pictureIndex) {
  if (Engine::UiImage* picture = m_image.Get(); picture && m_data) {
    picture->SetSpriteSource(m_data->GetSpriteSource(pictureIndex));
    picture->SetEnabled(true);
  }
}

void FGItemBase::OnTouchDown() {
  if (Engine::Toggle* toggle = m_toggle.Get()) toggle->SetIsOn(!toggle->IsOn());
}

// ---- FGHairItem ----

FGHairScrollView* FGHairItem::HairList() const { return dynamic_cast<FGHairScrollView*>(list_); }

bool FGHairItem::IsColorLocked(int colour) const {
  return Nimbra::Ads::AdsLockKeys::IsHairColorLocked(Key, m_dataName, colour);
}

void FGHairItem::UnlockColor(int colour) { Nimbra::Ads::AdsLockKeys::UnlockHairColor(Key, m_dataName, colour); }

bool FGHairItem::IsWorn() const {
  // An empty m_type falls back to the hair slot's label key.
  const std::string worn = Creator::WornLabel(m_type.empty() ? LabelKey(CharacterSlot::Hair) : m_type);
  // The empty check keeps a tile with an empty Key from counting as worn when no label is set.
  return !worn.empty() && worn == Key;
}

void FGHairItem::ShowMark(bool on) {
  if (Engine::SceneObject* mark = selectState.Get()) mark->SetActive(on);
}

void FGHairItem::RefreshState(const DressUpItemPtr& item) {
  UpdateToggle();
  // No item, or 0 or 1 pictures, means one colour; 2 or more open the strip.
  if (!item || item->sprites.size() < 2)
    SetOneColorState();
  else
    SetManyColorState();
}

void FGHairItem::SetOneColorState() {
  isManyColor = false;
  if (Engine::SceneObject* icon = colorImag.Get()) icon->SetActive(false);
  colorCount = 0;
  CloseStrip();
  // Both must hold: the catalogue marks the style as advert-locked and colour 0 is still locked in
  // the store. A style unlocked earlier therefore comes out false.
  AdsLock = AdsLock && IsColorLocked(0);
  if (Engine::SceneObject* mark = m_adsImage.Get()) mark->SetActive(AdsLock);
}

// Points the shared slots at this style. Since another tile may have bound them in the meantime,
// OnTouchDown runs this again before it opens the strip.
void FGHairItem::SetManyColorState() {
  isManyColor = true;
  colorCount = m_data ? static_cast<int>(m_data->sprites.size()) : 0;
  CloseStrip();
  if (FGHairScrollView* list = HairList()) {
    for (int i = 0; i < static_cast<int>(list->colorItems.size()); ++i) {
      FGHairColorItem* slot = list->colorItems[static_cast<size_t>(i)].Get();
      if (!slot) continue;
      // With 4 colours, slots 0 to 3 are shown and bound, and later ones are hidden.
      const bool used = i < colorCount && i < kStripSlots;
      slot->GetSceneObject()->SetActive(used);
      if (used) slot->Init(m_data, i, this);
    }
  }
  // The tile's video mark speaks for colour 0 alone, and the colour icon takes its place once that
  // colour is free.
  const bool locked = m_data && m_data->adsLock && IsColorLocked(0);
  if (Engine::SceneObject* mark = m_adsImage.Get()) mark->SetActive(locked);
  if (Engine::SceneObject* icon = colorImag.Get()) icon->SetActive(!locked);
}

// Run this after SetManyColorState, which sets colorCount and closes the strip.
void FGHairItem::OpenStrip() {
  FGHairScrollView* list = HairList();
  if (!list) return;
  isOpen = true;
  if (Engine::RectTransform* panel = list->stripPanel.Get()) {
    panel->GetSceneObject()->SetActive(true);
    panel->SetLocalScale(Engine::Vector3::one());
  }
  if (Engine::RectTransform* strip = list->colorContent.Get()) {
    strip->GetSceneObject()->SetActive(true);
    // The width follows the colour count: 4 colours give 4 * 180 = 720.
    strip->SetSizeDelta({static_cast<float>(colorCount) * kColorWidth, kStripHeight});
    // Scrolls towards the colour chosen last: colorIndex 0 gives x = -263, and colorIndex 2 gives
    // -300 - 263 = -563.
    strip->SetAnchoredPosition({static_cast<float>(colorIndex) * -150.0f - 263.0f, 75.0f});
  }
  if (Engine::SceneObject* piece = unFlodState2.Get()) piece->SetActive(true);
  if (Engine::SceneObject* next = list->NextBtn.Get()) next->SetActive(colorCount > 3);
  // The selection mark is hidden while the strip is open; CloseStrip brings it back if the style
  // is worn.
  ShowMark(false);
}

void FGHairItem::CloseStrip() {
  isOpen = false;
  FGHairScrollView* list = HairList();
  if (list) {
    if (Engine::RectTransform* strip = list->colorContent.Get()) strip->GetSceneObject()->SetActive(false);
    // The panel is hidden by scale and the strip by its active flag, so OpenStrip has to restore
    // both.
    if (Engine::RectTransform* panel = list->stripPanel.Get()) panel->SetLocalScale(Engine::Vector3::zero());
  }
  if (Engine::SceneObject* piece = unFlodState2.Get()) piece->SetActive(false);
  ShowMark(IsWorn());
}

// Also closes the shared strip for a many-colour tile, so broadcasting UpdateToggle while a strip
// is open shuts it.
void FGHairItem::UpdateToggle() {
  const bool worn = IsWorn();
  if (isManyColor) CloseStrip();
  if (!worn) {
    ShowMark(false);
    SetSilently(m_toggle, false);
    return;
  }
  // A many-colour tile already had its mark set by CloseStrip above.
  if (!isManyColor) ShowMark(true);
  // The picture follows the colour index held by the character, not the tile's own colorIndex.
  if (DUSelectPlayer* player = Creator::Player()) ShowPicture(player->hairIndex);
  SetSilently(m_toggle, true);
}

// Only hides and never shows, so a worn style whose strip is open does not get its mark back from
// this message.
void FGHairItem::UpdateHairToggle() {
  if (!IsWorn()) ShowMark(false);
}

// Reached from a press on a free style and from the unlock notice's button. The toggle is set
// silently, so the mark has to be shown by hand.
void FGHairItem::ChooseOneColor() {
  if (DUSelectPlayer* player = Creator::Player())
    player->SetClothEvent(PlayerEvent::SetHair, Key, Engine::Color::black(), colorIndex);
  Creator::OfferInterstitial();
  SetSilently(m_toggle, true);
  ShowMark(true);
}

void FGHairItem::OnTouchDown() {
  if (isMove) return;
  Engine::Toggle* toggle = m_toggle.Get();
  // Picks the sound before anything changes: the wearing sound is for a free one-colour style that
  // is not on yet, and other presses get the plain click.
  const bool wears = !isManyColor && !AdsLock && !(toggle && toggle->IsOn());
  if (wears)
    PlaySoundEffect(SoundEffect::ItemWorn);
  else
    Creator::PlayClick();
  if (!isManyColor) {
    const bool on = toggle && toggle->IsOn();
    // A free style that is off is worn at once, a free style that is on ignores the press, and a
    // locked one goes on to the video in either state.
    if (!on) {
      if (!m_evenName.empty()) Nimbra::Utils::Analytics::LogEvent(m_evenName);
      if (!AdsLock) {
        ChooseOneColor();
        return;
      }
      Nimbra::Utils::Analytics::LogEvent(kWatchVideoEvent);
    } else if (!AdsLock) {
      return;
    }
    Creator::WatchRewardedFor(list_ ? list_->rewards.Get() : nullptr, static_cast<IFGAdsLock*>(this));
    Creator::ResetInterstitial();
    return;
  }
  SetSilently(m_toggle, true);
  // Other styles' marks make room for this one's strip.
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateHairToggle);
  // Must come before OpenStrip, because it rebinds the shared slots and closes the strip on its
  // way.
  SetManyColorState();
  OpenStrip();
  if (FGHairScrollView* list = HairList()) {
    for (const auto& slot : list->colorItems) {
      FGHairColorItem* colour = slot.Get();
      // Passes the press to the slot of the colour chosen last. If the character already wears
      // that colour, Init has switched the slot on and its OnTouchDown returns early; a locked
      // colour asks for its video straight away.
      if (colour && colour->GetSceneObject()->ActiveSelf() && colour->m_index == index) {
        // A leftover isMove would make the slot drop this forwarded press.
        colour->isMove = false;
        colour->OnTouchDown();
        break;
      }
    }
  }
}

// Runs on notifying changes only, not on SetSilently. A many-colour tile reacts just to being
// switched off; a one-colour tile switched on tells the others to drop their marks.
void FGHairItem::OnValueChanged(bool on) {
  if (isManyColor) {
    if (!on) CloseStrip();
    return;
  }
  if (on)
    Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateHairToggle);
  else if (!IsWorn())
    ShowMark(false);
}

void FGHairItem::AdsUnLock() {
  // The callback runs from the notice's button, so it goes through a Ref and checks for null
  // instead of using this directly.
  Engine::Ref<FGHairItem> self(this);
  Engine::UiImage* picture = m_image.Get();
  Creator::ShowUnlocked(RewardsOf(this), picture ? picture->GetSprite() : nullptr,
                        picture ? picture->GetColor() : Engine::Color::white(), GetSceneObject(), [self] {
                          if (FGHairItem* item = self.Get()) item->ChooseOneColor();
                        });
  // The unlock is stored whether or not the notice's button is used; the button only wears the
  // style.
  UnlockColor(0);
  AdsLock = false;
  if (Engine::SceneObject* mark = m_adsImage.Get()) mark->SetActive(false);
}

void FGHairItem::OnEnable() {
  // Guards against registering twice, which would leave a handler behind after the single
  // UnRegister in OnDisable.
  if (registered_) return;
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateToggle, {this, &FGHairItem::UpdateToggle});
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateHairToggle, {this, &FGHairItem::UpdateHairToggle});
  registered_ = true;
}

void FGHairItem::OnDisable() {
  if (registered_) {
    // Must name the same object and method pairs as OnEnable.
    Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateToggle, {this, &FGHairItem::UpdateToggle});
    Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateHairToggle, {this, &FGHairItem::UpdateHairToggle});
    registered_ = false;
  }
  // Without a creator scene the strip and toggle are left as they are.
  if (PlayerCreatorScene::instance()) {
    CloseStrip();
    SetSilently(m_toggle, IsWorn());
  }
}

// ---- FGHairColorItem ----

void FGHairColorItem::Init(const DressUpItemPtr& item, int i, FGHairItem* owner) {
  m_data = item;
  m_index = i;
  // The owner is set before RefreshState, which asks it for the lock and for whether the style is
  // worn.
  style = owner;
  if (!item) return;
  if (Engine::UiImage* picture = m_image.Get()) {
    picture->SetSpriteSource(item->GetSpriteSource(i));
    picture->SetEnabled(true);
  }
  Key = item->key;
  RefreshState(item);
}

void FGHairColorItem::RefreshState(const DressUpItemPtr& item) {
  FGHairItem* owner = style.Get();
  // The owner looks the lock up under its list's data name; without an owner the hair category is
  // used. AdsUnLock chooses the same way, so the two must stay matched.
  AdsLock = owner ? owner->IsColorLocked(m_index)
                  : Nimbra::Ads::AdsLockKeys::IsHairColorLocked(Key, Nimbra::Ads::AdsLockKeys::kHairCategory, m_index);
  // Colour 0 of a style without an advert lock is free whatever the store says.
  if (item && !item->adsLock && m_index == 0) AdsLock = false;
  ShowLock();
  DUSelectPlayer* player = Creator::Player();
  // Both the style and the colour index must match: with colour 1 worn, slot 1 is on and slot 2 is
  // off.
  const bool worn = owner && owner->IsWorn() && player && player->hairIndex == m_index;
  SetSilently(m_toggle, worn);
  // The silent set above raises no event, so the looks are updated by a direct call.
  OnValueChanged(worn);
}

void FGHairColorItem::ShowLock() {
  if (Engine::SceneObject* badge = adsImg.Get()) badge->SetActive(AdsLock);
}

void FGHairColorItem::OnTouchDown() {
  Engine::Toggle* toggle = m_toggle.Get();
  // A slot that is on is the worn colour, so pressing it again does nothing.
  if (toggle && toggle->IsOn()) return;
  // The colour sound is kept for presses that will really choose a colour.
  if (AdsLock || isMove)
    Creator::PlayClick();
  else
    PlaySoundEffect(SoundEffect::ColourChosen);
  FGHairItem* owner = style.Get();
  if (owner && !owner->m_evenName.empty()) Nimbra::Utils::Analytics::LogEvent(owner->m_evenName);
  if (isMove) return;
  if (AdsLock) {
    Nimbra::Utils::Analytics::LogEvent(FGHairItem::kWatchVideoEvent);
    Creator::WatchRewardedFor(RewardsOf(style.Get()), static_cast<IFGAdsLock*>(this));
    Creator::ResetInterstitial();
    return;
  }
  Choose();
}

// Reached from a press on a free colour and from the unlock notice's button.
void FGHairColorItem::Choose() {
  if (DUSelectPlayer* player = Creator::Player())
    player->SetClothEvent(PlayerEvent::SetHair, Key, Engine::Color::black(), m_index);
  if (FGHairItem* owner = style.Get()) {
    // Both fields are kept equal here: colorIndex places the strip when it next opens, and index
    // picks the slot that receives the press. Choosing colour 2 sets both to 2 and shows picture 2
    // on the tile.
    owner->colorIndex = m_index;
    owner->index = m_index;
    owner->ShowColor(m_index);
  }
  // UpdateToggle would not do here, because many-colour tiles answer it by closing the strip the
  // player is using.
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateHairToggle);
  Creator::OfferInterstitial();
  // The strip's slots share one group only by sight: switch the others off here.
  if (FGHairItem* owner = style.Get())
    if (FGHairScrollView* list = owner->HairList())
      for (const auto& slot : list->colorItems)
        if (FGHairColorItem* other = slot.Get(); other && other != this) {
          // The silent set raises no event, so the next line switches the look off by hand.
          SetSilently(other->m_toggle, false);
          other->OnValueChanged(false);
        }
  // Notifies, unlike the calls above, so this slot's look follows through OnValueChanged.
  if (Engine::Toggle* toggle = m_toggle.Get()) toggle->SetIsOn(true);
}

void FGHairColorItem::OnValueChanged(bool on) {
  if (Engine::SceneObject* look = selectState.Get()) look->SetActive(on);
  if (Engine::SceneObject* look = defultState.Get()) look->SetActive(!on);
}

void FGHairColorItem::AdsUnLock() {
  Engine::Ref<FGHairColorItem> self(this);
  Engine::UiImage* picture = m_image.Get();
  Creator::ShowUnlocked(RewardsOf(style.Get()), picture ? picture->GetSprite() : nullptr,
                        picture ? picture->GetColor() : Engine::Color::white(), GetSceneObject(), [self] {
                          if (FGHairColorItem* colour = self.Get()) colour->Choose();
                        });
  // Without an owner the unlock is stored under the hair category, the same place RefreshState
  // reads in that case.
  FGHairItem* owner = style.Get();
  if (owner)
    owner->UnlockColor(m_index);
  else
    Nimbra::Ads::AdsLockKeys::UnlockHairColor(Key, Nimbra::Ads::AdsLockKeys::kHairCategory, m_index);
  AdsLock = false;
  ShowLock();
  if (owner) {
    if (Engine::SceneObject* mark = owner->m_adsImage.Get()) mark->SetActive(false);
    if (Engine::SceneObject* icon = owner->colorImag.Get()) icon->SetActive(true);
  }
}

// ---- HairColorNext ----

void HairColorNext::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
}

// Reads the strip's position every frame, so the arrow also turns when something other than
// OnClick moves the strip.
void HairColorNext::Update() {
  Engine::RectTransform* s = strip.Get();
  if (!s) return;
  Engine::Vector3 scale = GetTransform()->LocalScale();
  // Mirrors the arrow by its x scale: a strip at -200 gives 1, and one at -1000 gives -1.
  scale.x = s->AnchoredPosition().x < kPageLimit ? -1.0f : 1.0f;
  GetTransform()->SetLocalScale(scale);
}

void HairColorNext::OnClick() {
  Creator::PlayClick();
  Engine::RectTransform* s = strip.Get();
  if (!s) return;
  // Jumps between two fixed places: from -200, which is above -800, to -1000, and from -1000 back
  // to -200. A strip opened at -563 goes to -1000 first.
  s->SetAnchoredPosition({s->AnchoredPosition().x > kPageLimit ? -1000.0f : -200.0f, 75.0f});
}
