#include "game/main/MainCataloguePanel.h"

#include <string>
#include <type_traits>
#include <vector>

#include "composition/main/DUItemToggle.h"
#include "composition/main/DUUtil.h"
#include "composition/main/MainCatalogue.h"
#include "composition/main/MainScene.h"
#include "composition/panels/DUContentSort.h"
#include "composition/panels/DUFirstOpenView.h"
#include "composition/panels/DUMainPanel.h"
#include "composition/panels/ShowHideMainBtn.h"
#include "composition/roster/DUCreatPlayerScrollView.h"
#include "core/config/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/main/FirstPictureStart.h"
#include "game/main/MainTemplates.h"
#include "game/shared/CodeExtras.h"
#include "items/DUToggleCache.h"
#include "widgets/ListView.h"
#include "widgets/kit/GameUi.h"

namespace Tinselle::Main {

namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

/// Where the panel's pieces go (design units).
struct Layout {
  float width = Kit::kGeometry.canvasWidth;
  float viewHeight = 427;
  float tabsHeight = 151;
  /// A page's strip inside the view, and the width of its content before it is filled.
  float stripSide = 24;
  float stripTop = 40;
  float stripBottom = 30;
  float stripContentWidth = 1032;
  float catalogueGap = 24;
  int cataloguePadding = 12;
  float rosterGap = 28;
  int rosterPadding = 16;
  /// The roster's create-new entry: its tile, the plus on it and the video mark in its corner.
  Vector2 createNewSize{240, 330};
  Vector2 plusSize{150, 150};
  Vector2 videoAt{-8, -8};
  Vector2 videoSize{90, 90};
  /// The tabs share the width; a pill sits inset in its share, its label inside its outline.
  float tabInset = 6;
  float tabPillHeight = 132;
  int tabTextSize = 27;
  /// The slide arrow and the active toggle.
  float roundSize = 130;
  float showButtonDrop = 144;
};
constexpr Layout kLayout{};

struct Page {
  const char* label;
  const char* name;
};
const Page kPages[] = {{"TabCharacters", "Characters"},
                       {"TabSticker", "Stickers"},
                       {"TabTextBox", "TextBoxes"},
                       {"TabBackground", "Backgrounds"},
                       {"TabFrame", "Frames"}};
constexpr int kPageCount = sizeof(kPages) / sizeof(kPages[0]);

/// A clipped view on page with a content row that lays its children out left to right.
struct Strip {
  RectTransform* view;
  RectTransform* content;
};
Strip HorizontalStrip(const std::string& name, RectTransform* page, float spacing, int padding) {
  RectTransform* view =
      Kit::Fill(name, page, kLayout.stripSide, kLayout.stripSide, kLayout.stripTop, kLayout.stripBottom);
  view->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* content = SceneObject::CreateRect("Content", view)->GetRectTransform();
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({kLayout.stripContentWidth, 0});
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
  scroll->SetScrollSensitivity(Kit::kGeometry.scrollSensitivity);
}

/// A horizontal recycled list of catalogue tiles (of template tile) on page; its component is
/// returned. Backgrounds and frames keep their selection in a group on the list's content.
template <class List>
List* CatalogueList(RectTransform* page, const std::string& dataName, DUMainPanel* panel,
                    const char* tile = kCatalogueTileTemplate) {
  const Strip strip = HorizontalStrip("List", page, kLayout.catalogueGap, kLayout.cataloguePadding);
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

/// The roster's create-new entry: a tile with a plus, a video mark while a new slot costs one.
DUCreatPlayerButton* BuildCreateNew(MainScene& scene, RectTransform* content, RectTransform*& first) {
  first = Kit::Node("CreateNew", content, {0, 0.5f}, {0, 0}, kLayout.createNewSize);
  UiImage* face = Kit::Picture(first, "ui/item_tile", true);
  auto* button = first->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(face);
  Kit::Picture(Kit::Node("Plus", first, {0.5f, 0.5f}, {0, 0}, kLayout.plusSize), "ui/btn_plus");
  auto* create = first->GetSceneObject()->AddComponent<DUCreatPlayerButton>();
  RectTransform* video = Kit::Node("Video", first, {1, 1}, kLayout.videoAt, kLayout.videoSize);
  Kit::Picture(video, "ui/lock");
  create->adsImage = video->GetSceneObject();
  create->OpenAdsButton(false);
  Engine::Ref<MainScene> screen(&scene);
  create->saveScreen = [screen] {
    if (MainScene* s = screen.Get()) s->SaveScreen();
  };
  if (scene.mainPanel) create->adsController = scene.mainPanel->GetComponent<DUMainPanel>();
  return create;
}

/// The characters page: a horizontal roster, the create-new entry first.
void BuildRoster(MainScene& scene, RectTransform* page) {
  const Strip strip = HorizontalStrip("Roster", page, kLayout.rosterGap, kLayout.rosterPadding);
  RectTransform* view = strip.view;
  RectTransform* content = strip.content;
  content->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  ScrollSideways(strip);
  RectTransform* first = nullptr;
  DUCreatPlayerButton* create = BuildCreateNew(scene, content, first);

  auto* roster = view->GetSceneObject()->AddComponent<DUCreatPlayerScrollView>();
  Extras::AddPasteCode(first, roster, create);
  roster->firstItem = first->GetSceneObject();
  roster->showPeopleItem = kShowPeopleItemTemplate;
  roster->content = content;
  scene.duCreatPlayerScrollView = roster;
  page->GetSceneObject()->AddComponent<DUDeltetFile>();
}

/// The list view along the bottom and the tabs just above it.
struct Frame {
  RectTransform* view;
  RectTransform* tabs;
};
Frame BuildFrame(RectTransform* panelRt, DUMainPanel* panel) {
  RectTransform* view =
      Kit::Node("View", panelRt, {0.5f, 0}, {0, DUMainPanel::kViewShownY}, {kLayout.width, kLayout.viewHeight});
  view->SetPivot({0.5f, 1});
  view->SetAnchoredPosition({0, DUMainPanel::kViewShownY});
  Kit::PanelCard(view);
  panel->view = view;
  RectTransform* tabsRt =
      Kit::Node("Tabs", panelRt, {0.5f, 0}, {0, DUMainPanel::kToggleShownY}, {kLayout.width, kLayout.tabsHeight});
  tabsRt->SetPivot({0.5f, 1});
  tabsRt->SetAnchoredPosition({0, DUMainPanel::kToggleShownY});
  panel->toggle = tabsRt;
  tabsRt->GetSceneObject()->AddComponent<DUToggleGroup>();
  return {view, tabsRt};
}

/// The tab of page i: a pill in its share of the row.
DUItemToggle* BuildPageTab(int i, RectTransform* tabsRt, RectTransform* pageRt, bool on) {
  const float tabWidth = kLayout.width / static_cast<float>(kPageCount);
  Button* button = Kit::PillButton(std::string("Tab") + kPages[i].name, tabsRt, {0, 0},
                                   {tabWidth * static_cast<float>(i) + kLayout.tabInset, kLayout.tabInset},
                                   {tabWidth - 2 * kLayout.tabInset, kLayout.tabPillHeight}, kPages[i].label, false);
  if (auto* label = button->GetSceneObject()->GetComponentInChildren<Text>(true)) {
    // Five tabs share the width: the label takes the whole pill so that a long single word
    // ("Backgrounds", "Hintergründe") fits on one line instead of breaking inside it.
    auto* labelRt = label->GetSceneObject()->GetRectTransform();
    labelRt->SetOffsetMin({Kit::kGeometry.tabLabelSide, Kit::kGeometry.tabLabelBottom});
    labelRt->SetOffsetMax({-Kit::kGeometry.tabLabelSide, -Kit::kGeometry.tabLabelTop});
    label->SetFontSize(kLayout.tabTextSize);
    label->SetColor(Kit::kInk);
  }
  auto* tab = button->GetSceneObject()->AddComponent<DUItemToggle>();
  tab->target = pageRt->GetSceneObject();
  if (on) button->GetSceneObject()->AddComponent<DUFirstOpenView>();
  return tab;
}

/// What page i holds: the roster, or a list of its catalogue.
void FillPage(int i, MainScene& scene, RectTransform* pageRt, DUMainPanel* panel, const SpritePtr& emptyFrame) {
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

/// The arrow that slides the panel away and back.
void BuildShowButton(MainScene& scene, RectTransform* panelRt, DUMainPanel* panel,
                     const std::vector<DUItemToggle*>& tabs) {
  Button* show = Kit::RoundButton("ShowButton", panelRt, {1, 0},
                                  {-Kit::kMargin, DUMainPanel::kShowBtnShownY - kLayout.showButtonDrop}, "btn_hide",
                                  kLayout.roundSize);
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
}

/// The active toggle, above the arrow on the left.
void BuildActiveToggle(MainScene& scene, RectTransform* panelRt, DUMainPanel* panel) {
  RectTransform* activeRt = Kit::Node("ActiveToggle", panelRt, {0, 0}, {Kit::kMargin, DUMainPanel::kActiveToggleShownY},
                                      {kLayout.roundSize, kLayout.roundSize});
  activeRt->SetPivot({0, 1});
  activeRt->SetAnchoredPosition({Kit::kMargin, DUMainPanel::kActiveToggleShownY});
  panel->activeToggle = activeRt;
  scene.activeToggle = activeRt->GetSceneObject();
}

}  // namespace

void BuildCataloguePanel(MainScene& scene, RectTransform* canvas, const SpritePtr& emptyFrame) {
  RectTransform* panelRt = Kit::Fill("MainPanel", canvas);
  auto* panel = panelRt->GetSceneObject()->AddComponent<DUMainPanel>();
  panel->mainPanelItems = Nimbra::Scriptables::ContentAssets::LoadCatalogue();
  scene.mainPanel = panelRt->GetSceneObject();
  const Frame frame = BuildFrame(panelRt, panel);

  // The first arrival with a saved character opens on the roster and places the character.
  const bool firstArrival = Extras::FirstPictureStart::FirstArrival();
  if (firstArrival) panelRt->GetSceneObject()->AddComponent<Extras::FirstPictureStart>();
  std::vector<DUItemToggle*> tabs;
  for (int i = 0; i < kPageCount; ++i) {
    RectTransform* pageRt = Kit::Fill(kPages[i].name, frame.view);
    // The screen opens on the stickers (on the roster for the first arrival).
    tabs.push_back(BuildPageTab(i, frame.tabs, pageRt, i == (firstArrival ? 0 : 1)));
    FillPage(i, scene, pageRt, panel, emptyFrame);
  }
  BuildShowButton(scene, panelRt, panel, tabs);
  BuildActiveToggle(scene, panelRt, panel);
}

}  // namespace Tinselle::Main
