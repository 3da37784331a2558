#pragma once
// DUSpriteScrollView: one category list of the creator. It sits on the list object next to the
// recycling ListView, merges its catalogue into the scene's catalogue registry, tells the list
// how many items there are, binds each recycled item object to its catalogue item, and turns
// the choice of an item into a change of the character (or, for a locked item, a request for
// a rewarded video). DUBodyColorsScrollView is the skin list: a body comes with its skin
// colour.
#include <memory>
#include <string>

#include "core/config/ScriptableDictionaries.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "items/IDUSpriteScrollView.h"
#include "model/character/CharacterSlots.h"
#include "widgets/IScrollView.h"

class DUAdsController;
class DUAdsLock;

class DUSpriteScrollView : public Engine::Behaviour, public Nimbra::UI::IScrollView, public IDUSpriteScrollView {
 public:
  static constexpr const char* kWatchVideoEvent = "Watchvideo_SecondPage";
  static constexpr const char* kWatchVideoPrefix = "WatchVideo_";

  /// Catalogue name ("EyebrowItems", ...).
  std::string dataName;
  PlayerEvent playerEvent = PlayerEvent::SetHair;
  /// The slot's label key ("eyebrowLabel", ...).
  std::string type;
  /// Label set when the chosen item is switched off.
  std::string defaultKey = "clothes0";
  /// Suffix of the video analytics event.
  std::string analyticsString;
  /// The item chosen last.
  Engine::Ref<DUAdsLock> currntItem;
  /// The creator's reward controller, handed down by the screen's builder.
  Engine::Ref<DUAdsController> rewards;

  /// Binds the item object target to catalogue index index.
  void FillItem(Engine::SceneObject* target, int index) override;
  std::string CatalogueName() const override { return dataName; }
  std::string SlotLabel() const override { return type; }
  void OnToggleTrue(DUAdsLock* item, int index) override;
  /// The slot goes back to defaultKey.
  void SetDefult() override;
  /// The same operation on every item under the list's content.
  void UpdateColor();
  void UpdateToggle();

  /// The list's content (the parent of the item objects).
  Engine::RectTransform* Content() const { return content_.Get(); }

 protected:
  /// Merges the catalogue and sets the list's item count.
  void Awake() override;
  /// Logs the video events, makes the item the waiting caller and asks for the video.
  void AskForVideo(DUAdsLock* item, bool resetInterstitial);

 private:
  Engine::Ref<Engine::RectTransform> content_;
};

class DUBodyColorsScrollView : public DUSpriteScrollView {
 public:
  /// Skin colour used for a body the colour table lacks.
  static constexpr Engine::Color kMissingSkin{1.0f, 0.832f, 0.8f, 1.0f};
  /// Body label → skin colour.
  std::shared_ptr<Nimbra::Scriptables::ScriptableColorDictionary> colors;

  void OnToggleTrue(DUAdsLock* item, int index) override;
  /// The skin colour that comes with a body label.
  Engine::Color SkinOf(const std::string& body) const;
};
