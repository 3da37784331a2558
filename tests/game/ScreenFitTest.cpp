// Every screen a player meets, checked the way a thumb and an eye meet it: every button and
// toggle takes a touch of at least 120 design units each way (about 48 dp on a phone), and
// every localised label fits the control it sits on in every language the game has. The
// screens are the real ones, built as the game builds them, pop-ups and panels included.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/localization/Localization.h"
#include "core/localization/LocalizationEvent.h"
#include "engine/app/Application.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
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
#include "undo/DURevocationMgr.h"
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

/// The area a control answers taps on: the largest tap-taking picture on it or under it (a tap
/// on any of them reaches the control).
Engine::Vector2 TouchSize(const SceneObject& control) {
  Engine::Vector2 best{0, 0};
  for (Engine::Graphic* g : control.GetComponentsInChildren<Engine::Graphic>(true)) {
    if (!g->RaycastTarget()) continue;
    const Engine::Vector2 s = DesignSize(*g->GetRectTransform());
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
    dataDir = std::filesystem::temp_directory_path() /
              ("tinselle-fit-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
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
    record.Set("spritePath", (dataDir / "SaveSprite" / "1700000000000.png").string());
    DUSerialization::SaveDictionary("1700000000000", record);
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
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  /// Builds a screen as the game does, with the panels it opens from its buttons, and returns
  /// the objects at its top.
  std::vector<SceneObject*> Open(const std::string& scene) {
    Engine::SceneManager::LoadScene(scene);
    Step(3);
    if (scene == Tinselle::kTitleScene)
      for (const char* panel : {Tinselle::kSettingPanelTemplate, Tinselle::kRatingPanelTemplate})
        Engine::Templates::Instantiate(panel);
    Step(2);
    std::vector<SceneObject*> roots;
    for (Engine::Transform* t : Engine::SceneManager::GetActiveScene().Roots()) roots.push_back(t->GetSceneObject());
    return roots;
  }

  std::filesystem::path dataDir;
};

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
        if (!canvas || canvas->GetRenderMode() == Engine::RenderMode::WorldSpace) continue;  // placed objects
        const Engine::Vector2 size = TouchSize(o);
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

}  // namespace
