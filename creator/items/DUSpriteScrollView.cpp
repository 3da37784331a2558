/*
 * Runs one category list of the creator. On waking it merges its catalogue and gives the recycling
 * list an item count; the list then has each recycled object bound to an entry through FillItem. A
 * choice comes back through OnToggleTrue, which either asks for a rewarded video or changes the
 * character. The skin list also passes a skin colour and makes no interstitial calls.
 */
#include "creator/items/DUSpriteScrollView.h"

#include "ads/listeners/DUAdsController.h"
#include "core/remote/Analytics.h"
#include "creator/screen/AdsHooks.h"
#include "creator/screen/CreatorCommon.h"
#include "creator/screen/SettingDataManager.h"
#include "items/DUItemBase.h"
#include "widgets/ListView.h"

void DUSpriteScrollView::Awake() {
  auto* list = GetComponent<Nimbra::UI::ListView>();
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  SettingDataManager* data = scene ? scene->settingDataManager.Get() : nullptr;
  // Stays -1 without a catalogue registry and is turned into 0 below, so the list gets no negative
  // count.
  int count = -1;
  if (data) {
    data->Merge(dataName);
    count = data->GetDressUpItemsCount(dataName);
  }
  if (list) {
    list->itemCount = count < 0 ? 0 : count;
    // listParent wins over content when it is set; UpdateColor and UpdateToggle later walk the
    // children of the one kept here.
    content_ = list->listParent ? list->listParent.Get() : list->content.Get();
  }
}

void DUSpriteScrollView::FillItem(Engine::SceneObject* target, int index) {
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  SettingDataManager* data = scene ? scene->settingDataManager.Get() : nullptr;
  auto* item = target ? target->GetComponent<DUItemBase>() : nullptr;
  if (!data || !item) return;
  // Must come before Initialize: a hair item resets index to 0 there and uses it as a colour
  // number from then on.
  item->index = index;
  const auto& entry = data->Item(dataName, index);
  item->Initialize(entry, this);
  // The list binds only the items it shows: their pictures on the character are decoded ahead
  // on the engine's worker, so choosing one dresses the character at once.
  if (DUSelectPlayer* player = scene->selectPlayer.Get(); player && entry) player->PreloadLook(playerEvent, entry->key);
}

void DUSpriteScrollView::AskForVideo(DUAdsLock* item, bool resetInterstitial) {
  Nimbra::Utils::Analytics::LogEvent(kWatchVideoEvent);
  Nimbra::Utils::Analytics::LogEvent(kWatchVideoPrefix + analyticsString);
  if (item && rewards) item->panels = rewards->panels;
  Creator::WatchRewardedFor(rewards.Get(), item);
  if (resetInterstitial) Creator::ResetInterstitial();
}

void DUSpriteScrollView::OnToggleTrue(DUAdsLock* item, int) {
  if (!item) return;
  if (auto* view = dynamic_cast<DUItemBase*>(item); view && !view->evenName.empty())
    Nimbra::Utils::Analytics::LogEvent(view->evenName);
  // A locked item stops at the video request, so neither the character nor currntItem changes
  // here.
  if (item->adsLock) {
    Creator::PlayClick();
    AskForVideo(item, true);
    return;
  }
  PlaySoundEffect(SoundEffect::ItemWorn);
  currntItem = item;
  // For a hair item, index is the colour it shows: a style showing its colour 2 sends 2.
  if (DUSelectPlayer* player = Creator::Player())
    player->SetClothEvent(playerEvent, item->key, Engine::Color::black(), item->index);
  Creator::OfferInterstitial();
}

void DUSpriteScrollView::SetDefult() {
  if (DUSelectPlayer* player = Creator::Player()) player->SetClothEvent(playerEvent, defaultKey, std::nullopt, 0);
}

void DUSpriteScrollView::UpdateColor() {
  if (!content_) return;
  for (Engine::Transform* child : content_->Children())
    if (auto* item = child->GetSceneObject()->GetComponent<DUItemBase>()) item->UpdateColor();
}

void DUSpriteScrollView::UpdateToggle() {
  if (!content_) return;
  for (Engine::Transform* child : content_->Children())
    if (auto* item = child->GetSceneObject()->GetComponent<DUItemBase>()) item->UpdateToggle();
}

// ---- skin list ----

Engine::Color DUBodyColorsScrollView::SkinOf(const std::string& body) const {
  return colors ? colors->Get(body, kMissingSkin) : kMissingSkin;
}

void DUBodyColorsScrollView::OnToggleTrue(DUAdsLock* item, int) {
  if (!item) return;
  if (item->adsLock) {
    Creator::PlayClick();
    // False: unlike the base list, a locked skin does not call ResetInterstitial.
    AskForVideo(item, false);
    return;
  }
  PlaySoundEffect(SoundEffect::ColourChosen);
  currntItem = item;
  if (DUSelectPlayer* player = Creator::Player()) player->SetClothEvent(playerEvent, item->key, SkinOf(item->key), 0);
}
