#include "game/main/MainSceneParts.h"

#include <string>
#include <type_traits>
#include <vector>

#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/AdsPanelKit.h"
#include "ads/screen/AdsPanels.h"
#include "composition/draggable/DUDeleteArea.h"
#include "composition/main/DUItemToggle.h"
#include "composition/main/DUMainCanvas.h"
#include "composition/main/DUShowPeopleUI.h"
#include "composition/main/DUUtil.h"
#include "composition/main/MainCatalogue.h"
#include "composition/main/MainScene.h"
#include "composition/panels/DUContentSort.h"
#include "composition/panels/DUFirstOpenView.h"
#include "composition/panels/DUMainPanel.h"
#include "composition/panels/ShowHideMainBtn.h"
#include "composition/roster/DUCreatPlayerScrollView.h"
#include "core/app/Consts.h"
#include "core/config/ContentAssets.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationEvent.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/main/FirstPictureStart.h"
#include "game/main/MainTemplates.h"
#include "game/shared/CodeExtras.h"
#include "items/DUToggleCache.h"
#include "widgets/ListView.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/DUSelectPanel.h"

namespace Tinselle::Main {

namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

constexpr float kTop = -40;  // top bar buttons, from the top edge

DUMainCanvas* BuildTopBar(MainScene& scene, RectTransform* canvas, const SpritePtr& emptyFrame) {
  RectTransform* bar = Kit::Fill("TopBar", canvas);
  // The bar's component sits on the screen canvas: the camera button puts the whole canvas
  // away and the capture view's back button brings it back.
  auto* main = canvas->GetSceneObject()->AddComponent<DUMainCanvas>();
  main->defultSprite = emptyFrame;
  main->settingBtn = Kit::RoundButton("SettingButton", bar, {0, 1}, {Kit::kMargin, kTop}, "btn_settings");
  main->emptyBtn = Kit::RoundButton("EmptyButton", bar, {1, 1}, {-Kit::kMargin, kTop}, "btn_clear");
  main->unfoldBtn = Kit::RoundButton("CameraButton", bar, {1, 1}, {-Kit::kMargin - 170, kTop}, "btn_camera");
  main->revocationBtn = Kit::RoundButton("UndoButton", bar, {1, 1}, {-Kit::kMargin - 340, kTop}, "btn_undo");
  (void)scene;
  return main;
}

void BuildDeleteArea(MainScene& scene, RectTransform* canvas) {
  RectTransform* rt = Kit::Node("DeleteArea", canvas, {1, 1}, {-Kit::kMargin, -240}, {200, 200});
  UiImage* image = Kit::Picture(rt, "ui/bin");
  image->SetPreserveAspect(true);
  auto* area = rt->GetSceneObject()->AddComponent<DUDeleteArea>();
  area->defaultSprite = SpriteSource::FromPath("art/ui/bin");
  area->staySprite = SpriteSource::FromPath("art/ui/bin_open");
  SceneObject* zone = SceneObject::Create("DeleteZone");
  zone->SetLayer(LayerMask::NameToLayer(DUDeleteArea::kLayerName));
  area->zone = zone->AddComponent<BoxCollider2D>();
  scene.deleteButton = rt->GetSceneObject();
}

/// A clipped view on page with a content row that lays its children out left to right.
struct Strip {
  RectTransform* view;
  RectTransform* content;
};
Strip HorizontalStrip(const std::string& name, RectTransform* page, float spacing, int padding) {
  RectTransform* view = Kit::Fill(name, page, 24, 24, 40, 30);
  view->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* content = SceneObject::CreateRect("Content", view)->GetRectTransform();
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({1032, 0});
  auto* row = content->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(spacing);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  row->SetChildAlignment(TextAnchor::MiddleLeft);
  row->SetPadding({padding, padding, 0, 0});
  return {view, content};
}

/// Lets the strip's content scroll sideways (drag and wheel).
void ScrollSideways(const Strip& strip) {
  auto* scroll = strip.view->GetSceneObject()->AddComponent<ScrollRect>();
  scroll->SetContent(strip.content);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  scroll->SetScrollSensitivity(60);
}

/// A horizontal recycled list of catalogue tiles (of template tile) on page; its component is
/// returned. Backgrounds and frames keep their selection in a group on the list's content.
template <class List>
List* CatalogueList(RectTransform* page, const std::string& dataName, DUMainPanel* panel,
                    const char* tile = kCatalogueTileTemplate) {
  const Strip strip = HorizontalStrip("List", page, 24, 12);
  RectTransform* view = strip.view;
  RectTransform* content = strip.content;
  if constexpr (std::is_base_of_v<DUMainBackGroundScrollView, List>) {
    // A frame pressed again comes off; the background stays.
    content->GetSceneObject()->AddComponent<DUToggleGroupCache>()->allowSwitchOff =
        std::is_base_of_v<DUMainBianKuangScrollView, List>;
  }
  Templates::Instantiate(tile, content);
  ScrollSideways(strip);
  auto* list = view->GetSceneObject()->AddComponent<Nimbra::UI::ListView>();
  list->direction = {1, -1};
  auto* component = view->GetSceneObject()->AddComponent<List>();
  component->dataName = dataName;
  component->mainPanel = panel;
  view->GetSceneObject()->AddComponent<DUContentSort>();  // a short grid sits left, a full one centred
  return component;
}

/// The characters page: a horizontal roster, the create-new entry first.
void BuildRoster(MainScene& scene, RectTransform* page) {
  const Strip strip = HorizontalStrip("Roster", page, 28, 16);
  RectTransform* view = strip.view;
  RectTransform* content = strip.content;
  content->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  ScrollSideways(strip);

  // The create-new entry.
  RectTransform* first = Kit::Node("CreateNew", content, {0, 0.5f}, {0, 0}, {240, 330});
  UiImage* face = Kit::Picture(first, "ui/item_tile", true);
  auto* button = first->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(face);
  Kit::Picture(Kit::Node("Plus", first, {0.5f, 0.5f}, {0, 0}, {150, 150}), "ui/btn_plus");
  auto* create = first->GetSceneObject()->AddComponent<DUCreatPlayerButton>();
  RectTransform* video = Kit::Node("Video", first, {1, 1}, {-8, -8}, {90, 90});
  Kit::Picture(video, "ui/lock");
  create->adsImage = video->GetSceneObject();
  create->OpenAdsButton(false);
  Engine::Ref<MainScene> screen(&scene);
  create->saveScreen = [screen] {
    if (MainScene* s = screen.Get()) s->SaveScreen();
  };
  if (scene.mainPanel) create->adsController = scene.mainPanel->GetComponent<DUMainPanel>();

  auto* roster = view->GetSceneObject()->AddComponent<DUCreatPlayerScrollView>();
  Extras::AddPasteCode(first, roster, create);
  roster->firstItem = first->GetSceneObject();
  roster->showPeopleItem = kShowPeopleItemTemplate;
  roster->content = content;
  scene.duCreatPlayerScrollView = roster;
  page->GetSceneObject()->AddComponent<DUDeltetFile>();
}

void BuildPanel(MainScene& scene, RectTransform* canvas, const SpritePtr& emptyFrame) {
  RectTransform* panelRt = Kit::Fill("MainPanel", canvas);
  auto* panel = panelRt->GetSceneObject()->AddComponent<DUMainPanel>();
  panel->mainPanelItems = Nimbra::Scriptables::ContentAssets::LoadCatalogue();
  scene.mainPanel = panelRt->GetSceneObject();

  // The list view: the bottom 427 units.
  RectTransform* view = Kit::Node("View", panelRt, {0.5f, 0}, {0, DUMainPanel::kViewShownY}, {1080, 427});
  view->SetPivot({0.5f, 1});
  view->SetAnchoredPosition({0, DUMainPanel::kViewShownY});
  Kit::PanelCard(view);
  panel->view = view;

  // The tabs just above it.
  RectTransform* tabsRt = Kit::Node("Tabs", panelRt, {0.5f, 0}, {0, DUMainPanel::kToggleShownY}, {1080, 151});
  tabsRt->SetPivot({0.5f, 1});
  tabsRt->SetAnchoredPosition({0, DUMainPanel::kToggleShownY});
  panel->toggle = tabsRt;
  tabsRt->GetSceneObject()->AddComponent<DUToggleGroup>();
  std::vector<DUItemToggle*> tabs;

  struct Page {
    const char* label;
    const char* name;
  };
  const Page pages[] = {{"TabCharacters", "Characters"},
                        {"TabSticker", "Stickers"},
                        {"TabTextBox", "TextBoxes"},
                        {"TabBackground", "Backgrounds"},
                        {"TabFrame", "Frames"}};
  const float tabWidth = 1080.0f / 5.0f;
  // The first arrival with a saved character opens on the roster and places the character.
  const bool firstArrival = Extras::FirstPictureStart::FirstArrival();
  if (firstArrival) panelRt->GetSceneObject()->AddComponent<Extras::FirstPictureStart>();
  for (int i = 0; i < 5; ++i) {
    RectTransform* pageRt = Kit::Fill(pages[i].name, view);
    Button* button =
        Kit::PillButton(std::string("Tab") + pages[i].name, tabsRt, {0, 0}, {tabWidth * static_cast<float>(i) + 6, 6},
                        {tabWidth - 12, 132}, pages[i].label, false);
    if (auto* label = button->GetSceneObject()->GetComponentInChildren<Text>(true)) {
      // Five tabs share the width: the label takes the whole pill so that a long single word
      // ("Backgrounds", "Hintergründe") fits on one line instead of breaking inside it.
      auto* labelRt = label->GetSceneObject()->GetRectTransform();
      labelRt->SetOffsetMin({6, 12});
      labelRt->SetOffsetMax({-6, -6});
      label->SetFontSize(27);
      label->SetColor(Kit::kInk);
    }
    auto* tab = button->GetSceneObject()->AddComponent<DUItemToggle>();
    tab->target = pageRt->GetSceneObject();
    // The screen opens on the stickers (on the roster for the first arrival).
    if (i == (firstArrival ? 0 : 1)) button->GetSceneObject()->AddComponent<DUFirstOpenView>();
    tabs.push_back(tab);
    switch (i) {
      case 1:
        CatalogueList<DUMainScrollView>(pageRt, "StickerItems", panel)->analyticsString = "Sticker";
        break;
      case 2:
        CatalogueList<DUMainScrollView>(pageRt, "TextBoxItems", panel)->analyticsString = "TextBox";
        break;
      case 3:
        CatalogueList<DUMainBackGroundScrollView>(pageRt, "BackgroundItems", panel, kBackgroundTileTemplate)
            ->analyticsString = "Background";
        break;
      case 4: {
        auto* frames = CatalogueList<DUMainBianKuangScrollView>(pageRt, "BianKuangItems", panel, kFrameTileTemplate);
        frames->analyticsString = "BianKuang";
        frames->defultSprite = emptyFrame;
        break;
      }
      default:
        BuildRoster(scene, pageRt);
        break;
    }
  }
  // The arrow that slides the panel away and back.
  Button* show = Kit::RoundButton("ShowButton", panelRt, {1, 0}, {-Kit::kMargin, DUMainPanel::kShowBtnShownY - 144},
                                  "btn_hide", 130);
  RectTransform* showRt = show->GetRectTransform();
  showRt->SetPivot({1, 1});
  showRt->SetAnchoredPosition({-Kit::kMargin, DUMainPanel::kShowBtnShownY});
  // The arrow is the first child, so it can be turned over.
  RectTransform* arrow = Kit::Fill("Arrow", showRt);
  Kit::Picture(arrow, "ui/btn_hide");
  show->GetSceneObject()->GetComponent<UiImage>()->SetSprite(Resources::LoadSprite("art/ui/btn_round"));
  auto* showHide = show->GetSceneObject()->AddComponent<ShowHideMainBtn>();
  showHide->mainPanel = panel;
  panel->showBtn = showRt;
  for (DUItemToggle* tab : tabs) tab->showButton = showHide;
  scene.showBtn = show->GetSceneObject();
  scene.showButton = show->GetSceneObject();

  // The active toggle, above the arrow on the left.
  RectTransform* activeRt =
      Kit::Node("ActiveToggle", panelRt, {0, 0}, {Kit::kMargin, DUMainPanel::kActiveToggleShownY}, {130, 130});
  activeRt->SetPivot({0, 1});
  activeRt->SetAnchoredPosition({Kit::kMargin, DUMainPanel::kActiveToggleShownY});
  panel->activeToggle = activeRt;
  scene.activeToggle = activeRt->GetSceneObject();
}

void BuildDeletePanel(MainScene& scene, RectTransform* canvas) {
  RectTransform* dim = Kit::Backdrop("DeletePanel", canvas);
  RectTransform* card = Kit::Node("Card", dim, {0.5f, 0.5f}, {0, 0}, {880, 720});
  Kit::PanelCard(card);
  auto* panel = dim->GetSceneObject()->AddComponent<DUSelectPanel>();
  RectTransform* iconRt = Kit::Node("Icon", card, {0.5f, 1}, {0, -70}, {160, 160});
  panel->icon = Kit::Picture(iconRt, "ui/btn_clear");
  RectTransform* tipsRt = Kit::Node("Tips", card, {0.5f, 0.5f}, {0, 10}, {760, 240});
  panel->tips = Kit::LocalizedLabel(tipsRt, "EmptySceneTips", Kit::kBodySize);
  panel->affirmBtn = Kit::RoundButton("Affirm", card, {0.5f, 0}, {170, 60}, "btn_ok");
  panel->cancelBtn = Kit::RoundButton("Cancel", card, {0.5f, 0}, {-170, 60}, "btn_close");
  dim->GetSceneObject()->SetActive(false);
  scene.deletePanel = dim->GetSceneObject();
}

AnimationClipPtr ScaleClip(const std::string& name, std::vector<Keyframe> keys) {
  auto clip = std::make_shared<AnimationClip>();
  clip->SetName(name);
  clip->SetCurve("", "localScale.x", AnimationCurve::Polyline(keys));
  clip->SetCurve("", "localScale.y", AnimationCurve::Polyline(keys));
  clip->SetLength(keys.back().time);
  return clip;
}

void BuildCaptureView(MainScene& scene) {
  RectTransform* canvas = Kit::ScreenCanvas("ShowPeopleCanvas", 20);
  RectTransform* view = Kit::Fill("ShowPeopleUI", canvas);
  auto* ui = view->GetSceneObject()->AddComponent<DUShowPeopleUI>();

  // A white flash over the picture when it is taken.
  RectTransform* flashRt = Kit::Fill("Flash", view);
  Kit::Fillet(flashRt, Kit::kWhite);
  auto* flashGroup = flashRt->GetSceneObject()->AddComponent<CanvasGroup>();
  flashGroup->SetAlpha(0);
  flashGroup->SetBlocksRaycasts(false);
  auto flashClip = std::make_shared<AnimationClip>();
  flashClip->SetName("Flash");
  flashClip->SetCurve("", "alpha", AnimationCurve::Linear(0, 0.85f, 0.35f, 0));
  flashClip->SetLength(0.35f);
  auto* flash = flashRt->GetSceneObject()->AddComponent<Animation>();
  flash->AddClip(flashClip, "Flash");
  flash->SetClip(flashClip);
  flash->SetPlayAutomatically(false);
  ui->flash = flash;

  // The saved picture pops up small, then goes.
  RectTransform* thumb = Kit::Node("SavePictureImage", view, {0.5f, 0.5f}, {0, 120}, {540, 960});
  thumb->GetSceneObject()->AddComponent<RawImage>();
  thumb->SetLocalScale({0, 0, 0});
  auto* animator = thumb->GetSceneObject()->AddComponent<Animator>();
  animator->AddState("Idle", ScaleClip("Idle", {{0, 0}, {0.01f, 0}}));
  animator->AddState(DUUtil::kSavePictureState,
                     ScaleClip(DUUtil::kSavePictureState, {{0, 0}, {0.2f, 0.62f}, {1.1f, 0.6f}, {1.4f, 0}}));
  // Under it, in words, where it went.
  RectTransform* caption = Kit::Node("Caption", thumb, {0.5f, 0}, {0, -150}, {960, 160});
  Kit::PanelCard(caption)->SetRaycastTarget(false);
  Kit::LocalizedLabel(Kit::Fill("Label", caption, 30, 30, 16, 20), "SavedToGallery", Kit::kHeadingSize);
  ui->savePictureImage = thumb->GetSceneObject();

  ui->backBtn = Kit::RoundButton("BackButton", view, {0, 0}, {Kit::kMargin + 40, 120}, "btn_back");
  ui->pictureBtn = Kit::RoundButton("PictureButton", view, {0.5f, 0}, {0, 100}, "btn_camera", 200);
  ui->shareBtn = Kit::RoundButton("ShareButton", view, {1, 0}, {-Kit::kMargin - 40, 120}, "btn_share");
  scene.showPeopleUI = view->GetSceneObject();
  view->GetSceneObject()->SetActive(false);
}

}  // namespace

Parts BuildScreen(MainScene& scene, RectTransform* canvas, const SpritePtr& emptyFrame) {
  Parts parts;
  BuildPanel(scene, canvas, emptyFrame);
  BuildDeleteArea(scene, canvas);
  parts.bar = BuildTopBar(scene, canvas, emptyFrame);
  // The active toggle belongs to the bar's wiring.
  if (scene.activeToggle) {
    RectTransform* rt = scene.activeToggle->GetRectTransform();
    UiImage* face = Kit::Picture(rt, "ui/btn_round", true);
    auto* toggle = rt->GetSceneObject()->AddComponent<Toggle>();
    toggle->SetTargetGraphic(face);
    Kit::Picture(Kit::Fill("Spacer", rt), "ui/btn_round");  // child 0: keeps the children 1 and 2 apart
    Kit::Picture(Kit::Fill("On", rt), "ui/btn_eye");
    Kit::Picture(Kit::Fill("Off", rt), "ui/btn_eye_off")->GetSceneObject()->SetActive(false);
    toggle->SetIsOnWithoutNotify(true);
    parts.bar->activeBtn = toggle;
  }
  BuildDeletePanel(scene, canvas);
  BuildCaptureView(scene);
  // The "no video yet" notice and the unlocked-item panel, above everything.
  RectTransform* adsCanvas = Kit::ScreenCanvas("AdsCanvas", 40);
  if (Nimbra::Ads::AdsPanels* ads = Nimbra::Ads::AdsPanelKit::Build(adsCanvas, Nimbra::Ads::AdsScreen::Main)) {
    if (ads->adsTipsPanel) scene.adsTipsPanel = ads->adsTipsPanel->GetSceneObject();
    if (ads->adsSuccessTipsPanel) scene.adsSuccessTipsPanel = ads->adsSuccessTipsPanel->GetSceneObject();
  }
  return parts;
}

}  // namespace Tinselle::Main
