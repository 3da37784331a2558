// Every screen a player meets, checked the way a thumb and an eye meet it: every button and
// toggle takes a touch of at least 120 design units each way (about 48 dp on a phone), and
// every localised label fits the control it sits on in every language the game has. The
// screens are the real ones, built as the game builds them, pop-ups and panels included.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "ads/listeners/DUAdsController.h"
#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/screen/AdsPanels.h"
#include "composition/draggable/DUBoxInputDraggable.h"
#include "composition/main/DUMainCanvas.h"
#include "composition/main/DUShowPeopleItem.h"
#include "composition/main/MainScene.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationEvent.h"
#include "creator/roster/DUPlayerPoint.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/GameInfo.h"
#include "game/GameScenes.h"
#include "game/shared/GameTemplates.h"
#include "game/shared/SettingPanelTemplate.h"
#include "save/DUSerialization.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"
#include "undo/DURevocationMgr.h"
#include "widgets/panels/DUSelectPanel.h"
#include "widgets/panels/ModalBackdrop.h"

namespace {

using Engine::SceneObject;

constexpr float kMinTouch = 120.0f;  // design units of the 1080 x 1920 canvas

/// "Canvas/Panel/Button" for messages.
std::string PathOf(const SceneObject* o) {
  std::string path = o->Name();
  for (const Engine::Transform* t = o->GetTransform()->Parent(); t; t = t->Parent())
    path = t->GetSceneObject()->Name() + "/" + path;
  return path;
}

/// The canvas a control is drawn by at the top (null outside a canvas).
const Engine::Canvas* RootCanvasOf(const SceneObject& o) {
  const Engine::Canvas* found = nullptr;
  for (const Engine::Transform* t = o.GetTransform(); t; t = t->Parent())
    if (auto* c = t->GetSceneObject()->GetComponent<Engine::Canvas>()) found = c;
  return found;
}

/// Size of rt in design units as a player sees it once shown: its rectangle times the scales
/// of it and its parents below the root canvas (a parent scaled to nothing is a pop-up not yet
/// shown; it shows at full size).
Engine::Vector2 DesignSize(const Engine::RectTransform& rt) {
  const Engine::Rect r = rt.GetRect();
  float sx = 1, sy = 1;
  for (const Engine::Transform* t = &rt; t && t->Parent(); t = t->Parent()) {
    const Engine::Vector3 s = t->LocalScale();
    if (s.x != 0) sx *= std::fabs(s.x);
    if (s.y != 0) sy *= std::fabs(s.y);
  }
  return {r.width * sx, r.height * sy};
}

/// Size of rt in design units on a canvas placed in the world (a placed text box's palette):
/// its corners as the main camera shows them.
Engine::Vector2 DesignSizeInWorld(const Engine::RectTransform& rt) {
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return {};
  Engine::Vector3 corners[4];
  rt.GetWorldCorners(corners);  // bottom-left, top-left, top-right, bottom-right
  const Engine::Vector3 a = camera->WorldToViewportPoint(corners[0]);
  const Engine::Vector3 b = camera->WorldToViewportPoint(corners[1]);
  const Engine::Vector3 c = camera->WorldToViewportPoint(corners[3]);
  const auto length = [](Engine::Vector3 from, Engine::Vector3 to) {
    return std::hypot((to.x - from.x) * 1080.0f, (to.y - from.y) * 1920.0f);
  };
  return {length(a, c), length(a, b)};
}

/// The area a control answers taps on: the largest tap-taking picture on it or under it (a tap
/// on any of them reaches the control).
Engine::Vector2 TouchSize(const SceneObject& control, bool inWorld) {
  Engine::Vector2 best{0, 0};
  for (Engine::Graphic* g : control.GetComponentsInChildren<Engine::Graphic>(true)) {
    if (!g->RaycastTarget()) continue;
    const Engine::Vector2 s = inWorld ? DesignSizeInWorld(*g->GetRectTransform()) : DesignSize(*g->GetRectTransform());
    best.x = std::max(best.x, s.x);
    best.y = std::max(best.y, s.y);
  }
  return best;
}

class ScreenFitTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    if (!Engine::Display::IsOpen()) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Engine::Display::Open({540, 960, true, "screen fit tests"}));
    }
    Tinselle::ConfigureApplication();
    // A folder of this run's own: the same tests may run in other checkouts at the same time.
    folder = std::make_unique<Testing::TempFolder>("tinselle-fit");
    dataDir = folder->Path();
    Engine::Application::SetPersistentDataPath(dataDir.string());
    Engine::Preferences::Close();
    Corvane::Localization::ResetDefault();
    DUSerialization::ResetState();
    DUSerialization::ReadFile();
    DURevocationMgr::ClearAllList();
    // A saved character, so the main screen's roster shows an entry with its buttons.
    DUSerialization::AddOffSceneObject(DUSerialization::kPlayerDictionary, "1700000000000",
                                       DUSerialization::kPlayerTemplate);
    Engine::SaveRecord record;
    const std::filesystem::path picture = dataDir / "SaveSprite" / "1700000000000.png";
    std::filesystem::create_directories(picture.parent_path());
    ASSERT_TRUE(Engine::ImageCodec::EncodePngFile(Engine::Image::Filled(8, 8, {200, 100, 150, 255}), picture.string()));
    record.Set("spritePath", picture.string());
    DUSerialization::SaveDictionary("1700000000000", record);
    DUSerialization::WriteFile();  // on the device, as a saved character is
    Tinselle::RegisterGameScenes();
    Tinselle::RegisterGameTemplates();
  }
  void TearDown() override {
    Engine::SceneManager::UnloadAll();
    DURevocationMgr::ClearAllList();
    DUSerialization::ResetState();
    EngineFixture::TearDown();
    Engine::Preferences::Close();
    Engine::Display::Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    folder.reset();
  }

  /// Builds a screen as the game does, with the panels it opens from its buttons and every
  /// page of its tab rows filled (the roster's cards, every list's tiles), and returns the
  /// objects at its top. The main screen also gets a placed text box with its palette open.
  std::vector<SceneObject*> Open(const std::string& scene) {
    Engine::SceneManager::LoadScene(scene);
    Step(3);
    if (scene == Tinselle::kTitleScene)
      for (const char* panel : {Tinselle::kSettingPanelTemplate, Tinselle::kRatingPanelTemplate})
        Engine::Templates::Instantiate(panel);
    Step(2);
    for (Engine::Button* tab : TabButtons()) {
      tab->Press();
      Step(3);
    }
    if (scene == Tinselle::kMainScene)
      if (SceneObject* placed = Engine::Templates::Instantiate("textbox_1")) {
        Step(2);
        if (auto* box = placed->GetComponent<DUBoxInputDraggable>()) box->SetColorState(true);
        Step(2);
      }
    std::vector<SceneObject*> roots;
    for (Engine::Transform* t : Engine::SceneManager::GetActiveScene().Roots()) roots.push_back(t->GetSceneObject());
    return roots;
  }

  std::unique_ptr<Testing::TempFolder> folder;
  std::filesystem::path dataDir;

 private:
  /// The buttons of the open screen's tab rows ("Tabs/Tab...").
  static std::vector<Engine::Button*> TabButtons() {
    std::vector<Engine::Button*> tabs;
    for (Engine::Transform* root : Engine::SceneManager::GetActiveScene().Roots())
      for (Engine::Button* b : root->GetSceneObject()->GetComponentsInChildren<Engine::Button>(true)) {
        const Engine::Transform* parent = b->GetTransform()->Parent();
        if (parent && parent->GetSceneObject()->Name() == "Tabs" && b->GetSceneObject()->Name().starts_with("Tab"))
          tabs.push_back(b);
      }
    return tabs;
  }
};

/// The question and notice panels of the open screen whose text it sets while it runs, each
/// with every key it takes there, read from the components that ask (so a new question is
/// checked as soon as it is wired).
std::vector<std::pair<DUTipsPanel*, std::vector<std::string>>> RuntimeTexts(const std::vector<SceneObject*>& roots) {
  std::vector<std::pair<DUTipsPanel*, std::vector<std::string>>> out;
  auto add = [&out](DUTipsPanel* panel, const std::string& key) {
    if (!panel || key.empty()) return;
    for (auto& [p, keys] : out)
      if (p == panel) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        return;
      }
    out.push_back({panel, {key}});
  };
  auto each = [&roots]<class T>(std::type_identity<T>, auto&& fn) {
    for (SceneObject* root : roots)
      for (T* c : root->GetComponentsInChildren<T>(true)) fn(*c);
  };
  each(std::type_identity<DUAdsController>{}, [&](DUAdsController& c) {
    add(Nimbra::Ads::AdsPanels::TipsPanelOf(c.panels.Get()), DUAdsController::kNotReadyKey);
  });
  DUSelectPanel* creatorQuestion = CreatorPanels::selectPanel.Get();
  each(std::type_identity<DUPlayerPoint>{}, [&](DUPlayerPoint& c) {
    add(creatorQuestion, c.tipsKey);
    add(c.failureNotice.Get(), DUSnapshot::kSaveFailedTips);
  });
  each(std::type_identity<DUPlayerCreatorBackButton>{}, [&](DUPlayerCreatorBackButton& c) {
    add(creatorQuestion, c.tipsKey);
    add(c.failureNotice.Get(), DUSnapshot::kSaveFailedTips);
  });
  each(std::type_identity<DUEmptyPlayerButton>{}, [&](DUEmptyPlayerButton& c) { add(creatorQuestion, c.tipsKey); });
  if (MainScene* main = MainScene::instance(); main && main->deletePanel) {
    DUSelectPanel* mainQuestion = main->deletePanel->GetComponent<DUSelectPanel>();
    each(std::type_identity<DURemovePlayerButton>{}, [&](DURemovePlayerButton& c) { add(mainQuestion, c.key); });
    each(std::type_identity<DUMainCanvas>{}, [&](DUMainCanvas& c) { add(mainQuestion, c.emptyKey); });
  }
  return out;
}

const char* const kScreens[] = {Tinselle::kTitleScene, Tinselle::kCreatorScene, Tinselle::kMainScene};

TEST_F(ScreenFitTest, EveryButtonAndToggleTakesATouchOfAtLeast120Units) {
  for (const char* screen : kScreens) {
    SCOPED_TRACE(screen);
    std::ostringstream small;
    int controls = 0;
    for (SceneObject* root : Open(screen)) {
      for (Engine::Behaviour* b : root->GetComponentsInChildren<Engine::Behaviour>(true)) {
        const bool control = dynamic_cast<Engine::Selectable*>(b) || dynamic_cast<Engine::IPointerClickHandler*>(b) ||
                             dynamic_cast<Engine::IPointerDownHandler*>(b);
        // A pop-up's dim layer covers the whole screen by construction.
        if (!control || dynamic_cast<Nimbra::UI::ModalBackdrop*>(b)) continue;
        const SceneObject& o = *b->GetSceneObject();
        const Engine::Canvas* canvas = RootCanvasOf(o);
        if (!canvas) continue;
        const Engine::Vector2 size = TouchSize(o, canvas->GetRenderMode() == Engine::RenderMode::WorldSpace);
        if (size.x == 0 && size.y == 0) continue;  // takes no taps
        ++controls;
        if (size.x + 0.5f < kMinTouch || size.y + 0.5f < kMinTouch)
          small << "\n  " << PathOf(&o) << ": " << size.x << " x " << size.y;
      }
    }
    EXPECT_GT(controls, 10) << "the screen was built";
    EXPECT_EQ(small.str(), "") << "controls smaller than " << kMinTouch << " units:";
  }
}

TEST_F(ScreenFitTest, EveryLocalisedLabelFitsItsControlInEveryLanguage) {
  auto table = Corvane::Localization::Default();
  const std::vector<Engine::SystemLanguage> languages = table->dictionary.Keys();
  ASSERT_GE(languages.size(), 5u) << "the languages of the localisation table";
  for (const char* screen : kScreens) {
    SCOPED_TRACE(screen);
    std::ostringstream over;
    const std::vector<SceneObject*> roots = Open(screen);
    int labels = 0;
    for (Engine::SystemLanguage language : languages) {
      table->SetCurrentLanguage(language);
      for (SceneObject* root : roots)
        for (Corvane::LocalizationEvent* event : root->GetComponentsInChildren<Corvane::LocalizationEvent>(true)) {
          Engine::Text* text = event->GetSceneObject()->GetComponent<Engine::Text>();
          if (!text || event->key().empty()) continue;
          event->Refresh();
          ++labels;
          if (text->Overflows())
            over << "\n  " << PathOf(event->GetSceneObject()) << " [" << static_cast<int>(language) << "] \""
                 << text->GetText() << "\" at " << text->FittedFontSize();
        }
    }
    EXPECT_GT(labels, 10) << "the screen was built";
    EXPECT_EQ(over.str(), "") << "labels running over their controls:";
  }
}

TEST_F(ScreenFitTest, EveryQuestionAndNoticeTextFitsItsPanelInEveryLanguage) {
  auto table = Corvane::Localization::Default();
  const std::vector<Engine::SystemLanguage> languages = table->dictionary.Keys();
  for (const char* screen : {Tinselle::kCreatorScene, Tinselle::kMainScene}) {
    SCOPED_TRACE(screen);
    const auto panels = RuntimeTexts(Open(screen));
    std::ostringstream over;
    int checked = 0;
    for (Engine::SystemLanguage language : languages) {
      table->SetCurrentLanguage(language);
      for (const auto& [panel, keys] : panels)
        for (const std::string& key : keys) {
          panel->UpdateStrings(key);
          Engine::Text* text = panel->tips.Get();
          ASSERT_TRUE(text) << PathOf(panel->GetSceneObject());
          ++checked;
          if (text->Overflows())
            over << "\n  " << PathOf(text->GetSceneObject()) << " " << key << " [" << static_cast<int>(language)
                 << "] \"" << text->GetText() << "\" at " << text->FittedFontSize();
        }
    }
    // The creator asks to save, to go back and to start again and tells a failed save; the main
    // screen asks to delete a character and to clear the picture; both say a video is loading.
    EXPECT_GE(checked, static_cast<int>(languages.size()) * (std::string(screen) == Tinselle::kCreatorScene ? 5 : 3));
    EXPECT_EQ(over.str(), "") << "question and notice texts running over their panels:";
  }
}

}  // namespace
