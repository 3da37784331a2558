/*
 * Adds an editable text and a colour palette to the placed box. Text and colour changes go through
 * Placed(), whose textEdited and recoloured events update the field, the text graphic and index; a
 * Commit then stores them. The palette's swatches, index and the text colour must agree, so code
 * that sets swatches does it without notification, and only a swatch reporting that it was
 * switched on recolours the text. Overrides of the base box run its version as well wherever it
 * does the real work, and close the palette when the box is hidden, dragged or worked on through
 * its buttons.
 */
#include "composition/draggable/DUBoxInputDraggable.h"

#include <algorithm>

#include "composition/buttons/ObjectButtons.h"
#include "composition/main/MainScene.h"
#include "core/app/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "save/DUSerialization.h"

DUBoxInputDraggable::DUBoxInputDraggable() {
  Placed().textEdited.AddListener([this](const std::string& text) {
    // Without notification, so that showing the record's text does not come back from the field as
    // a new edit.
    if (inputField) inputField->SetTextWithoutNotify(text);
  });
  Placed().recoloured.AddListener([this](Engine::Color color, int entry) {
    if (entry >= 0) AllowNoTick(false);  // a swatch is on again: a tap on it keeps it on
    if (Engine::Text* t = TextGraphic()) t->SetColor(color);
    index = entry;
  });
}

Engine::Text* DUBoxInputDraggable::TextGraphic() const { return inputField ? inputField->TextComponent() : nullptr; }

void DUBoxInputDraggable::StartUp() {
  DUBoxDraggable::StartUp();
  if (canvas) canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
  if (canvas2) {
    canvas2->SetRenderMode(Engine::RenderMode::WorldSpace);
    canvas2->SetEnabled(false);
  }
  if (!colorTarget)
    if (Engine::Transform* t = GetTransform()->FindDeep("ColorButton")) colorTarget = t->GetSceneObject();
  if (!colorTarget) Nimbra::Log::Error("colorTarget is NUll");
  // The base start-up already hid the buttons, but colorTarget may not have been found by then, so
  // it is switched off here.
  if (colorTarget) colorTarget->SetActive(false);
  // Last, so that the swatch ticked matches the index the base start-up may have loaded.
  CheckToggle(index);
}

// Ticks the swatch at position entry and clears the others. With four swatches, 2 ticks the third,
// -1 clears them all, and 4 is out of range and leaves the palette as it is.
void DUBoxInputDraggable::CheckToggle(int entry) {
  if (entry >= static_cast<int>(toggles.size())) return;
  // A colour of no entry (typed as a code) ticks none: only then may the palette have no
  // swatch on (else its group would tick the first one again, and recolour the text with it).
  AllowNoTick(entry < 0);
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
    if (toggles[static_cast<size_t>(i)]) toggles[static_cast<size_t>(i)]->SetIsOnWithoutNotify(i == entry);
}

void DUBoxInputDraggable::SetButtonsActive(bool active) {
  DUBoxDraggable::SetButtonsActive(active);
  if (colorTarget) colorTarget->SetActive(active);
}

void DUBoxInputDraggable::HideBox() {
  SetColorState(false);
  DUBoxDraggable::HideBox();
  if (inputField && inputField->IsFocused()) inputField->DeactivateInputField();
}

void DUBoxInputDraggable::FixBox() {
  // The base layout has to come first: it fills boundPos, from which the colour button and the
  // palette take their places.
  DUBoxDraggable::FixBox();
  if (colorTarget) colorTarget->GetTransform()->SetLocalPosition({boundPos[2].x, boundPos[2].y, 0});
  if (canvas2 && child) {
    // The palette floats just above the frame, kept on the screen sideways.
    float x = 0;
    if (auto* rt = canvas2->GetRectTransform()) {
      const float halfWidth = rt->SizeDelta().x * rt->LocalScale().x * 0.5f;
      const Engine::Rect view = MainScene::PictureRect();
      const float rootX = GetTransform()->Position().x;
      // Keeps the palette's centre half its width inside the view. In a view from -5 to 5 with a
      // half width of 2, the centre may lie between -3 and 3, so a box at 4 gets a local x of -1.
      // A palette wider than the view stays centred on the box, since the clamp would have its
      // bounds reversed.
      if (view.width > 2 * halfWidth) {
        const float lo = view.xMin() + halfWidth, hi = view.xMax() - halfWidth;
        x = std::clamp(rootX, lo, hi) - rootX;
      }
    }
    canvas2->GetTransform()->SetLocalPosition({x, boundPos[0].y + 1.35f, -0.0002f});
  }
}

void DUBoxInputDraggable::SetColorState(bool open) {
  colorState = open;
  if (canvas2) canvas2->SetEnabled(open);
  if (colorTarget)
    if (auto* r = colorTarget->GetComponent<Engine::SpriteRenderer>()) {
      const Engine::SpritePtr& s = open ? clickSprite : deufltSprite;
      // With no sprite set for this state the button keeps the picture it has.
      if (s) r->SetSprite(s);
    }
}

void DUBoxInputDraggable::OnColorButtonClick(Nimbra::Inputs::TouchDatum&) { SetColorState(!colorState); }

void DUBoxInputDraggable::AllowNoTick(bool allow) {
  for (const Engine::Ref<Engine::Toggle>& t : toggles)
    if (Engine::ToggleGroup* group = t ? t->Group() : nullptr) group->SetAllowSwitchOff(allow);
}

void DUBoxInputDraggable::ChangeColor(Engine::Color color, int id) {
  // The recoloured listener sets the text colour and index during this call, so the Commit that
  // follows stores the new values.
  Placed().Recolour(color, id);
  Placed().Commit();
}

void DUBoxInputDraggable::ChangeColorByCode(Engine::Color color) {
  int id = -1;
  // Compared as Color32, with eight bits a channel, so tiny float differences between a typed code
  // and a swatch do not prevent a match.
  const Engine::Color32 wanted = Engine::Color32::From(color);
  for (const Engine::Ref<Engine::Toggle>& t : toggles)
    if (auto* event = t ? t->GetComponent<DUColorToggleEvent>() : nullptr)
      if (Engine::Color32::From(event->color) == wanted) {
        // The id is passed to CheckToggle as a position in toggles, so a swatch's id has to equal
        // its place in that list. The first match wins; without one the id stays -1.
        id = event->id;
        break;
      }
  CheckToggle(id);
  ChangeColor(color, id);
}

void DUBoxInputDraggable::InputFieldSave() {
  if (inputField) Placed().EditText(inputField->GetText());
  Placed().Commit();
}

void DUBoxInputDraggable::FixSortingLayer() {
  // The canvas has a sorting layer of its own, so it takes over the frame's name whenever a drag
  // changes it.
  if (canvas && spriteRenderer) canvas->SetSortingLayerName(spriteRenderer->SortingLayerName());
}

void DUBoxInputDraggable::Click(Nimbra::Inputs::TouchDatum& touchDatum) {
  DUBoxDraggable::Click(touchDatum);
  // TouchUp calls Click only when no drag or pinch took place, so moving a text box does not open
  // its text for editing.
  if (inputField) inputField->ActivateInputField();
}

void DUBoxInputDraggable::BeginDrag(Nimbra::Inputs::TouchDatum& touchDatum) {
  SetColorState(false);  // the palette does not follow a drag about
  DUBoxDraggable::BeginDrag(touchDatum);
}

void DUBoxInputDraggable::OnAddButtonTouchDown(Nimbra::Inputs::TouchDatum&) { SetColorState(false); }
void DUBoxInputDraggable::OnFlipButtonOouchDown(Nimbra::Inputs::TouchDatum&) { SetColorState(false); }
void DUBoxInputDraggable::OnRotateButtonTouchDown() {
  DUBoxDraggable::OnRotateButtonTouchDown();
  SetColorState(false);
}

// The payload is read from what is shown: a box without an input field gives an empty text and
// black.
void DUBoxInputDraggable::CapturePayload(PlacedPayload& payload) const {
  payload.text = inputField ? inputField->GetText() : std::string();
  const Engine::Text* t = TextGraphic();
  payload.color = t ? t->GetColor() : Engine::Color::black();
  payload.index = index;
}

void DUBoxInputDraggable::ShowRecord(const PlacedRecordReading& reading) {
  DUBoxDraggable::ShowRecord(reading);
  const PlacedPayload& payload = reading.placed.payload;
  if (inputField) inputField->SetTextWithoutNotify(payload.text);
  // A record that lacks a colour or an index leaves the present one in place, while the text is
  // set in either case.
  if (!reading.Lacks(kColor))
    if (Engine::Text* t = TextGraphic()) t->SetColor(payload.color);
  if (!reading.Lacks(kIndex)) {
    index = payload.index;
    CheckToggle(index);
  }
}

void DUBoxInputDraggable::CopyContentsTo(DUBoxDraggable& copy) const {
  auto* box = dynamic_cast<DUBoxInputDraggable*>(&copy);
  if (!box) return;
  // Only the number is copied; the copy's own StartUp ticks the matching swatch through
  // CheckToggle.
  box->index = index;
  if (box->inputField && inputField) box->inputField->SetTextWithoutNotify(inputField->GetText());
  if (Engine::Text* mine = TextGraphic())
    if (Engine::Text* theirs = box->TextGraphic()) theirs->SetColor(mine->GetColor());
}

void ChangeInputField::Start() {
  if (!target) target = GetComponentInParent<DUBoxInputDraggable>(true);
  if (auto* field = GetComponent<Engine::InputField>())
    field->onEndEdit.AddListener(this, [this](std::string) {
      // Looked up when editing ends, because the box may be gone by then.
      if (DUBoxInputDraggable* box = target.Get()) box->InputFieldSave();
    });
}

void DUColorToggleEvent::Start() {
  auto* toggle = GetComponent<Engine::Toggle>();
  if (!toggle) return;
  toggle->onValueChanged.AddListener(this, [this](bool on) {
    // Choosing another swatch in a group also switches the former one off; reacting to that as
    // well would apply the old colour again.
    if (!on) return;
    if (auto* box = GetComponentInParent<DUBoxInputDraggable>(true)) box->ChangeColor(color, id);
  });
}
