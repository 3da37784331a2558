#pragma once
// DUItemBase: the view of one catalogue item in a recycled list, shared by the creator's
// category lists (creator/items/DUItems.h) and the main screen's backgrounds, frames and
// stickers (composition/items/DUMainItems.h). Each item object carries one next to its
// selection mark (DUToggleCache): binding (Initialize) shows the catalogue item's picture, its
// lock badge and whether it is worn; a press goes through the selection mark to
// the list. Items never change what they show themselves.
#include <memory>
#include <optional>
#include <string>

#include "ads/locks/DUAdsLock.h"
#include "core/config/DressUpItem.h"
#include "widgets/toggles/IDUToggle.h"

class DUToggleCache;
class IDUSpriteScrollView;

class IDUItem {
 public:
  virtual ~IDUItem() = default;
  /// Binds the view to a catalogue item of list.
  virtual void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, IDUSpriteScrollView* list) = 0;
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

  /// Shows whether this item is worn (only where WornKey has someone to show it on).
  virtual void RefreshToggle();
  void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, IDUSpriteScrollView* list) override;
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
  /// The key worn in this item's slot ("" when none), or nothing where there is no one to show
  /// it on (then the selection mark stays as it is). The base: nothing.
  virtual std::optional<std::string> WornKey() const { return std::nullopt; }
  /// True when this item's key is worn in its slot.
  bool IsWorn() const;

 protected:
  void OnEnable() override;
  void Start() override;

  bool firstEnable_ = true;
};
