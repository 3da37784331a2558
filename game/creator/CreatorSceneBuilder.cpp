// "PlayerCreator": the character creator. The character stands at the top over a garden; below
// it the item panel holds one tab per catalogue and the tab's recycling list of items; a row of
// round buttons rides on the panel (undo, random outfit, draw order or hair colours, suits,
// and the arrow that slides the panel away). Brows have a swatch row and a picker; hair
// styles open their colour strip; bodies come with their skin colour.
#include "game/creator/CreatorSceneBuilder.h"

#include <limits>
#include <string>
#include <vector>

#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/listeners/InterstitialAdsController.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/AdsPanelKit.h"
#include "ads/source/Ads.h"
#include "composition/panels/DURedPoint.h"
#include "core/app/Consts.h"
#include "core/config/ContentAssets.h"
#include "core/localization/LocalizationEvent.h"
#include "core/util/SoundController.h"
#include "creator/character/DUSelectPlayer.h"
#include "creator/colors/DUColorPanel.h"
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
#include "creator/toggles/DUSortButton.h"
#include "creator/toggles/DUToggle.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/app/ScriptCommands.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/creator/CreatorItemTemplates.h"
#include "game/creator/CreatorScreen.h"
#include "game/creator/CreatorScreenExtras.h"
#include "game/creator/PlayerBaseTemplate.h"
#include "game/shared/SceneAudio.h"
#include "game/shared/TouchFeedback.h"
#include "items/DUToggleCache.h"
#include "model/character/ItemColors.h"
#include "rewards/gifts/RewardsKit.h"
#include "save/CharacterId.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"
#include "widgets/ListView.h"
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
constexpr int kTabTextSize = 38;
/// The creator's pop-ups sort above the advert panels' layer, which carries the parachute.
constexpr int kPopupSortingOrder = Nimbra::Ads::AdsPanelKit::kSortingOrder + 100;

// ---- the categories ----

enum class ListKind { Items, Eyebrows, Bodies, HairStyles };

struct Category {
  const char* tabKey;      // localisation key of the tab
  const char* dataName;    // catalogue; the slot it dresses comes from the slot table
  const char* selectType;  // told to the colour panels and the draw-order button
  ListKind kind;
  bool allowSwitchOff;  // pressing the chosen item again takes it off
  bool faces;           // the camera goes to the face
  bool sort;            // the draw-order button is offered
};

// In the order of the tab row: the face and hair first, then clothes from top to toe, then the
// accessories.
const Category kCategories[] = {
    {"TabHair", "HairItems", "hair", ListKind::HairStyles, false, false, false},
    {"TabEyebrow", "EyebrowItems", "eyebrow", ListKind::Eyebrows, false, true, false},
    {"TabEye", "EyeItems", "eye", ListKind::Items, false, true, false},
    {"TabMouth", "MouthItems", "mouth", ListKind::Items, false, true, false},
    {"TabBlush", "BlushItems", "blush", ListKind::Items, true, true, false},
    {"TabBody", "BodyItems", "body", ListKind::Bodies, false, false, false},
    {"TabVest", "VestItems", DUSortButton::kUpClothes, ListKind::Items, true, false, true},
    {"TabDownClothes", "DownClothesItems", "downClothes", ListKind::Items, true, false, false},
    {"TabCoat", "CoatItems", "coat", ListKind::Items, true, false, false},
    {"TabDress", "DressItems", "dress", ListKind::Items, true, false, false},
    {"TabSock", "SockItems", "sock", ListKind::Items, true, false, false},
    {"TabShoe", "ShoeItems", DUSortButton::kShoe, ListKind::Items, true, false, true},
    {"TabHeadgear", "HeadgearItems", "headgear", ListKind::Items, true, false, false},
    {"TabEarrings", "EarringsItems", "earrings", ListKind::Items, true, true, false},
    {"TabFaceAccessories", "FaceAccessoriesItems", "faceAccessories", ListKind::Items, true, true, false},
    {"TabGlasses", "GlassesItems", "glasses", ListKind::Items, true, true, false},
    {"TabNecklace", "NecklaceItems", "necklace", ListKind::Items, true, false, false},
    {"TabBags", "BagsItems", "bags", ListKind::Items, true, false, false},
    {"TabWings", "WingsItems", "wings", ListKind::Items, true, false, false},
    {"TabLegAccessories", "LegAccessoriesItems", "legAccessories", ListKind::Items, true, false, false},
};

/// The character slot a tab's catalogue dresses (every tab's catalogue is in the slot table).
CharacterSlot SlotOf(const Category& c) { return SlotOfCatalogue(c.dataName).value_or(CharacterSlot::Hair); }

// ---- the world: camera, garden, character ----

/// The camera's two moves between the whole character and the face.
void AddCameraClips(SceneObject* camObj, Camera* cam) {
  auto* animation = camObj->AddComponent<Animation>();
  Ref<Camera> camera(cam);
  auto sizeSetter = [camera](SceneObject&, float v) {
    if (camera) camera->SetOrthographicSize(v);
  };
  const float kSeconds = 0.5f;
  auto toFace = std::make_shared<AnimationClip>(ShowOrHideScrollView::kFaceClip);
  toFace->SetCurve("", "localPosition.y", AnimationCurve::EaseInOut(0, kCameraY, kSeconds, kFaceCameraY));
  toFace->SetCurve("", "orthographicSize", AnimationCurve::EaseInOut(0, kCameraSize, kSeconds, kFaceCameraSize),
                   sizeSetter);
  auto toBody = std::make_shared<AnimationClip>(ShowOrHideScrollView::kBodyClip);
  toBody->SetCurve("", "localPosition.y", AnimationCurve::EaseInOut(0, kFaceCameraY, kSeconds, kCameraY));
  toBody->SetCurve("", "orthographicSize", AnimationCurve::EaseInOut(0, kFaceCameraSize, kSeconds, kCameraSize),
                   sizeSetter);
  animation->AddClip(toFace);
  animation->AddClip(toBody);
}

void BuildWorld(PlayerCreatorScene* registry) {
  auto* camObj = SceneObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->GetTransform()->SetPosition({0, kCameraY, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->SetOrthographicSize(kCameraSize);
  cam->SetBackgroundColor({0.98f, 0.9f, 0.94f, 1});
  AddCameraClips(camObj, cam);

  // The garden fills the view at its widest (the whole character) and follows the camera.
  if (SpritePtr garden = Resources::LoadSprite(kBackdrop)) {
    auto* bg = SceneObject::Create("Backdrop", camObj->GetTransform());
    const float scale = 2.0f * kCameraSize / garden->WorldSize().y * 1.02f;
    bg->GetTransform()->SetLocalPosition({0, 0, 10});
    bg->GetTransform()->SetLocalScale({scale, scale, 1});
    auto* r = bg->AddComponent<SpriteRenderer>();
    r->SetSprite(garden);
    r->SetSortingOrder(-100);
  }

  SceneObject* point = SceneObject::Create("PlayerPoint");
  point->GetTransform()->SetLocalPosition({0, kPlayerPointY, 0});
  SceneObject* character = Templates::Instantiate(kPlayerBaseTemplate, point->GetTransform());
  registry->playerPoint = point;
  registry->selectPlayer = character->GetComponent<DUSelectPlayer>();
}

// ---- the item panel ----

/// A vertical recycling grid of tiles inside the panel's view.
/// True for the tabs of clothing and accessories, whose items take a colour of the player's.
bool TakesItemColor(const Category& c) {
  const auto slot = c.kind == ListKind::Items ? SlotOfCatalogue(c.dataName) : std::nullopt;
  return slot && SlotTakesItemColor(*slot);
}

/// The recolourable slot of the open tab (told by the selection type the tab set), or none.
std::optional<CharacterSlot> ItemColorSlotOfOpenTab() {
  for (const Category& c : kCategories)
    if (Nimbra::Consts::selectType == c.selectType && TakesItemColor(c)) return SlotOfCatalogue(c.dataName);
  return std::nullopt;
}

SceneObject* BuildList(const Category& c, RectTransform* view, float topInset) {
  RectTransform* rt = Kit::Fill(std::string(c.dataName), view, 22, 22, topInset, 8);
  rt->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* content = SceneObject::CreateRect("Content", rt)->GetRectTransform();
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* grid = content->GetSceneObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({kCreatorTileSize, kCreatorTileSize});
  grid->SetSpacing({14, 14});
  grid->SetPadding({4, 4, 8, 8});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(5);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  auto* scroll = rt->GetSceneObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetScrollSensitivity(60);

  auto* list = rt->GetSceneObject()->AddComponent<Nimbra::UI::ListView>();
  if (c.kind == ListKind::HairStyles) {
    list->itemTemplate = kCreatorHairStyleItemTemplate;
    content->GetSceneObject()->AddComponent<FGToggleGroup>()->SetAllowSwitchOff(true);
    auto* hair = rt->GetSceneObject()->AddComponent<FGHairScrollView>();
    hair->m_dataName = c.dataName;
    hair->playerEvent = SlotInfo(SlotOf(c)).event;
    hair->m_type = LabelKey(SlotOf(c));
  } else {
    list->itemTemplate = c.kind == ListKind::Eyebrows ? kCreatorEyebrowItemTemplate : kCreatorItemTemplate;
    content->GetSceneObject()->AddComponent<DUToggleGroupCache>()->allowSwitchOff = c.allowSwitchOff;
    DUSpriteScrollView* items = nullptr;
    if (c.kind == ListKind::Bodies) {
      auto* bodies = rt->GetSceneObject()->AddComponent<DUBodyColorsScrollView>();
      bodies->colors = Nimbra::Scriptables::ContentAssets::LoadColorDictionary("BodyColors");
      items = bodies;
    } else {
      items = rt->GetSceneObject()->AddComponent<DUSpriteScrollView>();
    }
    items->dataName = c.dataName;
    items->playerEvent = SlotInfo(SlotOf(c)).event;
    items->type = LabelKey(SlotOf(c));
    std::string suffix = c.dataName;
    items->analyticsString = suffix.substr(0, suffix.size() - 5);  // "EyeItems" -> "Eye"
  }
  rt->GetSceneObject()->SetActive(false);
  return rt->GetSceneObject();
}

/// The hair style list's colour strip: it covers the tab row while a style's colours show.
RectTransform* BuildHairStrip(Transform* panel, FGHairScrollView* hair) {
  RectTransform* strip = Kit::Node("HairChild", panel, {0.5f, 0}, {0, kPanelTop}, {1080, kTabRowHeight});
  Kit::PanelCard(strip);
  // Closing the strip gives the tab row back; every open style closes on "UpdateToggle".
  Button* close = Kit::RoundButton("Close", strip, {0, 0.5f}, {24, 0}, "btn_close", 120);
  close->onClick.AddListener(close, [] {
    Creator::PlayClick();
    Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle);
  });
  RectTransform* window = Kit::Node("Window", strip, {0, 0}, {0, 0}, {1080 - 150, kTabRowHeight});
  window->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* colours =
      Kit::Node("Colors", window, {0.5f, 0}, {-263, 75}, {FGHairItem::kStripSlots * kHairStripColorWidth, 150});
  colours->SetPivot({0, 0.5f});
  auto* row = colours->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  row->SetChildAlignment(TextAnchor::MiddleLeft);
  for (int i = 0; i < FGHairItem::kStripSlots; ++i) {
    SceneObject* slot = Templates::Instantiate(kCreatorHairColorItemTemplate, colours);
    slot->SetName("Color" + std::to_string(i));
    hair->colorItems.emplace_back(slot->GetComponent<FGHairColorItem>());
  }
  Button* next = Kit::RoundButton("Next", strip, {1, 0.5f}, {-14, 0}, "btn_next", 124);
  next->GetSceneObject()->AddComponent<HairColorNext>()->strip = colours;
  hair->stripPanel = strip;
  hair->colorContent = colours;
  hair->NextBtn = next->GetSceneObject();
  colours->GetSceneObject()->SetActive(false);
  strip->SetLocalScale(Vector3::zero());
  strip->GetSceneObject()->AddComponent<FlatPanelLetsTapsThrough>();
  return strip;
}

/// A tab of the row: the off look (pale) and the on look (pink), each with its label.
PlayerCreatedScrollViewToggle* BuildTab(const Category& c, Transform* row) {
  RectTransform* rt = Kit::Node(std::string("Tab") + c.dataName, row, {0, 0.5f}, {0, 0}, {236, 124});
  UiImage* hit = Kit::Fillet(rt, Color::clear(), true);
  RectTransform* off = Kit::Fill("Off", rt);
  Kit::Picture(off, "ui/tab_off");
  Kit::LocalizedLabel(Kit::Fill("Label", off, 8, 8, 6, 12), c.tabKey, kTabTextSize, Kit::kInk);
  RectTransform* on = Kit::Fill("On", rt);
  Kit::Picture(on, "ui/tab_on");
  Kit::LocalizedLabel(Kit::Fill("Label", on, 8, 8, 6, 12), c.tabKey, kTabTextSize, Kit::kInk);
  on->GetSceneObject()->SetActive(false);
  auto* button = rt->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(hit);
  auto* tab = rt->GetSceneObject()->AddComponent<PlayerCreatedScrollViewToggle>();
  tab->clickState = on->GetSceneObject();
  tab->defultState = off->GetSceneObject();
  tab->selectType = c.selectType;
  tab->isFaces = c.faces;
  tab->openSort = c.sort;
  return tab;
}

// ---- the button row ----

/// A button that is a transparent target over its icon (child 0), so the icon can be tinted
/// on its own.
Button* IconButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, const std::string& art) {
  RectTransform* rt = Kit::Node(name, parent, anchor, pos, {Kit::kButtonSize, Kit::kButtonSize});
  Kit::Fillet(rt, Color::clear(), true);
  UiImage* icon = Kit::Picture(Kit::Fill("Icon", rt), "ui/" + art);
  icon->SetPreserveAspect(true);
  auto* button = rt->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(icon);
  return button;
}

/// An icon button of the row.
Button* IconButton(const std::string& name, Transform* parent, float x, const std::string& art) {
  return IconButton(name, parent, {0.5f, 0.5f}, {x, 0}, art);
}

/// The random outfit's flourish: the button spins and bounces, and half-way through the clip
/// the outfit goes on.
void AddRandomAnimation(SceneObject* row, PlayerCreatorScene* registry) {
  static bool registered = false;
  if (!registered) {
    AnimationEvents::Register("RandCloth", &DUPlayerCreatorCanvas::RandCloth);
    registered = true;
  }
  auto clip = std::make_shared<AnimationClip>(DUPlayerCreatorCanvas::kRandomClip);
  const std::vector<Keyframe> bounce = {{0, 1}, {0.15f, 1.3f}, {0.3f, 0.9f}, {0.45f, 1}};
  clip->SetCurve("Random", "localScale.x", AnimationCurve::Polyline(bounce));
  clip->SetCurve("Random", "localScale.y", AnimationCurve::Polyline(bounce));
  clip->SetCurve("Random", "localEulerAngles.z", AnimationCurve::EaseInOut(0, 0, 0.45f, -360));
  clip->AddEvent(0.2f, "RandCloth");
  auto* animation = row->AddComponent<Animation>();
  animation->AddClip(clip);
  registry->randomAnimation = animation;
}

// ---- adverts ----

/// The "no video yet" notice and the unlock panel, registered as the creator's. The gift drop
/// and the suits panel add their panels next to these.
void BuildAdPanels(Transform* canvas, PlayerCreatorScene* registry) {
  Nimbra::Ads::AdsPanels* panels = Nimbra::Ads::AdsPanelKit::Build(canvas, Nimbra::Ads::AdsScreen::Creator);
  if (!panels) return;
  if (auto* tips = panels->adsTipsPanel.Get()) registry->adsTipsPanel = tips->GetSceneObject();
  if (auto* success = panels->adsSuccessTipsPanel.Get()) registry->adsSuccessTipsPanel = success->GetSceneObject();
  // The parachute gift and the suits panel, asking the clothes panel for their videos.
  Engine::SceneObject* clothes = registry->changeClothesPanel.Get();
  Nimbra::Ads::RewardsKit::BuildCreatorRewards(panels, clothes ? clothes->GetComponent<ChangeClothesPanel>() : nullptr,
                                               registry);
}

// Everything on the screen that asks for a rewarded video is handed the clothes panel, the
// screen's reward controller.
void HandRewardsDown(RectTransform* canvas, PlayerCreatorScene* registry) {
  SceneObject* clothes = registry->changeClothesPanel.Get();
  DUAdsController* rewards = clothes ? clothes->GetComponent<ChangeClothesPanel>() : nullptr;
  SceneObject* root = canvas->GetSceneObject();
  for (auto* list : root->GetComponentsInChildren<DUSpriteScrollView>(true)) list->rewards = rewards;
  for (auto* list : root->GetComponentsInChildren<FGScrollViewBase>(true)) list->rewards = rewards;
  for (auto* cell : root->GetComponentsInChildren<DUHairColorPanelItem>(true)) cell->rewards = rewards;
  for (auto* controls : root->GetComponentsInChildren<DUPlayerCreatorCanvas>(true)) controls->rewards = rewards;
}

// ---- the screen ----

void BuildCreator(Scene&) {
  RegisterPlayerBaseTemplate();
  RegisterCreatorItemTemplates();
  static bool saveRead = false;
  if (!saveRead) {
    // Opened straight from the command line the start-up has not read the save file yet.
    DUSerialization::ReadFile();
    saveRead = true;
  }
  // Opened straight from the command line the splash has not started the adverts either.
  if (!Nimbra::Ads::Ads::initialized) Nimbra::Ads::Ads::Initialize();
  if (Nimbra::Consts::currentName.empty()) Nimbra::Consts::currentName = CharacterId::New();
  Nimbra::Consts::selectType.clear();

  SceneObject* registryObj = SceneObject::Create("PlayerCreatorScene");
  auto* registry = registryObj->AddComponent<PlayerCreatorScene>();
  auto* catalogues = registryObj->AddComponent<SettingDataManager>();
  catalogues->peopleItems = Nimbra::Scriptables::ContentAssets::LoadCatalogue();
  registry->settingDataManager = catalogues;
  AddSceneAudio(registryObj, SceneMusic::Editing);

  BuildWorld(registry);

  RectTransform* canvas = Kit::ScreenCanvas("CreatorCanvas");

  // A tap on the garden slides the panel away or back.
  RectTransform* garden = Kit::Fill("Background", canvas);
  UiImage* gardenHit = Kit::Fillet(garden, Color::clear(), true);
  garden->GetSceneObject()->AddComponent<Button>()->SetTargetGraphic(gardenHit);
  garden->GetSceneObject()->AddComponent<DUPlayerCreatorBackGoundToggle>();

  // The clothes panel: [0] the view with the lists, [1] the tab row, [2] the hair strip.
  RectTransform* panel = Kit::Fill("ChangeClothesPanel", canvas);
  registry->changeClothesPanel = panel->GetSceneObject();
  panel->GetSceneObject()->AddComponent<ChangeClothesPanel>();
  RectTransform* view = Kit::Node("View", panel, {0.5f, 0}, {0, kPanelTop}, {1080, kPanelHeight});
  view->SetPivot({0.5f, 1});
  view->SetAnchoredPosition({0, kPanelTop});
  Kit::PanelCard(view);
  RectTransform* tabs = Kit::Node("Toggle", panel, {0.5f, 0}, {0, kPanelTop - 14}, {1080, kTabRowHeight});
  tabs->SetAnchoredPosition({0, kPanelTop});
  tabs->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* tabRow = SceneObject::CreateRect("Tabs", tabs)->GetRectTransform();
  tabRow->SetAnchors({0, 0}, {0, 1});
  tabRow->SetPivot({0, 0.5f});
  auto* tabLayout = tabRow->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  tabLayout->SetSpacing(8);
  tabLayout->SetPadding({18, 18, 6, 14});
  tabLayout->SetChildForceExpandWidth(false);
  tabLayout->SetChildForceExpandHeight(false);
  tabLayout->SetChildAlignment(TextAnchor::MiddleLeft);
  auto* tabFit = tabRow->GetSceneObject()->AddComponent<ContentSizeFitter>();
  tabFit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  tabRow->GetSceneObject()->AddComponent<DUToggleGroup>();
  auto* tabScroll = tabs->GetSceneObject()->AddComponent<ScrollRect>();
  tabScroll->SetContent(tabRow);
  tabScroll->SetVertical(false);
  tabScroll->SetScrollSensitivity(60);

  SceneObject* picker = BuildColorPicker(canvas);
  SceneObject* swatches = BuildEyebrowSwatches(view, picker);
  registry->changeColorPanel = picker;
  // The same colour row and picker colour the clothing and accessories of the open tab.
  swatches->GetComponent<DUColorsPanel>()->itemSlot = ItemColorSlotOfOpenTab;
  picker->GetComponent<DUColorPanel>()->itemSlot = ItemColorSlotOfOpenTab;

  FGHairScrollView* hairList = nullptr;
  std::vector<PlayerCreatedScrollViewToggle*> tabsBuilt;
  for (const Category& c : kCategories) {
    const bool colourRow = c.kind == ListKind::Eyebrows || TakesItemColor(c);
    SceneObject* list = BuildList(c, view, colourRow ? 150.0f : 12.0f);
    if (c.kind == ListKind::HairStyles) hairList = list->GetComponent<FGHairScrollView>();
    PlayerCreatedScrollViewToggle* tab = BuildTab(c, tabRow);
    tab->target = list;
    tabsBuilt.push_back(tab);
    if (colourRow) {
      tab->colorTarget = swatches;
      tab->openColor = true;
    }
    if (c.kind == ListKind::Eyebrows) registry->eyebrow = Ref<IDUToggle>(static_cast<IDUToggle*>(tab));
  }
  RectTransform* strip = hairList ? BuildHairStrip(panel, hairList) : nullptr;

  // The button row: [0] undo, [1] random, [2] draw order, [3] suits, [4] show/hide, [5] hair
  // colours.
  RectTransform* row = Kit::Node("ShowBtn", canvas, {0.5f, 0}, {0, kButtonRowY}, {1080, 170});
  row->SetPivot({0.5f, 0.5f});
  row->SetAnchoredPosition({0, kButtonRowY});
  Button* undo = IconButton("Undo", row, -440, "btn_undo");
  Button* random = Kit::RoundButton("Random", row, {0.5f, 0.5f}, {-270, 0}, "btn_random");
  {
    // [0] the video mark once the free outfits are used, [1] the count of free ones left.
    RectTransform* video = Kit::Node("Video", random->GetTransform(), {1, 1}, {18, 18}, {76, 76});
    Kit::Picture(video, "ui/video")->SetPreserveAspect(true);
    RectTransform* free = Kit::Node("Free", random->GetTransform(), {1, 1}, {18, 18}, {72, 72});
    Kit::Picture(free, "ui/swatch")->SetColor(Kit::kLemon);
    Kit::Label(Kit::Fill("Count", free, 0, 0, 0, 4), "2", Kit::kSmallSize, Kit::kInk);
    Kit::Picture(Kit::Fill("Rim", free), "ui/swatch_ring");
  }
  Button* sortButton = Kit::RoundButton("Sort", row, {0.5f, 0.5f}, {100, 0}, "btn_sort");
  Button* suits = Kit::RoundButton("Suits", row, {0.5f, 0.5f}, {270, 0}, "btn_gift");
  {
    RectTransform* dot = Kit::Node("RedPoint", suits->GetTransform(), {1, 1}, {10, 10}, {48, 48});
    Kit::Picture(dot, "ui/red_point");
    dot->GetSceneObject()->AddComponent<DURedPoint>()->key = DUPlayerCreatorCanvas::kSuitButton;
  }
  Button* showHide = IconButton("ShowHide", row, 440, "btn_hide");
  Button* hairColours = Kit::RoundButton("HairColors", row, {0.5f, 0.5f}, {100, 0}, "btn_palette");
  registry->showBtn = row->GetSceneObject();
  registry->showButton = showHide->GetSceneObject();

  // The draw-order caption hangs under its button, in the gap above the tab row: the buttons
  // stand shoulder to shoulder in the row, so beside one it would cover its neighbour.
  RectTransform* caption = Kit::Node("Caption", sortButton->GetTransform(), {0.5f, 0}, {0, -4}, {230, 64});
  caption->SetPivot({0.5f, 1});
  Kit::Picture(caption, "ui/tab_off");
  Text* captionText =
      Kit::LocalizedLabel(Kit::Fill("Label", caption, 8, 8, 4, 8), DUSortButton::kFrontKey, Kit::kSmallSize - 6);
  auto* sort = sortButton->GetSceneObject()->AddComponent<DUSortButton>();
  sort->image = sortButton->GetSceneObject()->GetComponent<UiImage>();
  sort->caption = captionText->GetSceneObject()->GetComponent<Corvane::LocalizationEvent>();
  registry->duSortButton = sort;
  sortButton->GetSceneObject()->SetActive(false);

  auto* controls = row->GetSceneObject()->AddComponent<DUPlayerCreatorCanvas>();
  controls->revocationBtn = undo;
  controls->randomBtn = random;
  Extras::AddRandomButtonFeedback(random);
  controls->suitBtn = suits;
  controls->revocationClick = Resources::LoadSprite("art/ui/btn_undo");
  controls->revocationUnClick = controls->revocationClick;
  controls->bodyColors = Nimbra::Scriptables::ContentAssets::LoadColorDictionary("BodyColors");
  AddRandomAnimation(row->GetSceneObject(), registry);

  // Sliding the panel away and back.
  auto* slide = panel->GetSceneObject()->AddComponent<ShowOrHideScrollView>();
  slide->view = view;
  slide->toggle = tabs;
  slide->HairChild = strip;
  slide->showBtn = row;
  slide->playerPoint = registry->playerPoint->GetTransform();
  slide->eyebrow = registry->eyebrow;
  slide->eyebrowColorTarget = swatches;
  auto* showHideBtn = showHide->GetSceneObject()->AddComponent<ShowHideBtn>();
  showHideBtn->scrollView = slide;
  // Hiding the panel hides what belongs to it: the save point, the eyebrow swatches and the
  // colour panels (the swatches come back with the panel while the eyebrow tab is on).
  showHideBtn->onHide.AddListener(showHideBtn,
                                  [reg = Ref<PlayerCreatorScene>(registry), sw = Ref<SceneObject>(swatches)] {
                                    if (!reg) return;
                                    if (SceneObject* point = reg->playerPoint.Get())
                                      if (auto* savePoint = point->GetComponent<DUPlayerPoint>()) savePoint->Hide();
                                    if (SceneObject* brows = sw.Get()) brows->SetActive(false);
                                    if (SceneObject* p = reg->changeColorPanel.Get()) p->SetActive(false);
                                    if (SceneObject* h = reg->hairColorPanel.Get()) h->SetActive(false);
                                  });

  // Leaving and keeping the character: the back button (a changed character is offered for
  // saving), the save point under it on the right and the reset to the basic look on the left.
  const float secondRow = -Kit::kMargin - Kit::kButtonSize - 24;
  Button* back = Kit::RoundButton("Back", canvas, {0, 1}, {Kit::kMargin, -Kit::kMargin}, "btn_back");
  auto* backButton = back->GetSceneObject()->AddComponent<DUPlayerCreatorBackButton>();
  backButton->icon = Resources::LoadSprite("art/ui/btn_save");
  Button* save = Kit::RoundButton("Save", canvas, {1, 1}, {-Kit::kMargin, secondRow}, "btn_save");
  auto* savePoint = registry->playerPoint->AddComponent<DUPlayerPoint>();
  savePoint->saveBtn = save;
  savePoint->sprite = Resources::LoadSprite("art/ui/btn_save");
  Button* reset = IconButton("Reset", canvas, {0, 1}, {Kit::kMargin, secondRow}, "btn_reset");
  auto* resetButton = reset->GetSceneObject()->AddComponent<DUEmptyPlayerButton>();
  resetButton->button = reset;
  resetButton->sprite = Resources::LoadSprite("art/ui/btn_reset");

  // Pop-ups over everything.
  DUHairItem* header = nullptr;
  SceneObject* hairPanel = BuildHairColorPanel(canvas, &header);
  registry->hairColorPanel = hairPanel;
  hairPanel->GetTransform()->SetAsLastSibling();
  picker->GetTransform()->SetAsLastSibling();
  registry->selectTipsPanel = BuildQuestionPanel(canvas);
  CreatorPanels::selectPanel = registry->selectTipsPanel->GetComponent<DUSelectPanel>();
  auto* notSaved = BuildNoticePanel(canvas)->GetComponent<DUTipsPanel>();
  backButton->failureNotice = notSaved;
  savePoint->failureNotice = notSaved;
  BuildAdPanels(canvas, registry);
  HandRewardsDown(canvas, registry);

  // The hair tab's colour button opens the grid for the style the character wears.
  PlayerCreatedScrollViewToggle* hairTab = tabsBuilt.front();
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

  Extras::BuildCreatorScreenExtras(*registry, canvas, controls);  // redo, export, shortcuts, colour codes
  Extras::AddTouchBurst();

  // The pop-ups draw over everything of the screen beneath their dim layer: the top buttons
  // and the parachute's layer included.
  for (SceneObject* popup : {hairPanel, picker, registry->selectTipsPanel.Get()}) {
    if (!popup) continue;
    auto* layer = popup->AddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kPopupSortingOrder);
  }
}

}  // namespace

void RegisterPlayerCreatorScene() {
  SceneManager::Register(kPlayerCreatorScene, BuildCreator);
  // Scripts that play videos need a network that always fills, the same way every run.
  ScriptCommands::RegisterInstant(
      "ads-steady", "ads-steady [VIDEO_SECONDS=3]  (the simulated ad network fills every request, repeatably)",
      [](const std::vector<std::string>& args) -> std::string {
        float seconds = 3.0f;
        if (args.size() > 1) return "usage: ads-steady [VIDEO_SECONDS]";
        if (args.size() == 1) {
          try {
            seconds = std::stof(args[0]);
          } catch (const std::exception&) {
            return "ads-steady: not a number of seconds: " + args[0];
          }
          if (!(seconds > 0)) return "ads-steady: the video must last some time";
        }
        AdMediation& network = AdMediation::Instance();
        AdNetworkSettings settings = AdNetworkSettings::Steady(network.Settings());
        settings.videoSeconds = seconds;
        network.SetSettings(settings);
        return {};
      });
  // Scripts whose pace depends on the machine's: no interstitial ever falls due.
  ScriptCommands::RegisterInstant(
      "ads-no-interstitials", "ads-no-interstitials  (the interstitial count never runs out)",
      [](const std::vector<std::string>& args) -> std::string {
        if (!args.empty()) return "usage: ads-no-interstitials";
        InterstitialAdsController::GetOrCreate()->maxTime = std::numeric_limits<float>::infinity();
        return {};
      });
}

}  // namespace Tinselle
