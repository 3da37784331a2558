/*
 * Builds the settings panel and the rating prompt in code and registers both as object templates.
 * Each builder puts a full-screen canvas on the root, adds the component that holds the panel's
 * behaviour, then creates the widgets and hands them or their clicks to that component.
 * Registration has to come before the matching Create function, which instantiates by name and
 * returns the panel inactive, so the caller decides when it shows.
 */
#include "game/shared/SettingPanelTemplate.h"

#include <memory>

#include "core/localization/Localization.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "navigation/AppSettings.h"
#include "navigation/settings/DURRatePanel.h"
#include "navigation/settings/DUSettingPanel.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/BackAction.h"

namespace Tinselle {
namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;
using Engine::SystemLanguage;

// Lower than the loading panel's 1000, so a change of screen covers a settings or rating panel
// that is still open.
constexpr int kPanelOrder = 600;

// The languages the table has, in the order the drop-down lists them.
constexpr SystemLanguage kLanguages[] = {SystemLanguage::English, SystemLanguage::ChineseSimplified,
                                         SystemLanguage::Spanish, SystemLanguage::Japanese, SystemLanguage::French};
// Runs parallel to kLanguages: index 3 is Japanese in both. A new language goes in at the same
// place in each, or the list shows one name and stands for another.
constexpr const char* kLanguageNameKeys[] = {"LanguageEnglish", "LanguageChineseSimplified", "LanguageSpanish",
                                             "LanguageJapanese", "LanguageFrench"};

/// The switch slides: "ToggleOn" shows the on look, "ToggleOff" the off look.
AnimationClipPtr SwitchClip(const char* name, bool toOn) {
  // Cross-fades by size over 0.15 seconds. With toOn true, SwitchOn grows from 0 to 1 while
  // SwitchOff shrinks from 1 to 0; with false the two swap roles. The curve paths are the names of
  // the child objects made in Switch, so renaming those children there means renaming them here.
  auto clip = std::make_shared<AnimationClip>(name);
  const float from = toOn ? 0.0f : 1.0f, to = toOn ? 1.0f : 0.0f;
  for (const char* axis : {"localScale.x", "localScale.y"}) {
    clip->SetCurve("SwitchOn", axis, AnimationCurve::Polyline({{0.0f, from}, {0.15f, to}}));
    clip->SetCurve("SwitchOff", axis, AnimationCurve::Polyline({{0.0f, to}, {0.15f, from}}));
  }
  return clip;
}

/// Where the panels' pieces go (design units).
struct Layout {
  /// A row of the settings: its size, the name beside the picture, the switch on the right.
  Vector2 rowSize{800, 170};
  Vector2 rowLabelAt{150, 0};
  Vector2 rowLabelSize{360, 120};
  Vector2 switchSize{214, 120};
  Vector2 linkSize{640, 130};
  Vector2 settingsSize{920, 1280};
  Vector2 settingsTitleAt{0, -60};
  Vector2 settingsTitleSize{600, 120};
  Vector2 closeAt{30, 30};
  /// The rows from the card's top, the links from its bottom.
  float soundY = -220;
  // Rows are 170 high and placed 190 apart, which leaves 20 units between neighbours.
  float musicY = -410;
  float languageY = -600;
  float termsY = 330;
  float privacyY = 170;
  /// The language drop-down and its list.
  Vector2 dropdownSize{380, 130};
  float captionLeft = 30;
  float captionRight = 100;
  float captionEdge = 8;
  float dropdownItemHeight = 120;
  /// The rating prompt.
  Vector2 ratingSize{920, 900};
  // A positive y from the card's top edge, so the badge sticks out above the card.
  Vector2 badgeAt{0, 90};
  Vector2 badgeSize{200, 200};
  Vector2 rateTitleAt{0, -140};
  Vector2 rateTitleSize{820, 110};
  Vector2 rateTipsAt{0, -260};
  Vector2 rateTipsSize{800, 140};
  Vector2 starsAt{0, -20};
  Vector2 starsSize{800, 150};
  int starCount = 5;
  float starStep = 150;
  Vector2 starSize{140, 140};
  Vector2 rateAt{0, 190};
  Vector2 rateSize{560, 140};
  Vector2 laterAt{0, 40};
  Vector2 laterSize{400, 120};
};
constexpr Layout kLayout{};

// Gives the panel a canvas of its own, with its own sorting order. The root needs a RectTransform,
// because the builders hang the backdrop on the returned one.
RectTransform* FullScreenRoot(SceneObject& root) {
  root.AddComponent<Canvas>()->SetSortingOrder(kPanelOrder);
  root.AddComponent<CanvasScaler>();
  return root.GetRectTransform();
}

// A row of the panel: the round picture, the name and, on the right, room for a control.
RectTransform* Row(const std::string& name, RectTransform* card, float y, const std::string& icon,
                   const std::string& key) {
  RectTransform* row = Kit::Node(name, card, {0.5f, 1.0f}, {0, y}, kLayout.rowSize);
  // Callers pass the bare picture name; the folder is added here, so "btn_sound" becomes
  // "ui/btn_sound".
  Kit::Picture(Kit::Node("Icon", row, {0, 0.5f}, {0, 0}, {Kit::kSmallButtonSize, Kit::kSmallButtonSize}), "ui/" + icon)
      ->SetPreserveAspect(true);
  Kit::LocalizedLabel(Kit::Node("Label", row, {0, 0.5f}, kLayout.rowLabelAt, kLayout.rowLabelSize), key, Kit::kBodySize,
                      Kit::kInk, TextAnchor::MiddleLeft);
  return row;
}

// A switch: "On" = the player muted it, shown with the off look (the clips do the showing).
Toggle* Switch(RectTransform* row) {
  RectTransform* rt = Kit::Node("Switch", row, {1, 0.5f}, {0, 0}, kLayout.switchSize);
  // Fully transparent, but it takes the taps. The two pictures cannot do that job reliably, as the
  // clips shrink one of them to nothing; this area keeps its size in either state.
  auto* hit = Kit::Fillet(rt, {1, 1, 1, 0}, true);
  Kit::Picture(Kit::Fill("SwitchOn", rt), "ui/switch_on");
  Kit::Picture(Kit::Fill("SwitchOff", rt), "ui/switch_off");
  auto* toggle = rt->GetSceneObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(hit);
  auto* animation = rt->GetSceneObject()->AddComponent<Animation>();
  // Neither clip may start by itself, since the right one depends on the stored mute state. They
  // are added under DUSettingPanel's own clip names, so the panel can play them by name.
  animation->SetPlayAutomatically(false);
  animation->AddClip(SwitchClip(DUSettingPanel::kToggleOnClip, true));
  animation->AddClip(SwitchClip(DUSettingPanel::kToggleOffClip, false));
  return toggle;
}

Button* LinkButton(const std::string& name, RectTransform* card, float y, const std::string& key) {
  return Kit::PillButton(name, card, {0.5f, 0.0f}, {0, y}, kLayout.linkSize, key, false);
}

void BuildSettingPanel(SceneObject& root) {
  RectTransform* screen = FullScreenRoot(root);
  // Added before the widgets because the close handlers below capture it. Backdrop, close button
  // and back action all go through the same Close().
  auto* panel = root.AddComponent<DUSettingPanel>();
  RectTransform* dim = Kit::Backdrop("Dim", screen, [panel] { panel->Close(); });
  RectTransform* card = Kit::Node("Card", dim, {0.5f, 0.5f}, {0, 0}, kLayout.settingsSize);
  Kit::PanelCard(card);

  // The heading is also the hidden debug switch (eleven taps turn logging on).
  RectTransform* title = Kit::Node("Title", card, {0.5f, 1.0f}, kLayout.settingsTitleAt, kLayout.settingsTitleSize);
  Kit::LocalizedLabel(title, "Settings", Kit::kTitleSize);
  // An invisible area that gives the heading's button something to be tapped on without changing
  // how the heading looks.
  auto* titleHit = Kit::Fillet(title, {1, 1, 1, 0}, true);
  title->GetSceneObject()->AddComponent<Button>()->SetTargetGraphic(titleHit);
  title->GetSceneObject()->AddComponent<DebugButton>();

  Button* close = Kit::RoundButton("Close", card, {1, 1}, kLayout.closeAt, "btn_close", Kit::kSmallButtonSize);
  close->onClick.AddListener(panel, [panel] { panel->Close(); });
  root.AddComponent<Nimbra::BackAction>()->action = [panel] { panel->Close(); };

  panel->soundToggle = Switch(Row("Sound", card, kLayout.soundY, "btn_sound", "Sound"));
  panel->musicToggle = Switch(Row("Music", card, kLayout.musicY, "btn_music", "Music"));

  RectTransform* language = Row("Language", card, kLayout.languageY, "btn_settings", "Language");
  RectTransform* box = Kit::Node("Dropdown", language, {1, 0.5f}, {0, 0}, kLayout.dropdownSize);
  UiImage* boxImage = Kit::Picture(box, "ui/dropdown", true);
  auto* dropdown = box->GetSceneObject()->AddComponent<Dropdown>();
  dropdown->SetTargetGraphic(boxImage);
  dropdown->SetCaptionText(Kit::Label(
      Kit::Fill("Caption", box, kLayout.captionLeft, kLayout.captionRight, kLayout.captionEdge, kLayout.captionEdge),
      "", Kit::kSmallSize));
  // A reference, not a copy: the assignments below change the drop-down's own style.
  Dropdown::ListStyle& style = dropdown->Style();
  style.itemHeight = kLayout.dropdownItemHeight;
  style.fontSize = Kit::kSmallSize;
  style.itemText = Kit::kInk;
  style.selectedItem = {1.0f, 0.90f, 0.94f, 1};
  style.checkColor = Kit::kRose;
  style.shade = Kit::kDim;
  // Loaded straight from Resources, so the path starts at "art/", unlike the "ui/" names given to
  // Kit::Picture.
  style.backgroundSprite = Resources::LoadSprite("art/ui/panel");
  style.checkSprite = Resources::LoadSprite("art/ui/check");
  auto localization = Corvane::Localization::Default();
  std::vector<std::string> names;
  // A name missing from the table is replaced by its key, for example "LanguageFrench", rather
  // than left out. That keeps one option per language, so the options stay in step with
  // kLanguages.
  for (const char* key : kLanguageNameKeys) {
    std::string text;
    names.push_back(localization->GetLocalizedString(key, text) ? text : key);
  }
  dropdown->AddOptions(names);
  panel->dropdown = dropdown;
  panel->localization = localization;
  // Same order as the options added above, so the index of a chosen option is also the index of
  // its language.
  panel->languages.assign(std::begin(kLanguages), std::end(kLanguages));

  panel->termBut = LinkButton("Terms", card, kLayout.termsY, "TermsOfService");
  panel->privacyBut = LinkButton("Privacy", card, kLayout.privacyY, "PrivacyPolicy");
  panel->termAndroidURL = Nimbra::Navigation::Setting("termsOfServiceUrl");
  panel->privacyButAndroidURL = Nimbra::Navigation::Setting("privacyPolicyUrl");
}

void BuildRatingPanel(SceneObject& root) {
  RectTransform* screen = FullScreenRoot(root);
  auto* panel = root.AddComponent<DURRatePanel>();
  // Made without a tap handler at first; SetDismiss adds it at the end, once hide exists.
  RectTransform* dim = Kit::Backdrop("Dim", screen);
  RectTransform* card = Kit::Node("Card", dim, {0.5f, 0.5f}, {0, 0}, kLayout.ratingSize);
  Kit::PanelCard(card);
  Kit::Picture(Kit::Node("Badge", card, {0.5f, 1.0f}, kLayout.badgeAt, kLayout.badgeSize), "ui/btn_star")
      ->SetPreserveAspect(true);
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1.0f}, kLayout.rateTitleAt, kLayout.rateTitleSize), "RateTitle",
                      Kit::kHeadingSize);
  Kit::LocalizedLabel(Kit::Node("Tips", card, {0.5f, 1.0f}, kLayout.rateTipsAt, kLayout.rateTipsSize), "RateTips",
                      Kit::kBodySize);

  RectTransform* stars = Kit::Node("Stars", card, {0.5f, 0.5f}, kLayout.starsAt, kLayout.starsSize);
  for (int i = 0; i < kLayout.starCount; ++i) {
    // Places the stars around the middle: with 5 of them, i - 2 runs from -2 to 2, so x goes from
    // -300 to 300 in steps of 150. The division is a whole-number one, so only an odd count is
    // centred; 4 stars would run from -300 to 150.
    RectTransform* slot = Kit::Node("Star" + std::to_string(i), stars, {0.5f, 0.5f},
                                    {(i - kLayout.starCount / 2) * kLayout.starStep, 0}, kLayout.starSize);
    UiImage* off = Kit::Picture(slot, "ui/star_off", true);
    off->SetPreserveAspect(true);
    auto* button = slot->GetSceneObject()->AddComponent<Button>();
    button->SetTargetGraphic(off);
    // The lit star covers the unlit one and starts switched off. It is appended in loop order, so
    // images[i] belongs to the star whose click reports i, counted from 0.
    RectTransform* on = Kit::Fill("On", slot);
    Kit::Picture(on, "ui/star_on")->SetPreserveAspect(true);
    on->GetSceneObject()->SetActive(false);
    panel->images.emplace_back(on->GetSceneObject());
    // Captures i by value, as the loop variable is gone by the time of a tap.
    button->onClick.AddListener(panel, [panel, i] { panel->ButtonClick(i); });
  }
  Button* rate = Kit::PillButton("Rate", card, {0.5f, 0.0f}, kLayout.rateAt, kLayout.rateSize, "RateButton", true);
  rate->onClick.AddListener(panel, [panel] { panel->ButtonClick2(); });
  Button* later = Kit::PillButton("Later", card, {0.5f, 0.0f}, kLayout.laterAt, kLayout.laterSize, "RateLater", false);
  // Shared by the Later button, the backdrop and the back action. It only deactivates the panel,
  // so the same object can be shown again.
  auto hide = [panel] { panel->GetSceneObject()->SetActive(false); };
  later->onClick.AddListener(panel, hide);
  Kit::SetDismiss(dim, hide);
  root.AddComponent<Nimbra::BackAction>()->action = hide;
}

// Returns null when the template could not be instantiated, so callers test the result before
// using it.
SceneObject* CreateHidden(const char* name) {
  SceneObject* panel = Templates::Instantiate(name);
  if (panel) panel->SetActive(false);
  return panel;
}

}  // namespace

void RegisterSettingPanelTemplate() { Templates::Register(kSettingPanelTemplate, BuildSettingPanel, true); }
void RegisterRatingPanelTemplate() { Templates::Register(kRatingPanelTemplate, BuildRatingPanel, true); }

// Every call makes a new panel; none is kept or reused here, so the caller holds on to the one it
// gets.
SceneObject* CreateSettingPanel() { return CreateHidden(kSettingPanelTemplate); }
SceneObject* CreateRatingPanel() { return CreateHidden(kRatingPanelTemplate); }

}  // namespace Tinselle
