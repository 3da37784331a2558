#include "game/main/MainSceneParts.h"

#include <string>
#include <vector>

#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/AdsPanelKit.h"
#include "ads/screen/AdsPanels.h"
#include "composition/draggable/DUDeleteArea.h"
#include "composition/main/DUMainCanvas.h"
#include "composition/main/DUShowPeopleUI.h"
#include "composition/main/DUUtil.h"
#include "composition/main/MainScene.h"
#include "composition/panels/DUMainPanel.h"
#include "core/app/Consts.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationEvent.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Toggle.h"
#include "game/main/MainCataloguePanel.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/DUSelectPanel.h"

namespace Tinselle::Main {

namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

/// Where the pieces go (design units).
struct Layout {
  /// The top bar's buttons, from the top edge.
  float top = -40;
  Vector2 binAt{-Kit::kGeometry.safeMargin, -240};
  Vector2 binSize{200, 200};
  /// The question before the picture is emptied.
  Vector2 cardSize{880, 720};
  Vector2 iconAt{0, -70};
  Vector2 iconSize{160, 160};
  Vector2 tipsAt{0, 10};
  Vector2 tipsSize{760, 240};
  Vector2 affirmAt{170, 60};
  Vector2 cancelAt{-170, 60};
  /// The capture view: its canvas order, the saved picture popping up and its caption.
  int captureOrder = 20;
  Vector2 thumbAt{0, 120};
  Vector2 thumbSize{540, 960};
  Vector2 captionAt{0, -150};
  Vector2 captionSize{960, 160};
  float captionSide = 30;
  float captionTop = 16;
  float captionBottom = 20;
  /// Its buttons along the bottom: back and share in from the corners, the shutter between.
  float cornerInset = 40;
  float cornerY = 120;
  float shutterY = 100;
  float shutterSize = 200;
  /// The advert panels' canvas, above everything.
  int adsOrder = 40;
};
constexpr Layout kLayout{};

/// The top bar: settings at the start; empty, camera and undo in from the end. The extras add
/// theirs to topRow before the builder lays it out.
DUMainCanvas* BuildTopBar(RectTransform* canvas, const SpritePtr& emptyFrame, Kit::ButtonRow& topRow) {
  RectTransform* bar = Kit::Fill("TopBar", canvas);
  // The bar's component sits on the screen canvas: the camera button puts the whole canvas
  // away and the capture view's back button brings it back.
  auto* main = canvas->GetSceneObject()->AddComponent<DUMainCanvas>();
  main->defultSprite = emptyFrame;
  const Vector2 top{0, kLayout.top};
  main->settingBtn = Kit::RoundButton("SettingButton", bar, {0, 1}, top, "btn_settings");
  main->emptyBtn = Kit::RoundButton("EmptyButton", bar, {1, 1}, top, "btn_clear");
  main->unfoldBtn = Kit::RoundButton("CameraButton", bar, {1, 1}, top, "btn_camera");
  main->revocationBtn = Kit::RoundButton("UndoButton", bar, {1, 1}, top, "btn_undo");
  topRow.AddStart(main->settingBtn->GetSceneObject()->GetRectTransform());
  for (Button* b : {main->emptyBtn.Get(), main->unfoldBtn.Get(), main->revocationBtn.Get()})
    topRow.AddEnd(b->GetSceneObject()->GetRectTransform());
  return main;
}

void BuildDeleteArea(MainScene& scene, RectTransform* canvas) {
  RectTransform* rt = Kit::Node("DeleteArea", canvas, {1, 1}, kLayout.binAt, kLayout.binSize);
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

void BuildDeletePanel(MainScene& scene, RectTransform* canvas) {
  RectTransform* dim = Kit::Backdrop("DeletePanel", canvas);
  RectTransform* card = Kit::Node("Card", dim, {0.5f, 0.5f}, {0, 0}, kLayout.cardSize);
  Kit::PanelCard(card);
  auto* panel = dim->GetSceneObject()->AddComponent<DUSelectPanel>();
  RectTransform* iconRt = Kit::Node("Icon", card, {0.5f, 1}, kLayout.iconAt, kLayout.iconSize);
  panel->icon = Kit::Picture(iconRt, "ui/btn_clear");
  RectTransform* tipsRt = Kit::Node("Tips", card, {0.5f, 0.5f}, kLayout.tipsAt, kLayout.tipsSize);
  panel->tips = Kit::LocalizedLabel(tipsRt, "EmptySceneTips", Kit::kBodySize);
  panel->affirmBtn = Kit::RoundButton("Affirm", card, {0.5f, 0}, kLayout.affirmAt, "btn_ok");
  panel->cancelBtn = Kit::RoundButton("Cancel", card, {0.5f, 0}, kLayout.cancelAt, "btn_close");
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
  RectTransform* canvas = Kit::ScreenCanvas("ShowPeopleCanvas", kLayout.captureOrder);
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
  RectTransform* thumb = Kit::Node("SavePictureImage", view, {0.5f, 0.5f}, kLayout.thumbAt, kLayout.thumbSize);
  thumb->GetSceneObject()->AddComponent<RawImage>();
  thumb->SetLocalScale({0, 0, 0});
  auto* animator = thumb->GetSceneObject()->AddComponent<Animator>();
  animator->AddState("Idle", ScaleClip("Idle", {{0, 0}, {0.01f, 0}}));
  animator->AddState(DUUtil::kSavePictureState,
                     ScaleClip(DUUtil::kSavePictureState, {{0, 0}, {0.2f, 0.62f}, {1.1f, 0.6f}, {1.4f, 0}}));
  // Under it, in words, where it went.
  RectTransform* caption = Kit::Node("Caption", thumb, {0.5f, 0}, kLayout.captionAt, kLayout.captionSize);
  Kit::PanelCard(caption)->SetRaycastTarget(false);
  Kit::LocalizedLabel(
      Kit::Fill("Label", caption, kLayout.captionSide, kLayout.captionSide, kLayout.captionTop, kLayout.captionBottom),
      "SavedToGallery", Kit::kHeadingSize);
  ui->savePictureImage = thumb->GetSceneObject();

  ui->backBtn =
      Kit::RoundButton("BackButton", view, {0, 0}, {Kit::kMargin + kLayout.cornerInset, kLayout.cornerY}, "btn_back");
  ui->pictureBtn =
      Kit::RoundButton("PictureButton", view, {0.5f, 0}, {0, kLayout.shutterY}, "btn_camera", kLayout.shutterSize);
  ui->shareBtn = Kit::RoundButton("ShareButton", view, {1, 0}, {-Kit::kMargin - kLayout.cornerInset, kLayout.cornerY},
                                  "btn_share");
  scene.showPeopleUI = view->GetSceneObject();
  view->GetSceneObject()->SetActive(false);
}

/// The active toggle's look (it belongs to the bar's wiring): an eye, crossed out while off.
Toggle* BuildActiveToggleLook(RectTransform* rt) {
  UiImage* face = Kit::Picture(rt, "ui/btn_round", true);
  auto* toggle = rt->GetSceneObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(face);
  Kit::Picture(Kit::Fill("Spacer", rt), "ui/btn_round");  // child 0: keeps the children 1 and 2 apart
  Kit::Picture(Kit::Fill("On", rt), "ui/btn_eye");
  Kit::Picture(Kit::Fill("Off", rt), "ui/btn_eye_off")->GetSceneObject()->SetActive(false);
  toggle->SetIsOnWithoutNotify(true);
  return toggle;
}

/// The "no video yet" notice, the question and the unlocked-item panel, above everything,
/// handed to the screen's reward controller (the catalogue panel).
void BuildAdPanels(MainScene& scene) {
  RectTransform* adsCanvas = Kit::ScreenCanvas("AdsCanvas", kLayout.adsOrder);
  Nimbra::Ads::AdsPanels* ads = Nimbra::Ads::AdsPanelKit::Build(adsCanvas, Nimbra::Ads::AdsScreen::Main);
  if (!ads) return;
  if (ads->adsTipsPanel) scene.adsTipsPanel = ads->adsTipsPanel->GetSceneObject();
  if (ads->adsSuccessTipsPanel) scene.adsSuccessTipsPanel = ads->adsSuccessTipsPanel->GetSceneObject();
  if (auto* rewards = scene.mainPanel ? scene.mainPanel->GetComponent<DUMainPanel>() : nullptr) rewards->panels = ads;
}

}  // namespace

Parts BuildScreen(MainScene& scene, RectTransform* canvas, const SpritePtr& emptyFrame) {
  Parts parts;
  BuildCataloguePanel(scene, canvas, emptyFrame);
  BuildDeleteArea(scene, canvas);
  parts.bar = BuildTopBar(canvas, emptyFrame, parts.topRow);
  if (scene.activeToggle) parts.bar->activeBtn = BuildActiveToggleLook(scene.activeToggle->GetRectTransform());
  BuildDeletePanel(scene, canvas);
  BuildCaptureView(scene);
  BuildAdPanels(scene);
  return parts;
}

}  // namespace Tinselle::Main
