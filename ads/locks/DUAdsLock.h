#pragma once
// DUAdsLock: the lock of an item view (the base of the creator's and the main screen's item
// views). A view given an ad-locked catalogue item reads its stored state, shows the video
// badge while locked, and, when the screen's reward controller hands it a granted reward,
// stores the unlock for good, shows the success panel with its picture and lets the badge go.
//
// It derives from the press check, so a press that scrolled the list is not a tap. It listens
// to "UpdateAdsState" while enabled: a view still locked re-reads its stored state (a gift may
// have unlocked the same item).
//
// Subclasses set adsKey (the list's category name), image and adsImg when built, call
// CheckLock each time they are given an item and when enabled, and override OnClick with what
// selecting the item does (the success panel's use button calls it). The list that asks for a
// view's video hands it the panels of the asking controller's screen, where the unlock shows.
#include <string>

#include "ads/locks/IDUAdsLock.h"
#include "core/config/DressUpItem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "widgets/toggles/DUClickCheck.h"

namespace Nimbra::Ads {
class AdsPanels;
}

class DUAdsLock : public DUClickCheck, public IDUAdsLock {
 public:
  /// Seconds from the unlock to the badge being gone.
  static constexpr float kBadgeSeconds = 1.0f;

  /// The item's picture; its sprite and colour go to the success panel.
  Engine::Ref<Engine::UiImage> image;
  /// Category name used in the lock key (set by the owning list).
  std::string adsKey;
  /// The lock badge.
  Engine::Ref<Engine::SceneObject> adsImg;
  /// The item's catalogue key.
  std::string key;
  /// Currently locked.
  bool adsLock = false;
  /// Position in the owning list.
  int index = 0;
  /// The screen's ad panels, whose success panel presents the unlock (set with the video ask).
  Engine::Ref<Nimbra::Ads::AdsPanels> panels;

  std::string Key() const override { return key; }
  bool AdsLock() const override { return adsLock; }
  /// Does nothing here.
  void OnRewardedAdDisplayedEvent() override {}
  /// Lock state and badge from the catalogue item and the stored state.
  virtual void CheckLock(const Nimbra::Scriptables::DressUpItem& item);
  /// After a granted reward: the success panel, the badge's farewell, the stored unlock.
  void AdsUnLock() override;
  /// Hides the badge (inactive, scale 0).
  virtual void CloseAdsImg();
  /// What selecting the item does; nothing here.
  virtual void OnClick() {}

  /// The preference key of this view's lock: key + adsKey + "IsLockAds".
  std::string LockKey() const;
  /// Shows the badge (active, scale 1).
  void ShowAdsImg();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// "UpdateAdsState": a locked view re-reads its stored state; unlocked views stay as they are.
  virtual void UpdateAdsState();

 private:
  void PlayBadgeAnimation();

  Engine::Tween badgeTween_;
};
