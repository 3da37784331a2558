#pragma once
// The item views of the main screen's catalogue lists. They share the creator's item base (the
// picture, the lock badge, the selection mark through the object's toggle cache) but take
// their choice from the main screen rather than from the character:
//
//   DUBackGroundItem  a background: selected while the screen shows it
//   DUBianKuangItem   a frame: the same, and it re-reads its mark on "UpdateToggle"
//   DUMainItem        a sticker or text box: loads its object template and hands a press to
//                     the sticker list, which places the object; no selection mark
//
// The lists live above this layer, so items reach them through the interfaces below.
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/ui/EventHandlers.h"
#include "items/DUItemBase.h"
#include "items/DUToggleCache.h"
#include "items/IDUSpriteScrollView.h"

class DUMainItem;

/// The main screen's background and frame lists, as their items and toggle caches see them.
class IDUMainBackGroundScrollView : public IDUSpriteScrollView {
 public:
  /// The key of the picture the screen shows now (the saved record's key).
  virtual std::string CurrentKey() const = 0;
};

/// The selection mark of a main-screen background or frame item: the same as DUToggleCache,
/// and it finds the background list, which knows the picture the screen shows.
class DUMainToggleCache : public DUToggleCache {
 public:
  IDUMainBackGroundScrollView* BackGroundList() const;
};

/// The main screen's sticker and text box lists.
class IScrollViewCreated {
 public:
  virtual ~IScrollViewCreated() = default;
  /// item was pressed; objectTemplate is its loaded object (null while still loading).
  virtual void OnClick(DUMainItem& item, const Engine::TemplatePtr& objectTemplate) = 0;
};

class DUBackGroundItem : public DUItemBase {
 public:
  /// Binds the view to entry itemIndex of the catalogue catalogueName: its first picture as it
  /// is, its key and lock, then the lock badge and the selection mark.
  void Bind(const Nimbra::Scriptables::DressUpItemPtr& item, int itemIndex, const std::string& catalogueName);
  void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, IDUSpriteScrollView* list) override;
  /// Selected while the screen shows this item's picture.
  void RefreshToggle() override;
  /// After an unlock: chooses the item unless the screen already shows it.
  void OnClick() override;

  /// True when the screen's background (frame) record key is this item's key.
  bool IsCurrent() const;
  DUMainToggleCache* MainToggle() const;
};

class DUBianKuangItem : public DUBackGroundItem {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool toggleRegistered_ = false;
};

class DUMainItem : public DUItemBase, public Engine::IPointerClickHandler {
 public:
  /// The loaded object template of the item (null until loaded).
  Engine::TemplatePtr objectTemplate;

  /// Binds the view to entry itemIndex of catalogueName and starts loading the object
  /// template keyed by the item's key.
  void Bind(const Nimbra::Scriptables::DressUpItemPtr& item, int itemIndex, const std::string& catalogueName);
  void Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, IDUSpriteScrollView* list) override;
  /// Sticker items carry no selection mark.
  void RefreshToggle() override {}
  /// After an unlock, or a press: click sound, then the list gets (item, template).
  void OnClick() override;
  /// A press that ended a drag of the list is not a choice.
  void OnPointerClick(Engine::PointerEventData& e) override;

  /// The sticker list this item sits in.
  IScrollViewCreated* List() const;

 private:
  int loadGeneration_ = 0;
};
