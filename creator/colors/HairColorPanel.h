#pragma once
// The hair colour grid: opened by a hair item's colour button, it shows one cell per colour
// picture of the style. Colour 0 of a style that is not advert-locked is free; every other
// colour has its own lock (key + "|" + colour + "IsLockAds") and its own video. Choosing a free
// colour dresses the character through the hair item that opened the grid and closes it.
#include <string>
#include <vector>

#include "ads/locks/IDUAdsLock.h"
#include "core/config/DressUpItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

class DUAdsController;
class DUHairItem;

/// Told when a grid toggle is pressed (with its state before the press).
class IToggleChange {
 public:
  virtual ~IToggleChange() = default;
  virtual void ChangeToggle(bool isOn) = 0;
};

/// A toggle that does not flip itself on a primary press: it tells the IToggleChange on its
/// object, which decides (a locked colour asks for a video instead of switching on).
class DUHairToggle : public Engine::Toggle {
 public:
  void OnPointerClick(Engine::PointerEventData& e) override;
};

/// The "no colour of this style" cell, on while the character wears another style.
class DUHairColorDefultItem : public Engine::Behaviour, public IToggleChange {
 public:
  void ChangeToggle(bool) override {}
};

class DUHairColorPanelItem : public Engine::Behaviour, public IDUAdsLock, public IToggleChange {
 public:
  Engine::Ref<Engine::UiImage> hairImage;
  /// The video mark.
  Engine::Ref<Engine::SceneObject> adsImage;
  /// Off and on looks.
  Engine::Ref<Engine::SceneObject> defultSatae;
  Engine::Ref<Engine::SceneObject> clickState;
  Engine::Ref<Engine::Toggle> toggle;
  /// The hair item that opened the grid.
  Engine::Ref<DUHairItem> duItemBase;
  /// The creator's reward controller, handed down by the screen's builder.
  Engine::Ref<DUAdsController> rewards;
  /// The style's key and catalogue entry, and this cell's colour.
  std::string styleKey;
  Nimbra::Scriptables::DressUpItemPtr style;
  int Index = 0;
  bool adsLockState = true;

  // IDUAdsLock
  std::string Key() const override { return styleKey; }
  bool AdsLock() const override { return adsLockState; }
  /// The reward for this colour: the unlock notice (its use button chooses the colour).
  void AdsUnLock() override;
  void OnRewardedAdDisplayedEvent() override {}

  /// A press with the cell's state before it: a cell already on ignores it; a free colour is
  /// chosen; a locked one asks for its video.
  void ChangeToggle(bool isOn) override;
  /// Dresses the character in this colour through the hair item and closes the grid.
  void ChangeHair();
  /// Reads the lock: colour 0 of a style that is not advert-locked is free (and stored so).
  void CheckLock(const Nimbra::Scriptables::DressUpItem& item);
  /// Sets the lock and shows the video mark (scale 1) or hides it (scale 0).
  void OnLock(bool locked);
  std::string LockKey() const;

 protected:
  void Start() override;

 private:
  void ShowLook(bool on);
  void ClosePanel();
};

class HairColorPanel : public Engine::Behaviour {
 public:
  /// The colour cells, in colour order.
  std::vector<Engine::Ref<DUHairColorPanelItem>> grids;
  Engine::Ref<Engine::Toggle> defultItem;
  /// The style shown now.
  Nimbra::Scriptables::DressUpItemPtr shownItem;

  /// Shows the style's colours (locked first, then each cell's own lock) and selects the
  /// colour the character wears, or the no-colour cell when it wears another style.
  void InitGrid(const Nimbra::Scriptables::DressUpItemPtr& item, DUHairItem* hairItem);
};
