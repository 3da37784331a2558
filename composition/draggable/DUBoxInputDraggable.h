#pragma once
// DUBoxInputDraggable: a text box placed on the main screen. Besides what every box object
// does, a tap opens its text for editing (the keyboard comes up), and its colour button opens a
// palette whose entries recolour the text. An edit and a colour go through the PlacedObject
// (EditText, Recolour, then Commit), so they are saved at once ("Text", "Color", "Index" before
// the box keys); they push no undo record.
#include <vector>

#include "composition/draggable/DUBoxDraggable.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class DUBoxInputDraggable : public DUBoxDraggable, public IDUColorTouchable {
 public:
  DUBoxInputDraggable();

  static constexpr const char* kText = PlacedKeys::kText;
  static constexpr const char* kColor = PlacedKeys::kColor;
  static constexpr const char* kIndex = PlacedKeys::kIndex;

  /// World-space canvas that draws the text; canvas2 holds the colour palette.
  Engine::Ref<Engine::Canvas> canvas, canvas2;
  Engine::Ref<Engine::InputField> inputField;
  /// The colour button, with its pictures for the palette closed and open.
  Engine::Ref<Engine::SceneObject> colorTarget;
  Engine::SpritePtr deufltSprite, clickSprite;
  bool colorState = false;
  /// Selected palette entry.
  int index = 0;
  /// The palette's toggles by entry.
  std::vector<Engine::Ref<Engine::Toggle>> toggles;

  bool ColorState() const { return colorState; }
  /// Opens or closes the palette and refreshes the colour button.
  void SetColorState(bool open);
  /// Opens or closes the palette (the colour button's press).
  virtual void OnColorButtonClick(Nimbra::Inputs::TouchDatum& touchDatum) override;
  /// A palette entry was chosen: recolour, remember the entry, save.
  void ChangeColor(Engine::Color color, int id);
  /// A colour picked by its code: the palette entry of the same colour is ticked (index -1 and
  /// no tick when no entry has it), then as ChangeColor.
  void ChangeColorByCode(Engine::Color color);
  /// The text was edited: the edit is saved.
  void InputFieldSave();
  /// The text canvas takes the frame's sorting layer.
  void FixSortingLayer() override;

  void StartUp() override;
  void FixBox() override;
  void HideBox() override;
  void Click(Nimbra::Inputs::TouchDatum& touchDatum) override;
  /// Closes the palette, then begins the drag.
  void BeginDrag(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnAddButtonTouchDown(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnFlipButtonOouchDown(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnRotateButtonTouchDown() override;
  PlacedKind Kind() const override { return PlacedKind::TextBox; }

 protected:
  void CapturePayload(PlacedPayload& payload) const override;
  void ShowRecord(const PlacedRecordReading& reading) override;
  void SetButtonsActive(bool active) override;
  void CopyContentsTo(DUBoxDraggable& copy) const override;

 private:
  Engine::Text* TextGraphic() const;
  void CheckToggle(int entry);
  void AllowNoTick(bool allow);
};

/// Sits on the text input of a text box; tells the box whenever editing ends.
class ChangeInputField : public Engine::Behaviour {
 public:
  Engine::Ref<DUBoxInputDraggable> target;

 protected:
  void Start() override;
};

/// Sits on a palette toggle: the colour and entry id it stands for; only turning on counts.
class DUColorToggleEvent : public Engine::Behaviour {
 public:
  Engine::Color color;
  int id = 0;

 protected:
  void Start() override;
};
