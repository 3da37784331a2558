#pragma once
// The item views of the creator's category lists (DUSpriteScrollView), over the shared item
// base: a press goes through the selection mark to the list, which dresses the character or,
// for a locked item, asks for a rewarded video.
//
//   DUItem        clothes, accessories, face parts, bodies
//   DUEyebrowItem brows, tinted with the character's eyebrow colour
//   DUHairItem    a hair style: shows (and locks) the colour chosen last, and opens the hair
//                 colour grid with its colour button
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "items/DUItemBase.h"

class DUItem : public DUItemBase {
 public:
  std::optional<std::string> WornKey() const override;
  /// After an unlock: chooses the item unless the character already wears it.
  void OnClick() override;
};

class DUEyebrowItem : public DUItemBase {
 public:
  std::optional<std::string> WornKey() const override;
  void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, IDUSpriteScrollView* list) override;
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
  std::optional<std::string> WornKey() const override;
  /// The style's colour pictures.
  std::vector<Engine::SpriteSource> hairsSprite;
  /// Opens the hair colour grid for this style.
  Engine::Ref<Engine::Button> colorBut;

  void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, IDUSpriteScrollView* list) override;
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
