/*
 * Runs the parachute's cycle: wait, prepare a gift, fall, then either leave the screen or open the
 * gift panel on a tap. Update decides when to try, and PrepareParachute fills the pools and draws
 * the items before Drop starts the tweens. isShow and isPanleShow hold back new attempts while a
 * parachute or its panel is up. The panel reports back through two callbacks, which clear
 * isPanleShow; until one of them runs, no further parachute comes.
 */
#include "rewards/gifts/DUParachute.h"

#include "ads/locks/AdsLockKeys.h"
#include "core/app/Log.h"
#include "core/app/Session.h"
#include "core/config/ContentAssets.h"
#include "core/remote/Analytics.h"
#include "core/remote/AnalyticsEvents.h"
#include "core/util/Rand.h"
#include "core/util/SoundController.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "rewards/gifts/DUParachutePanel.h"

namespace AdsLockKeys = Nimbra::Ads::AdsLockKeys;
using Nimbra::Scriptables::DressUpItemPtr;

void DUParachute::Start() {
  if (!catalogues)
    catalogues = [](const std::string& name) { return Nimbra::Scriptables::ContentAssets::LoadDressUpItems(name); };
  if (!_rectTransform) _rectTransform = GetRectTransform();
  // wired_ keeps a repeated Start from adding a second click listener.
  if (m_button && !wired_) {
    wired_ = true;
    m_button->onClick.AddListener(this, [this] { OnParachuteClick(); });
  }
  if (!isShow) HideParachute();
}

void DUParachute::Update() {
  // Without ad fill nothing advances, neither the first drop nor the timer.
  if (!Nimbra::Session::Current().fillAds2) return;
  if (fillFirstShow) {
    if (!isShow && !isPanleShow) {
      CheckHighValue();
      // Cleared even when too few locked items were found; the next attempt then waits for the
      // timer.
      fillFirstShow = false;
    }
    return;
  }
  // The timer stands still while the parachute or its panel is up, so maxTime counts from when the
  // screen is free again.
  if (isShow || isPanleShow) return;
  time += Engine::Time::DeltaTime();
  if (time > maxTime) {
    CheckHighValue();
    time = 0;
  }
}

// Rebuilds one pool from nothing, so items unlocked since the last attempt drop out. The two maps
// and the key list are filled together and hold the same lock keys. A lock key met twice, as when
// a category is listed twice, is kept once, which keeps the drawn items distinct.
void DUParachute::LoadPool(const std::vector<std::string>& categories, std::map<std::string, DressUpItemPtr>& items,
                           std::map<std::string, std::string>& adsKeys, std::vector<std::string>& keys, bool logKeys) {
  items.clear();
  adsKeys.clear();
  keys.clear();
  if (!catalogues) return;
  for (const std::string& category : categories) {
    auto catalogue = catalogues(category);
    if (!catalogue) continue;
    for (int i = 0; i < catalogue->Count(); ++i) {
      const DressUpItemPtr& item = catalogue->Get(i);
      if (!item || !item->adsLock) continue;
      const std::string lockKey = AdsLockKeys::ItemKey(item->key, category);
      if (!AdsLockKeys::IsLocked(lockKey) || items.count(lockKey)) continue;
      items[lockKey] = item;
      keys.push_back(lockKey);
      adsKeys[lockKey] = category;
      if (logKeys) Nimbra::Log::Debug(lockKey);
    }
  }
}

void DUParachute::LoadLockItem() {
  LoadPool(m_parachuteLargeItem, _dressUpLargeItem, _dressUpLargeAdsKey, _dressUpLargeKeys, false);
  LoadPool(m_parachuteSmallItem, _dressUpSmallItem, _dressUpSmallAdsKey, _dressUpSmallKeys, true);
}

// Draws without replacement: a drawn key is erased from the list, so it cannot come up again in
// this gift. The maps keep their entries, which the next LoadPool clears. The category goes into
// the gift item's adsKey, where the gift panel looks it up.
void DUParachute::Pick(std::vector<std::string>& keys, std::map<std::string, DressUpItemPtr>& items,
                       std::map<std::string, std::string>& adsKeys, int count) {
  for (int n = 0; n < count && !keys.empty(); ++n) {
    const int at = Nimbra::Utils::Rand::Below(static_cast<int>(keys.size()));
    const std::string key = keys[static_cast<std::size_t>(at)];
    keys.erase(keys.begin() + at);
    _dressUpItems.push_back(ParachuteItem{key, adsKeys[key], items[key]});
  }
}

void DUParachute::PrepareParachute() {
  _dressUpItems.clear();
  prepareState = 0;
  LoadLockItem();
  const std::size_t large = _dressUpLargeKeys.size(), small = _dressUpSmallKeys.size();
  int fromLarge = 0, fromSmall = 0;
  // Three or more locked items in total match exactly one branch, and each branch draws three.
  // With 5 large and 1 small, state 4 takes two large and one small. With 1 large and 1 small no
  // branch fits, prepareState stays 0 and nothing is drawn.
  if (large >= 1 && small >= 2) {
    prepareState = 1;
    fromLarge = 1;
    fromSmall = 2;
  } else if (large >= 3 && small == 0) {
    prepareState = 2;
    fromLarge = 3;
  } else if (large == 0 && small >= 3) {
    prepareState = 3;
    fromSmall = 3;
  } else if (large >= 2 && small == 1) {
    prepareState = 4;
    fromLarge = 2;
    fromSmall = 1;
  }
  Pick(_dressUpLargeKeys, _dressUpLargeItem, _dressUpLargeAdsKey, fromLarge);
  Pick(_dressUpSmallKeys, _dressUpSmallItem, _dressUpSmallAdsKey, fromSmall);
}

void DUParachute::CheckHighValue() {
  PrepareParachute();
  if (prepareState == 0) return;
  if (logEvents_) Nimbra::Utils::Analytics::LogEvent(Nimbra::Utils::AnalyticsEvents::Appearance_Parachute);
  Drop();
}

void DUParachute::Drop() {
  Engine::RectTransform* rt = _rectTransform.Get();
  if (!rt) return;
  // Below(401) gives 0 to 400, so x runs from -200 to 200, both ends included.
  const float x = static_cast<float>(Nimbra::Utils::Rand::Below(401) - 200);
  // Tweens left from an earlier drop must end first, or they would go on moving the parachute
  // after it is put at its start.
  drop_.Kill();
  sway_.Kill();
  rt->SetAnchoredPosition({x, kStartY});
  rt->SetLocalScale({1, 1, 1});
  rt->SetLocalEulerAngles({0, 0, -7});
  if (m_button) m_button->SetInteractable(true);
  SetTappable(true);
  isShow = true;
  PlaySoundEffect(SoundEffect::ParachuteArrival);
  // Down over the character, swaying under its canopy, then off with the wind; the end of
  // the drop ends the visit.
  Engine::Ref<DUParachute> self(this);
  // It drifts off on the side where it started: x = -50 leaves towards -900, x = 0 or more towards
  // 900. The drift takes the 5 seconds left of 14 after the 9 second fall.
  const float away = x < 0 ? -kAwayX : kAwayX;
  drop_ = Engine::Tweens::NewSequence()
              .Append(Engine::Tweens::AnchorPosY(rt, kLowestY, kFallSeconds).SetEase(Engine::Ease::OutSine))
              .Append(Engine::Tweens::AnchorPosX(rt, away, kDropSeconds - kFallSeconds).SetEase(Engine::Ease::InSine))
              .SetTarget(rt)
              .OnComplete([self] {
                if (self) self->DOMoveComplete();
              });
  // The sway is a tween of its own angle, so it never turns the long way round.
  Engine::Ref<Engine::RectTransform> target(rt);
  swayAngle_ = -7;
  // Swings between -7 and 7 degrees, 1.6 seconds each way, without end. It does not stop with the
  // drop by itself; HideParachute has to kill it.
  sway_ = Engine::Tweens::To([this] { return swayAngle_; },
                             [this, target](float a) {
                               swayAngle_ = a;
                               if (target) target->SetLocalEulerAngles({0, 0, a});
                             },
                             7.0f, 1.6f)
              .SetTarget(rt)
              .SetEase(Engine::Ease::InOutSine)
              .SetLoops(-1, Engine::LoopType::Yoyo);
}

void DUParachute::DOMoveComplete() {
  isShow = false;
  HideParachute();
}

void DUParachute::SetTappable(bool tappable) {
  // A rectangle shrunk to nothing still answers hit tests at its centre: a hidden parachute
  // must not take the taps meant for the screen under it.
  if (Engine::Button* button = m_button.Get())
    if (Engine::Graphic* face = button->TargetGraphic()) face->SetRaycastTarget(tappable);
}

void DUParachute::HideParachute() {
  drop_.Kill();
  sway_.Kill();
  SetTappable(false);
  if (Engine::RectTransform* rt = _rectTransform.Get()) rt->SetLocalScale({0, 0, 0});
}

void DUParachute::ParachutePanelClose() { isPanleShow = false; }

// Setting fillFirstShow lets Update skip the timer, so the next frame with ad fill tries a drop.
void DUParachute::ParachutePanelWatch() {
  isPanleShow = false;
  fillFirstShow = true;
}

void DUParachute::OnParachuteClick() {
  // One tap per parachute: later taps during the wait, or on a parachute that is not falling,
  // open nothing.
  if (clickState || !isShow) return;
  if (logEvents_) Nimbra::Utils::Analytics::LogEvent(Nimbra::Utils::AnalyticsEvents::OnClick_Parachute);
  // Paused, the parachute hangs where it was tapped during the wait, and the drop cannot complete
  // and end the visit before the panel opens.
  drop_.Pause();
  sway_.Pause();
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  clickState = true;
  // Stays off until the next Drop turns it on again.
  if (m_button) m_button->SetInteractable(false);
  Engine::StartRoutine(this, [this] { return ClickWait(); });
}

Engine::Task<> DUParachute::ClickWait() {
  time = 0;
  co_await Engine::Delay(kClickWait);
  clickState = false;
  // A copy goes to the panel, which then owns its list whatever a later preparation does to
  // _dressUpItems.
  std::vector<ParachuteItem> gift = _dressUpItems;
  // Both flags change before the panel opens, leaving no moment in which Update sees the screen as
  // free.
  isShow = false;
  isPanleShow = true;
  Engine::Ref<DUParachute> self(this);
  if (DUParachutePanel* panel = m_duParachutePanel.Get()) {
    panel->Open();
    panel->Init(
        std::move(gift),
        [self] {
          if (self) self->ParachutePanelClose();
        },
        [self] {
          if (self) self->ParachutePanelWatch();
        });
  } else {
    Nimbra::Log::Warning("The parachute has no gift panel to open");
    // With no panel, neither callback will ever come, so the flag is cleared here; otherwise
    // attempts would stop for good.
    isPanleShow = false;
  }
  HideParachute();
}
