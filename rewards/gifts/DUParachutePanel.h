#pragma once
// DUParachutePanel: the parachute's gift panel. It shows the three gift items; its watch
// button asks the creator's reward controller for a rewarded video on its behalf, and the
// grant unlocks all three at once (their list lock keys). The parachute success panel then
// offers the items one after another: "use" puts the item on the character, "close" skips it.
//
// It tells the parachute when it is done — closed without a video, or granted — so that later
// parachutes can drop during the same visit.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/locks/IDUAdsLock.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "model/character/CharacterSlots.h"
#include "rewards/gifts/ParachuteItem.h"
#include "widgets/panels/DUSelectPanelInterface.h"

class DUAdsController;
class DUAdsSuccessTipsPanel;

class DUParachutePanel : public Engine::Behaviour, public IDUAdsLock, public DUSelectPanelInterface {
 public:
  /// The skin colour a gifted body is put on with when the colour table lacks it.
  static constexpr Engine::Color kDefaultSkin{1.0f, 0.832f, 0.8f, 1.0f};
  static constexpr const char* kBodyCategory = "BodyItems";

  Engine::Ref<Engine::Button> m_closeButton;
  Engine::Ref<Engine::Button> m_button;
  std::array<Engine::Ref<Engine::UiImage>, 3> m_image;
  std::vector<ParachuteItem> m_dressUpItems;
  /// Which gift item the success panel presents, 0..2.
  int index = 0;
  std::function<void()> m_panelCloseCallback;
  std::function<void()> m_watchAdsCallBack;
  /// How an item of each category is put on.
  std::map<std::string, PlayerEvent> _dictionary;
  /// The screen's reward controller, handed down by the builder.
  Engine::Ref<DUAdsController> controller;

  std::string Key() const override { return key_; }
  bool AdsLock() const override { return adsLock_; }
  void OnRewardedAdDisplayedEvent() override {}

  /// Stores the gift and the two notifications and shows the three pictures.
  void Init(std::vector<ParachuteItem> items, std::function<void()> panelCallBack,
            std::function<void()> watchAdsCallBack);
  /// Shows the panel (scale 1) with its pop-in.
  void Open();
  /// The close button: hides the panel and tells the parachute.
  void Close();
  /// The watch button: asks for the video.
  void WatchAds();
  /// The grant: every gift item unlocked, the first presented.
  void AdsUnLock() override;
  /// The success panel's use button: puts the presented item on, then presents the next.
  void AffirmBtnOnClick() override;
  /// The success panel's close button: presents the next item without putting this one on.
  void CancelBtnOnClick() override;

  /// The character event that puts on an item of category (nothing for other categories).
  static const std::map<std::string, PlayerEvent>& Events();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnRewardedVideoAdClosed();
  DUAdsController* Controller() const;
  /// The success panel of the controller's screen that presents the gift's items.
  DUAdsSuccessTipsPanel* GiftPanel() const;
  void Present(DUAdsSuccessTipsPanel* panel);
  void PutOn(const ParachuteItem& item);
  void Hide();
  void WireButtons();

  std::string key_;
  bool adsLock_ = true;
  bool wired_ = false;
  Engine::Tween pop_;
};
