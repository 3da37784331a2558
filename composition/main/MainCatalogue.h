#pragma once
// The catalogue lists of the main screen's panel: stickers and text boxes (DUMainScrollView:
// a press places the item), backgrounds (DUMainBackGroundScrollView) and frames
// (DUMainBianKuangScrollView: a press chooses the picture). Each list sits on the object of
// its ListView and fills the recycled item views with its catalogue, copied from DUMainPanel
// the first time the list is shown. Sticker and text box views are DUMainItem; background and
// frame views are DUBackGroundItem / DUBianKuangItem with a DUMainToggleCache, in a
// DUToggleGroupCache on the list's content.
#include <memory>
#include <string>

#include "composition/items/DUMainItems.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "undo/IDURevocation.h"
#include "widgets/IScrollView.h"

class DUMainPanel;
class DUBackground;

class DUMainCatalogueList : public Engine::Behaviour, public Nimbra::UI::IScrollView {
 public:
  /// Catalogue name, e.g. "StickerItems".
  std::string dataName;
  bool isMerge = false;
  /// Suffix of the video analytics event.
  std::string analyticsString;
  Engine::Ref<DUMainPanel> mainPanel;

  void FillItem(Engine::SceneObject* target, int index) override;
  /// Asks for a rewarded video for a locked item (logs the two video events first).
  void WatchVideoFor(DUAdsLock& item);
  /// Re-derives the selection marks of the item views.
  void RefreshMarks();

 protected:
  void OnEnable() override;

 private:
  bool merged_ = false;
};

/// Stickers and text boxes: a press places the item's object on the screen.
class DUMainScrollView : public DUMainCatalogueList, public IScrollViewCreated {
 public:
  /// Places objectTemplate under the screen's parent of placed objects (or asks for a video
  /// when the item is locked).
  void OnClick(DUMainItem& item, const Engine::TemplatePtr& objectTemplate) override;
};

/// Backgrounds: a press chooses the picture.
class DUMainBackGroundScrollView : public DUMainCatalogueList, public IDUMainBackGroundScrollView {
 public:
  /// item was chosen: shows its picture (or asks for a video when it is locked).
  void OnToggleTrue(DUAdsLock* item, int index) override;
  /// The chosen entry was switched off: nothing for backgrounds.
  void SetDefult() override {}
  std::string CurrentKey() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual DUBackground* Target() const;
  /// The undo record of a change of target's picture.
  virtual std::shared_ptr<IDURevocation> RecordOf(DUBackground& target) const;
  void UpdateToggle() { RefreshMarks(); }
};

/// Frames: as backgrounds; pressing the chosen frame again takes it off (the empty frame).
class DUMainBianKuangScrollView : public DUMainBackGroundScrollView {
 public:
  Engine::SpritePtr defultSprite;
  std::string defultKey = "biankuang_0";

  void OnToggleTrue(DUAdsLock* item, int index) override;
  /// The chosen frame pressed again comes off: the empty frame.
  void SetDefult() override;
  /// Makes the empty button usable while a frame other than the empty one is chosen.
  void EnableEmptyWhenFramed();

 protected:
  void Awake() override;
  DUBackground* Target() const override;
  std::shared_ptr<IDURevocation> RecordOf(DUBackground& target) const override;
};
