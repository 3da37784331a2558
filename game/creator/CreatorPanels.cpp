// The creator's pop-up panels: the eyebrow picker, the eyebrow swatches, the hair colour grid
// and the save question, all in the candy style of the kit.
#include <string>

#include "core/config/ContentAssets.h"
#include "core/localization/LocalizationEvent.h"
#include "creator/colors/DUColorPanel.h"
#include "creator/colors/HairColorPanel.h"
#include "creator/items/DUItems.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/creator/CreatorItemTemplates.h"
#include "game/creator/CreatorScreen.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/DUSelectPanel.h"
#include "widgets/panels/DUTipsPanel.h"

namespace Tinselle::CreatorScreen {
namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

/// A dimmed full-screen layer with a centred candy card of size; returns the card.
RectTransform* Popup(const std::string& name, Transform* canvas, Vector2 size, SceneObject** root) {
  RectTransform* layer = Kit::Backdrop(name, canvas);
  RectTransform* card = Kit::Node("Card", layer, {0.5f, 0.5f}, {0, 0}, size);
  Kit::PanelCard(card);
  *root = layer->GetSceneObject();
  return card;
}

/// A pill button whose label is ink on the pink (white would not read on it).
Button* InkPill(const std::string& name, RectTransform* card, Vector2 pos, Vector2 size, const std::string& key,
                bool on) {
  Button* pill = Kit::PillButton(name, card, {0.5f, 0}, pos, size, key, on);
  for (Text* t : pill->GetSceneObject()->GetComponentsInChildren<Text>(true)) t->SetColor(Kit::kInk);
  return pill;
}

/// A close button at the card's top-right corner that hides root.
void CloseButton(RectTransform* card, SceneObject* root) {
  Button* close = Kit::RoundButton("Close", card, {1, 1}, {20, 20}, "btn_close", Kit::kSmallButtonSize);
  close->onClick.AddListener(close, [r = Ref<SceneObject>(root)] {
    if (r) r->SetActive(false);
  });
}

/// One slider of the picker: the gradient, its candy rim and a round knob.
Slider* ColorSlider(const std::string& name, RectTransform* card, float y, UiImage** gradient) {
  RectTransform* rt = Kit::Node(name, card, {0.5f, 1}, {0, y}, {760, 120});
  Kit::Fillet(rt, Color::clear(), true);
  RectTransform* track = Kit::Fill("Track", rt, 14, 14, 32, 32);
  *gradient = track->GetSceneObject()->AddComponent<UiImage>();
  (*gradient)->SetRaycastTarget(false);
  Kit::Picture(Kit::Fill("Rim", rt, -4, -4, 26, 26), "ui/slider_frame");
  RectTransform* handleArea = Kit::Fill("Handle Area", rt, 30, 30);
  RectTransform* handle = Kit::Node("Handle", handleArea, {0.5f, 0.5f}, {0, 0}, {96, 0});
  Kit::Picture(handle, "ui/knob")->SetPreserveAspect(true);
  auto* slider = rt->GetSceneObject()->AddComponent<Slider>();
  slider->SetTransition(Selectable::Transition::None);
  slider->SetHandleRect(handle);
  return slider;
}

}  // namespace

SceneObject* BuildColorPicker(Transform* canvas) {
  SceneObject* root = nullptr;
  RectTransform* card = Popup("ColorPanel", canvas, {940, 1060}, &root);
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1}, {0, -50}, {760, 90}), "EyebrowColor", Kit::kHeadingSize);
  CloseButton(card, root);
  // The brows on a skin-coloured face, so the colour reads as it will on the character.
  RectTransform* face = Kit::Node("Preview", card, {0.5f, 1}, {0, -160}, {420, 300});
  Kit::Picture(face, "ui/item_tile");
  RectTransform* brows = Kit::Node("Eyebrow", face, {0.5f, 0.5f}, {0, 0}, {360, 260});
  auto* browImage = brows->GetSceneObject()->AddComponent<UiImage>();
  browImage->SetRaycastTarget(false);
  auto* panel = root->AddComponent<DUColorPanel>();
  panel->playerEyebrow = face->GetSceneObject();
  panel->eyebrow = browImage;
  // The title says what is coloured: the brows, or the piece of clothing of the open tab.
  if (Transform* title = card->GetTransform()->Find("Title"))
    if (auto* words = title->GetComponent<Corvane::LocalizationEvent>())
      panel->onOpened = [w = Ref<Corvane::LocalizationEvent>(words)](const std::string& type) {
        if (w) w->SetKey(type == DUColorPanel::kItemType ? "ItemColor" : "EyebrowColor");
      };
  UiImage* gh = nullptr;
  UiImage* gs = nullptr;
  UiImage* gv = nullptr;
  panel->HSlider = ColorSlider("Hue", card, -500, &gh);
  panel->SSlider = ColorSlider("Saturation", card, -640, &gs);
  panel->VSlider = ColorSlider("Value", card, -780, &gv);
  panel->sliderR = panel->HSlider;
  panel->sliderG = panel->SSlider;
  panel->sliderB = panel->VSlider;
  panel->colorSliderImages = {gh, gs, gv};
  Button* ok = InkPill("Confirm", card, {0, 50}, {420, 130}, "OK", true);
  ok->onClick.AddListener(panel, [p = Ref<DUColorPanel>(panel)] {
    if (p) p->Confirmation();
  });
  root->SetActive(false);
  return root;
}

SceneObject* BuildEyebrowSwatches(RectTransform* view, SceneObject* picker) {
  RectTransform* row = Kit::Node("EyebrowColors", view, {0.5f, 1}, {0, -18}, {1020, 130});
  auto* swatches = row->GetSceneObject()->AddComponent<DUColorsPanel>();
  swatches->colors = Nimbra::Scriptables::ContentAssets::LoadColors("EyebrowColors");
  swatches->colorPalette = picker;
  Button* open = Kit::RoundButton("Picker", row, {0, 0.5f}, {0, 0}, "btn_palette", 124);
  open->onClick.AddListener(swatches, [s = Ref<DUColorsPanel>(swatches)] {
    if (s) s->ButtonOpenColorPanel();
  });
  // "Reset colour", at the row's end: shown while the row colours a piece of clothing.
  Button* reset = Kit::RoundButton("ResetColor", row, {1, 0.5f}, {-70, 0}, "btn_reset", 124);
  reset->onClick.AddListener(swatches, [s = Ref<DUColorsPanel>(swatches)] {
    if (s) s->ResetItemColor();
  });
  swatches->resetButton = reset->GetSceneObject();
  // The presets scroll sideways between the picker and reset buttons.
  RectTransform* area = Kit::Node("Swatches", row, {0, 0.5f}, {140, 0}, {700, 130});
  area->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* content = SceneObject::CreateRect("Content", area)->GetRectTransform();
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  auto* layout = content->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  layout->SetSpacing(4);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildAlignment(TextAnchor::MiddleLeft);
  auto* fitter = content->GetSceneObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto* scroll = area->GetSceneObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetVertical(false);
  scroll->SetScrollSensitivity(60);
  auto* group = content->GetSceneObject()->AddComponent<ToggleGroup>();
  group->SetAllowSwitchOff(true);
  const int count = swatches->colors ? swatches->colors->Count() : 0;
  for (int i = 0; i < count; ++i) {
    RectTransform* sw = Kit::Node(std::to_string(i), content, {0, 0.5f}, {0, 0}, {124, 124});
    Kit::Fillet(sw, Color::clear(), true);  // the whole cell takes the tap, not only the disc
    UiImage* disc = Kit::Picture(Kit::Fill("Color", sw, 8, 8, 8, 8), "ui/swatch", true);
    disc->SetColor(swatches->colors->Get(i));
    Kit::Picture(Kit::Fill("Rim", sw, 8, 8, 8, 8), "ui/swatch_ring");
    RectTransform* on = Kit::Fill("Chosen", sw);
    Kit::Picture(Kit::Node("Check", on, {1, 1}, {0, 0}, {50, 50}), "ui/check");
    auto* toggle = sw->GetSceneObject()->AddComponent<Toggle>();
    toggle->SetTargetGraphic(disc);
    toggle->SetGroup(group);
    toggle->SetCheckGraphic(on->GetSceneObject()->GetComponentInChildren<UiImage>());
    sw->GetSceneObject()->AddComponent<TriggerEventParameter>()->id = i;
    sw->GetSceneObject()->AddComponent<DUTriggerEventButton>()->target = row->GetSceneObject();
  }
  row->GetSceneObject()->SetActive(false);
  return row->GetSceneObject();
}

SceneObject* BuildHairColorPanel(Transform* canvas, DUHairItem** header) {
  SceneObject* root = nullptr;
  RectTransform* card = Popup("HairColorPanel", canvas, {900, 1000}, &root);
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1}, {0, -50}, {700, 90}), "HairColor", Kit::kHeadingSize);
  CloseButton(card, root);
  // The style being coloured, in the colour it is worn; a tap puts that colour on again.
  SceneObject* style = Templates::Instantiate(kCreatorHairItemTemplate, card);
  RectTransform* styleRt = style->GetRectTransform();
  styleRt->SetAnchors({0.5f, 1}, {0.5f, 1});
  styleRt->SetPivot({0.5f, 1});
  styleRt->SetAnchoredPosition({0, -150});
  // Its colour button would open this very panel: the header has none.
  if (Transform* button = style->GetTransform()->Find("Colors")) DestroyImmediate(button->GetSceneObject());
  *header = style->GetComponent<DUHairItem>();
  (*header)->type = "hairLabel";

  // The grid: the cells' grandparent is the panel, which a chosen colour closes.
  RectTransform* grid = Kit::Node("Grid", root->GetTransform(), {0.5f, 0.5f}, {0, -160}, {660, 440});
  auto* layout = grid->GetSceneObject()->AddComponent<GridLayoutGroup>();
  layout->SetCellSize({150, 150});
  layout->SetSpacing({20, 30});
  layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout->SetConstraintCount(4);
  auto* group = grid->GetSceneObject()->AddComponent<ToggleGroup>();
  group->SetAllowSwitchOff(false);
  auto* panel = grid->GetSceneObject()->AddComponent<HairColorPanel>();
  for (int i = 0; i < kHairColorCells; ++i) {
    SceneObject* cell = Templates::Instantiate(kCreatorHairColorCellTemplate, grid);
    cell->SetName("Color" + std::to_string(i));
    cell->GetComponent<Toggle>()->SetGroup(group);
    panel->grids.emplace_back(cell->GetComponent<DUHairColorPanelItem>());
  }
  // The no-colour cell: on while the character wears another style; never seen.
  RectTransform* none = Kit::Node("NoColor", grid, {0, 0}, {0, 0}, {0, 0});
  none->GetSceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  none->GetSceneObject()->AddComponent<DUHairColorDefultItem>();
  auto* noneToggle = none->GetSceneObject()->AddComponent<Toggle>();
  noneToggle->SetGroup(group);
  panel->defultItem = noneToggle;
  root->SetActive(false);
  return root;
}

SceneObject* BuildQuestionPanel(Transform* canvas) {
  SceneObject* root = nullptr;
  RectTransform* card = Popup("SelectTipsPanel", canvas, {920, 720}, &root);
  RectTransform* iconRt = Kit::Node("Icon", card, {0.5f, 1}, {0, -60}, {180, 180});
  UiImage* icon = Kit::Picture(iconRt, "ui/btn_save");
  icon->SetPreserveAspect(true);
  Text* tips =
      Kit::LocalizedLabel(Kit::Node("Tips", card, {0.5f, 0.5f}, {0, 10}, {780, 220}), "BackSaveTips", Kit::kBodySize);
  Button* yes = InkPill("Confirm", card, {-210, 60}, {360, 130}, "Confirm", true);
  Button* no = InkPill("Cancel", card, {210, 60}, {360, 130}, "Cancel", false);
  auto* panel = root->AddComponent<DUSelectPanel>();
  panel->tips = tips;
  panel->icon = icon;
  panel->affirmBtn = yes;
  panel->cancelBtn = no;
  root->SetActive(false);
  return root;
}

SceneObject* BuildNoticePanel(Transform* canvas) {
  SceneObject* root = nullptr;
  RectTransform* card = Popup("NoticePanel", canvas, {920, 620}, &root);
  RectTransform* iconRt = Kit::Node("Icon", card, {0.5f, 1}, {0, -60}, {160, 160});
  UiImage* icon = Kit::Picture(iconRt, "ui/btn_save");
  icon->SetPreserveAspect(true);
  Text* tips =
      Kit::LocalizedLabel(Kit::Node("Tips", card, {0.5f, 0.5f}, {0, 0}, {780, 220}), "SaveFailedTips", Kit::kBodySize);
  Button* ok = InkPill("OK", card, {0, 60}, {360, 130}, "OK", true);
  auto* panel = root->AddComponent<DUTipsPanel>();
  panel->tips = tips;
  panel->icon = icon;
  ok->onClick.AddListener(ok, [p = Ref<DUTipsPanel>(panel)] {
    if (p) p->Close();
  });
  root->SetActive(false);
  return root;
}

}  // namespace Tinselle::CreatorScreen

namespace Tinselle::CreatorScreen {

void FlatPanelLetsTapsThrough::Awake() {
  if (!GetComponent<Engine::CanvasGroup>()) GetSceneObject()->AddComponent<Engine::CanvasGroup>();
  LateUpdate();
}

void FlatPanelLetsTapsThrough::LateUpdate() {
  auto* group = GetComponent<Engine::CanvasGroup>();
  if (!group) return;
  const Engine::Vector3 s = GetTransform()->LocalScale();
  const bool shown = s.x != 0.0f && s.y != 0.0f;
  group->SetBlocksRaycasts(shown);
  group->SetInteractable(shown);
  group->SetAlpha(shown ? 1.0f : 0.0f);
}

}  // namespace Tinselle::CreatorScreen
