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

constexpr int kPanelOrder = 600;

// The languages the table has, in the order the drop-down lists them.
constexpr SystemLanguage kLanguages[] = {SystemLanguage::English, SystemLanguage::ChineseSimplified,
                                         SystemLanguage::Spanish, SystemLanguage::Japanese, SystemLanguage::French};
constexpr const char* kLanguageNameKeys[] = {"LanguageEnglish", "LanguageChineseSimplified", "LanguageSpanish",
                                             "LanguageJapanese", "LanguageFrench"};

/// The switch slides: "ToggleOn" shows the on look, "ToggleOff" the off look.
AnimationClipPtr SwitchClip(const char* name, bool toOn) {
  auto clip = std::make_shared<AnimationClip>(name);
  const float from = toOn ? 0.0f : 1.0f, to = toOn ? 1.0f : 0.0f;
  for (const char* axis : {"localScale.x", "localScale.y"}) {
    clip->SetCurve("SwitchOn", axis, AnimationCurve::Polyline({{0.0f, from}, {0.15f, to}}));
    clip->SetCurve("SwitchOff", axis, AnimationCurve::Polyline({{0.0f, to}, {0.15f, from}}));
  }
  return clip;
}

RectTransform* FullScreenRoot(SceneObject& root) {
  root.AddComponent<Canvas>()->SetSortingOrder(kPanelOrder);
  root.AddComponent<CanvasScaler>();
  return root.GetRectTransform();
}

// A row of the panel: the round picture, the name and, on the right, room for a control.
RectTransform* Row(const std::string& name, RectTransform* card, float y, const std::string& icon,
                   const std::string& key) {
  RectTransform* row = Kit::Node(name, card, {0.5f, 1.0f}, {0, y}, {800, 170});
  Kit::Picture(Kit::Node("Icon", row, {0, 0.5f}, {0, 0}, {Kit::kSmallButtonSize, Kit::kSmallButtonSize}), "ui/" + icon)
      ->SetPreserveAspect(true);
  Kit::LocalizedLabel(Kit::Node("Label", row, {0, 0.5f}, {150, 0}, {360, 120}), key, Kit::kBodySize, Kit::kInk,
                      TextAnchor::MiddleLeft);
  return row;
}

// A switch: "On" = the player muted it, shown with the off look (the clips do the showing).
Toggle* Switch(RectTransform* row) {
  RectTransform* rt = Kit::Node("Switch", row, {1, 0.5f}, {0, 0}, {214, 120});
  auto* hit = Kit::Fillet(rt, {1, 1, 1, 0}, true);
  Kit::Picture(Kit::Fill("SwitchOn", rt), "ui/switch_on");
  Kit::Picture(Kit::Fill("SwitchOff", rt), "ui/switch_off");
  auto* toggle = rt->GetSceneObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(hit);
  auto* animation = rt->GetSceneObject()->AddComponent<Animation>();
  animation->SetPlayAutomatically(false);
  animation->AddClip(SwitchClip(DUSettingPanel::kToggleOnClip, true));
  animation->AddClip(SwitchClip(DUSettingPanel::kToggleOffClip, false));
  return toggle;
}

Button* LinkButton(const std::string& name, RectTransform* card, float y, const std::string& key) {
  return Kit::PillButton(name, card, {0.5f, 0.0f}, {0, y}, {640, 130}, key, false);
}

void BuildSettingPanel(SceneObject& root) {
  RectTransform* screen = FullScreenRoot(root);
  auto* panel = root.AddComponent<DUSettingPanel>();
  RectTransform* dim = Kit::Backdrop("Dim", screen, [panel] { panel->Close(); });
  RectTransform* card = Kit::Node("Card", dim, {0.5f, 0.5f}, {0, 0}, {920, 1280});
  Kit::PanelCard(card);

  // The heading is also the hidden debug switch (eleven taps turn logging on).
  RectTransform* title = Kit::Node("Title", card, {0.5f, 1.0f}, {0, -60}, {600, 120});
  Kit::LocalizedLabel(title, "Settings", Kit::kTitleSize);
  auto* titleHit = Kit::Fillet(title, {1, 1, 1, 0}, true);
  title->GetSceneObject()->AddComponent<Button>()->SetTargetGraphic(titleHit);
  title->GetSceneObject()->AddComponent<DebugButton>();

  Button* close = Kit::RoundButton("Close", card, {1, 1}, {30, 30}, "btn_close", Kit::kSmallButtonSize);
  close->onClick.AddListener(panel, [panel] { panel->Close(); });
  root.AddComponent<Nimbra::BackAction>()->action = [panel] { panel->Close(); };

  panel->soundToggle = Switch(Row("Sound", card, -220, "btn_sound", "Sound"));
  panel->musicToggle = Switch(Row("Music", card, -410, "btn_music", "Music"));

  RectTransform* language = Row("Language", card, -600, "btn_settings", "Language");
  RectTransform* box = Kit::Node("Dropdown", language, {1, 0.5f}, {0, 0}, {380, 130});
  UiImage* boxImage = Kit::Picture(box, "ui/dropdown", true);
  auto* dropdown = box->GetSceneObject()->AddComponent<Dropdown>();
  dropdown->SetTargetGraphic(boxImage);
  dropdown->SetCaptionText(Kit::Label(Kit::Fill("Caption", box, 30, 100, 8, 8), "", Kit::kSmallSize));
  Dropdown::ListStyle& style = dropdown->Style();
  style.itemHeight = 120;
  style.fontSize = Kit::kSmallSize;
  style.itemText = Kit::kInk;
  style.selectedItem = {1.0f, 0.90f, 0.94f, 1};
  style.checkColor = Kit::kRose;
  style.shade = Kit::kDim;
  style.backgroundSprite = Resources::LoadSprite("art/ui/panel");
  style.checkSprite = Resources::LoadSprite("art/ui/check");
  auto localization = Corvane::Localization::Default();
  std::vector<std::string> names;
  for (const char* key : kLanguageNameKeys) {
    std::string text;
    names.push_back(localization->GetLocalizedString(key, text) ? text : key);
  }
  dropdown->AddOptions(names);
  panel->dropdown = dropdown;
  panel->localization = localization;
  panel->languages.assign(std::begin(kLanguages), std::end(kLanguages));

  panel->termBut = LinkButton("Terms", card, 330, "TermsOfService");
  panel->privacyBut = LinkButton("Privacy", card, 170, "PrivacyPolicy");
  panel->termAndroidURL = Nimbra::Navigation::Setting("termsOfServiceUrl");
  panel->privacyButAndroidURL = Nimbra::Navigation::Setting("privacyPolicyUrl");
}

void BuildRatingPanel(SceneObject& root) {
  RectTransform* screen = FullScreenRoot(root);
  auto* panel = root.AddComponent<DURRatePanel>();
  RectTransform* dim = Kit::Backdrop("Dim", screen);
  RectTransform* card = Kit::Node("Card", dim, {0.5f, 0.5f}, {0, 0}, {920, 900});
  Kit::PanelCard(card);
  Kit::Picture(Kit::Node("Badge", card, {0.5f, 1.0f}, {0, 90}, {200, 200}), "ui/btn_star")->SetPreserveAspect(true);
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1.0f}, {0, -140}, {820, 110}), "RateTitle", Kit::kHeadingSize);
  Kit::LocalizedLabel(Kit::Node("Tips", card, {0.5f, 1.0f}, {0, -260}, {800, 140}), "RateTips", Kit::kBodySize);

  RectTransform* stars = Kit::Node("Stars", card, {0.5f, 0.5f}, {0, -20}, {800, 150});
  for (int i = 0; i < 5; ++i) {
    RectTransform* slot = Kit::Node("Star" + std::to_string(i), stars, {0.5f, 0.5f}, {(i - 2) * 150.0f, 0}, {140, 140});
    UiImage* off = Kit::Picture(slot, "ui/star_off", true);
    off->SetPreserveAspect(true);
    auto* button = slot->GetSceneObject()->AddComponent<Button>();
    button->SetTargetGraphic(off);
    RectTransform* on = Kit::Fill("On", slot);
    Kit::Picture(on, "ui/star_on")->SetPreserveAspect(true);
    on->GetSceneObject()->SetActive(false);
    panel->images.emplace_back(on->GetSceneObject());
    button->onClick.AddListener(panel, [panel, i] { panel->ButtonClick(i); });
  }
  Button* rate = Kit::PillButton("Rate", card, {0.5f, 0.0f}, {0, 190}, {560, 140}, "RateButton", true);
  rate->onClick.AddListener(panel, [panel] { panel->ButtonClick2(); });
  Button* later = Kit::PillButton("Later", card, {0.5f, 0.0f}, {0, 40}, {400, 120}, "RateLater", false);
  auto hide = [panel] { panel->GetSceneObject()->SetActive(false); };
  later->onClick.AddListener(panel, hide);
  Kit::SetDismiss(dim, hide);
  root.AddComponent<Nimbra::BackAction>()->action = hide;
}

SceneObject* CreateHidden(const char* name) {
  SceneObject* panel = Templates::Instantiate(name);
  if (panel) panel->SetActive(false);
  return panel;
}

}  // namespace

void RegisterSettingPanelTemplate() { Templates::Register(kSettingPanelTemplate, BuildSettingPanel, true); }
void RegisterRatingPanelTemplate() { Templates::Register(kRatingPanelTemplate, BuildRatingPanel, true); }

SceneObject* CreateSettingPanel() { return CreateHidden(kSettingPanelTemplate); }
SceneObject* CreateRatingPanel() { return CreateHidden(kRatingPanelTemplate); }

}  // namespace Tinselle
