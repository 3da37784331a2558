/*
 * Offers the parachute's gift for one video and then hands it out item by item. Init takes the
 * items and the parachute's two callbacks; Close ends the offer, while AdsUnLock unlocks all items
 * and starts the presentation. From there index names the item on show, and the success panel's
 * answers come back as AffirmBtnOnClick or CancelBtnOnClick, which move it on. One of the
 * callbacks must run at the end of an offer, since the parachute waits for it.
 */
#include "rewards/gifts/DUParachutePanel.h"

#include "ads/listeners/DUAdsController.h"
#include "ads/locks/AdsLockKeys.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/AdsPanels.h"
#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "core/config/ContentAssets.h"
#include "core/util/SoundController.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "model/character/CharacterSlots.h"

using Nimbra::DelegateDef;
using Nimbra::MessagerCenter;
namespace Messages = Nimbra::Messages;

// Maps a catalogue name to the event that puts on its items, built once on first use. Only
// giftable slots enter, so PutOn refuses a category from another slot. If two giftable rows name
// the same catalogue, the later row wins.
const std::map<std::string, PlayerEvent>& DUParachutePanel::Events() {
  static const std::map<std::string, PlayerEvent> events = [] {
    std::map<std::string, PlayerEvent> byCatalogue;
    for (const CharacterSlotInfo& row : kCharacterSlots)
      if (row.giftable)
        for (const char* catalogue : row.catalogues)
          if (catalogue) byCatalogue[catalogue] = row.event;
    return byCatalogue;
  }();
  return events;
}

void DUParachutePanel::Awake() { _dictionary = Events(); }

// Registered only while enabled, so a hidden panel does not react to videos closed elsewhere.
void DUParachutePanel::OnEnable() {
  MessagerCenter<>::Register(Messages::OnRewardedVideoAdClosed,
                             DelegateDef<>(this, &DUParachutePanel::OnRewardedVideoAdClosed));
}

void DUParachutePanel::OnDisable() {
  MessagerCenter<>::UnRegister(Messages::OnRewardedVideoAdClosed,
                               DelegateDef<>(this, &DUParachutePanel::OnRewardedVideoAdClosed));
}

void DUParachutePanel::Start() { WireButtons(); }

// Called from both Start and Init, whichever comes first. wired_ keeps the listeners single;
// doubled, one click would ask for two videos.
void DUParachutePanel::WireButtons() {
  if (wired_) return;
  wired_ = true;
  if (m_closeButton) m_closeButton->onClick.AddListener(this, [this] { Close(); });
  if (m_button) m_button->onClick.AddListener(this, [this] { WatchAds(); });
}

DUAdsController* DUParachutePanel::Controller() const { return controller.Get(); }

// May give null, with or without a controller, so callers test the result.
DUAdsSuccessTipsPanel* DUParachutePanel::GiftPanel() const {
  DUAdsController* rewards = Controller();
  return Nimbra::Ads::AdsPanels::ParachuteSuccessPanelOf(rewards ? rewards->panels.Get() : nullptr);
}

void DUParachutePanel::Init(std::vector<ParachuteItem> items, std::function<void()> panelCallBack,
                            std::function<void()> watchAdsCallBack) {
  WireButtons();
  GetSceneObject()->SetActive(true);
  m_dressUpItems = std::move(items);
  m_panelCloseCallback = std::move(panelCallBack);
  m_watchAdsCallBack = std::move(watchAdsCallBack);
  GetTransform()->SetLocalScale({1, 1, 1});
  index = 0;
  // Picture slots without an item get an empty source, so no picture of an earlier gift stays
  // behind: with two items, a third slot is emptied.
  for (std::size_t i = 0; i < m_image.size(); ++i) {
    Engine::UiImage* image = m_image[i].Get();
    if (!image) continue;
    const bool has = i < m_dressUpItems.size() && m_dressUpItems[i].dressUpItem;
    image->SetSpriteSource(has ? m_dressUpItems[i].dressUpItem->GetSpriteSource(0) : Engine::SpriteSource());
  }
  // Only the first item's key fits here; AdsUnLock goes through the whole list instead.
  key_ = m_dressUpItems.empty() ? std::string() : m_dressUpItems.front().key;
  adsLock_ = true;
}

void DUParachutePanel::Open() {
  GetSceneObject()->SetActive(true);
  GetTransform()->SetLocalScale({1, 1, 1});
  // The card (first child) pops in.
  if (GetTransform()->ChildCount() > 0) {
    Engine::Transform* card = GetTransform()->GetChild(0);
    // A pop still running from an earlier opening would fight over the card's scale. The new one
    // grows from half size to full in 0.35 seconds, going slightly past it before settling.
    pop_.Kill();
    card->SetLocalScale({0.5f, 0.5f, 1});
    pop_ = Engine::Tweens::Scale(card, 1.0f, 0.35f).SetEase(Engine::Ease::OutBack);
  }
}

void DUParachutePanel::Hide() {
  pop_.Kill();
  GetTransform()->SetLocalScale({0, 0, 0});
  // A rectangle shrunk to nothing still answers hit tests: the hidden panel's backdrop would
  // swallow every tap of the screen. Hidden is inactive too.
  GetSceneObject()->SetActive(false);
}

void DUParachutePanel::Close() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  Hide();
  // Without this the parachute would wait for the panel for the rest of the visit.
  if (m_panelCloseCallback) m_panelCloseCallback();
}

void DUParachutePanel::WatchAds() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  DUAdsController* rewards = Controller();
  if (!rewards) {
    Nimbra::Log::Error("没找到ChangeClothesPanel");
    return;
  }
  // The offer stays open while the video is asked for: AdsUnLock hides it on success, and without
  // a reward the player can still close it or try again.
  rewards->WatchVideoAdsFor(this, DUAdsController::Question::None);
  // The gift has its own success panel, so the ordinary one is switched off.
  if (DUAdsSuccessTipsPanel* ordinary = Nimbra::Ads::AdsPanels::SuccessPanelOf(rewards->panels.Get()))
    ordinary->GetSceneObject()->SetActive(false);
}

void DUParachutePanel::OnRewardedVideoAdClosed() {
  if (DUAdsController* rewards = Controller()) {
    rewards->ClearCallers();
  } else {
    Nimbra::Log::Error("没找到ChangeClothesPanel");
  }
}

// The items are unlocked before the first is presented, so the whole gift is kept even if the
// player skips each item. The callback runs last and also when there is no success panel, as the
// parachute would otherwise stay blocked.
void DUParachutePanel::AdsUnLock() {
  Hide();
  PlaySoundEffect(SoundEffect::GiftOpened);
  for (const ParachuteItem& item : m_dressUpItems) Nimbra::Ads::AdsLockKeys::Unlock(item.key);
  adsLock_ = false;
  index = 0;
  if (DUAdsSuccessTipsPanel* panel = GiftPanel())
    Present(panel);
  else
    Nimbra::Log::Warning("No parachute success panel on this screen to present the gift");
  // The gift is handed out: the parachute may drop again during this visit.
  if (m_watchAdsCallBack) m_watchAdsCallBack();
}

void DUParachutePanel::Present(DUAdsSuccessTipsPanel* panel) {
  panel->GetSceneObject()->SetActive(true);
  // Pictures and items share one index, so the sprite Init put in the slot is shown again here. A
  // missing slot gives no sprite and plain white.
  Engine::UiImage* picture =
      index < static_cast<int>(m_image.size()) ? m_image[static_cast<std::size_t>(index)].Get() : nullptr;
  panel->OpenAdsSuccessTipsPanel(picture ? picture->GetSprite() : nullptr,
                                 picture ? picture->GetColor() : Engine::Color::white());
  // The success panel searches this object for the gift panel to answer, so the link must be set
  // before a button is tapped.
  panel->call = GetSceneObject();
}

void DUParachutePanel::PutOn(const ParachuteItem& item) {
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  DUSelectPlayer* player = scene ? scene->selectPlayer.Get() : nullptr;
  if (!player || !item.dressUpItem) {
    Nimbra::Log::Warning("The gift item has no character to go on");
    return;
  }
  // adsKey holds the item's category, not its lock key, and matches the catalogue names in Events.
  auto event = _dictionary.find(item.adsKey);
  if (event == _dictionary.end()) {
    Nimbra::Log::WarningFormat("A gift of {0} cannot be put on", item.adsKey);
    return;
  }
  std::optional<Engine::Color> color;
  if (item.adsKey == kBodyCategory) {
    // A body goes on with its own skin tone, as the creator's skin list puts it on.
    auto table = Nimbra::Scriptables::ContentAssets::LoadColorDictionary("BodyColors");
    // The default tone also serves when the colour table cannot be loaded.
    color = table ? table->Get(item.dressUpItem->key, kDefaultSkin) : kDefaultSkin;
  }
  player->SetClothEvent(event->second, item.dressUpItem->key, color, 0);
}

void DUParachutePanel::AffirmBtnOnClick() {
  if (index >= 0 && index < static_cast<int>(m_dressUpItems.size()))
    PutOn(m_dressUpItems[static_cast<std::size_t>(index)]);
  // Sent even if the item could not be put on.
  MessagerCenter<>::Broadcast(Messages::UpdateToggle);
  MessagerCenter<>::Broadcast(Messages::UpdateColor);
  MessagerCenter<>::Broadcast(Messages::UpdateAdsState);
  DUAdsSuccessTipsPanel* panel = GiftPanel();
  // Counts for a gift of three: use at index 0 puts on the first item and presents the second,
  // index 1 leads to the third, and at index 2 the panel closes.
  if (index < 2) {
    ++index;
    if (panel) Present(panel);
  } else if (panel) {
    // The last item is on: the panel (and its dim backdrop) goes away.
    panel->GetSceneObject()->SetActive(false);
  }
}

// Steps as AffirmBtnOnClick does, but puts nothing on and sends no updates. A skipped item stays
// unlocked.
void DUParachutePanel::CancelBtnOnClick() {
  DUAdsSuccessTipsPanel* panel = GiftPanel();
  if (index > 1) {
    if (panel) panel->GetSceneObject()->SetActive(false);
    return;
  }
  ++index;
  if (!panel) return;
  // Switched off here and on again in Present, so the next item starts on a freshly activated
  // panel.
  panel->GetSceneObject()->SetActive(false);
  Present(panel);
}
