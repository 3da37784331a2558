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

constexpr int kMaxEntries = 6;

/// Runs the downloaded entries' set-up with their index once the panel is first shown.
class NewGameEntrySetup : public Behaviour {
 public:
  int index = 0;
  Ref<SceneObject> page;

 protected:
  void Start() override {
    if (auto* show = GetComponent<NewGameShowItem>()) show->Init(index);
    if (auto* tab = GetComponent<NewGameToggleItem>()) tab->Init(index, page.Get());
  }
};

// The frame every panel shares: a dimmed screen and the card with its heading and close button.
RectTransform* PanelFrame(SceneObject& root, NewGame* newGame, const std::string& titleKey) {
  RectTransform* dim = Kit::Backdrop("Dim", root.GetTransform(), [newGame] { newGame->Hide(); });
  RectTransform* card = Kit::Node("Card", dim, {0.5f, 0.5f}, {0, -40}, {940, 1320});
  Kit::PanelCard(card);
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1.0f}, {0, -50}, {760, 120}), titleKey, Kit::kTitleSize);
  Button* close = Kit::RoundButton("Close", card, {1, 1}, {30, 30}, "btn_close", Kit::kSmallButtonSize);
  close->onClick.AddListener(newGame, [newGame] { newGame->Hide(); });
  root.AddComponent<Nimbra::BackAction>()->action = [newGame] { newGame->Hide(); };
  return card;
}

void FillParent(SceneObject& root) {
  RectTransform* rt = root.GetRectTransform();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
}

void BuildDownloadedPanel(SceneObject& root, const nlohmann::json& data, AssetBundle& bundle) {
  if (!root.GetRectTransform()) {
    Debug::LogError("the downloaded panel's template needs \"rect\": true; the built-in panel stays");
    return;
  }
  FillParent(root);
  auto* newGame = root.AddComponent<NewGame>();
  const std::string titleKey =
      data.contains("titleKey") && data["titleKey"].is_string() ? data["titleKey"].get<std::string>() : "MoreGames";
  RectTransform* card = PanelFrame(root, newGame, titleKey);
  if (bundle.Contains("Frame")) {
    std::string error;
    if (auto frame = std::static_pointer_cast<Sprite>(bundle.LoadNow("Frame", typeid(Sprite), error))) {
      auto* image = Kit::Fill("Frame", card, 40, 40, 200, 260)->GetSceneObject()->AddComponent<UiImage>();
      image->SetSprite(frame);
      image->SetRaycastTarget(false);
    }
  }
  int entries = data.contains("entries") && data["entries"].is_number_integer() ? data["entries"].get<int>() : 0;
  entries = std::clamp(entries, 0, kMaxEntries);

  RectTransform* pages = Kit::Node("Pages", card, {0.5f, 0.5f}, {0, 60}, {800, 900});
  RectTransform* tabs = Kit::Node("Tabs", card, {0.5f, 0.0f}, {0, 60}, {860, 170});
  tabs->GetSceneObject()->AddComponent<ToggleGroup>();
  const float tabStep = 860.0f / static_cast<float>(std::max(entries, 1));
  for (int i = 0; i < entries; ++i) {
    const std::string n = std::to_string(i);
    RectTransform* page = Kit::Node("Page" + n, pages, {0.5f, 0.5f}, {0, 0}, {660, 740});
    auto* show = page->GetSceneObject()->AddComponent<NewGameShowItem>();
    show->m_showImage = Kit::Fillet(Kit::Fill("Picture", page, 0, 0, 0, 200), Kit::kCream);
    RectTransform* start = Kit::Node("Start", page, {0.5f, 0.0f}, {0, 0}, {520, 170});
    show->m_buttonImage = Kit::Picture(start, "ui/btn_start", true);
    show->m_startButton = start->GetSceneObject()->AddComponent<Button>();
    show->m_startButton->SetTargetGraphic(show->m_buttonImage.Get());
    show->m_closeButton = Kit::RoundButton("ClosePage", page, {1, 1}, {0, 0}, "btn_close", Kit::kSmallButtonSize);
    auto* pageSetup = page->GetSceneObject()->AddComponent<NewGameEntrySetup>();
    pageSetup->index = i;

    RectTransform* tab = Kit::Node("Tab" + n, tabs, {0, 0.5f}, {tabStep * i + (tabStep - 150) / 2, 0}, {150, 150});
    auto* item = tab->GetSceneObject()->AddComponent<NewGameToggleItem>();
    item->m_toggleImage = Kit::Picture(tab, "ui/item_tile", true);
    item->m_toggle = tab->GetSceneObject()->AddComponent<Toggle>();
    item->m_toggle->SetTargetGraphic(item->m_toggleImage.Get());
    auto* tabSetup = tab->GetSceneObject()->AddComponent<NewGameEntrySetup>();
    tabSetup->index = i;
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
  RectTransform* page = Kit::Node("Page0", card, {0.5f, 0.5f}, {0, -30}, {800, 1000});
  Kit::Picture(Kit::Node("Poster", page, {0.5f, 1.0f}, {0, 0}, {800, 520}), "ui/newgame_card");
  Kit::LocalizedLabel(Kit::Node("Name", page, {0.5f, 1.0f}, {0, -550}, {800, 100}), "NewGameCakeName",
                      Kit::kHeadingSize);
  Kit::LocalizedLabel(Kit::Node("Tips", page, {0.5f, 1.0f}, {0, -660}, {760, 140}), "NewGameCakeTips", Kit::kBodySize);
  RectTransform* play = Kit::Node("Play", page, {0.5f, 0.0f}, {0, 0}, {520, 178});
  UiImage* playImage = Kit::Picture(play, "ui/btn_start", true);
  auto* playButton = play->GetSceneObject()->AddComponent<Button>();
  playButton->SetTargetGraphic(playImage);
  Kit::LocalizedLabel(Kit::Fill("Label", play, 170, 40, 10, 16), "Play", Kit::kHeadingSize);

  auto* item = page->GetSceneObject()->AddComponent<NewGameShowItemStatic>();
  item->m_startButton = playButton;
  item->panel = root;
  item->andrioidUrl = Nimbra::Navigation::Setting("moreGamesUrl");
  item->analytics = "CakeShop";

  root->GetTransform()->SetLocalScale({0, 0, 1});
  root->SetActive(false);
  return root;
}

}  // namespace Tinselle
