#pragma once
// DUParachute: the parachute that drops on the creator screen from time to time with a gift of
// three still-locked items. It waits until the ad layer reports that rewarded videos of the
// second unit fill (the session's fillAds2), drops once at once, and then tries again 38 s after the
// previous parachute left the screen or after an attempt found too few locked items. A tap
// opens the gift panel with the three items; one video unlocks them all.
//
// The gift is drawn from two pools of categories (large: dresses, coats, ...; small:
// earrings, shoes, ...): one large and two small, else three large, three small, or two large
// and one small, always distinct items; with fewer locked items nothing drops.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ListAssets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "rewards/gifts/ParachuteItem.h"

class DUParachutePanel;

class DUParachute : public Engine::Behaviour {
 public:
  /// Where the parachute starts: this high above its anchor, x uniform in ±kDropSpread.
  static constexpr float kStartY = 473.0f;
  static constexpr float kDropSpread = 200.0f;
  /// Seconds from a tap to the gift panel.
  static constexpr float kClickWait = 0.3f;
  /// The drop: down over the character (not over the panels below it) in kFallSeconds, then
  /// away on the wind, off the side of the screen; kDropSeconds in all.
  static constexpr float kFallSeconds = 9.0f;
  static constexpr float kDropSeconds = 14.0f;
  static constexpr float kLowestY = -720.0f;
  static constexpr float kAwayX = 900.0f;

  /// The catalogue of a category (default: the shared catalogue assets).
  using CatalogueSource = std::function<std::shared_ptr<Nimbra::Scriptables::DressUpItems>(const std::string&)>;

  Engine::Ref<Engine::Button> m_button;
  Engine::Ref<DUParachutePanel> m_duParachutePanel;
  /// Category names of the large and the small pool.
  std::vector<std::string> m_parachuteLargeItem;
  std::vector<std::string> m_parachuteSmallItem;
  /// Still-locked items per pool: lock key → item, lock key → category, lock keys in order.
  std::map<std::string, Nimbra::Scriptables::DressUpItemPtr> _dressUpLargeItem, _dressUpSmallItem;
  std::map<std::string, std::string> _dressUpLargeAdsKey, _dressUpSmallAdsKey;
  std::vector<std::string> _dressUpLargeKeys, _dressUpSmallKeys;
  /// The composition the last preparation chose (0: none; 1..4: see PrepareParachute).
  int prepareState = 0;
  /// The prepared gift: three items whenever prepareState is not 0.
  std::vector<ParachuteItem> _dressUpItems;
  Engine::Ref<Engine::RectTransform> _rectTransform;
  /// Seconds since the last attempt, and between attempts.
  float time = 0;
  float maxTime = 38;
  /// A tap is being handled.
  bool clickState = false;
  /// The parachute is on screen / its gift panel is open.
  bool isShow = false;
  bool isPanleShow = false;
  /// The next frame with ad fill attempts a drop at once.
  bool fillFirstShow = true;
  CatalogueSource catalogues;

  /// Prepares a gift and, when there is one, drops the parachute.
  void CheckHighValue();
  /// Builds the pools and draws a gift from them (see the class comment).
  void PrepareParachute();
  /// Refills both pools with the still-locked items of their categories.
  void LoadLockItem();
  /// End of the drop: the parachute has left the screen.
  virtual void DOMoveComplete();
  /// The gift panel closed without a video.
  void ParachutePanelClose();
  /// The gift was granted: the next parachute may come at once.
  void ParachutePanelWatch();
  /// The player tapped the parachute.
  virtual void OnParachuteClick();

 protected:
  void Start() override;
  void Update() override;
  /// Drops and taps are logged as analytics events (the revenue variant logs none).
  bool logEvents_ = true;
  /// Puts the parachute at its start, shows it and starts the drop.
  void Drop();
  /// Hides the parachute (scale 0, no longer hit by taps) and stops its drop.
  void HideParachute();
  void SetTappable(bool tappable);
  /// The tap's wait, then the gift panel.
  Engine::Task<> ClickWait();

 private:
  void LoadPool(const std::vector<std::string>& categories,
                std::map<std::string, Nimbra::Scriptables::DressUpItemPtr>& items,
                std::map<std::string, std::string>& adsKeys, std::vector<std::string>& keys, bool logKeys);
  void Pick(std::vector<std::string>& keys, std::map<std::string, Nimbra::Scriptables::DressUpItemPtr>& items,
            std::map<std::string, std::string>& adsKeys, int count);

  Engine::Sequence drop_;
  Engine::Tween sway_;
  float swayAngle_ = 0;
  bool wired_ = false;
};
