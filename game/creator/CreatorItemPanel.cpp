#include "game/creator/CreatorItemPanel.h"

#include <optional>
#include <string>
#include <vector>

#include "core/app/Session.h"
#include "core/bus/MessagerCenter.h"
#include "core/config/ContentAssets.h"
#include "creator/colors/DUColorPanel.h"
#include "creator/hair/FGHairScrollView.h"
#include "creator/items/DUItems.h"
#include "creator/items/DUSpriteScrollView.h"
#include "creator/screen/ChangeClothesPanel.h"
#include "creator/screen/CreatorCommon.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "creator/toggles/DUSortButton.h"
#include "creator/toggles/DUToggle.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/creator/CreatorItemTemplates.h"
#include "game/creator/CreatorScreen.h"
#include "items/DUToggleCache.h"
#include "model/character/ItemColors.h"
#include "widgets/ListView.h"
#include "widgets/kit/GameUi.h"

namespace Tinselle::CreatorScreen {
namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

/// Where the panel's pieces go (design units).
struct Layout {
  float width = Kit::kGeometry.canvasWidth;
  /// A list inside the view: from its sides and bottom, and from its top with and without the
  /// colour row above it.
  float listSide = 22;
  float listBottom = 8;
  float listTopUnderColours = 150;
  float listTop = 12;
  float tileGap = 14;
  RectOffset tilePadding{4, 4, 8, 8};
  int columns = 5;
  /// A tab and its label.
  Vector2 tabSize{236, 124};
  int tabTextSize = 38;
  float tabGap = 8;
  RectOffset tabPadding{18, 18, 6, 14};
  /// The hair strip: its close button, the window of colours beside it and the next button.
  float closeX = 24;
  float stripWindowLeft = 150;
  Vector2 stripColoursAt{-263, 75};
  float nextX = -14;
  /// The tab row is built a little lower, then put on the panel's top.
  float tabRowDrop = 14;
};
constexpr Layout kLayout{};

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

/// True for the tabs of clothing and accessories, whose items take a colour of the player's.
bool TakesItemColor(const Category& c) {
  const auto slot = c.kind == ListKind::Items ? SlotOfCatalogue(c.dataName) : std::nullopt;
  return slot && SlotTakesItemColor(*slot);
}

/// The recolourable slot of the open tab (told by the selection type the tab set), or none.
std::optional<CharacterSlot> ItemColorSlotOfOpenTab() {
  for (const Category& c : kCategories)
    if (Nimbra::Session::Current().selectType == c.selectType && TakesItemColor(c)) return SlotOfCatalogue(c.dataName);
  return std::nullopt;
}

/// A vertical recycling grid of tiles inside the panel's view: the list's rectangle and the
/// content its tiles go in.
struct ListFrame {
  RectTransform* rt;
  RectTransform* content;
};
ListFrame BuildListFrame(const Category& c, RectTransform* view, float topInset) {
  RectTransform* rt =
      Kit::Fill(std::string(c.dataName), view, kLayout.listSide, kLayout.listSide, topInset, kLayout.listBottom);
  rt->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* content = SceneObject::CreateRect("Content", rt)->GetRectTransform();
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* grid = content->GetSceneObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({kCreatorTileSize, kCreatorTileSize});
  grid->SetSpacing({kLayout.tileGap, kLayout.tileGap});
  grid->SetPadding(kLayout.tilePadding);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(kLayout.columns);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  auto* scroll = rt->GetSceneObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetScrollSensitivity(Kit::kGeometry.scrollSensitivity);
  return {rt, content};
}

/// The list of a catalogue of pieces (clothes, accessories, faces, brows or bodies).
void FillItemList(const Category& c, const ListFrame& frame, Nimbra::UI::ListView* list) {
  RectTransform* rt = frame.rt;
  RectTransform* content = frame.content;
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

SceneObject* BuildList(const Category& c, RectTransform* view, float topInset) {
  const ListFrame frame = BuildListFrame(c, view, topInset);
  RectTransform* rt = frame.rt;
  auto* list = rt->GetSceneObject()->AddComponent<Nimbra::UI::ListView>();
  if (c.kind == ListKind::HairStyles) {
    RectTransform* content = frame.content;
    list->itemTemplate = kCreatorHairStyleItemTemplate;
    content->GetSceneObject()->AddComponent<FGToggleGroup>()->SetAllowSwitchOff(true);
    auto* hair = rt->GetSceneObject()->AddComponent<FGHairScrollView>();
    hair->m_dataName = c.dataName;
    hair->playerEvent = SlotInfo(SlotOf(c)).event;
    hair->m_type = LabelKey(SlotOf(c));
  } else {
    FillItemList(c, frame, list);
  }
  rt->GetSceneObject()->SetActive(false);
  return rt->GetSceneObject();
}

/// The strip's window of colours: one slot per colour a style can show at once.
RectTransform* BuildStripColours(RectTransform* strip, FGHairScrollView* hair) {
  RectTransform* window =
      Kit::Node("Window", strip, {0, 0}, {0, 0}, {kLayout.width - kLayout.stripWindowLeft, kTabRowHeight});
  window->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* colours = Kit::Node("Colors", window, {0.5f, 0}, kLayout.stripColoursAt,
                                     {FGHairItem::kStripSlots * kHairStripColorWidth, kTabRowHeight});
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
  return colours;
}

/// The hair style list's colour strip: it covers the tab row while a style's colours show.
RectTransform* BuildHairStrip(Transform* panel, FGHairScrollView* hair) {
  RectTransform* strip = Kit::Node("HairChild", panel, {0.5f, 0}, {0, kPanelTop}, {kLayout.width, kTabRowHeight});
  Kit::PanelCard(strip);
  // Closing the strip gives the tab row back; every open style closes on "UpdateToggle".
  Button* close =
      Kit::RoundButton("Close", strip, {0, 0.5f}, {kLayout.closeX, 0}, "btn_close", Kit::kGeometry.minTouch);
  close->onClick.AddListener(close, [] {
    Creator::PlayClick();
    Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle);
  });
  RectTransform* colours = BuildStripColours(strip, hair);
  Button* next =
      Kit::RoundButton("Next", strip, {1, 0.5f}, {kLayout.nextX, 0}, "btn_next", Kit::kGeometry.smallButtonSize);
  next->GetSceneObject()->AddComponent<HairColorNext>()->strip = colours;
  hair->stripPanel = strip;
  hair->colorContent = colours;
  hair->NextBtn = next->GetSceneObject();
  colours->GetSceneObject()->SetActive(false);
  strip->SetLocalScale(Vector3::zero());
  strip->GetSceneObject()->AddComponent<FlatPanelLetsTapsThrough>();
  return strip;
}

/// One look of a tab (off: pale, on: pink) with its label.
RectTransform* TabLook(const char* name, RectTransform* tab, const char* art, const char* key) {
  RectTransform* look = Kit::Fill(name, tab);
  Kit::Picture(look, art);
  Kit::LocalizedLabel(Kit::Fill("Label", look, Kit::kGeometry.tabLabelSide, Kit::kGeometry.tabLabelSide,
                                Kit::kGeometry.tabLabelTop, Kit::kGeometry.tabLabelBottom),
                      key, kLayout.tabTextSize, Kit::kInk);
  return look;
}

/// A tab of the row: the off look (pale) and the on look (pink), each with its label.
PlayerCreatedScrollViewToggle* BuildTab(const Category& c, Transform* row) {
  RectTransform* rt = Kit::Node(std::string("Tab") + c.dataName, row, {0, 0.5f}, {0, 0}, kLayout.tabSize);
  UiImage* hit = Kit::Fillet(rt, Color::clear(), true);
  RectTransform* off = TabLook("Off", rt, "ui/tab_off", c.tabKey);
  RectTransform* on = TabLook("On", rt, "ui/tab_on", c.tabKey);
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

/// The scrolling row of tabs on the panel's top edge; returns the row the tabs go in.
RectTransform* BuildTabRow(ItemPanel& built) {
  built.tabs =
      Kit::Node("Toggle", built.panel, {0.5f, 0}, {0, kPanelTop - kLayout.tabRowDrop}, {kLayout.width, kTabRowHeight});
  built.tabs->SetAnchoredPosition({0, kPanelTop});
  built.tabs->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* tabRow = SceneObject::CreateRect("Tabs", built.tabs)->GetRectTransform();
  tabRow->SetAnchors({0, 0}, {0, 1});
  tabRow->SetPivot({0, 0.5f});
  auto* tabLayout = tabRow->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  tabLayout->SetSpacing(kLayout.tabGap);
  tabLayout->SetPadding(kLayout.tabPadding);
  tabLayout->SetChildForceExpandWidth(false);
  tabLayout->SetChildForceExpandHeight(false);
  tabLayout->SetChildAlignment(TextAnchor::MiddleLeft);
  auto* tabFit = tabRow->GetSceneObject()->AddComponent<ContentSizeFitter>();
  tabFit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  tabRow->GetSceneObject()->AddComponent<DUToggleGroup>();
  auto* tabScroll = built.tabs->GetSceneObject()->AddComponent<ScrollRect>();
  tabScroll->SetContent(tabRow);
  tabScroll->SetVertical(false);
  tabScroll->SetScrollSensitivity(Kit::kGeometry.scrollSensitivity);
  return tabRow;
}

/// A list and its tab for every category; returns the hair style list.
FGHairScrollView* BuildCategories(ItemPanel& built, RectTransform* tabRow, PlayerCreatorScene& registry) {
  FGHairScrollView* hairList = nullptr;
  for (const Category& c : kCategories) {
    const bool colourRow = c.kind == ListKind::Eyebrows || TakesItemColor(c);
    SceneObject* list = BuildList(c, built.view, colourRow ? kLayout.listTopUnderColours : kLayout.listTop);
    if (c.kind == ListKind::HairStyles) hairList = list->GetComponent<FGHairScrollView>();
    PlayerCreatedScrollViewToggle* tab = BuildTab(c, tabRow);
    tab->target = list;
    if (!built.hairTab) built.hairTab = tab;
    if (colourRow) {
      tab->colorTarget = built.swatches;
      tab->openColor = true;
    }
    if (c.kind == ListKind::Eyebrows) registry.eyebrow = Ref<IDUToggle>(static_cast<IDUToggle*>(tab));
  }
  return hairList;
}

}  // namespace

ItemPanel BuildItemPanel(RectTransform* canvas, PlayerCreatorScene& registry) {
  ItemPanel built;
  built.panel = Kit::Fill("ChangeClothesPanel", canvas);
  registry.changeClothesPanel = built.panel->GetSceneObject();
  built.panel->GetSceneObject()->AddComponent<ChangeClothesPanel>();
  built.view = Kit::Node("View", built.panel, {0.5f, 0}, {0, kPanelTop}, {kLayout.width, kPanelHeight});
  built.view->SetPivot({0.5f, 1});
  built.view->SetAnchoredPosition({0, kPanelTop});
  Kit::PanelCard(built.view);
  RectTransform* tabRow = BuildTabRow(built);

  built.picker = BuildColorPicker(canvas);
  built.swatches = BuildEyebrowSwatches(built.view, built.picker);
  registry.changeColorPanel = built.picker;
  // The same colour row and picker colour the clothing and accessories of the open tab.
  built.swatches->GetComponent<DUColorsPanel>()->itemSlot = ItemColorSlotOfOpenTab;
  built.picker->GetComponent<DUColorPanel>()->itemSlot = ItemColorSlotOfOpenTab;

  FGHairScrollView* hairList = BuildCategories(built, tabRow, registry);
  built.strip = hairList ? BuildHairStrip(built.panel, hairList) : nullptr;
  return built;
}

}  // namespace Tinselle::CreatorScreen
