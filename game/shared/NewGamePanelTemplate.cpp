/*
 * Builds the cross-promotion panels around one shared frame. The downloaded panel takes its
 * heading and its number of pages from the bundle's JSON, and makes a page and a tab for each
 * entry; the built-in one has a single fixed page and needs no bundle. The builders only assemble
 * widgets and store pointers to them in the item components. Entry-specific set-up waits for
 * NewGameEntrySetup::Start, which passes each item its index.
 */
#include "game/shared/NewGamePanelTemplate.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/assets/AssetBundle.h"
#include "engine/ui/Toggle.h"
#include "navigation/AppSettings.h"
#include "navigation/promo/NewGamePanel.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/BackAction.h"

namespace Tinselle {
namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

// Upper limit for the entry count a bundle may ask for: a count of 9 gives 6 pages, a count of -2
// gives none.
constexpr int kMaxEntries = 6;

/// Runs the downloaded entries' set-up with their index once the panel is first shown.
class NewGameEntrySetup : public Behaviour {
 public:
  int index = 0;
  Ref<SceneObject> page;

 protected:
  // One class serves both halves of an entry: whichever item component sits on the same object
  // gets its Init. Only the tab's set-up has page filled in; on a page object it stays empty and
  // is not read.
  void Start() override {
    if (auto* show = GetComponent<NewGameShowItem>()) show->Init(index);
    if (auto* tab = GetComponent<NewGameToggleItem>()) tab->Init(index, page.Get());
  }
};

/// Where the panels' pieces go (design units).
struct Layout {
  Vector2 cardAt{0, -40};
  Vector2 cardSize{940, 1320};
  Vector2 titleAt{0, -50};
  Vector2 titleSize{760, 120};
  Vector2 closeAt{30, 30};
  /// A downloaded panel: its frame picture, its pages and the row of tabs under them.
  float frameSide = 40;
  // On the 940 by 1320 card these insets leave the frame picture a square: 940 - 2 * 40 = 860 wide
  // and 1320 - 200 - 260 = 860 high. Changing cardSize or one inset alone stretches it.
  float frameTop = 200;
  float frameBottom = 260;
  Vector2 pagesAt{0, 60};
  Vector2 pagesSize{800, 900};
  Vector2 tabsAt{0, 60};
  float tabsWidth = 860;
  float tabsHeight = 170;
  Vector2 pageSize{660, 740};
  float pictureBottom = 200;
  Vector2 startSize{520, 170};
  float tab = 150;
  /// The built-in page.
  Vector2 builtInPageAt{0, -30};
  Vector2 builtInPageSize{800, 1000};
  Vector2 posterSize{800, 520};
  // Measured down from the page's top, like the poster, which is 520 high. The name at 550 and the
  // tips at 660 do not follow posterSize by themselves, so a taller poster means moving both.
  Vector2 nameAt{0, -550};
  Vector2 nameSize{800, 100};
  Vector2 tipsAt{0, -660};
  Vector2 tipsSize{760, 140};
  Vector2 playSize{520, 178};
  float playLabelLeft = 170;
  float playLabelRight = 40;
  float playLabelTop = 10;
  float playLabelBottom = 16;
};
constexpr Layout kLayout{};

// The frame every panel shares: a dimmed screen and the card with its heading and close button.
RectTransform* PanelFrame(SceneObject& root, NewGame* newGame, const std::string& titleKey) {
  // The dimmed area, the close button and the back action all end in the same Hide(). Their
  // lambdas keep a raw pointer, so newGame has to be a component of root: it then belongs to the
  // same object tree as the widgets that call it.
  RectTransform* dim = Kit::Backdrop("Dim", root.GetTransform(), [newGame] { newGame->Hide(); });
  RectTransform* card = Kit::Node("Card", dim, {0.5f, 0.5f}, kLayout.cardAt, kLayout.cardSize);
  Kit::PanelCard(card);
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1.0f}, kLayout.titleAt, kLayout.titleSize), titleKey,
                      Kit::kTitleSize);
  Button* close = Kit::RoundButton("Close", card, {1, 1}, kLayout.closeAt, "btn_close", Kit::kSmallButtonSize);
  close->onClick.AddListener(newGame, [newGame] { newGame->Hide(); });
  root.AddComponent<Nimbra::BackAction>()->action = [newGame] { newGame->Hide(); };
  return card;
}

// Stretches root over its whole parent: anchors at the parent's corners and no offsets. The
// RectTransform is used without a test, so the caller makes sure there is one, by checking first
// or by creating the object with CreateRect.
void FillParent(SceneObject& root) {
  RectTransform* rt = root.GetRectTransform();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
}

void BuildDownloadedPanel(SceneObject& root, const nlohmann::json& data, AssetBundle& bundle) {
  // Tested before anything is added, so a root that is turned down is left without a NewGame
  // component or any children.
  if (!root.GetRectTransform()) {
    Debug::LogError("the downloaded panel's template needs \"rect\": true; the built-in panel stays");
    return;
  }
  // The heading key is used only when it is present and a string. The order of the tests matters:
  // reading a missing key from const JSON is not allowed, and get<std::string>() throws on another
  // type.
  FillParent(root);
  auto* newGame = root.AddComponent<NewGame>();
  const std::string titleKey =
      data.contains("titleKey") && data["titleKey"].is_string() ? data["titleKey"].get<std::string>() : "MoreGames";
  RectTransform* card = PanelFrame(root, newGame, titleKey);
  // The frame is optional. If it is absent or fails to load, the panel is built without it and the
  // error text is dropped. The pointer cast does no check of its own; it relies on LoadNow being
  // asked for typeid(Sprite).
  if (bundle.Contains("Frame")) {
    std::string error;
    if (auto frame = std::static_pointer_cast<Sprite>(bundle.LoadNow("Frame", typeid(Sprite), error))) {
      auto* image =
          Kit::Fill("Frame", card, kLayout.frameSide, kLayout.frameSide, kLayout.frameTop, kLayout.frameBottom)
              ->GetSceneObject()
              ->AddComponent<UiImage>();
      image->SetSprite(frame);
      image->SetRaycastTarget(false);
    }
  }
  // A missing or non-integer count becomes 0, which still gives a working panel with heading and
  // close button, but no pages or tabs.
  int entries = data.contains("entries") && data["entries"].is_number_integer() ? data["entries"].get<int>() : 0;
  entries = std::clamp(entries, 0, kMaxEntries);

  RectTransform* pages = Kit::Node("Pages", card, {0.5f, 0.5f}, kLayout.pagesAt, kLayout.pagesSize);
  RectTransform* tabs = Kit::Node("Tabs", card, {0.5f, 0.0f}, kLayout.tabsAt, {kLayout.tabsWidth, kLayout.tabsHeight});
  tabs->GetSceneObject()->AddComponent<ToggleGroup>();
  // The row is shared out equally among the tabs; std::max keeps the divisor at 1 when there are
  // no entries.
  const float tabStep = kLayout.tabsWidth / static_cast<float>(std::max(entries, 1));
  for (int i = 0; i < entries; ++i) {
    const std::string n = std::to_string(i);
    // All pages lie at the same spot, one over the other.
    RectTransform* page = Kit::Node("Page" + n, pages, {0.5f, 0.5f}, {0, 0}, kLayout.pageSize);
    auto* show = page->GetSceneObject()->AddComponent<NewGameShowItem>();
    // The picture stops 200 units above the page's bottom, which leaves room for the start button,
    // 170 high, beneath it.
    show->m_showImage = Kit::Fillet(Kit::Fill("Picture", page, 0, 0, 0, kLayout.pictureBottom), Kit::kCream);
    RectTransform* start = Kit::Node("Start", page, {0.5f, 0.0f}, {0, 0}, kLayout.startSize);
    show->m_buttonImage = Kit::Picture(start, "ui/btn_start", true);
    show->m_startButton = start->GetSceneObject()->AddComponent<Button>();
    show->m_startButton->SetTargetGraphic(show->m_buttonImage.Get());
    show->m_closeButton = Kit::RoundButton("ClosePage", page, {1, 1}, {0, 0}, "btn_close", Kit::kSmallButtonSize);
    auto* pageSetup = page->GetSceneObject()->AddComponent<NewGameEntrySetup>();
    pageSetup->index = i;

    // Centres each tab in its share of the row. With 3 entries the step is 860 / 3 = 286.7 and the
    // margin (286.7 - 150) / 2 = 68.3, so the tabs stand at x = 68.3, 355 and 641.7.
    RectTransform* tab = Kit::Node("Tab" + n, tabs, {0, 0.5f}, {tabStep * i + (tabStep - kLayout.tab) / 2, 0},
                                   {kLayout.tab, kLayout.tab});
    auto* item = tab->GetSceneObject()->AddComponent<NewGameToggleItem>();
    item->m_toggleImage = Kit::Picture(tab, "ui/item_tile", true);
    item->m_toggle = tab->GetSceneObject()->AddComponent<Toggle>();
    item->m_toggle->SetTargetGraphic(item->m_toggleImage.Get());
    auto* tabSetup = tab->GetSceneObject()->AddComponent<NewGameEntrySetup>();
    tabSetup->index = i;
    // Links the tab to the page of the same index; Start passes it on to the tab's Init.
    tabSetup->page = page->GetSceneObject();
  }
}

}  // namespace

void RegisterNewGamePanelTemplates() { AssetBundle::RegisterTemplateKind(kNewGamePanelKind, BuildDownloadedPanel); }

SceneObject* CreateBuiltInNewGamePanel(Transform* parent) {
  SceneObject* root = SceneObject::CreateRect("NewGamePanel", parent);
  FillParent(*root);
  auto* newGame = root->AddComponent<NewGame>();
  RectTransform* card = PanelFrame(*root, newGame, "MoreGames");

  // One page: the maker's cake shop game.
  RectTransform* page = Kit::Node("Page0", card, {0.5f, 0.5f}, kLayout.builtInPageAt, kLayout.builtInPageSize);
  Kit::Picture(Kit::Node("Poster", page, {0.5f, 1.0f}, {0, 0}, kLayout.posterSize), "ui/newgame_card");
  Kit::LocalizedLabel(Kit::Node("Name", page, {0.5f, 1.0f}, kLayout.nameAt, kLayout.nameSize), "NewGameCakeName",
                      Kit::kHeadingSize);
  Kit::LocalizedLabel(Kit::Node("Tips", page, {0.5f, 1.0f}, kLayout.tipsAt, kLayout.tipsSize), "NewGameCakeTips",
                      Kit::kBodySize);
  RectTransform* play = Kit::Node("Play", page, {0.5f, 0.0f}, {0, 0}, kLayout.playSize);
  UiImage* playImage = Kit::Picture(play, "ui/btn_start", true);
  auto* playButton = play->GetSceneObject()->AddComponent<Button>();
  playButton->SetTargetGraphic(playImage);
  // The insets leave the label 520 - 170 - 40 = 310 units of width, set towards the button's right
  // side.
  Kit::LocalizedLabel(Kit::Fill("Label", play, kLayout.playLabelLeft, kLayout.playLabelRight, kLayout.playLabelTop,
                                kLayout.playLabelBottom),
                      "Play", Kit::kHeadingSize);

  auto* item = page->GetSceneObject()->AddComponent<NewGameShowItemStatic>();
  item->m_startButton = playButton;
  item->panel = root;
  item->andrioidUrl = Nimbra::Navigation::Setting("moreGamesUrl");
  item->analytics = "CakeShop";

  // Hidden twice over: activating the object is not enough to show it, as x and y stay at scale 0
  // until something enlarges them.
  root->GetTransform()->SetLocalScale({0, 0, 1});
  root->SetActive(false);
  return root;
}

}  // namespace Tinselle
