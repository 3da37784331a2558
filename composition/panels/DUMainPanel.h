#pragma once
// DUMainPanel: the main screen's catalogue panel. It slides the panel, its category tabs, the
// show button and the active-toggle bar into view and out of it together; it holds the
// catalogues its lists show (copied on demand from the configured set); and it is the
// screen's reward controller: an item waiting for a rewarded video makes itself the caller.
#include <map>
#include <memory>
#include <string>

#include "ads/listeners/DUAdsController.h"
#include "core/config/ListAssets.h"
#include "core/config/ScriptableDictionaries.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "widgets/panels/PanelSlide.h"

class DUMainPanel : public DUAdsController {
 public:
  static constexpr float kViewShownY = 427.0f;
  static constexpr float kViewHiddenY = -154.0f;
  static constexpr float kToggleShownY = 578.0f;
  static constexpr float kToggleHiddenY = 0.0f;
  static constexpr float kShowBtnShownY = 722.0f;
  static constexpr float kShowBtnHiddenY = 151.0f;
  static constexpr float kActiveToggleShownY = 1056.0f;
  static constexpr float kActiveToggleHiddenY = 485.0f;

  /// The panel is in view (the scene starts with it out).
  bool isShow = true;
  Engine::Ref<Engine::RectTransform> view;
  Engine::Ref<Engine::RectTransform> toggle;
  /// The main screen's show button and active-toggle bar.
  Engine::Ref<Engine::RectTransform> showBtn;
  Engine::Ref<Engine::RectTransform> activeToggle;

  /// Every catalogue the screen may show, by category name.
  std::shared_ptr<Nimbra::Scriptables::ScriptableAssetDictionary> mainPanelItems;
  /// The catalogues copied so far, by category name.
  std::map<std::string, std::shared_ptr<Nimbra::Scriptables::DressUpItems>> data;

  const std::map<std::string, std::shared_ptr<Nimbra::Scriptables::DressUpItems>>& Data() const { return data; }
  /// Copies the catalogue dataName into data (none when it is missing or not a catalogue).
  void Merge(const std::string& dataName);
  /// Items in the catalogue dataName; -1 with the error "Dictionary no has  dataName:{0}".
  int GetDressUpItemsCount(const std::string& dataName) const;
  /// The copied catalogue dataName, or null.
  std::shared_ptr<Nimbra::Scriptables::DressUpItems> Items(const std::string& dataName) const;

  /// Slides everything into view (only while hidden).
  void Show();
  /// Slides everything out of view (only while shown).
  void Hide();

 private:
  PanelSlide slide_;
};
