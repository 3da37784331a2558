/*
 * Lets the player colour the eyebrows or the worn item of the open tab, by preset swatch or by
 * sliders. Toggles and sliders pass their parameter through Fire to a target's TriggerEvent; a
 * swatch's id then picks a colour that SetColor puts on the character at once. The picker instead
 * tints only its preview while the sliders move, and Confirmation applies the result. Both panels
 * read the mode from the session's selectType, where the eyebrow tab wins over an item slot, and
 * broadcast UpdateColor after a change.
 */
#include "creator/colors/DUColorPanel.h"

#include <charconv>

#include "core/app/Log.h"
#include "core/app/Session.h"
#include "creator/screen/CreatorCommon.h"
#include "creator/screen/SettingDataManager.h"
#include "engine/ui/Slider.h"
#include "model/character/ItemColors.h"

namespace {
constexpr const char* kEyebrowSelect = "eyebrow";

void Fire(const Engine::Ref<Engine::SceneObject>& target, Engine::SceneObject* self) {
  Engine::SceneObject* to = target.Get();
  if (!to) return;
  auto* receiver = to->GetComponent<IDUTriggerEvent>();
  if (!receiver) return;
  // The parameter is null when the sender has no TriggerEventParameter, so receivers must check
  // it.
  receiver->TriggerEvent(self->GetComponent<TriggerEventParameter>());
}
}  // namespace

void DUTriggerEventButton::Start() {
  if (auto* toggle = GetComponent<Engine::Toggle>()) {
    toggle->onValueChanged.AddListener(this, [this](bool on) {
      // A toggle also reports switching off, for instance when another in its group is chosen;
      // only the switch on may pick a colour.
      if (on) Fire(target, GetSceneObject());
    });
  }
}

void DUTriggerEventSlider::Start() {
  if (auto* slider = GetComponent<Engine::Slider>())
    slider->onValueChanged.AddListener(this, [this](float) { Fire(target, GetSceneObject()); });
}

// ---- picker panel ----

namespace {

/// The recolourable slot the screen names for the open tab, if any.
std::optional<CharacterSlot> OpenItemSlot(const std::function<std::optional<CharacterSlot>()>& itemSlot) {
  return itemSlot ? itemSlot() : std::nullopt;
}

/// The worn item of slot in its tintable pictures, the way a picked colour will show it.
Engine::SpritePtr TintablePicture(DUSelectPlayer& player, CharacterSlot slot) {
  // A slot without a part, a library or a category has no tintable picture; the null returned
  // makes the caller keep the preview's present sprite.
  Engine::SpriteResolver* part = player.PartOf(slot).Get();
  const Engine::SpriteLibraryAsset* library = part ? part->Library() : nullptr;
  const char* category = SlotInfo(slot).part.category;
  if (!library || !category) return nullptr;
  return library->GetSprite(TintCategory(category), player.look.Label(slot));
}

}  // namespace

void DUColorPanel::OnEnable() {
  DUSelectPlayer* player = Creator::Player();
  // The slot is fixed here for the whole opening, so Confirmation colours the slot whose item the
  // sliders started from.
  coloredSlot = Nimbra::Session::Current().selectType == kEyebrowSelect ? std::nullopt : OpenItemSlot(itemSlot);
  if (coloredSlot && player) {
    if (Engine::SceneObject* hair = playerHair.Get()) hair->SetActive(false);
    if (Engine::SceneObject* brow = playerEyebrow.Get()) brow->SetActive(true);
    type = kItemType;
    if (Engine::UiImage* preview = eyebrow.Get()) {
      if (Engine::SpritePtr sprite = TintablePicture(*player, *coloredSlot)) preview->SetSprite(sprite);
      preview->SetPreserveAspect(true);
    }
    // An untouched item starts the sliders on white: its tintable pictures show as authored
    // greys, and any hue then reads on them.
    AssignColor(player->look.ItemColor(*coloredSlot).value_or(Engine::Color::white()));
  } else if (Nimbra::Session::Current().selectType == kEyebrowSelect) {
    if (Engine::SceneObject* hair = playerHair.Get()) hair->SetActive(false);
    if (Engine::SceneObject* brow = playerEyebrow.Get()) brow->SetActive(true);
    type = kEyebrowType;
    // The eyebrow layer fills the whole character canvas; its catalogue picture shows the
    // same brows drawn for tinting, at a size that reads in the preview.
    if (Engine::UiImage* preview = eyebrow.Get(); preview && player) {
      // Two sources, in order: the catalogue picture whose key is the worn label, then the sprite
      // the eyebrow renderer shows now. With neither, the preview keeps its old sprite.
      Engine::SpritePtr sprite;
      if (PlayerCreatorScene* scene = PlayerCreatorScene::instance(); scene && scene->settingDataManager) {
        SettingDataManager* data = scene->settingDataManager.Get();
        const std::string worn = Creator::WornLabel(LabelKey(CharacterSlot::Eyebrow));
        if (Nimbra::Scriptables::DressUpItems* brows = data->Items("EyebrowItems")) {
          for (int i = 0; i < brows->Count(); ++i)
            if (brows->GetKey(i) == worn && brows->Get(i)) sprite = brows->Get(i)->GetSprite(0);
        }
      }
      if (!sprite) {
        if (Engine::SpriteResolver* part = player->PartOf(CharacterSlot::Eyebrow).Get())
          if (auto* r = part->GetComponent<Engine::SpriteRenderer>()) sprite = r->GetSprite();
      }
      if (sprite) preview->SetSprite(sprite);
      preview->SetPreserveAspect(true);
    }
  }
  if (type == kEyebrowType && player) AssignColor(player->eyebrowColor);
  float h = 0, s = 0, v = 0;
  // Hue comes in degrees and is scaled to a fraction for its slider: pure blue is hue 240,
  // saturation 1, value 1, so the hue slider goes to 240 / 360, about 0.67.
  RgbToHsv(CurrentColor(), h, s, v);
  // Set silently, since a notified change would be taken for the player's own and could rework the
  // colour from sliders only partly updated. Where sliderR, sliderG or sliderB is unset, the
  // picker's own HSlider, SSlider or VSlider is used.
  if (Engine::Slider* r = sliderR ? sliderR.Get() : HSlider.Get()) r->SetValueWithoutNotify(h / 360.0f);
  if (Engine::Slider* g = sliderG ? sliderG.Get() : SSlider.Get()) g->SetValueWithoutNotify(s);
  if (Engine::Slider* b = sliderB ? sliderB.Get() : VSlider.Get()) b->SetValueWithoutNotify(v);
  RefreshGradients();
  TintPreview();
  if (onOpened) onOpened(type);
}

void DUColorPanel::RGBChanged() { TintPreview(); }

void DUColorPanel::TintPreview() {
  if (type == kEyebrowType || type == kItemType) {
    if (Engine::UiImage* preview = eyebrow.Get()) preview->SetColor(CurrentColor());
    return;
  }
  if (Engine::SpriteRenderer* front = frontHair.Get()) front->SetColor(CurrentColor());
  if (Engine::SpriteRenderer* back = backHair.Get()) back->SetColor(CurrentColor());
}

void DUColorPanel::Confirmation() {
  PlaySoundEffect(SoundEffect::ColourChosen);
  if (type == kEyebrowType) {
    if (DUSelectPlayer* player = Creator::Player()) {
      // A confirmed new colour is a change like any other: leaving then offers to save it.
      const bool changed = DUSelectPlayer::ColorsDiffer(CurrentColor(), player->eyebrowColor);
      player->RevSetEyebrowColor(CurrentColor());
      if (changed)
        if (PlayerCreatorScene* scene = PlayerCreatorScene::instance()) scene->alterPlayer = true;
    }
  }
  if (type == kItemType && coloredSlot)
    if (DUSelectPlayer* player = Creator::Player()) player->RevSetItemColor(*coloredSlot, CurrentColor());
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
  GetSceneObject()->SetActive(false);
}

// ---- swatches ----

void DUColorsPanel::OnEnable() {
  colorList.clear();
  if (colors) colorList = colors->objects;
  Update();
}

void DUColorsPanel::Update() {
  // Checked on every update because the tab can change while the row stays open; SetActive is
  // called only when the state differs.
  if (Engine::SceneObject* reset = resetButton.Get()) {
    const bool item = Nimbra::Session::Current().selectType != kEyebrowSelect && OpenItemSlot(itemSlot).has_value();
    if (reset->ActiveSelf() != item) reset->SetActive(item);
  }
}

void DUColorsPanel::ResetItemColor() {
  Creator::PlayClick();
  const auto slot = Nimbra::Session::Current().selectType == kEyebrowSelect ? std::nullopt : OpenItemSlot(itemSlot);
  DUSelectPlayer* player = Creator::Player();
  if (!slot || !player) return;
  // An empty optional stands for no colour of its own, unlike white, which would be a stored tint.
  player->RevSetItemColor(*slot, std::nullopt);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
}

void DUColorsPanel::ButtonColor(Engine::SceneObject* swatch) {
  if (!swatch) return;
  const std::string& name = swatch->Name();
  int index = -1;
  auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name must be a number: "12" gives 12, while "12a" parses as 12 but stops before the
  // end and is refused, as is an empty name.
  if (ec != std::errc() || ptr != name.data() + name.size()) {
    Nimbra::Log::WarningFormat("DUColorsPanel: swatch {0} is not named by its index", name);
    return;
  }
  currentSwatch = swatch;
  ButtonColor(index);
}

void DUColorsPanel::ButtonColor(int index) {
  // With 8 presets, indexes 0 to 7 pass; -1 and 8 are logged and no colour is set. The list is the
  // copy OnEnable took, so later edits to colors show only when the panel is next enabled.
  if (index < 0 || index >= static_cast<int>(colorList.size())) {
    Nimbra::Log::WarningFormat("DUColorsPanel: no preset colour {0}", index);
    return;
  }
  SetColor(colorList[static_cast<size_t>(index)]);
}

void DUColorsPanel::SetColor(Engine::Color color) {
  if (PlayerCreatorScene* scene = PlayerCreatorScene::instance()) scene->alterPlayer = true;
  if (Nimbra::Session::Current().selectType == kEyebrowSelect) {
    if (DUSelectPlayer* player = Creator::Player()) player->RevSetEyebrowColor(color);
    // The eyebrow tiles show the brows in the character's colour.
    Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
  } else if (const auto slot = OpenItemSlot(itemSlot)) {
    if (DUSelectPlayer* player = Creator::Player()) player->RevSetItemColor(*slot, color);
    Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
  }
}

void DUColorsPanel::ButtonOpenColorPanel() {
  Creator::PlayClick();
  if (Engine::SceneObject* picker = colorPalette.Get()) picker->SetActive(true);
}

void DUColorsPanel::Hide() {
  if (Engine::Transform* parent = GetTransform()->Parent()) parent->GetSceneObject()->SetActive(false);
  if (Engine::SceneObject* picker = colorPalette.Get()) picker->SetActive(false);
}

void DUColorsPanel::TriggerEvent(TriggerEventParameter* parameter) {
  PlaySoundEffect(SoundEffect::ColourChosen);
  // A trigger without a parameter makes only the sound.
  if (parameter) ButtonColor(parameter->id);
}
