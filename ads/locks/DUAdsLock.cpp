/*
 * Carries an item view from locked to unlocked. CheckLock takes the item's key and reads the
 * stored lock, AdsUnLock stores the unlock once a reward is granted, and both leave the result in
 * adsLock and in the badge. The stored name is composed from key and adsKey at each use, so both
 * must be set before a lock is read or written.
 */
#include "ads/locks/DUAdsLock.h"

#include "ads/locks/AdsLockKeys.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/AdsPanels.h"
#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "core/util/SoundController.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

using Nimbra::DelegateDef;
using Nimbra::MessagerCenter;
namespace AdsLockKeys = Nimbra::Ads::AdsLockKeys;

std::string DUAdsLock::LockKey() const { return AdsLockKeys::ItemKey(key, adsKey); }

void DUAdsLock::OnEnable() {
  MessagerCenter<>::Register(Nimbra::Messages::UpdateAdsState, DelegateDef<>(this, &DUAdsLock::UpdateAdsState));
}

void DUAdsLock::OnDisable() {
  MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateAdsState, DelegateDef<>(this, &DUAdsLock::UpdateAdsState));
}

void DUAdsLock::CheckLock(const Nimbra::Scriptables::DressUpItem& item) {
  if (!item.adsLock) {
    CloseAdsImg();
    adsLock = false;
    return;
  }
  key = item.key;
  const bool locked = AdsLockKeys::IsLocked(LockKey());
  if (locked)
    ShowAdsImg();
  else
    CloseAdsImg();
  adsLock = locked;
}

void DUAdsLock::UpdateAdsState() {
  // An item without an ad lock leaves key as it was, so this guard also keeps the view from
  // looking up a key left from an earlier item.
  if (!adsLock) return;
  adsLock = AdsLockKeys::IsLocked(LockKey());
  if (adsLock)
    ShowAdsImg();
  else
    CloseAdsImg();
}

void DUAdsLock::AdsUnLock() {
  PlaySoundEffect(SoundEffect::Unlock);
  if (DUAdsSuccessTipsPanel* panel = Nimbra::Ads::AdsPanels::SuccessPanelOf(panels.Get())) {
    panel->GetSceneObject()->SetActive(true);
    Engine::UiImage* picture = image.Get();
    panel->OpenAdsSuccessTipsPanel(picture ? picture->GetSprite() : nullptr,
                                   picture ? picture->GetColor() : Engine::Color::white());
    panel->call = GetSceneObject();
    Engine::Ref<DUAdsLock> self(this);
    panel->ac = [self] {
      if (self) self->OnClick();
    };
  } else {
    Nimbra::Log::Warning("No success panel on this screen to show the unlocked item");
  }
  PlayBadgeAnimation();
  AdsLockKeys::Unlock(LockKey());
  // Cleared at once, although the badge may still be shrinking: an UpdateAdsState message in that
  // second then returns early and leaves the animation alone.
  adsLock = false;
  if (IsActiveAndEnabled()) {
    Engine::Ref<DUAdsLock> self(this);
    Engine::CallAfter(
        kBadgeSeconds,
        [self] {
          if (self) self->CloseAdsImg();
        },
        this);
  } else {
    CloseAdsImg();
  }
}

void DUAdsLock::PlayBadgeAnimation() {
  Engine::SceneObject* badge = adsImg.Get();
  if (!badge || !badge->ActiveInHierarchy()) return;
  // The padlock jumps, then shrinks away over the second before it is hidden.
  Engine::Transform* t = badge->GetTransform();
  badgeTween_.Kill();
  // With kBadgeSeconds at 1 both tweens take 0.9 s, so they end 0.1 s before AdsUnLock's timer
  // hides the badge.
  badgeTween_ = Engine::Tweens::Scale(t, 0.0f, kBadgeSeconds * 0.9f).SetEase(Engine::Ease::InBack);
  Engine::Tweens::LocalRotate(t, {0, 0, -25}, kBadgeSeconds * 0.9f).SetEase(Engine::Ease::OutQuad);
}

void DUAdsLock::ShowAdsImg() {
  Engine::SceneObject* badge = adsImg.Get();
  if (!badge) return;
  badgeTween_.Kill();
  // badgeTween_ holds the scale tween but not the rotation, so the transform's tweens are ended
  // too; a rotation still running would tilt the badge again after the reset below.
  Engine::Tweens::Kill(badge->GetTransform());
  badge->SetActive(true);
  badge->GetTransform()->SetLocalScale({1, 1, 1});
  badge->GetTransform()->SetLocalEulerAngles({0, 0, 0});
}

void DUAdsLock::CloseAdsImg() {
  Engine::SceneObject* badge = adsImg.Get();
  if (!badge) return;
  badgeTween_.Kill();
  Engine::Tweens::Kill(badge->GetTransform());
  badge->GetTransform()->SetLocalScale({0, 0, 0});
  badge->GetTransform()->SetLocalEulerAngles({0, 0, 0});
  badge->SetActive(false);
}
