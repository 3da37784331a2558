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

/// Where the panels' pieces go (design units).
struct Layout {
  // Measured from the card's top-right corner; both values are positive, so the button sits up and
  // right of that corner, overlapping the card's edge.
  Vector2 closeAt{20, 20};
  /// A picker slider: its size, the gradient's and the rim's insets, the knob.
  Vector2 sliderSize{760, 120};
  // Left, right, top, bottom. On a slider of 760 by 120 this leaves a gradient of 732 by 56, while
  // the cell around it still takes the drag.
  RectOffset trackInsets{14, 14, 32, 32};
  // The negative sides let the rim reach 4 units past the slider on the left and right, so it
  // frames the gradient from outside: 768 by 68 around 732 by 56.
  RectOffset rimInsets{-4, -4, 26, 26};
  // Cut from both ends of the slider to give the handle area, which is therefore 700 of the 760
  // units wide.
  float handleSide = 30;
  Vector2 handleSize{96, 0};
  /// The eyebrow picker.
  Vector2 pickerSize{940, 1060};
  // Shared by the eyebrow picker and the hair colour grid, so moving it shifts both titles.
  Vector2 titleAt{0, -50};
  Vector2 pickerTitleSize{760, 90};
  Vector2 previewAt{0, -160};
  Vector2 previewSize{420, 300};
  Vector2 browsSize{360, 260};
  // The three sliders stand 140 apart and are 120 tall, which leaves 20 units between neighbours.
  // Keep the step above the slider height, or their touch areas overlap.
  float hueY = -500;
  float saturationY = -640;
  float valueY = -780;
  Vector2 confirmAt{0, 50};
  Vector2 confirmSize{420, 130};
  /// The swatch row over the lists: the picker and reset buttons at its ends, the presets
  /// scrolling between them.
  Vector2 swatchRowAt{0, -18};
  Vector2 swatchRowSize{1020, 130};
  float resetX = -70;
  Vector2 swatchAreaAt{140, 0};
  // Starts 140 in, past the picker button, and ends at 840 of the row's 1020, leaving 180 for the
  // reset button. Five swatches fit whole (5 * 124 + 4 * 4 = 636) and part of a sixth shows,
  // hinting that the row scrolls.
  Vector2 swatchAreaSize{700, 130};
  float swatchGap = 4;
  float swatchSize = 124;
  // Shrinks the disc and its ring to 108 inside the 124-unit cell; the margin still belongs to the
  // tap area.
  float discInset = 8;
  Vector2 checkSize{50, 50};
  /// The hair colour grid.
  Vector2 hairPanelSize{900, 1000};
  Vector2 hairTitleSize{700, 90};
  float headerY = -150;
  Vector2 gridAt{0, -160};
  // The width is exactly four columns and three gaps: 4 * 150 + 3 * 20 = 660. Change it together
  // with cellSize, cellGap and gridColumns.
  Vector2 gridSize{660, 440};
  Vector2 cellSize{150, 150};
  Vector2 cellGap{20, 30};
  int gridColumns = 4;
  /// The question and the notice.
  Vector2 questionSize{920, 720};
  Vector2 noticeSize{920, 620};
  Vector2 iconAt{0, -60};
  Vector2 questionIconSize{180, 180};
  Vector2 noticeIconSize{160, 160};
  Vector2 questionTipsAt{0, 10};
  Vector2 tipsSize{780, 220};
  // With answers 360 wide, the pair spans -390 to -30 and 30 to 390, so a gap of 60 separates
  // them.
  Vector2 yesAt{-210, 60};
  Vector2 noAt{210, 60};
  Vector2 okAt{0, 60};
  Vector2 answerSize{360, 130};
};
constexpr Layout kLayout{};

/// A rectangle filling parent inside insets.
RectTransform* Inset(const std::string& name, Transform* parent, const RectOffset& o) {
  // The offsets are passed in the order left, right, top, bottom. A negative one makes the child
  // larger than its parent on that side.
  return Kit::Fill(name, parent, static_cast<float>(o.left), static_cast<float>(o.right), static_cast<float>(o.top),
                   static_cast<float>(o.bottom));
}

/// A dimmed full-screen layer with a centred candy card of size; returns the card.
RectTransform* Popup(const std::string& name, Transform* canvas, Vector2 size, SceneObject** root) {
  // The dimming layer is the root and the card its child, so switching the root off hides both at
  // once. Callers put their panel component on this root.
  RectTransform* layer = Kit::Backdrop(name, canvas);
  RectTransform* card = Kit::Node("Card", layer, {0.5f, 0.5f}, {0, 0}, size);
  Kit::PanelCard(card);
  *root = layer->GetSceneObject();
  return card;
}

/// A pill button whose label is ink on the pink (white would not read on it).
Button* InkPill(const std::string& name, RectTransform* card, Vector2 pos, Vector2 size, const std::string& key,
                bool on) {
  // Anchored to the middle of the card's bottom edge, so a positive y in pos lifts the pill into
  // the card.
  Button* pill = Kit::PillButton(name, card, {0.5f, 0}, pos, size, key, on);
  // Recolours the label after the kit has built it; passing true includes text objects that are
  // inactive at that moment.
  for (Text* t : pill->GetSceneObject()->GetComponentsInChildren<Text>(true)) t->SetColor(Kit::kInk);
  return pill;
}

/// A close button at the card's top-right corner that hides root.
void CloseButton(RectTransform* card, SceneObject* root) {
  Button* close = Kit::RoundButton("Close", card, {1, 1}, kLayout.closeAt, "btn_close", Kit::kSmallButtonSize);
  // Hides the panel instead of destroying it, so the same object can be opened again. The Ref is
  // tested first, as the root may be gone by the time of a tap.
  close->onClick.AddListener(close, [r = Ref<SceneObject>(root)] {
    if (r) r->SetActive(false);
  });
}

/// One slider of the picker: the gradient, its candy rim and a round knob.
Slider* ColorSlider(const std::string& name, RectTransform* card, float y, UiImage** gradient) {
  // The pieces are created from back to front: touch area, gradient, rim, knob. A later sibling
  // draws over an earlier one, so the knob stays on top of the rim.
  RectTransform* rt = Kit::Node(name, card, {0.5f, 1}, {0, y}, kLayout.sliderSize);
  // An invisible fill that catches touches over the full 120-unit height; the gradient itself has
  // raycasts switched off.
  Kit::Fillet(rt, Color::clear(), true);
  RectTransform* track = Inset("Track", rt, kLayout.trackInsets);
  *gradient = track->GetSceneObject()->AddComponent<UiImage>();
  (*gradient)->SetRaycastTarget(false);
  Kit::Picture(Inset("Rim", rt, kLayout.rimInsets), "ui/slider_frame");
  RectTransform* handleArea = Kit::Fill("Handle Area", rt, kLayout.handleSide, kLayout.handleSide);
  RectTransform* handle = Kit::Node("Handle", handleArea, {0.5f, 0.5f}, {0, 0}, kLayout.handleSize);
  Kit::Picture(handle, "ui/knob")->SetPreserveAspect(true);
  auto* slider = rt->GetSceneObject()->AddComponent<Slider>();
  // The slider has no state tint, so pressing it cannot shift the colours the user is judging.
  slider->SetTransition(Selectable::Transition::None);
  slider->SetHandleRect(handle);
  return slider;
}

}  // namespace

// Builds the picker hidden, with DUColorPanel on the root and the sliders, gradients and preview
// handed to it through its fields. The returned root is the kind of object BuildEyebrowSwatches
// takes as its picker.
SceneObject* BuildColorPicker(Transform* canvas) {
  SceneObject* root = nullptr;
  RectTransform* card = Popup("ColorPanel", canvas, kLayout.pickerSize, &root);
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1}, kLayout.titleAt, kLayout.pickerTitleSize), "EyebrowColor",
                      Kit::kHeadingSize);
  CloseButton(card, root);
  // The brows on a skin-coloured face, so the colour reads as it will on the character.
  RectTransform* face = Kit::Node("Preview", card, {0.5f, 1}, kLayout.previewAt, kLayout.previewSize);
  Kit::Picture(face, "ui/item_tile");
  RectTransform* brows = Kit::Node("Eyebrow", face, {0.5f, 0.5f}, {0, 0}, kLayout.browsSize);
  // Created without a picture or a colour; the panel receives this image as eyebrow and the face
  // behind it as playerEyebrow.
  auto* browImage = brows->GetSceneObject()->AddComponent<UiImage>();
  browImage->SetRaycastTarget(false);
  auto* panel = root->AddComponent<DUColorPanel>();
  panel->playerEyebrow = face->GetSceneObject();
  panel->eyebrow = browImage;
  // The title says what is coloured: the brows, or the piece of clothing of the open tab.
  if (Transform* title = card->GetTransform()->Find("Title"))
    if (auto* words = title->GetComponent<Corvane::LocalizationEvent>())
      panel->onOpened = [w = Ref<Corvane::LocalizationEvent>(words)](const std::string& type) {
        // Only kItemType selects the clothing title; any other type falls back to the eyebrow one.
        // The key is swapped rather than the text, so the title stays localized.
        if (w) w->SetKey(type == DUColorPanel::kItemType ? "ItemColor" : "EyebrowColor");
      };
  UiImage* gh = nullptr;
  UiImage* gs = nullptr;
  UiImage* gv = nullptr;
  panel->HSlider = ColorSlider("Hue", card, kLayout.hueY, &gh);
  panel->SSlider = ColorSlider("Saturation", card, kLayout.saturationY, &gs);
  panel->VSlider = ColorSlider("Value", card, kLayout.valueY, &gv);
  // A second set of names for the same three sliders: sliderR is the hue, sliderG the saturation
  // and sliderB the value. Replacing one slider means updating both of its fields.
  panel->sliderR = panel->HSlider;
  panel->sliderG = panel->SSlider;
  panel->sliderB = panel->VSlider;
  // Same order as the sliders: hue, saturation, value.
  panel->colorSliderImages = {gh, gs, gv};
  Button* ok = InkPill("Confirm", card, kLayout.confirmAt, kLayout.confirmSize, "OK", true);
  ok->onClick.AddListener(panel, [p = Ref<DUColorPanel>(panel)] {
    if (p) p->Confirmation();
  });
  root->SetActive(false);
  return root;
}

// Builds the row hidden in view, with DUColorsPanel on the row itself. Both end buttons call that
// component, and each preset cell carries its index in the colour list and points back at the row.
SceneObject* BuildEyebrowSwatches(RectTransform* view, SceneObject* picker) {
  RectTransform* row = Kit::Node("EyebrowColors", view, {0.5f, 1}, kLayout.swatchRowAt, kLayout.swatchRowSize);
  auto* swatches = row->GetSceneObject()->AddComponent<DUColorsPanel>();
  // May yield null; the count below then becomes 0 and the row keeps its two buttons but has no
  // presets.
  swatches->colors = Nimbra::Scriptables::ContentAssets::LoadColors("EyebrowColors");
  swatches->colorPalette = picker;
  Button* open = Kit::RoundButton("Picker", row, {0, 0.5f}, {0, 0}, "btn_palette", Kit::kSmallButtonSize);
  open->onClick.AddListener(swatches, [s = Ref<DUColorsPanel>(swatches)] {
    if (s) s->ButtonOpenColorPanel();
  });
  // "Reset colour", at the row's end: shown while the row colours a piece of clothing.
  Button* reset =
      Kit::RoundButton("ResetColor", row, {1, 0.5f}, {kLayout.resetX, 0}, "btn_reset", Kit::kSmallButtonSize);
  reset->onClick.AddListener(swatches, [s = Ref<DUColorsPanel>(swatches)] {
    if (s) s->ResetItemColor();
  });
  swatches->resetButton = reset->GetSceneObject();
  // The presets scroll sideways between the picker and reset buttons.
  RectTransform* area = Kit::Node("Swatches", row, {0, 0.5f}, kLayout.swatchAreaAt, kLayout.swatchAreaSize);
  area->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* content = SceneObject::CreateRect("Content", area)->GetRectTransform();
  // Anchor and pivot both sit at the left centre, so the content grows to the right as swatches
  // are added and the first one starts at the area's left edge.
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  auto* layout = content->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  layout->SetSpacing(kLayout.swatchGap);
  // Without this the layout would spread spare width among the swatches instead of keeping them a
  // fixed gap apart.
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildAlignment(TextAnchor::MiddleLeft);
  auto* fitter = content->GetSceneObject()->AddComponent<ContentSizeFitter>();
  // Gives the content the width of its swatches, which is what the scroll range is measured from.
  // Ten presets need 10 * 124 + 9 * 4 = 1276 units, 576 more than the area shows.
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto* scroll = area->GetSceneObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetVertical(false);
  scroll->SetScrollSensitivity(Kit::kGeometry.scrollSensitivity);
  auto* group = content->GetSceneObject()->AddComponent<ToggleGroup>();
  // No preset has to be on: a colour mixed in the picker need not match one of the swatches.
  group->SetAllowSwitchOff(true);
  const int count = swatches->colors ? swatches->colors->Count() : 0;
  const float inset = kLayout.discInset;
  // The index ties a cell together: for i = 3 the cell is named "3", shows colors->Get(3) and
  // carries id 3. Skipping or reordering cells must keep the colour and the id in step.
  for (int i = 0; i < count; ++i) {
    RectTransform* sw =
        Kit::Node(std::to_string(i), content, {0, 0.5f}, {0, 0}, {kLayout.swatchSize, kLayout.swatchSize});
    Kit::Fillet(sw, Color::clear(), true);  // the whole cell takes the tap, not only the disc
    UiImage* disc = Kit::Picture(Kit::Fill("Color", sw, inset, inset, inset, inset), "ui/swatch", true);
    disc->SetColor(swatches->colors->Get(i));
    Kit::Picture(Kit::Fill("Rim", sw, inset, inset, inset, inset), "ui/swatch_ring");
    RectTransform* on = Kit::Fill("Chosen", sw);
    Kit::Picture(Kit::Node("Check", on, {1, 1}, {0, 0}, kLayout.checkSize), "ui/check");
    auto* toggle = sw->GetSceneObject()->AddComponent<Toggle>();
    toggle->SetTargetGraphic(disc);
    toggle->SetGroup(group);
    // The search finds the check because it is the one picture built under "Chosen".
    toggle->SetCheckGraphic(on->GetSceneObject()->GetComponentInChildren<UiImage>());
    sw->GetSceneObject()->AddComponent<TriggerEventParameter>()->id = i;
    // The target is the row, the object that holds DUColorsPanel; the id next to it tells the
    // cells apart.
    sw->GetSceneObject()->AddComponent<DUTriggerEventButton>()->target = row->GetSceneObject();
  }
  row->GetSceneObject()->SetActive(false);
  return row->GetSceneObject();
}

// Builds the grid panel hidden and writes the header style to *header, which must not be null.
// RegisterCreatorItemTemplates must have run before, since the header and the cells are
// instantiated from its templates and used without a check.
SceneObject* BuildHairColorPanel(Transform* canvas, DUHairItem** header) {
  SceneObject* root = nullptr;
  RectTransform* card = Popup("HairColorPanel", canvas, kLayout.hairPanelSize, &root);
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1}, kLayout.titleAt, kLayout.hairTitleSize), "HairColor",
                      Kit::kHeadingSize);
  CloseButton(card, root);
  // The style being coloured, in the colour it is worn; a tap puts that colour on again.
  SceneObject* style = Templates::Instantiate(kCreatorHairItemTemplate, card);
  RectTransform* styleRt = style->GetRectTransform();
  // The template's root is placed anew here: anchor and pivot go to the top centre, so headerY
  // counts down from the card's top edge.
  styleRt->SetAnchors({0.5f, 1}, {0.5f, 1});
  styleRt->SetPivot({0.5f, 1});
  styleRt->SetAnchoredPosition({0, kLayout.headerY});
  // Its colour button would open this very panel: the header has none.
  if (Transform* button = style->GetTransform()->Find("Colors")) DestroyImmediate(button->GetSceneObject());
  *header = style->GetComponent<DUHairItem>();
  (*header)->type = "hairLabel";

  // The grid: the cells' grandparent is the panel, which a chosen colour closes.
  RectTransform* grid = Kit::Node("Grid", root->GetTransform(), {0.5f, 0.5f}, kLayout.gridAt, kLayout.gridSize);
  // The grid is a child of the root, not of the card, yet lands inside the card because both are
  // centred on the root. Being added after the card, it also draws over it.
  auto* layout = grid->GetSceneObject()->AddComponent<GridLayoutGroup>();
  layout->SetCellSize(kLayout.cellSize);
  layout->SetSpacing(kLayout.cellGap);
  layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout->SetConstraintCount(kLayout.gridColumns);
  auto* group = grid->GetSceneObject()->AddComponent<ToggleGroup>();
  // One toggle of the group stays on, so "no colour of this style is worn" needs a toggle of its
  // own, the no-colour cell built below.
  group->SetAllowSwitchOff(false);
  auto* panel = grid->GetSceneObject()->AddComponent<HairColorPanel>();
  // A fixed number of cells is created once, and grids keeps them in creation order, so the
  // position in grids matches the number in the cell's name.
  for (int i = 0; i < kHairColorCells; ++i) {
    SceneObject* cell = Templates::Instantiate(kCreatorHairColorCellTemplate, grid);
    cell->SetName("Color" + std::to_string(i));
    cell->GetComponent<Toggle>()->SetGroup(group);
    panel->grids.emplace_back(cell->GetComponent<DUHairColorPanelItem>());
  }
  // The no-colour cell: on while the character wears another style; never seen.
  RectTransform* none = Kit::Node("NoColor", grid, {0, 0}, {0, 0}, {0, 0});
  // Keeps the hidden cell out of the grid's arrangement; otherwise it would take up a slot among
  // the colours.
  none->GetSceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  none->GetSceneObject()->AddComponent<DUHairColorDefultItem>();
  auto* noneToggle = none->GetSceneObject()->AddComponent<Toggle>();
  // Sharing the group is what makes it work: switching this toggle on switches off whichever
  // colour was on.
  noneToggle->SetGroup(group);
  panel->defultItem = noneToggle;
  root->SetActive(false);
  return root;
}

// Builds the question hidden. The two answers get no listener here; they are handed to
// DUSelectPanel as affirmBtn and cancelBtn, along with the text and the icon.
SceneObject* BuildQuestionPanel(Transform* canvas) {
  SceneObject* root = nullptr;
  RectTransform* card = Popup("SelectTipsPanel", canvas, kLayout.questionSize, &root);
  RectTransform* iconRt = Kit::Node("Icon", card, {0.5f, 1}, kLayout.iconAt, kLayout.questionIconSize);
  UiImage* icon = Kit::Picture(iconRt, "ui/btn_save");
  icon->SetPreserveAspect(true);
  Text* tips = Kit::LocalizedLabel(Kit::Node("Tips", card, {0.5f, 0.5f}, kLayout.questionTipsAt, kLayout.tipsSize),
                                   "BackSaveTips", Kit::kBodySize);
  Button* yes = InkPill("Confirm", card, kLayout.yesAt, kLayout.answerSize, "Confirm", true);
  Button* no = InkPill("Cancel", card, kLayout.noAt, kLayout.answerSize, "Cancel", false);
  auto* panel = root->AddComponent<DUSelectPanel>();
  panel->tips = tips;
  panel->icon = icon;
  panel->affirmBtn = yes;
  panel->cancelBtn = no;
  root->SetActive(false);
  return root;
}

// Laid out like the question but with a single answer, which is wired here directly to
// DUTipsPanel::Close. The icon and the text are starting values that the panel can reach through
// its fields.
SceneObject* BuildNoticePanel(Transform* canvas) {
  SceneObject* root = nullptr;
  RectTransform* card = Popup("NoticePanel", canvas, kLayout.noticeSize, &root);
  RectTransform* iconRt = Kit::Node("Icon", card, {0.5f, 1}, kLayout.iconAt, kLayout.noticeIconSize);
  UiImage* icon = Kit::Picture(iconRt, "ui/btn_save");
  icon->SetPreserveAspect(true);
  Text* tips = Kit::LocalizedLabel(Kit::Node("Tips", card, {0.5f, 0.5f}, {0, 0}, kLayout.tipsSize), "SaveFailedTips",
                                   Kit::kBodySize);
  Button* ok = InkPill("OK", card, kLayout.okAt, kLayout.answerSize, "OK", true);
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

// Makes sure a CanvasGroup exists, then applies the state at once, so a panel that starts flat
// does not catch taps until its first LateUpdate.
void FlatPanelLetsTapsThrough::Awake() {
  if (!GetComponent<Engine::CanvasGroup>()) GetSceneObject()->AddComponent<Engine::CanvasGroup>();
  LateUpdate();
}

// Runs after the frame's ordinary updates, so it sees a scale they changed in the same frame.
void FlatPanelLetsTapsThrough::LateUpdate() {
  auto* group = GetComponent<Engine::CanvasGroup>();
  if (!group) return;
  const Engine::Vector3 s = GetTransform()->LocalScale();
  // Flat means exactly zero on x or y: a scale of (1, 0, 1) counts as hidden, while 0.01 on both
  // axes still counts as shown, so a panel shrinking away takes taps until it reaches zero. Only
  // this object's own scale is read, not that of its parents.
  const bool shown = s.x != 0.0f && s.y != 0.0f;
  group->SetBlocksRaycasts(shown);
  group->SetInteractable(shown);
  // Written on each LateUpdate, so a fade set on this same CanvasGroup by other code would be
  // overwritten with 1 or 0.
  group->SetAlpha(shown ? 1.0f : 0.0f);
}

}  // namespace Tinselle::CreatorScreen
