#pragma once
// The item views of the creator's category lists. Each item object of a recycled list carries
// one of them next to its selection mark (DUToggleCache): binding (Initialize) shows the
// catalogue item's picture, its lock badge and whether the character wears it; a press goes
// through the selection mark to the list, which dresses the character or, for a locked item,
// asks for a rewarded video. Items never change the character themselves.
//
//   DUItem        clothes, accessories, face parts, bodies
//   DUEyebrowItem brows, tinted with the character's eyebrow colour
//   DUHairItem    a hair style: shows (and locks) the colour chosen last, and opens the hair
//                 colour grid with its colour button
#include <memory>
#include <string>
#include <vector>

#include "ads/locks/DUAdsLock.h"
#include "core/config/DressUpItem.h"
#include "engine/ui/Button.h"
#include "widgets/toggles/IDUToggle.h"

class DUSpriteScrollView;
class DUToggleCache;

class IDUItem {
 public:
  virtual ~IDUItem() = default;
  /// Binds the view to a catalogue item of list.
  virtual void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, DUSpriteScrollView* list) = 0;
};
class IUpdateColor {
 public:
  virtual ~IUpdateColor() = default;
  virtual void UpdateColor() = 0;
};
class IUpdateToggle {
 public:
  virtual ~IUpdateToggle() = default;
  virtual void UpdateToggle() = 0;
};

class DUItemBase : public DUAdsLock, public IDUItem, public IUpdateColor, public IUpdateToggle, public IDUToggle {
 public:
  /// The slot's label key, copied from the list ("eyebrowLabel", ...).
  std::string type;
  /// The bound catalogue item.
  Nimbra::Scriptables::DressUpItemPtr data;
  /// Analytics event logged when the item is chosen (copied from the catalogue item).
  std::string evenName;

  /// Shows whether the character wears this item (only inside the creator scene).
  virtual void RefreshToggle();
  void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, DUSpriteScrollView* list) override;
  /// Puts the picture at the item's offset and scale and shows picture index.
  virtual void SetSprite(int pictureIndex);
  void UpdateColor() override {}
  void UpdateToggle() override { RefreshToggle(); }

  // IDUToggle: the item's selection mark.
  void ToggleChange() override;
  void OnClick() override;
  bool IsOn() const override;
  void SetIsOn(bool on) override;
  void ToggleNoChange() override {}

  /// The selection mark on this object.
  DUToggleCache* Toggle() const;
  /// True when the character wears this item's key in this slot.
  bool IsWorn() const;

 protected:
  void OnEnable() override;
  void Start() override;

  bool firstEnable_ = true;
};

class DUItem : public DUItemBase {
 public:
  /// After an unlock: chooses the item unless the character already wears it.
  void OnClick() override;
};

class DUEyebrowItem : public DUItemBase {
 public:
  void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, DUSpriteScrollView* list) override;
  /// Tints the brows with the character's eyebrow colour.
  void UpdateColor() override;
  void OnClick() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool colorRegistered_ = false;
};

class DUHairItem : public DUItemBase {
 public:
  /// The style's colour pictures.
  std::vector<Engine::SpriteSource> hairsSprite;
  /// Opens the hair colour grid for this style.
  Engine::Ref<Engine::Button> colorBut;

  void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, DUSpriteScrollView* list) override;
  /// Binds the colour button.
  void Start() override;
  /// Shows the colour the character wears (or the one chosen last here) and its lock.
  void UpdateColor() override;
  /// The lock of the shown colour: key + "|" + index + "IsLockAds", or the hair style list's key
  /// of the same colour (one unlock serves both); colour 0 of a style that is not advert-locked
  /// is free. A one-picture style follows the same rule with colour 0.
  void CheckLock(const Nimbra::Scriptables::DressUpItem& item) override;
  /// Chooses the shown colour: through the selection mark when the style is not worn,
  /// directly when it is.
  void OnClick() override;
  /// The reward for the shown colour.
  void AdsUnLock() override;

  /// The lock key of a colour of this style.
  std::string ColorKey(int colorIndex) const;
  /// Opens the hair colour grid (HairColorPanel) for this style.
  void OpenColorPanel();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// "UpdateAdsState": a colour still locked re-reads its lock.
  void UpdateAdsState() override;

 private:
  /// Reads (and for a free colour 0, stores) the lock of the shown colour and shows its badge.
  void RefreshColorLock();

  bool firstColor_ = true;
  bool colorRegistered_ = false;
};
