/*
 * Runs one suit entry, from unlocking by video to dressing the character. The unlock state is not
 * kept in the item: Progress reads it from the creator scene's suitDic, SetProgress writes it
 * there, and ShowProgress turns it into pieces, buttons and notes. The watch button passes the
 * item to the reward controller, and a grant comes back through AdsUnLock, which moves the state
 * one step. The use button takes a snapshot of the present look, pushes an undo record, applies
 * the suit, then broadcasts the change and closes the panel.
 */
#include "rewards/suits/DUSuitItem.h"

#include <charconv>

#include "ads/listeners/DUAdsController.h"
#include "ads/listeners/InterstitialAdsController.h"
#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "core/remote/Analytics.h"
#include "core/remote/AnalyticsEvents.h"
#include "core/util/SoundController.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "model/character/CharacterSlots.h"
#include "rewards/suits/DUSuitPanel.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"

using Nimbra::DelegateDef;
using Nimbra::MessagerCenter;
using Nimbra::Utils::Analytics;
namespace Events = Nimbra::Utils::AnalyticsEvents;
namespace Messages = Nimbra::Messages;

namespace {

// Number forms of what suitDic holds for a suit: no entry, false and true.
constexpr int kNone = 0, kHalf = 1, kWhole = 2;

// Plays the click, then the suit's own clip if it has one. Without a sound controller it stays
// silent.
void PlaySound(const Engine::AudioClipPtr& clip) {
  SoundController* sound = SoundController::instance();
  if (!sound) return;
  sound->PlayClickSound();
  if (clip) sound->PlayOtherSound(clip);
}

}  // namespace

// Runs the whole clothes table before the colour table, each in list order, so when an operation
// is repeated the last value is the one set last. A bad or unknown entry is skipped and the rest
// still apply.
void DUSuitItem::ApplySuit(IDUSuitTarget& c, const std::vector<std::pair<std::string, std::string>>& clothes,
                           const std::vector<std::pair<std::string, Engine::Color>>& colors) {
  for (const auto& [op, value] : clothes) {
    if (op == "SetHair") {
      // "label|variant": a value without both parts is a content error, reported and skipped.
      const std::size_t bar = value.find('|');
      // For "Bob|3" the bar is at 3, the label is "Bob" and the variant 3. "Bob" has no bar,
      // "Bob|" has no digits and "Bob|3x" stops before the x, so those three are rejected.
      int variant = 0;
      const char* digits = bar == std::string::npos ? nullptr : value.data() + bar + 1;
      const auto parsed =
          digits ? std::from_chars(digits, value.data() + value.size(), variant) : std::from_chars_result{};
      // The digits test is needed because a default from_chars_result carries no error code. The
      // pointer test demands that the number reach the end of the text.
      if (!digits || parsed.ec != std::errc() || parsed.ptr != value.data() + value.size()) {
        Nimbra::Log::ErrorFormat("Suit hair \"{0}\" is not label|variant; the hair stays", value);
        continue;
      }
      c.SetHair(value.substr(0, bar), variant);
      continue;
    }
    // The slot table decides through setBySuits which setters a suit may use. Hair is handled
    // above because it needs two values.
    const auto slot = SlotOfSetter(op);
    if (slot && SlotInfo(*slot).setBySuits)
      c.SetSlotLabel(*slot, value);
    else
      Nimbra::Log::DebugFormat("Suit operation {0} is not one a suit applies; skipped", op);
  }
  // Unknown colour operations are passed over without a log, unlike the clothes above.
  for (const auto& [op, color] : colors) {
    if (op == "SetEyebrowColor")
      c.SetEyebrowColor(color);
    else if (op == "SetHandColor")
      c.SetHandColor(color);
  }
}

// Falls back to the first child as the holder of the pieces when the builder set none.
void DUSuitItem::Awake() {
  if (!imageParent && GetTransform()->ChildCount() > 0) imageParent = GetTransform()->GetChild(0);
}

void DUSuitItem::Start() {
  WireButtons();
  Refresh();
}

void DUSuitItem::Refresh() { ShowProgress(Progress(), false); }

// The flag stops a second call from adding the listeners again, which would make one tap act
// twice. It is set even when a button is missing, so both buttons must be assigned before Start.
void DUSuitItem::WireButtons() {
  if (wired_) return;
  wired_ = true;
  if (adsBtn) adsBtn->onClick.AddListener(this, [this] { AdsBtnClick(); });
  if (useBtn) useBtn->onClick.AddListener(this, [this] { UseBtnClick(); });
}

// Before Start the refresh is left to Start itself; on a later enable it picks up progress that
// changed while the item was hidden. The registration here is paired with the one removed in
// OnDisable.
void DUSuitItem::OnEnable() {
  if (IsStarted()) Refresh();
  MessagerCenter<>::Register(Messages::OnRewardedVideoAdClosed,
                             DelegateDef<>(this, &DUSuitItem::OnRewardedVideoAdClosed));
}

void DUSuitItem::OnDisable() {
  MessagerCenter<>::UnRegister(Messages::OnRewardedVideoAdClosed,
                               DelegateDef<>(this, &DUSuitItem::OnRewardedVideoAdClosed));
}

DUAdsController* DUSuitItem::Controller() const { return controller.Get(); }

// Uses find rather than operator[], because operator[] would insert false for an unknown suit and
// so turn "no video" into "one video". Free suits are answered before the scene is consulted.
int DUSuitItem::Progress() const {
  if (alwaysAvailable) return kWhole;
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  if (!scene) return kNone;
  auto it = scene->suitDic.find(suitName);
  if (it == scene->suitDic.end()) return kNone;
  return it->second ? kWhole : kHalf;
}

// Writing false is meaningful: it creates the entry that marks the first video as watched. The key
// is suitName, so entries with the same name share their progress.
void DUSuitItem::SetProgress(bool whole) {
  if (PlayerCreatorScene* scene = PlayerCreatorScene::instance())
    scene->suitDic[suitName] = whole;
  else
    Nimbra::Log::Warning("A suit was unlocked outside the creator; the progress is not kept");
}

// A half unlocked suit still counts as locked, since its second video is due.
bool DUSuitItem::AdsLock() const { return Progress() != kWhole; }

// Does nothing when the piece is absent or lacks its two looks, so an entry with fewer pieces
// still works.
void DUSuitItem::ShowPiece(int index, bool unlocked, bool animate) {
  Engine::Transform* pieces = imageParent.Get();
  if (!pieces || index >= pieces->ChildCount()) return;
  Engine::Transform* piece = pieces->GetChild(index);
  if (piece->ChildCount() < 2) return;
  Engine::Transform* locked = piece->GetChild(0);
  Engine::Transform* open = piece->GetChild(1);
  locked->GetSceneObject()->SetActive(!unlocked);
  open->GetSceneObject()->SetActive(unlocked);
  // The delay follows the position within a half: pieces 0, 1, 2 and likewise 3, 4, 5 start after
  // 0, 0.08 and 0.16 seconds.
  if (unlocked && animate) {
    open->SetLocalScale({0.3f, 0.3f, 1});
    Engine::Tweens::Scale(open, 1.0f, 0.35f)
        .SetEase(Engine::Ease::OutBack)
        .SetDelay(0.08f * static_cast<float>(index % 3));
  }
}

// Animates just the newly revealed half: at kHalf pieces 0 to 2 pop in, at kWhole pieces 3 to 5,
// while the first three are shown without a tween. The visit note stays hidden for a free suit,
// whose unlock does not expire.
void DUSuitItem::ShowProgress(int progress, bool animate) {
  for (int i = 0; i < kPieces; ++i) {
    const bool unlocked = progress == kWhole || (progress == kHalf && i < 3);
    ShowPiece(i, unlocked, animate && unlocked && (progress == kHalf ? i < 3 : i >= 3));
  }
  if (useBtn) useBtn->GetSceneObject()->SetActive(progress == kWhole);
  if (adsBtn) adsBtn->GetSceneObject()->SetActive(progress != kWhole);
  if (oneAds) oneAds->SetActive(progress == kNone);
  if (twoAds) twoAds->SetActive(progress == kHalf);
  if (visitUnlocked) visitUnlocked->SetActive(progress == kWhole && !alwaysAvailable);
}

void DUSuitItem::AdsBtnClick() {
  Nimbra::Log::Debug(Events::Ad_Gift_Request);
  Analytics::LogEvent(Events::Ad_Gift_Request);
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  if (DUAdsController* rewards = Controller()) {
    rewards->WatchVideoAdsFor(this, DUAdsController::Question::None);
  } else {
    // Reached when no reward controller is set; the text says that ChangeClothesPanel was not
    // found.
    Nimbra::Log::Error("没找到ChangeClothesPanel");
  }
  if (InterstitialAdsController* interstitials = InterstitialAdsController::instance())
    interstitials->ResetInterstitialAd();
  Analytics::LogEvent(std::string(Events::WatchVideo) + suitName);
}

void DUSuitItem::OnRewardedAdDisplayedEvent() {
  Nimbra::Log::Debug(Events::Ad_Gift_Success);
  Analytics::LogEvent(Events::Ad_Gift_Success);
}

void DUSuitItem::AdsUnLock() {
  Analytics::LogEvent(Events::Ad_Gift_Completed);
  Analytics::LogEvent(std::string(Events::WatchVideoSuit_Success) + suitName);
  if (alwaysAvailable) return;
  // Read once before any write, so a single grant cannot pass through both steps. A suit already
  // at kWhole keeps its state.
  const int progress = Progress();
  if (progress == kNone) {
    SetProgress(false);
    ShowProgress(kHalf, true);
  } else if (progress == kHalf) {
    SetProgress(true);
    ShowProgress(kWhole, true);
  }
}

// Each enabled item receives this message, not just the one whose video closed.
void DUSuitItem::OnRewardedVideoAdClosed() {
  if (DUAdsController* rewards = Controller()) rewards->ClearCallers();
}

void DUSuitItem::AddRevocation(std::shared_ptr<IDURevocation> record) {
  DURevocationMgr::AddPlayerList(std::move(record));
}

void DUSuitItem::UseBtnClick() {
  Analytics::LogEvent(Events::OnClick_Gift_page);
  Analytics::LogEvent(std::string(Events::Change) + suitName);
  InterstitialAdsController::GetOrCreate()->WatchVideoAds();
  PlaySound(clip);
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  DUSelectPlayer* player = scene ? scene->selectPlayer.Get() : nullptr;
  if (!player) {
    Nimbra::Log::Warning("A suit was used with no character to dress");
    return;
  }
  scene->alterPlayer = true;
  // The snapshot must come before ApplySuit; taken later it would hold the new suit, and undo
  // would change nothing.
  DuSuitAttributes before = player->GetSuitBeforeClothes();
  // Compares record identity, not looks. After suit A, suit B and A again, the last record is B's,
  // so A is applied anew with its own record.
  if (_duSuitRevocation && DURevocationMgr::GetRevocationPlayerLastItem() == _duSuitRevocation) {
    // This suit is on already and nothing changed since: one step is enough.
    if (DUSuitPanel* p = panel.Get()) p->Close();
    return;
  }
  // Every application gets its own record, so an older undo step never restores a newer look.
  _duSuitRevocation = std::make_shared<DUSuitRevocation>(Engine::Ref<IDURevocationItem>(this), std::move(before));
  AddRevocation(_duSuitRevocation);
  ApplySuit(*player, clothesDic, colorDic);
  // ApplySuit sends no messages, so listeners are told here, once the new look is complete.
  MessagerCenter<>::Broadcast(Messages::UpdateToggle);
  MessagerCenter<>::Broadcast(Messages::UpdateColor);
  if (DUSuitPanel* p = panel.Get()) p->Close();
}
