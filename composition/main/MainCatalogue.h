#pragma once
// The catalogue lists of the main screen's panel: stickers and text boxes (DUMainScrollView:
// a press places the item), backgrounds (DUMainBackGroundScrollView) and frames
// (DUMainBianKuangScrollView: a press chooses the picture). Each list sits on the object of
// its ListView and fills the recycled tiles with its catalogue, copied from DUMainPanel the
// first time the list is shown. Tiles are DUMainCatalogueItem: a picture, the video mark of
// an ad lock and, for backgrounds and frames, the selection mark.
#include <memory>
#include <string>

#include "ads/locks/DUAdsLock.h"
#include "core/config/DressUpItem.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiImage.h"
#include "undo/IDURevocation.h"
#include "widgets/IScrollView.h"

class DUMainPanel;
class DUMainCatalogueList;
class DUBackground;

/// One tile of a catalogue list: an ad lock (its picture, video mark, key and lock state come
/// from DUAdsLock) with a selection mark.
class DUMainCatalogueItem : public DUAdsLock, public Engine::IPointerClickHandler {
 public:
  /// Selection mark (backgrounds and frames).
  Engine::Ref<Engine::SceneObject> checkImg;
  Nimbra::Scriptables::DressUpItemPtr data;
  /// The loaded object template of a sticker or text box (null until loaded).
  Engine::TemplatePtr objectTemplate;

  /// Binds the tile to catalogue entry index of owner.
  void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, int itemIndex, DUMainCatalogueList* owner);
  /// Re-reads the lock of the bound item and shows or hides the video mark.
  void RefreshLock();
  /// The success panel's use button: the unlocked item is chosen.
  void OnClick() override;
  void SetSelected(bool selected);
  void OnPointerClick(Engine::PointerEventData& e) override;

 private:
  Engine::Ref<DUMainCatalogueList> owner_;
  int loadGeneration_ = 0;
};

class DUMainCatalogueList : public Engine::Behaviour, public Nimbra::UI::IScrollView {
 public:
  /// Catalogue name, e.g. "StickerItems".
  std::string dataName;
  bool isMerge = false;
  /// Suffix of the video analytics event.
  std::string analyticsString;
  Engine::Ref<DUMainPanel> mainPanel;

  void FillItem(Engine::SceneObject* target, int index) override;
  /// A tile was pressed.
  virtual void ItemPressed(DUMainCatalogueItem& item) = 0;
  /// Whether a tile shows the selection mark.
  virtual bool IsSelected(const DUMainCatalogueItem&) const { return false; }
  /// Asks for a rewarded video for a locked tile (logs the two video events first).
  void WatchVideoFor(DUMainCatalogueItem& item);
  /// Re-derives the selection marks of the tiles.
  void RefreshMarks();

 protected:
  void OnEnable() override;
  virtual bool LoadsTemplates() const { return false; }

 private:
  bool merged_ = false;
};

/// Stickers and text boxes: a press places the item's object on the screen.
class DUMainScrollView : public DUMainCatalogueList {
 public:
  void ItemPressed(DUMainCatalogueItem& item) override;
  /// Places template under the screen's parent of placed objects (or asks for a video when
  /// the item is locked).
  void OnClick(DUMainCatalogueItem& lock, const Engine::TemplatePtr& objectTemplate);

 protected:
  bool LoadsTemplates() const override { return true; }
};

/// Backgrounds: a press chooses the picture.
class DUMainBackGroundScrollView : public DUMainCatalogueList {
 public:
  void ItemPressed(DUMainCatalogueItem& item) override;
  bool IsSelected(const DUMainCatalogueItem& item) const override;
  virtual void OnToggleTrue(DUMainCatalogueItem& lock, int index);
  /// The chosen entry was switched off: nothing for backgrounds.
  virtual void SetDefult() {}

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

  void ItemPressed(DUMainCatalogueItem& item) override;
  void OnToggleTrue(DUMainCatalogueItem& lock, int index) override;
  void SetDefult() override;

 protected:
  void Start() override;
  DUBackground* Target() const override;
  std::shared_ptr<IDURevocation> RecordOf(DUBackground& target) const override;
};
