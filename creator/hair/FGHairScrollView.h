#pragma once
// The hair style list: one FGHairItem per style, on the engine's toggles. A style with several
// colours opens the colour strip (shared by the whole list, one FGHairColorItem per colour)
// and chooses the colour chosen last in it; a one-colour style is chosen directly. Every colour
// has its own advert lock in the encrypted store:
//   key + "HairItems" + "|" + colour + "IsLockAds"
// Colour 0 of a style that is not advert-locked is free; every other colour is locked until
// its own video. Choosing a colour sets the hair label and colour together (SetHair).
#include <memory>
#include <string>
#include <vector>

#include "ads/locks/IFGAdsLock.h"
#include "core/config/DressUpItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "model/character/CharacterSlots.h"
#include "widgets/IScrollView.h"
#include "widgets/toggles/DUClickCheck.h"

class DUAdsController;
class FGScrollViewBase;
class FGHairItem;

class IFGItem {
 public:
  virtual ~IFGItem() = default;
  virtual void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, FGScrollViewBase* list) = 0;
};

class IFGToggleEvent {
 public:
  virtual ~IFGToggleEvent() = default;
  virtual void OnTouchDown() = 0;
  virtual void OnValueChanged(bool on) = 0;
};

/// An engine toggle whose primary press goes to the item on its object (OnTouchDown) instead
/// of flipping it; every value change is forwarded to the item too.
class FGToggle : public Engine::Toggle {
 public:
  void OnPointerClick(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
};

/// A plain toggle group.
class FGToggleGroup : public Engine::ToggleGroup {};

/// A press-checking view with an advert lock of its own key.
class FGAdsLock : public DUClickCheck, public IFGAdsLock {
 public:
  std::string Key;
  bool AdsLock = false;

  virtual void RefreshState(const Nimbra::Scriptables::DressUpItemPtr& item) = 0;
  void AdsUnLock() override = 0;
};

class FGScrollViewBase : public Engine::Behaviour, public Nimbra::UI::IScrollView {
 public:
  std::string m_dataName;
  PlayerEvent playerEvent = PlayerEvent::SetHair;
  /// The slot's label key.
  std::string m_type;
  std::string defaultKey = "clothes0";
  std::string analyticsString;
  /// The creator's reward controller, handed down by the screen's builder.
  Engine::Ref<DUAdsController> rewards;

  void FillItem(Engine::SceneObject* target, int index) override;
};

class FGHairColorItem;

class FGHairScrollView : public FGScrollViewBase {
 public:
  /// The strip's panel (the clothes panel's third child), the strip, its six colour slots and
  /// its next-page arrow, shared by every style of the list.
  Engine::Ref<Engine::RectTransform> stripPanel;
  Engine::Ref<Engine::RectTransform> colorContent;
  std::vector<Engine::Ref<FGHairColorItem>> colorItems;
  Engine::Ref<Engine::SceneObject> NextBtn;

  Engine::RectTransform* Content() const { return content_.Get(); }

 protected:
  void Awake() override;
  /// "UpdateColor" then "UpdateToggle".
  void OnEnable() override;

 private:
  Engine::Ref<Engine::RectTransform> content_;
};

class FGItemBase : public FGAdsLock, public IFGItem, public IFGToggleEvent {
 public:
  Engine::Ref<Engine::UiImage> m_image;
  /// The video mark.
  Engine::Ref<Engine::SceneObject> m_adsImage;
  std::string m_dataName;
  std::string m_type;
  Nimbra::Scriptables::DressUpItemPtr m_data;
  std::string m_evenName;
  Engine::Ref<Engine::Toggle> m_toggle;

  void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, FGScrollViewBase* list) override;
  /// Flips the toggle.
  void OnTouchDown() override;
  void OnValueChanged(bool) override {}
  /// The list this item was bound to last, or null.
  FGScrollViewBase* List() const { return list_; }

 protected:
  void ShowPicture(int pictureIndex);
  FGScrollViewBase* list_ = nullptr;
};

class FGHairItem : public FGItemBase {
 public:
  static constexpr int kStripSlots = 8;
  static constexpr float kColorWidth = 180;
  static constexpr float kStripHeight = 150;
  static constexpr const char* kWatchVideoEvent = "Watchvideo_SecondpageHeadDress";

  bool isManyColor = true;
  /// Pieces shown while the colour strip is open.
  Engine::Ref<Engine::SceneObject> unFlodState2;
  Engine::Ref<Engine::SceneObject> unFlodState3;
  /// The selection mark.
  Engine::Ref<Engine::SceneObject> selectState;
  /// The small colour icon of a many-colour style.
  Engine::Ref<Engine::SceneObject> colorImag;
  /// The colour chosen last in this item, and the one to pre-select when the strip opens.
  int colorIndex = 0;
  int index = 0;
  bool isOpen = false;
  int colorCount = 0;

  void RefreshState(const Nimbra::Scriptables::DressUpItemPtr& item) override;
  void OnTouchDown() override;
  void OnValueChanged(bool on) override;
  /// The reward of a one-colour style.
  void AdsUnLock() override;

  /// "UpdateToggle": the mark, the picture and the toggle follow the character.
  void UpdateToggle();
  /// "UpdateHairToggle": hides the mark of a style the character does not wear.
  void UpdateHairToggle();
  void OpenStrip();
  void CloseStrip();
  /// Shows the style's tile in colour colour.
  void ShowColor(int colour) { ShowPicture(colour); }
  bool IsWorn() const;
  /// Whether a colour of this style is still locked (in this list and the colour grid alike).
  bool IsColorLocked(int colour) const;
  /// Unlocks a colour of this style for good, for both hair views.
  void UnlockColor(int colour);
  FGHairScrollView* HairList() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetOneColorState();
  void SetManyColorState();
  void ChooseOneColor();
  void ShowMark(bool on);

  bool registered_ = false;
};

class FGHairColorItem : public FGAdsLock, public IFGToggleEvent {
 public:
  Engine::Ref<Engine::UiImage> m_image;
  Engine::Ref<Engine::SceneObject> defultState;
  Engine::Ref<Engine::SceneObject> selectState;
  Engine::Ref<Engine::SceneObject> adsImg;
  Nimbra::Scriptables::DressUpItemPtr m_data;
  int m_index = 0;
  Engine::Ref<Engine::Toggle> m_toggle;
  Engine::Ref<FGHairItem> style;

  /// Shows colour i of item, reads its lock and shows whether the character wears it.
  void Init(const Nimbra::Scriptables::DressUpItemPtr& item, int i, FGHairItem* owner);
  void RefreshState(const Nimbra::Scriptables::DressUpItemPtr& item) override;
  void OnTouchDown() override;
  void OnValueChanged(bool on) override;
  void AdsUnLock() override;

 private:
  void Choose();
  void ShowLock();
};

/// The arrow beside the strip: pages the strip between its two halves and points the way.
class HairColorNext : public Engine::Behaviour {
 public:
  static constexpr float kPageLimit = -800;
  Engine::Ref<Engine::RectTransform> strip;

  void OnClick();

 protected:
  void Start() override;
  void Update() override;
};
