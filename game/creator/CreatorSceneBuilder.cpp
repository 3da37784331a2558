// "PlayerCreator": the character creator. The character stands at the top over a garden; below
// it the item panel holds one tab per catalogue and the tab's recycling list of items; a row of
// round buttons rides on the panel (undo, random outfit, draw order or hair colours, suits,
// and the arrow that slides the panel away). Brows have a swatch row and a picker; hair
// styles open their colour strip; bodies come with their skin colour.
#include "game/creator/CreatorSceneBuilder.h"

#include <string>

#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/AdsPanelKit.h"
#include "core/app/Session.h"
#include "core/config/ContentAssets.h"
#include "creator/character/DUSelectPlayer.h"
#include "creator/colors/HairColorPanel.h"
#include "creator/hair/FGHairScrollView.h"
#include "creator/items/DUItems.h"
#include "creator/items/DUSpriteScrollView.h"
#include "creator/roster/DUPlayerPoint.h"
#include "creator/screen/ChangeClothesPanel.h"
#include "creator/screen/CreatorCommon.h"
#include "creator/screen/DUPlayerCreatorCanvas.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "creator/screen/SettingDataManager.h"
#include "creator/toggles/DUToggle.h"
#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "game/StartUp.h"
#include "game/creator/CreatorButtonRow.h"
#include "game/creator/CreatorItemPanel.h"
#include "game/creator/CreatorItemTemplates.h"
#include "game/creator/CreatorScreen.h"
#include "game/creator/CreatorScreenExtras.h"
#include "game/creator/PlayerBaseTemplate.h"
#include "game/script/AdsScriptCommands.h"
#include "game/shared/CharacterStand.h"
#include "game/shared/LoadingPanelTemplate.h"
#include "game/shared/SceneAudio.h"
#include "game/shared/TouchFeedback.h"
#include "rewards/gifts/RewardsKit.h"
#include "save/CharacterId.h"
#include "widgets/kit/ButtonRow.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/DUSelectPanel.h"
#include "widgets/panels/DUTipsPanel.h"
#include "widgets/panels/ShowHideBtn.h"
#include "widgets/panels/ShowOrHideScrollView.h"

namespace Tinselle {
namespace {

using namespace Engine;
using namespace CreatorScreen;
namespace Kit = Nimbra::UI::Kit;

constexpr const char* kBackdrop = "art/backgrounds/background_3";
/// The creator's pop-ups sort above the advert panels' layer, which carries the parachute.
constexpr int kPopupSortingOrder = Nimbra::Ads::AdsPanelKit::kSortingOrder + 100;

/// The world behind the canvas (world units) and the buttons around the screen's edge.
struct Layout {
  float cameraZ = -10;
  Color sky{0.98f, 0.9f, 0.94f, 1};
  float cameraSeconds = 0.5f;
  /// The garden a little larger than the view, behind everything.
  float backdropOverscan = 1.02f;
  float backdropZ = 10;
  int backdropOrder = -100;
  /// The second row of buttons at the top, under the first.
  float secondRowY = -Kit::kGeometry.safeMargin - Kit::kGeometry.buttonSize - Kit::kGeometry.rowGap;
};
constexpr Layout kLayout{};

// ---- the world: camera, garden, character ----

/// The camera's two moves between the whole character and the face.
void AddCameraClips(SceneObject* camObj, Camera* cam) {
  auto* animation = camObj->AddComponent<Animation>();
  Ref<Camera> camera(cam);
  auto sizeSetter = [camera](SceneObject&, float v) {
    if (camera) camera->SetOrthographicSize(v);
  };
  auto toFace = std::make_shared<AnimationClip>(ShowOrHideScrollView::kFaceClip);
  toFace->SetCurve("", "localPosition.y", AnimationCurve::EaseInOut(0, kCameraY, kLayout.cameraSeconds, kFaceCameraY));
  toFace->SetCurve("", "orthographicSize",
                   AnimationCurve::EaseInOut(0, kCameraSize, kLayout.cameraSeconds, kFaceCameraSize), sizeSetter);
  auto toBody = std::make_shared<AnimationClip>(ShowOrHideScrollView::kBodyClip);
  toBody->SetCurve("", "localPosition.y", AnimationCurve::EaseInOut(0, kFaceCameraY, kLayout.cameraSeconds, kCameraY));
  toBody->SetCurve("", "orthographicSize",
                   AnimationCurve::EaseInOut(0, kFaceCameraSize, kLayout.cameraSeconds, kCameraSize), sizeSetter);
  animation->AddClip(toFace);
  animation->AddClip(toBody);
}

void BuildWorld(PlayerCreatorScene& registry) {
  auto* camObj = SceneObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->GetTransform()->SetPosition({0, kCameraY, kLayout.cameraZ});
  auto* cam = camObj->AddComponent<Camera>();
  cam->SetOrthographicSize(kCameraSize);
  cam->SetBackgroundColor(kLayout.sky);
  AddCameraClips(camObj, cam);

  // The garden fills the view at its widest (the whole character) and follows the camera.
  if (SpritePtr garden = Resources::LoadSprite(kBackdrop)) {
    auto* bg = SceneObject::Create("Backdrop", camObj->GetTransform());
    const float scale = 2.0f * kCameraSize / garden->WorldSize().y * kLayout.backdropOverscan;
    bg->GetTransform()->SetLocalPosition({0, 0, kLayout.backdropZ});
    bg->GetTransform()->SetLocalScale({scale, scale, 1});
    auto* r = bg->AddComponent<SpriteRenderer>();
    r->SetSprite(garden);
    r->SetSortingOrder(kLayout.backdropOrder);
  }

  SceneObject* point = SceneObject::Create("PlayerPoint");
  point->GetTransform()->SetLocalPosition({0, kPlayerPointY, 0});
  SceneObject* character = Templates::Instantiate(kPlayerBaseTemplate, point->GetTransform());
  registry.playerPoint = point;
  registry.selectPlayer = character->GetComponent<DUSelectPlayer>();
}

// ---- adverts ----

/// The "no video yet" notice, the question and the unlock panel of the creator, handed to its
/// reward controller (the clothes panel). The gift drop and the suits panel add their panels
/// next to these.
void BuildAdPanels(Transform* canvas, PlayerCreatorScene& registry) {
  Nimbra::Ads::AdsPanels* panels = Nimbra::Ads::AdsPanelKit::Build(canvas, Nimbra::Ads::AdsScreen::Creator);
  if (!panels) return;
  if (auto* tips = panels->adsTipsPanel.Get()) registry.adsTipsPanel = tips->GetSceneObject();
  if (auto* success = panels->adsSuccessTipsPanel.Get()) registry.adsSuccessTipsPanel = success->GetSceneObject();
  Engine::SceneObject* clothes = registry.changeClothesPanel.Get();
  auto* rewards = clothes ? clothes->GetComponent<ChangeClothesPanel>() : nullptr;
  if (rewards) rewards->panels = panels;
  // The parachute gift and the suits panel, asking the clothes panel for their videos.
  Nimbra::Ads::RewardsKit::BuildCreatorRewards(panels, rewards, &registry);
}

// Everything on the screen that asks for a rewarded video is handed the clothes panel, the
// screen's reward controller.
void HandRewardsDown(RectTransform* canvas, PlayerCreatorScene& registry) {
  SceneObject* clothes = registry.changeClothesPanel.Get();
  DUAdsController* rewards = clothes ? clothes->GetComponent<ChangeClothesPanel>() : nullptr;
  SceneObject* root = canvas->GetSceneObject();
  for (auto* list : root->GetComponentsInChildren<DUSpriteScrollView>(true)) list->rewards = rewards;
  for (auto* list : root->GetComponentsInChildren<FGScrollViewBase>(true)) list->rewards = rewards;
  for (auto* cell : root->GetComponentsInChildren<DUHairColorPanelItem>(true)) cell->rewards = rewards;
  for (auto* controls : root->GetComponentsInChildren<DUPlayerCreatorCanvas>(true)) controls->rewards = rewards;
}

// ---- the screen ----

/// The screen's registry with its catalogues and sounds.
PlayerCreatorScene* BuildRegistry() {
  SceneObject* registryObj = SceneObject::Create("PlayerCreatorScene");
  auto* registry = registryObj->AddComponent<PlayerCreatorScene>();
  auto* catalogues = registryObj->AddComponent<SettingDataManager>();
  catalogues->peopleItems = Nimbra::Scriptables::ContentAssets::LoadCatalogue();
  registry->settingDataManager = catalogues;
  AddSceneAudio(registryObj, SceneMusic::Editing);
  KeepLoadingPanelReady();
  return registry;
}

/// A tap on the garden slides the panel away or back.
void BuildGardenTap(RectTransform* canvas) {
  RectTransform* garden = Kit::Fill("Background", canvas);
  UiImage* gardenHit = Kit::Fillet(garden, Color::clear(), true);
  garden->GetSceneObject()->AddComponent<Button>()->SetTargetGraphic(gardenHit);
  garden->GetSceneObject()->AddComponent<DUPlayerCreatorBackGoundToggle>();
}

/// Sliding the panel away and back. Hiding the panel hides what belongs to it: the save point,
/// the eyebrow swatches and the colour panels (the swatches come back with the panel while the
/// eyebrow tab is on).
void BuildPanelSlide(const ItemPanel& items, const ButtonRowParts& buttons, PlayerCreatorScene& registry) {
  auto* slide = items.panel->GetSceneObject()->AddComponent<ShowOrHideScrollView>();
  slide->view = items.view;
  slide->toggle = items.tabs;
  slide->HairChild = items.strip;
  slide->showBtn = buttons.row;
  slide->playerPoint = registry.playerPoint->GetTransform();
  slide->eyebrow = registry.eyebrow;
  slide->eyebrowColorTarget = items.swatches;
  auto* showHideBtn = buttons.showHide->GetSceneObject()->AddComponent<ShowHideBtn>();
  showHideBtn->scrollView = slide;
  showHideBtn->onHide.AddListener(showHideBtn,
                                  [reg = Ref<PlayerCreatorScene>(&registry), sw = Ref<SceneObject>(items.swatches)] {
                                    if (!reg) return;
                                    if (SceneObject* point = reg->playerPoint.Get())
                                      if (auto* savePoint = point->GetComponent<DUPlayerPoint>()) savePoint->Hide();
                                    if (SceneObject* brows = sw.Get()) brows->SetActive(false);
                                    if (SceneObject* p = reg->changeColorPanel.Get()) p->SetActive(false);
                                    if (SceneObject* h = reg->hairColorPanel.Get()) h->SetActive(false);
                                  });
}

/// Leaving and keeping the character: the back button (a changed character is offered for
/// saving) at the start of the top row, the save point under the top row on the right and the
/// reset to the basic look under it on the left.
struct KeepButtons {
  DUPlayerCreatorBackButton* back = nullptr;
  DUPlayerPoint* savePoint = nullptr;
};

KeepButtons BuildKeepButtons(RectTransform* canvas, PlayerCreatorScene& registry, Kit::ButtonRow& topRow) {
  KeepButtons keep;
  Button* back = Kit::RoundButton("Back", canvas, {0, 1}, {0, -Kit::kMargin}, "btn_back");
  topRow.AddStart(back->GetSceneObject()->GetRectTransform());
  keep.back = back->GetSceneObject()->AddComponent<DUPlayerCreatorBackButton>();
  keep.back->icon = Resources::LoadSprite("art/ui/btn_save");
  Button* save = Kit::RoundButton("Save", canvas, {1, 1}, {-Kit::kMargin, kLayout.secondRowY}, "btn_save");
  keep.savePoint = registry.playerPoint->AddComponent<DUPlayerPoint>();
  keep.savePoint->saveBtn = save;
  keep.savePoint->sprite = Resources::LoadSprite("art/ui/btn_save");
  Button* reset = IconButton("Reset", canvas, {0, 1}, {Kit::kMargin, kLayout.secondRowY}, "btn_reset");
  auto* resetButton = reset->GetSceneObject()->AddComponent<DUEmptyPlayerButton>();
  resetButton->button = reset;
  resetButton->sprite = Resources::LoadSprite("art/ui/btn_reset");
  return keep;
}

/// The pop-ups over everything: the hair colour grid, the picker on top of it, the question,
/// the notice that a character could not be saved and the advert panels. Returns the header
/// hair item of the hair colour grid.
DUHairItem* BuildPopups(RectTransform* canvas, const ItemPanel& items, PlayerCreatorScene& registry,
                        const KeepButtons& keep) {
  DUHairItem* header = nullptr;
  SceneObject* hairPanel = BuildHairColorPanel(canvas, &header);
  registry.hairColorPanel = hairPanel;
  hairPanel->GetTransform()->SetAsLastSibling();
  items.picker->GetTransform()->SetAsLastSibling();
  registry.selectTipsPanel = BuildQuestionPanel(canvas);
  CreatorPanels::selectPanel = registry.selectTipsPanel->GetComponent<DUSelectPanel>();
  auto* notSaved = BuildNoticePanel(canvas)->GetComponent<DUTipsPanel>();
  keep.back->failureNotice = notSaved;
  keep.savePoint->failureNotice = notSaved;
  BuildAdPanels(canvas, registry);
  HandRewardsDown(canvas, registry);
  return header;
}

/// The hair tab's colour button opens the grid for the style the character wears.
void WireHairColours(Button* hairColours, PlayerCreatedScrollViewToggle* hairTab, DUHairItem* header,
                     SettingDataManager* catalogues) {
  hairTab->colorTarget = hairColours->GetSceneObject();
  hairTab->openColor = true;
  hairColours->onClick.AddListener(hairColours,
                                   [h = Ref<DUHairItem>(header), cat = Ref<SettingDataManager>(catalogues)] {
                                     DUHairItem* item = h.Get();
                                     SettingDataManager* data = cat.Get();
                                     DUSelectPlayer* player = Creator::Player();
                                     if (!item || !data || !player) return;
                                     data->Merge("HairItems");
                                     Nimbra::Scriptables::DressUpItems* styles = data->Items("HairItems");
                                     const std::string worn = player->playerLableData[LabelKey(CharacterSlot::Hair)];
                                     for (int i = 0; styles && i < styles->Count(); ++i) {
                                       if (styles->GetKey(i) != worn) continue;
                                       item->adsKey = "HairItems";
                                       item->Initialize(styles->Get(i), nullptr);
                                       item->OpenColorPanel();
                                       return;
                                     }
                                   });
  hairColours->GetSceneObject()->SetActive(false);
}

/// The pop-ups draw over everything of the screen beneath their dim layer: the top buttons
/// and the parachute's layer included.
void LiftPopups(std::initializer_list<SceneObject*> popups) {
  for (SceneObject* popup : popups) {
    if (!popup) continue;
    auto* layer = popup->AddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kPopupSortingOrder);
  }
}

void BuildCreator(Scene&) {
  // A script may open the creator while the splash is still starting the adverts, which the
  // creator's videos need.
  EnsureStarted();
  RegisterPlayerBaseTemplate();
  RegisterCreatorItemTemplates();
  Nimbra::Session& session = Nimbra::Session::Current();
  if (session.currentName.empty()) session.currentName = CharacterId::New();
  session.selectType.clear();

  PlayerCreatorScene* registry = BuildRegistry();
  BuildWorld(*registry);
  RectTransform* canvas = Kit::ScreenCanvas("CreatorCanvas");
  BuildGardenTap(canvas);
  const ItemPanel items = BuildItemPanel(canvas, *registry);

  // The rows are laid out once the extras have added theirs.
  Kit::ButtonRow buttonRow = Kit::ButtonRow::Across(Kit::kGeometry.canvasWidth);
  Kit::ButtonRow topRow(Kit::kMargin, -Kit::kMargin);
  const ButtonRowParts buttons = BuildButtonRow(canvas, *registry, buttonRow);
  BuildPanelSlide(items, buttons, *registry);
  const KeepButtons keep = BuildKeepButtons(canvas, *registry, topRow);
  DUHairItem* header = BuildPopups(canvas, items, *registry, keep);
  WireHairColours(buttons.hairColours, items.hairTab, header, registry->settingDataManager.Get());

  // Redo, export, shortcuts, colour codes.
  Extras::BuildCreatorScreenExtras(*registry, canvas, {buttons.controls, &buttonRow, &topRow});
  Extras::AddTouchBurst();
  buttonRow.Layout();
  topRow.Layout();
  LiftPopups({registry->hairColorPanel.Get(), items.picker, registry->selectTipsPanel.Get()});
}

}  // namespace

void RegisterPlayerCreatorScene() {
  SceneManager::Register(Nimbra::SceneNames::kPlayerCreator, BuildCreator);
  RegisterAdsScriptCommands();
}

}  // namespace Tinselle
