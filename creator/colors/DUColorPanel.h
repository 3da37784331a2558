#pragma once
// The creator's colour controls for the eyebrows: the picker panel (DUColorPanel, an HSV
// picker with a preview that applies its colour when confirmed), the row of preset swatches
// (DUColorsPanel), and the trigger components that wire a swatch toggle or a slider to a
// panel (IDUTriggerEvent with the TriggerEventParameter on the same object).
//
// The open category tab says what the panels colour: the session's selectType "eyebrow" (set by the
// eyebrow tab) or "hair"; or, where the screen hands the panels itemSlot, the piece of
// clothing or the accessory of the open tab (its colour is the worn item's, one per item).
// Hair colours are pictures.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ListAssets.h"
#include "creator/colors/HSVPicker.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "model/character/CharacterSlots.h"

/// Receives a trigger from a swatch toggle or a slider.
class TriggerEventParameter;
class IDUTriggerEvent {
 public:
  virtual ~IDUTriggerEvent() = default;
  virtual void TriggerEvent(TriggerEventParameter* parameter) = 0;
};

/// The number a trigger sends (the swatch index), on the trigger's object.
class TriggerEventParameter : public Engine::Behaviour {
 public:
  std::int32_t id = 0;
};

/// A toggle that, when it switches on, triggers its target with the parameter of its object.
class DUTriggerEventButton : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::SceneObject> target;

 protected:
  void Start() override;
};

/// A slider that triggers its target on every value change.
class DUTriggerEventSlider : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::SceneObject> target;

 protected:
  void Start() override;
};

/// The picker panel: shows the character's eyebrow colour on its sliders when it opens and
/// applies the picked colour (one undo step) when confirmed.
class DUColorPanel : public HSVPicker {
 public:
  static constexpr const char* kEyebrowType = "eyebrowColor";
  static constexpr const char* kItemType = "itemColor";
  /// The recolourable slot of the open tab, or none (set by the screen; empty: no item colours).
  std::function<std::optional<CharacterSlot>()> itemSlot;
  /// The slot the panel colours in item mode.
  std::optional<CharacterSlot> coloredSlot;
  /// Called with the panel's mode each time it opens (the screen retitles the panel).
  std::function<void(const std::string& type)> onOpened;
  /// The hair preview's parts (hair mode) and the eyebrow preview image (eyebrow mode).
  Engine::Ref<Engine::SpriteRenderer> frontHair;
  Engine::Ref<Engine::SpriteRenderer> backHair;
  Engine::Ref<Engine::UiImage> eyebrow;
  /// The sliders as the panel addresses them: hue / 360, saturation, value.
  Engine::Ref<Engine::Slider> sliderR;
  Engine::Ref<Engine::Slider> sliderG;
  Engine::Ref<Engine::Slider> sliderB;
  /// The two preview groups.
  Engine::Ref<Engine::SceneObject> playerHair;
  Engine::Ref<Engine::SceneObject> playerEyebrow;
  /// "eyebrowColor" once the panel has been opened for eyebrows.
  std::string type;

  /// The confirm button: click sound; in eyebrow mode the colour goes on the character
  /// (RevSetEyebrowColor), in item mode on the worn item (RevSetItemColor); "UpdateColor"; the
  /// panel hides.
  void Confirmation();

 protected:
  /// Takes the mode from the open tab and shows the character's colour on the sliders.
  void OnEnable() override;
  void RGBChanged() override;

 private:
  void TintPreview();
};

/// The row of preset eyebrow colours and the button that opens the picker.
class DUColorsPanel : public Engine::Behaviour, public IDUTriggerEvent {
 public:
  /// The preset colours (the "EyebrowColors" list).
  std::shared_ptr<Nimbra::Scriptables::Colors> colors;
  /// The presets as read when the panel was last enabled.
  std::vector<Engine::Color> colorList;
  /// The picker panel.
  Engine::Ref<Engine::SceneObject> colorPalette;
  /// The swatch pressed last.
  Engine::Ref<Engine::SceneObject> currentSwatch;
  /// The recolourable slot of the open tab, or none (set by the screen).
  std::function<std::optional<CharacterSlot>()> itemSlot;
  /// The "reset colour" button: shown while the row colours an item.
  Engine::Ref<Engine::SceneObject> resetButton;

  /// A swatch object, whose name is its index in decimal.
  void ButtonColor(Engine::SceneObject* swatch);
  void ButtonColor(int index);
  /// Marks the character changed and, in eyebrow mode, gives it the colour (undoable); in item
  /// mode the worn item takes it (undoable).
  void SetColor(Engine::Color color);
  /// "Reset colour": the worn item of the open tab goes back to its authored colours (undoable).
  void ResetItemColor();
  void ButtonOpenColorPanel();
  /// Hides the swatch row (its parent) and the picker.
  void Hide();
  /// Click sound, then the colour at the parameter's id.
  void TriggerEvent(TriggerEventParameter* parameter) override;

 protected:
  void OnEnable() override;
  /// Keeps the reset button to the tabs whose items take colours (the row is shared).
  void Update() override;
};
